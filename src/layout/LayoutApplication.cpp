#include "layout/LayoutApplication.h"

#include "app/LayoutPreferences.h"
#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/PreferenceSources.h"
#include "app/Preferences.h"
#include "checkface/BackBox.h"
#include "checkface/LayoutFace.h"
#include "checkface/MovableLabel.h"
#include "checkface/PicBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/ControlClose.h"
#include "framework/ui/Window.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutAttributes.h"
#include "layout/LayoutKinds.h"
#include "layout/LayoutPlacement.h"

#include <algorithm>

namespace LayoutModule {

namespace {

using LayoutKinds::Kind;

constexpr int MostAddedBoxes = 50;

// The stored number of signature boxes beyond the first (0 to 50); 0 when
// absent or not above 0.
int StoredBoxCount(const Window& face)
{
    const QString key = LayoutKinds::CountKey(face);
    if (!ModuleGlobals::Prefs->HasKey(key))
        return 0;
    const double count = Val(ModuleGlobals::Prefs->Value(key));
    return count > 0 ? std::clamp(ToInt32(count), 0, MostAddedBoxes) : 0;
}

// The picture a stored path names; nullptr for anything but a readable
// picture file.
std::shared_ptr<Picture> PictureAt(const QString& path)
{
    return Picture::Open(GetFolderItem(path));
}

// Removes every added signature box and adds the stored number again.
void RestoreAddedBoxes(Window& face)
{
    auto* withBoxes = dynamic_cast<LayoutFace*>(&face);
    const int count = StoredBoxCount(face);
    if (!withBoxes) {
        if (count > 0)
            throw IllegalCastException(face.typeName() + QStringLiteral(" cannot add picture boxes"));
        return;
    }
    const std::vector<PicBox*> present = withBoxes->picBoxes;
    for (PicBox* box : present) {
        if (box->Index() == Control::NoIndex || box->Index() < 1)
            continue;
        ControlClose::Close(*box);
        auto& boxes = withBoxes->picBoxes;
        boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
    }
    for (int n = 0; n < count; ++n)
        withBoxes->AddPictureBox();
}

// The picture the element's key names; no entry, no picture: a face that
// showed another layout's picture (another account's, a file loaded over
// it) keeps none of it.
void ApplyPicture(PictureElement& element, const QString& key)
{
    element.imagePath = ModuleGlobals::Prefs->Lookup(key, QString());
    element.Image = element.imagePath.isEmpty() ? nullptr : PictureAt(element.imagePath);
}

// Applies the element's stored entries and keeps it on the check. An
// element whose place or size was out of range (or put it off the check)
// goes back to its default place and size, a caption whose text size was
// out of range to its default size: brought to the nearest edge or the
// nearest size allowed, elements landed above or below the card, stacked,
// as strips across the face or cut to a few letters. Adds each entry that
// was out of range, with its value as stored, to outOfRange; the element's
// entries then take the values it took, so that the next start applies them
// silently.
void ApplyElement(Window& face, int i, Control& control, Kind kind, Dictionary& outOfRange)
{
    if (kind == Kind::BackBox) {
        auto& box = dynamic_cast<BackBox&>(control);
        ApplyPicture(box, LayoutKinds::BackPictureKey(face.typeName()));
        box.Invalidate(true);
        return;
    }
    // A caption's box is not stored: it starts from its design box, not
    // from the one another layout grew it to.
    if (kind == Kind::MovableLabel)
        DefaultPositions::PutBackCaptionBox(face, i);
    const QString prefix = LayoutKinds::KeyPrefix(face);
    const std::vector<LayoutAttributes::Attribute> attributes = LayoutAttributes::Of(face, i, kind);
    for (const LayoutAttributes::Attribute& attribute : attributes) {
        const QString key = prefix + attribute.key;
        if (ModuleGlobals::Prefs->HasKey(key))
            attribute.apply(ModuleGlobals::Prefs->Value(key));
    }
    LayoutPlacement::KeepOnFace(face, i, kind);
    bool misplaced = false;
    bool missized = false;
    for (const LayoutAttributes::Attribute& attribute : attributes) {
        const QString key = prefix + attribute.key;
        if (LayoutAttributes::IsMeasure(attribute.key) && ModuleGlobals::Prefs->HasKey(key)
            && !LayoutAttributes::AppliedAsStored(ModuleGlobals::Prefs->Value(key), attribute.capture())) {
            (LayoutAttributes::IsPlacement(attribute.key) ? misplaced : missized) = true;
            outOfRange.Value(key, ModuleGlobals::Prefs->Value(key));
        }
    }
    if (misplaced && DefaultPositions::PutBack(face, i, kind))
        LayoutPlacement::KeepOnFace(face, i, kind);
    if (missized)
        DefaultPositions::PutBackTextSize(face, i, kind);
    if (misplaced || missized) {
        for (const LayoutAttributes::Attribute& attribute : attributes) {
            const QString key = prefix + attribute.key;
            if (LayoutAttributes::IsMeasure(attribute.key) && ModuleGlobals::Prefs->HasKey(key))
                ModuleGlobals::Prefs->Value(key, attribute.capture());
        }
    }
    if (kind == Kind::StandardSignatureBox || kind == Kind::PersonalSignatureBox) {
        auto& box = dynamic_cast<PicBox&>(control);
        ApplyPicture(box, box.PictureKey());
    }
    if (auto* rect = dynamic_cast<RectControl*>(&control))
        rect->Invalidate(true);
}

// Tells the user of the entries put back, naming once each file that gave
// them, which is kept as a .bak before it is written again (the
// preferences file at once, by the save that follows).
void TellPutBack(const Dictionary& outOfRange)
{
    DictionaryOf<QStringList> byFile;
    bool fromNoFile = false;
    for (const auto& [key, value] : outOfRange) {
        const FolderItem file = PreferenceSources::Of(key, value);
        if (file.IsNull()) {
            fromNoFile = true;
            continue;
        }
        QStringList named = byFile.Lookup(file.ShellPath(), QStringList());
        named << QString(key).replace(ModuleGlobals::Tab(), QStringLiteral(" "));
        byFile.Value(file.ShellPath(), named);
    }
    for (const auto& [path, keys] : byFile)
        KeyValueFile::KeepAside(FolderItem(path),
                                Messages::LayoutEntriesPutBack().arg(path, Alerts::FirstOf(keys)));
    if (fromNoFile)
        Alerts::Show(Messages::LayoutOutOfRange());
}

// The personal check once carried a second copy lying exactly over its
// "To:" and "For:" captions and its signature line. The user reached the
// copy on top, so what a layout stored for it is what the user set: it
// goes to the one element, and the copy's entries leave the preferences.
void FoldFormerCopies(const Window& face)
{
    if (face.typeName() != QLatin1String("CCPersCheck"))
        return;
    static const std::pair<QLatin1String, QLatin1String> copies[] = {
        {QLatin1String("LblPayTo1"), QLatin1String("LblPayTo")},
        {QLatin1String("LblFor1"), QLatin1String("LblFor")},
        {QLatin1String("MovLineSignature1"), QLatin1String("MovLineSignature")},
    };
    for (const auto& [copy, element] : copies) {
        const QString from = ModuleGlobals::LayoutKey(face.typeName(), copy, QString());
        for (const QString& key : ModuleGlobals::Prefs->Keys()) {
            if (!key.startsWith(from, Qt::CaseInsensitive))
                continue;
            // A font entry repeats the name: "LblFor1.TextSize".
            QString entry = key.mid(from.size());
            if (entry.startsWith(copy + QLatin1Char('.'), Qt::CaseInsensitive))
                entry = element + entry.mid(copy.size());
            ModuleGlobals::Prefs->Value(ModuleGlobals::LayoutKey(face.typeName(), element, entry), ModuleGlobals::Prefs->Value(key));
            ModuleGlobals::Prefs->Remove(key);
        }
    }
}

// Where the control stands in the face's list now; -1 once it has left it.
int IndexOf(const Window& face, const Control* control)
{
    for (int i = 0; i < face.ControlCount(); ++i)
        if (face.Control(i) == control)
            return i;
    return -1;
}

} // namespace

void ApplyLayout(Window& w)
{
    if (!ModuleGlobals::Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not made"));
    FoldFormerCopies(w);
    RestoreAddedBoxes(w);
    // The walk goes over the elements as they stand now. The boxes beyond
    // the stored count are gone already, so no signature box needs closing
    // during the walk.
    std::vector<Control*> elements;
    elements.reserve(size_t(w.ControlCount()));
    for (int i = 0; i < w.ControlCount(); ++i)
        elements.push_back(w.Control(i));
    Dictionary outOfRange;
    for (Control* control : elements) {
        const int i = IndexOf(w, control);
        if (i >= 0)
            ApplyElement(w, i, *control, LayoutKinds::KindOf(*control), outOfRange);
    }
    // Once every element stands at its place, a caption given another font
    // or size grows again, into free room only, to hold its text, as the
    // font picker grew it; one at its design font and size keeps its design
    // box.
    for (Control* control : elements) {
        const int i = IndexOf(w, control);
        auto* caption = dynamic_cast<MovableLabel*>(control);
        if (i >= 0 && caption && DefaultPositions::LeftDesignFont(w, i))
            caption->HoldText();
    }
    TellPutBack(outOfRange);
    try {
        ModuleGlobals::SavePreferences();
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
    }
}

} // namespace LayoutModule
