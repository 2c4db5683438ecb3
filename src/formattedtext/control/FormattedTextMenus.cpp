// The Edit menu while the control has the focus, and the contextual click.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Clipboard.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/Window.h"

// Enables and captions the window's Edit menu items from the state of the document and its undo
// history, and carries a contextual click from building the menu to running the chosen action. The
// availability checks decide what can be done, and callEnableMenuItems applies their answers to
// items looked up by name; without a window or menu bar the lookup gives null and the item is
// skipped. callConstructContexualMenu stores the caret and the picture under the click, and
// callContextualMenuAction relies on that stored caret, so construction has to come first.
MenuItem* FormattedText::editItem(const QString& name) const
{
    ::Window* window = TrueWindow();
    ::MenuBar* bar = window ? window->EffectiveMenuBar() : nullptr;
    return bar ? bar->Find(name) : nullptr;
}

bool FormattedText::isUndoActionAvailable()
{
    return !ReadOnly && undo && undo->isUndoable();
}

bool FormattedText::isRedoActionAvailable()
{
    return !ReadOnly && undo && undo->isRedoable();
}

bool FormattedText::isCutActionAvailable()
{
    return !ReadOnly && doc && doc->isSelected();
}

// Unlike cut and clear, copying leaves the document as it is, so ReadOnly does not matter here.
bool FormattedText::isCopyActionAvailable()
{
    return doc && doc->isSelected();
}

bool FormattedText::isClearActionAvailable()
{
    return !ReadOnly && doc && doc->isSelected();
}

bool FormattedText::isPasteActionAvailable()
{
    if (ReadOnly)
        return false;
    Clipboard clipboard;
    // One readable form is enough, from the control's own FTDx data down to a bare picture.
    return clipboard.RawDataAvailable(QStringLiteral("FTDx")) || clipboard.RawDataAvailable(QStringLiteral("RTF "))
        || clipboard.HTMLAvailable() || clipboard.TextAvailable() || clipboard.PictureAvailable();
}

void FormattedText::Event_EnableMenuItems()
{
    // Ends a pending composition first, so that the checks below see the document and its undo
    // steps as they stand afterwards.
    finishComposition();
    callEnableMenuItems();
}

void FormattedText::callEnableMenuItems()
{
    // Only turns items on: an unavailable command leaves its item in the state it already had.
    auto enableWhen = [this](const char* name, bool available) {
        if (MenuItem* item = editItem(QLatin1String(name)); item && available)
            item->Enable();
    };
    enableWhen("EditClear", isClearActionAvailable());
    enableWhen("EditCopy", isCopyActionAvailable());
    enableWhen("EditCut", isCutActionAvailable());
    enableWhen("EditPaste", isPasteActionAvailable());
    // Undo and Redo name what they would revert or apply again.
    auto name = [this](const char* item, const QString& caption, bool available, const QString& step) {
        if (MenuItem* found = editItem(QLatin1String(item))) {
            if (available)
                found->Enable();
            // With a step called "Typing" the caption becomes "&Undo Typing"; with an empty step
            // name, trimming removes the trailing space. An unavailable command gets the bare
            // caption back, so no old step name lingers.
            found->SetText(available ? (caption + QLatin1Char(' ') + step).trimmed() : caption);
        }
    };
    name("EditUndo", QStringLiteral("&Undo"), isUndoActionAvailable(), undo ? undo->getUndoName() : QString());
    name("EditRedo", QStringLiteral("&Redo"), isRedoActionAvailable(), undo ? undo->getRedoName() : QString());
    // The host comes last, so its handler can still change what was set above.
    if (OnEnableMenuItems)
        OnEnableMenuItems();
}

// Passing false stores each item's AutoEnable value and turns it off; passing true puts the stored
// value back. Calls should alternate, because a second false in a row would store the false set by
// the first.
void FormattedText::setEditMenuAutoEnable(bool enable)
{
    MenuItem* items[] = {editItem(QStringLiteral("EditUndo")),  editItem(QStringLiteral("EditRedo")),
                         editItem(QStringLiteral("EditCut")),   editItem(QStringLiteral("EditCopy")),
                         editItem(QStringLiteral("EditPaste")), editItem(QStringLiteral("EditClear"))};
    // Matched to items by index, so both arrays must keep the same order and length.
    bool* saved[] = {&editMenuAutoEnableState.undo,  &editMenuAutoEnableState.redo,
                     &editMenuAutoEnableState.cut,   &editMenuAutoEnableState.copy,
                     &editMenuAutoEnableState.paste, &editMenuAutoEnableState.clear};
    for (int i = 0; i < 6; ++i) {
        if (!items[i])
            continue;
        if (enable) {
            items[i]->SetAutoEnable(*saved[i]);
        } else {
            *saved[i] = items[i]->AutoEnable();
            items[i]->SetAutoEnable(false);
        }
    }
}

bool FormattedText::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    return callConstructContexualMenu(base, x - 1, y - 1);
}

bool FormattedText::Event_ContextualMenuAction(MenuItem* hitItem)
{
    return callContextualMenuAction(hitItem);
}

bool FormattedText::callConstructContexualMenu(MenuItem& base, int x, int y)
{
    finishComposition();
    targetContextualMenuPicture = nullptr;
    if (!doc)
        return false;
    // The caret from before the click, not the place clicked; the menu action starts from it.
    contextualInsertionOffset = doc->getInsertionOffset();
    FTInsertionOffset saved = doc->getInsertionOffset();
    bool bias = false;
    // Finding the paragraph under the pointer moves the insertion point, which is why it was saved
    // above.
    doc->findInsertionPoint(x, y, bias);
    int page = 0, pageX = 0, pageY = 0;
    convertDisplayToPageCoordinates(x, y, page, pageX, pageY);
    FTParagraph* paragraph = doc->getInsertionPoint().getCurrentParagraph();
    // The caret ends where it was before the click.
    doc->setInsertionPoint(saved, false);
    if (FTPicture* picture = paragraph ? paragraph->findPictureItem(pageX, pageY) : nullptr)
        targetContextualMenuPicture = picture;
    return OnConstructContextualMenu ? OnConstructContextualMenu(base, x, y) : false;
}

bool FormattedText::callContextualMenuAction(MenuItem* hitItem)
{
    if (!doc || !doc->getInsertionPoint().getCurrentParagraph())
        return false;
    // The caret may have moved while the menu was open, so it is put back before the host acts.
    doc->setInsertionPoint(contextualInsertionOffset, false);
    bool handled = OnContextualMenuAction ? OnContextualMenuAction(hitItem) : false;
    // No mouse-up follows a contextual click.
    inMouseDownEvent = false;
    targetContextualMenuPicture = nullptr;
    return handled;
}
