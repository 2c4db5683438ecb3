/*
 * Shows, drags, prints and removes a picture box. A press is first sorted into close, resize,
 * empty or move; for a resize or a move it arms the drag, and the timer action then applies the
 * movement by the kind that was armed. Preference keys are built from the owner's type name and
 * the box's index, so RemoveFromOwner has to change keys, indexes and count together. The close
 * dot's flag must be set before the box closes, because the closing event reads it.
 */
#include "checkface/PicBox.h"

#include "app/LayoutPreferences.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementHelpers.h"
#include "checkface/ElementMenu.h"
#include "checkface/PrintedPictures.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/ControlClose.h"
#include "framework/ui/Window.h"

#include <algorithm>

namespace {

// The layout entries that the layout capture keeps for an element.
const char* const LayoutEntries[] = {"left", "top", "width", "height", "invisible"};

// Moves a preference entry to another key, or removes the target when the
// source has none.
void MoveEntry(Dictionary& prefs, const QString& from, const QString& to)
{
    if (prefs.HasKey(from)) {
        prefs.Value(to, prefs.Value(from));
        prefs.Remove(from);
    } else if (prefs.HasKey(to)) {
        // Without this the target would keep the entry of the box that held this index before.
        prefs.Remove(to);
    }
}

} // namespace

PicBox::PicBox(::Window* host, const QString& name, int index) : PictureElement(host, name, index)
{
    // A box lies over the fields wherever it is put (a new one over the
    // payee): a plain click there is meant for the field, and the keys
    // typed next with it.
    SetPassesUnclaimedPresses(true);
}

QString PicBox::BoxTypeName() const
{
    return Win ? Win->typeName() + QStringLiteral(".") + Name() : QStringLiteral("PicBox");
}

QString PicBox::PictureKey() const
{
    // A box without an index gets -1, so if it has no owner either, its key is "PicBox--1.image".
    const int index = Index() == NoIndex ? -1 : Index();
    return BoxTypeName() + QStringLiteral("-") + QString::number(index) + QStringLiteral(".image");
}

QString PicBox::CountKey() const
{
    return Win ? Win->typeName() + QStringLiteral(".PicBoxes.ubound") : QString();
}

void PicBox::Event_Open()
{
    SetHelpTag(Messages::PicBoxHelp());
    PictureElement::Event_Open();
}

void PicBox::Event_Paint(Graphics& g)
{
    if (!noDropNoFrame) {
        if (Image) {
            if (const std::shared_ptr<Picture> fitted = ElementHelpers::FitPictureForScreen(*Image, Width(), Height()))
                g.DrawPicture(*fitted, 0, 0);
            if (Invisible) {
                g.SetForeColor(Color::FromInteger(0x70C3FFF5));
                g.FillRect(0, 0, g.Width(), g.Height());
            }
        }
        g.SetForeColor(ElementColors::NoPrint());
        g.DrawRect(0, 0, Width(), Height());
        g.FillRect(Width() - 4, Height() - 4, 4, 4);
        g.SetTextSize(18);
        g.DrawString(QStringLiteral("×"), Width() - 12, 12);
        if (CloseButton) {
            g.SetForeColor(Color::RGB(255, 0, 0));
            g.FillOval(2, 2, 10, 10);
        }
    }
    Canvas::Event_Paint(g);
}

bool PicBox::Event_MouseDown(int x, int y)
{
    // Tested first, and without Option. The sensitive area is larger than the dot: a press at (15,
    // 15) closes the box although the dot ends at 12.
    if (CloseButton && x < 20 && y < 20) {
        CloseButtonClicked = true;
        CloseBox();
        return false;
    }
    CloseButtonClicked = false;
    const bool option = Keyboard::AsyncOptionKey();
    // Such a box can be moved, but neither resized nor emptied by its corners.
    if (noDropNoFrame) {
        if (!option)
            return false;
        drag.Arm(true);
        SetParent(nullptr);
        return true;
    }
    if (option && OnResizeCorner(x, y)) {
        drag.Arm(false);
        return true;
    }
    if (EmptiedByCorner(x, y))
        return false;
    if (option) {
        drag.Arm(true);
        SetParent(nullptr);
        return true;
    }
    return false;
}

void PicBox::TimerFollowMouse_Action()
{
    const std::optional<QPoint> moved = drag.Movement();
    if (!moved)
        return;
    const int H = ElementBounds::CheckHeight();
    const ::Window* window = TrueWindow();
    const int W = window ? window->Width() : 0;
    if (!drag.MoveMe) {
        // The corner stays within the margins a move keeps the box in, so
        // that what the user makes is a layout the check can take; a box
        // already beyond them may shrink but not grow.
        SetWidth(ElementBounds::Clamp(Width() + moved->x(), MinimumSize,
                                      std::max({MinimumSize, Width(), W - marginRight - Left()})));
        SetHeight(ElementBounds::Clamp(Height() + moved->y(), MinimumSize,
                                       std::max({MinimumSize, Height(), H - marginBottom - Top()})));
    } else {
        SetLeft(ElementBounds::Clamp(Left() + moved->x(), marginLeft, W - Width() - marginRight));
        SetTop(ElementBounds::Clamp(Top() + moved->y(), marginTop, H - Height() - marginBottom));
    }
    drag.Anchor();
    Invalidate(true);
}

bool PicBox::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    PictureElement::Event_ConstructContextualMenu(base, x, y);
    if (Index() != NoIndex && Index() > 0)
        ElementMenu::Append(base, Messages::WillRemovePictureBox());
    return true;
}

bool PicBox::Event_ContextualMenuAction(MenuItem* hitItem)
{
    if (ElementMenu::ApplyPrintItem(hitItem, Invisible, *this))
        return false;
    if (!RemovePictureChosen(hitItem) && ElementMenu::Is(hitItem, Messages::WillRemovePictureBox()))
        CloseBox();
    return false;
}

void PicBox::CloseBox()
{
    ControlClose::Close(*this);
}

void PicBox::Event_Close()
{
    // The order matters: RemoveFromOwner uses Win and Prefs without testing them.
    if (Win && CloseButtonClicked && ModuleGlobals::Prefs && ModuleGlobals::Prefs->HasKey(CountKey()))
        RemoveFromOwner();
    // However it closes, a box leaves its owner's list, so that no one
    // reaches it there once it is gone.
    if (picBoxesArray) {
        auto& boxes = *picBoxesArray;
        // If RemoveFromOwner has run, the box is already out of the list; std::remove then finds
        // nothing and the erase has no effect.
        boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
    }
    CloseButtonClicked = false;
    PictureElement::Event_Close();
}

void PicBox::RemoveFromOwner()
{
    Dictionary& prefs = *ModuleGlobals::Prefs;
    const int count = std::max(0, int(Val(prefs.Value(CountKey()))));
    const int removed = Index() == NoIndex ? 0 : Index();
    // The highest index whose entries may need moving. The count alone can be too small: with a
    // count of 2 and a listed box at index 3, last becomes 3.
    int last = count;
    if (picBoxesArray) {
        auto& boxes = *picBoxesArray;
        // Out of the list before the scan and the renumbering below, so that its own index neither
        // raises last nor is changed.
        boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
        for (PicBox* box : boxes)
            last = std::max(last, box->Index() == NoIndex ? 0 : box->Index());
    }
    // Has to spell the key as PictureKey() does, or the moved entries would not be found again.
    auto pictureKey = [&](int i) {
        return BoxTypeName() + QStringLiteral("-") + QString::number(i) + QStringLiteral(".image");
    };
    auto layoutKey = [&](int i, const char* entry) {
        return ModuleGlobals::LayoutKey(Win->typeName(), Name() + QStringLiteral("-") + QString::number(i), QString::fromLatin1(entry));
    };
    // Upwards, because a step fills the index that the step before has emptied: with removed 1 and
    // last 3, the entries of 2 go to 1, then those of 3 to 2, and index 3 is left without entries.
    for (int i = removed; i < last; ++i) {
        MoveEntry(prefs, pictureKey(i + 1), pictureKey(i));
        for (const char* entry : LayoutEntries)
            MoveEntry(prefs, layoutKey(i + 1, entry), layoutKey(i, entry));
    }
    // The loop did not run, so the closed box's own entries are still there.
    if (last == removed) {
        if (prefs.HasKey(pictureKey(removed)))
            prefs.Remove(pictureKey(removed));
        for (const char* entry : LayoutEntries)
            if (prefs.HasKey(layoutKey(removed, entry)))
                prefs.Remove(layoutKey(removed, entry));
    }
    // The live boxes follow their entries: the box at index 3 becomes 2 and so asks for the key
    // its picture was moved to.
    if (picBoxesArray)
        for (PicBox* box : *picBoxesArray)
            if (box->Index() != NoIndex && box->Index() > removed)
                box->SetIndex(box->Index() - 1);
    prefs.Value(CountKey(), QString::number(std::max(0, count - 1)));
}

void PicBox::PrintOn(CheckPrintContext& c)
{
    if (Invisible || !Image)
        return;
    // For a picture without width or height this is an invalid size of -1 × -1, which the test
    // below also turns away.
    const QSize fitted = PrintedPictures::FittedSize(*Image, c.Length(Width()), c.Length(Height()));
    // Less than a dot has nothing to show.
    if (fitted.width() < 1 || fitted.height() < 1)
        return;
    const std::shared_ptr<Picture> source = PrintedPictures::PrintSource(Image);
    c.g.DrawPicture(*source, c.X(Left()), c.Y(Top()), fitted.width(), fitted.height(), 0, 0, source->Width(),
                    source->Height());
}
