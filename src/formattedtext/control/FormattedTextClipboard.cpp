// The Edit menu: Undo, Redo, Cut, Copy, Paste and Clear, the clipboard's
// writer and reader, and the Undo item's text. The clipboard carries the
// document's XML form ("FTDx"), RTF and plain text, or the original of a
// picture in resize mode.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Clipboard.h"
#include "framework/app/MenuItem.h"
#include "framework/app/MouseCursors.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/TextFile.h"
#include "framework/styled/StyledText.h"

#include <QImage>
#include <QUrl>

namespace {

// Files pasted or dropped are read whole; larger ones are refused.
constexpr qint64 MaximumReadSize = 64LL * 1024 * 1024;

} // namespace

// An engaged result means the read went through, even when the bytes are empty, so callers test
// the optional and not the size. An IOException ends here: the host hears of it if it set
// OnFileNotRead, and the caller gets nullopt. Other exceptions pass through.
std::optional<QByteArray> FormattedText::readFileOrTell(const FolderItem& file)
{
    try {
        return TextFile::ReadBytes(file, MaximumReadSize);
    } catch (const IOException& error) {
        if (OnFileNotRead)
            OnFileNotRead(error);
        return std::nullopt;
    }
}

// True tells the caller to stop, whether or not a host handler was there to hear the reason.
bool FormattedText::toldTooLarge(const FolderItem& file, const QSize& stored)
{
    if (!Picture::IsTooLarge(stored))
        return false;
    if (OnFileNotRead)
        OnFileNotRead(Picture::TooLarge(file, stored));
    return true;
}

// The handlers capture a bare this, so they may run only while the control lives.
void FormattedText::registerEditMenuHandlers()
{
    AddMenuHandler(QStringLiteral("EditClear"), [this] { return _EditClear_Action(); });
    AddMenuHandler(QStringLiteral("EditCopy"), [this] { return _EditCopy_Action(); });
    AddMenuHandler(QStringLiteral("EditCut"), [this] { return _EditCut_Action(); });
    AddMenuHandler(QStringLiteral("EditPaste"), [this] { return _EditPaste_Action(); });
    AddMenuHandler(QStringLiteral("EditRedo"), [this] { return _EditRedo_Action(); });
    AddMenuHandler(QStringLiteral("EditUndo"), [this] { return _EditUndo_Action(); });
}

bool FormattedText::_EditClear_Action()
{
    editClearAction();
    return true;
}

bool FormattedText::_EditCopy_Action()
{
    editCopyAction();
    return true;
}

bool FormattedText::_EditCut_Action()
{
    editCutAction();
    return true;
}

bool FormattedText::_EditPaste_Action()
{
    editPasteAction();
    return true;
}

bool FormattedText::_EditRedo_Action()
{
    editRedoAction();
    return true;
}

bool FormattedText::_EditUndo_Action()
{
    editUndoAction();
    return true;
}

// ReadOnly is not asked here, so copying also works in a read-only control; cut relies on this
// method too.
void FormattedText::copySelected()
{
    if (!doc->isSelected())
        return;
    Clipboard clipboard;
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    // With a picture in resize mode, other programs get the picture itself instead of RTF and
    // text; the XML still goes along, and pasteFromClipboard prefers it.
    if (FTPicture* picture = doc->getResizePicture()) {
        clipboard.SetRawData(QStringLiteral("FTDx"), doc->getXML(start, end).toUtf8());
        clipboard.SetPicture(std::make_shared<Picture>(picture->getOriginalPicture()));
    } else {
        // One call yields both the XML and the RTF of the range.
        const FTDocument::RangeForms forms = doc->getRangeForms(start, end);
        clipboard.SetRawData(QStringLiteral("FTDx"), forms.xml.toUtf8());
        clipboard.SetRawData(QStringLiteral("RTF "), forms.rtf);
        clipboard.SetText(ReplaceLineEndings(doc->getText(start, end), EndOfLine()));
    }
    clipboard.Close();
}

void FormattedText::editCopyAction()
{
    if (doc->isSelected())
        copySelected();
}

// The order matters: the copy, the undo step and the style all need the selected content, so they
// come before deleteSelected, which records no undo step itself.
void FormattedText::editCutAction()
{
    if (ReadOnly || !doc->isSelected())
        return;
    copySelected();
    saveUndoDelete(QStringLiteral("Cut"));
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    // Text typed next takes the style of the first character cut.
    FTObjectPtr first = doc->getObjectAtOffset(start + 1);
    // When the first thing cut is not a style run, a picture for instance, the style binding stays
    // as it was.
    if (first && first->kind() == FTObject::Kind::StyleRun)
        setStyleBinding(first.get());
    deleteSelected();
    update(true, true);
}

void FormattedText::editClearAction()
{
    if (ReadOnly || !doc->isSelected())
        return;
    // deleteSelected asks for an update of its own; it runs inhibited, and the update at the end
    // follows once the former state is back. Restoring the previous value instead of false keeps
    // an inhibition that a caller had set.
    const bool previous = setInhibitUpdates(true);
    saveUndoDelete(QStringLiteral("Clear"));
    deleteSelected();
    setInhibitUpdates(previous);
    update(true, true);
}

// What the undo step needs from before the paste (the range, its XML and the state at its start)
// is gathered first, and savePaste records it with the caret's new place only after something was
// pasted.
void FormattedText::editPasteAction()
{
    if (ReadOnly)
        return;
    setMouseCursor(Cursors::Wait);
    FTInsertionOffset start, end;
    // This call also fills start and end, so it has to precede beforeInsertion.
    const QString before = doc->getSelectedXML(start, end);
    const FTUtilities::BeforeInsertion previous = doc->beforeInsertion(start);
    bool pasted = true;
    try {
        // A host handler that returns true replaces the built-in paste; pasted then stays true,
        // and its work is recorded as an ordinary paste.
        if (!(OnPasteAction && OnPasteAction()))
            pasted = pasteFromClipboard();
    } catch (...) {
        setMouseCursor(Cursors::NoCursor);
        throw;
    }
    if (!pasted) {
        // Nothing changed, so there is nothing to undo.
        setMouseCursor(Cursors::NoCursor);
        return;
    }
    FTInsertionOffset after = doc->getInsertionOffset();
    if (FTParagraph* p = after.getParagraph(); p && after.offset > p->getLength()) {
        // Brought back to its paragraph's end; the start only when it lies
        // in the same paragraph, where the same characters are counted.
        const int k = after.offset - p->getLength();
        // With a paragraph of length 10 and the caret at 12, k is 2: the caret goes to 10 and a
        // start of 5 in that paragraph to 3, while a start of 1 stops at 0.
        after.offset -= k;
        if (start.paragraph == after.paragraph)
            start.offset = std::max(start.offset - k, 0);
    }
    undo->savePaste(start, end, after, before, previous);
    callTextChanged();
    setMouseCursor(Cursors::NoCursor);
}

// The first form found wins, from the control's own XML down to a plain picture, so content copied
// here comes back by its XML although RTF and text lie beside it. False means that no known form
// was there or that the file could not be inserted.
bool FormattedText::pasteFromClipboard()
{
    Clipboard clipboard;
    bool pasted = true;
    if (clipboard.RawDataAvailable(QStringLiteral("FTDx"))) {
        insertXML(QString::fromUtf8(clipboard.RawData(QStringLiteral("FTDx"))));
    } else if (clipboard.RawDataAvailable(QStringLiteral("RTF "))) {
        insertRTF(clipboard.RawData(QStringLiteral("RTF ")));
    } else if (clipboard.RawDataAvailable(QStringLiteral("public.file-url"))) {
        // Of several files, one to a line, only the first is taken.
        const QString url =
            QString::fromUtf8(clipboard.RawData(QStringLiteral("public.file-url"))).section(QLatin1Char('\n'), 0, 0);
        const FolderItem file = GetFolderItem(QUrl(url.trimmed()).toLocalFile());
        pasted = !file.IsNull() && file.Exists() && insertFile(file);
    } else if (clipboard.HTMLAvailable()) {
        // Rich text of another program: its text, in its paragraphs and looks.
        insertRTF(StyledText::RTFFromHTML(clipboard.HTML()));
    } else if (clipboard.TextAvailable()) {
        insertText(clipboard.Text());
    } else if (clipboard.PictureAvailable()) {
        std::shared_ptr<Picture> picture = clipboard.Picture();
        insertPicture(picture.get(), nullptr);
    } else {
        pasted = false;
    }
    clipboard.Close();
    return pasted;
}

// The path decides between picture, text and neither; a file of neither kind has its name typed,
// which counts as inserted. False means the document was left alone.
bool FormattedText::insertFile(const FolderItem& file)
{
    const QString path = file.ShellPath();
    const bool picture = FTUtilities::isImageFile(path);
    if (!picture && !FTUtilities::isTextFile(path)) {
        insertText(file.Name());
        return true;
    }
    const std::optional<QByteArray> bytes = readFileOrTell(file);
    if (!bytes)
        return false;
    if (!picture) {
        // Whether a text file is RTF is judged by its bytes, not by its path.
        insertFileContent(*bytes, FTUtilities::isRTF(*bytes));
        return true;
    }
    QSize stored;
    const QImage image = Picture::Decode(*bytes, &stored);
    // Asked before the null test, so that a picture refused for its size is reported and not
    // dropped silently.
    if (toldTooLarge(file, stored))
        return false;
    if (image.isNull())
        return false; // the bytes are no picture
    const Picture decoded(image);
    insertPicture(&decoded, nullptr);
    return true;
}

void FormattedText::insertFileContent(const QByteArray& bytes, bool rtf)
{
    if (rtf)
        insertRTF(bytes);
    else
        insertText(FTUtilities::textOfFile(bytes));
}

// The text change is announced after each call, without asking whether the history had a step to
// take back; redo does likewise.
void FormattedText::editUndoAction()
{
    if (ReadOnly)
        return;
    undo->undo();
    callTextChanged();
    update(true, true);
}

void FormattedText::editRedoAction()
{
    if (ReadOnly)
        return;
    undo->redo();
    callTextChanged();
    update(true, true);
}
