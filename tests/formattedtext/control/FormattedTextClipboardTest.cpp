// The Edit menu and the clipboard: copy, cut, clear, paste of each flavour,
// undo and redo, and the Undo item's text.
#include "FTInputSupport.h"
#include "FTUnreadableFiles.h"

#include "formattedtext/model/FTPicture.h"
#include "framework/app/ClipboardService.h"
#include "framework/app/MenuItem.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Each test starts from the same two paragraphs, "Hello world" and "second line", so the
// (paragraph, offset) pairs in the selections below can be read against them. The helpers share
// the one current ClipboardService; a test that must show the clipboard was left alone first puts
// a known text on it.
class FormattedTextClipboardTest : public FTInputTest
{
protected:
    // The base SetUp must come first: `ft` is the fixture's control and is used at once. The \r
    // ends the first paragraph.
    void SetUp() override
    {
        FTInputTest::SetUp();
        ft->setText(QStringLiteral("Hello world\rsecond line"));
    }
    // The tests' own clipboard, which the control reads and writes.
    static const QMimeData* clipboard() { return ClipboardService::Current().Data(); }
    // Takes ownership of `data`: callers pass a freshly made object, filled beforehand, and must
    // not delete it.
    static void putOnClipboard(QMimeData* data) { ClipboardService::Current().SetData(std::unique_ptr<QMimeData>(data)); }
    static void putText(const QString& text)
    {
        auto* data = new QMimeData;
        data->setText(text);
        putOnClipboard(data);
    }
};

TEST_F(FormattedTextClipboardTest, CopyPutsTheXmlFormRtfAndText)
{
    // The selection crosses the paragraph break: "world", the break, then "second". The break
    // reaches the clipboard's plain text as \n, although the control's own text uses \r.
    ft->selectSegment(0, 6, 1, 6);
    ft->editCopyAction();
    const QMimeData* data = clipboard();
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-ftdx")));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_EQ(data->text(), "world\nsecond");
    EXPECT_FALSE(data->hasImage());
    ft->deselectAll();
    // A marker text: it tells a clipboard left alone from one emptied or written again by the copy
    // with nothing selected.
    putText(QStringLiteral("kept"));
    ft->editCopyAction();
    EXPECT_EQ(clipboard()->text(), "kept") << "nothing selected: the clipboard stays";
}

TEST_F(FormattedTextClipboardTest, CopyOfAPictureInResizeModeCarriesTheOriginalOnly)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const Picture picture(image);
    // Offset 5 splits the paragraph into "Hello", the picture and " world", so the picture is item
    // 1. The unchecked cast to FTPicture below depends on that.
    ft->setInsertionPoint(0, 5, true);
    ft->insertPicture(&picture, nullptr);
    // Resize mode is set straight on the document, without a mouse; the copy must then offer the
    // picture rather than any text, hence no RTF and no plain text.
    doc->setResizePicture(static_cast<FTPicture*>(doc->getParagraph(0)->getItem(1).get()), doc->getParagraph(0));
    ft->editCopyAction();
    EXPECT_TRUE(clipboard()->hasFormat(QStringLiteral("application/x-ftdx")));
    EXPECT_TRUE(clipboard()->hasImage());
    EXPECT_FALSE(clipboard()->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_FALSE(clipboard()->hasText());
}

TEST_F(FormattedTextClipboardTest, CutAndPasteRoundTripWithUndo)
{
    // Only the five letters of "Hello" are bold. The cut also takes the plain space after them, so
    // a bold binding afterwards must come from the start of the cut text and not from its last
    // character.
    doc->changeBoldStyle(doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, 5), true);
    ft->selectSegment(0, 0, 0, 6);
    ft->editCutAction();
    EXPECT_EQ(texts(), QStringList({"world", "second line"}));
    EXPECT_EQ(undoName(), "Cut");
    // An assertion and not an expectation, because the next line dereferences the binding.
    ASSERT_TRUE(ft->styleBinding) << "typing continues in the cut text's style";
    EXPECT_TRUE(ft->styleBinding->bold.get());
    ft->setInsertionPoint(1, 0, true);
    ft->editPasteAction();
    EXPECT_EQ(texts(), QStringList({"world", "Hello second line"}));
    EXPECT_EQ(undoName(), "Paste");
    // The paste and the cut are one step each: the first undo takes back the paste, the second the
    // cut. The single redo then repeats the cut alone, which gives the same texts as after the
    // first undo.
    ft->editUndoAction();
    EXPECT_EQ(texts(), QStringList({"world", "second line"}));
    ft->editUndoAction();
    EXPECT_EQ(texts(), QStringList({"Hello world", "second line"}));
    ft->editRedoAction();
    EXPECT_EQ(texts(), QStringList({"world", "second line"}));
}

// The cases step down the order of preference: the control's XML form before RTF and text, RTF
// before text and HTML, HTML before text, and text when it stands alone. Competing flavours in the
// first, second, third and fifth cases carry different words, so the pasted text shows which one
// was read.
TEST_F(FormattedTextClipboardTest, PasteTakesTheFirstFlavourThatApplies)
{
    struct Case
    {
        // A maker rather than ready data, since the clipboard takes ownership of what it is given;
        // each case is built just before its paste.
        std::function<QMimeData*()> make;
        const char* expected;
    };
    FTInputProbe& source = *ft;
    source.selectSegment(0, 0, 0, 5);
    source.editCopyAction();
    // Taken from a real copy and held as bytes of its own, because the loop below replaces the
    // clipboard it came from.
    const QByteArray xml = clipboard()->data(QStringLiteral("application/x-ftdx"));
    const Case cases[] = {
        {[&] {
             auto* d = new QMimeData;
             d->setData(QStringLiteral("application/x-ftdx"), xml);
             d->setData(QStringLiteral("text/rtf"), "{\\rtf1 rtf}");
             d->setText(QStringLiteral("text"));
             return d;
         },
         "Hello"},
        {[] {
             auto* d = new QMimeData;
             d->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi rich}");
             d->setText(QStringLiteral("text"));
             return d;
         },
         "rich"},
        {[] {
             auto* d = new QMimeData;
             d->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi rich}");
             d->setHtml(QStringLiteral("<p>html</p>"));
             return d;
         },
         "rich"},
        // Rich text of another program, a browser's, as HTML alone or with
        // its plain text: the HTML's text.
        {[] {
             auto* d = new QMimeData;
             d->setHtml(QStringLiteral("<html><body><p>from <b>the</b> web</p></body></html>"));
             return d;
         },
         "from the web"},
        {[] {
             auto* d = new QMimeData;
             d->setHtml(QStringLiteral("<p>caf&eacute; <i>5&euro;</i></p>"));
             d->setText(QStringLiteral("plain"));
             return d;
         },
         "café 5€"},
        {[] {
             auto* d = new QMimeData;
             d->setText(QStringLiteral("plain"));
             return d;
         },
         "plain"},
    };
    for (const Case& c : cases) {
        ft->setText(QStringLiteral("[]"));
        // The caret stands between the brackets, so a stray character or paragraph break on either
        // side of the pasted text breaks the comparison: "Hello" must give exactly "[Hello]".
        ft->setInsertionPoint(0, 1, true);
        putOnClipboard(c.make());
        ft->editPasteAction();
        EXPECT_EQ(text(), QStringLiteral("[%1]").arg(QString::fromUtf8(c.expected)));
    }
    // The HTML's looks come with its text.
    ft->setText(QString());
    auto* d = new QMimeData;
    d->setHtml(QStringLiteral("<p>plain <b>bold</b></p>"));
    putOnClipboard(d);
    ft->editPasteAction();
    // In "plain bold" the word "bold" covers offsets 6 to 10 and "plain" 0 to 5; both are checked,
    // so neither losing the bold nor spreading it over the whole paste passes.
    ft->selectSegment(0, 6, 0, 10);
    EXPECT_TRUE(ft->selectionBold(false));
    ft->selectSegment(0, 0, 0, 5);
    EXPECT_FALSE(ft->selectionBold(false));
}

TEST_F(FormattedTextClipboardTest, APastedFileIsReadByItsKind)
{
    QTemporaryDir dir;
    // The QFile is local to the lambda, so it is flushed and closed before a paste opens the path.
    // The folder lives as long as `dir`.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return dir.filePath(name);
    };
    struct Case
    {
        QString path;
        const char* expected;
    };
    // Names and contents are crossed on purpose: RTF in a file with an upper-case .TXT is read as
    // RTF, and plain words in an .rtf file as plain words. A kind the control does not read, the
    // .pdf, comes in as its file name, not its content.
    const Case cases[] = {
        {write(QStringLiteral("a.TXT"), "{\\rtf1\\ansi bold}"), "bold"},
        {write(QStringLiteral("b.rtf"), "plain words"), "plain words"},
        {write(QStringLiteral("c.pdf"), "%PDF"), "c.pdf"},
    };
    for (const Case& c : cases) {
        ft->setText(QString());
        auto* d = new QMimeData;
        d->setUrls({QUrl::fromLocalFile(c.path)});
        // A decoy: if the paste fell through to the text flavour, these words would appear instead
        // of the file's.
        d->setText(QStringLiteral("the url's text"));
        putOnClipboard(d);
        ft->editPasteAction();
        EXPECT_EQ(text(), QString::fromUtf8(c.expected)) << c.path.toStdString();
    }
}

TEST_F(FormattedTextClipboardTest, AFileThatCannotBeReadIsToldOfAndPastesNothing)
{
    // The helper checks after each attempt that the host was told exactly once, with the file's
    // path; the lambda checks that the letter, the selection and the undo steps did not move.
    TryEachUnreadableFile(*ft, [&](const UnreadableFile& file) {
        ft->setText(QStringLiteral("Hello world\rsecond line"));
        ft->setInsertionPoint(0, 5, true);
        // Gives the undo list a step named "Typing" on top, which a paste step would cover. It
        // also shifts the text: in "Hello! world" the word "world" lies at 7 to 12.
        type(QStringLiteral("!"));
        ft->selectSegment(0, 7, 0, 12); // "world", replaced by a paste
        // The XML form is compared rather than the text, so a change of style alone would show
        // too.
        const QString before = doc->getXML();
        auto* d = new QMimeData;
        d->setUrls({QUrl::fromLocalFile(file.path)});
        putOnClipboard(d);
        // Cleared only now, because the text set and typed above may have been counted already.
        window->textChanges = 0;
        ft->editPasteAction();
        EXPECT_EQ(doc->getXML(), before);
        EXPECT_EQ(selection(), std::vector<int>({0, 7, 0, 12}));
        EXPECT_EQ(window->textChanges, 0);
        EXPECT_EQ(undoName(), "Typing") << "no step of a paste that did nothing";
        // The step on top must still be the typing itself and not just bear its name: undoing it
        // removes the "!".
        ft->editUndoAction();
        EXPECT_EQ(text(), "Hello world\rsecond line");
    });
}

TEST_F(FormattedTextClipboardTest, EightBitRTFPastedAsDataOrAsAFileReadsAsItsCharacterSetSays)
{
    // Each letter travels both as raw clipboard bytes and as a file's URL. The é and the € lie
    // outside ASCII, so they come out right only if the bytes are decoded by the character set the
    // letter names.
    for (const char* letter : EightBitLetters) {
        const std::function<QMimeData*()> roads[] = {
            [&] {
                auto* d = new QMimeData;
                d->setData(QStringLiteral("text/rtf"), RTFFixtureBytes(letter));
                return d;
            },
            [&] {
                auto* d = new QMimeData;
                d->setUrls({QUrl::fromLocalFile(RTFFixture(letter))});
                return d;
            },
        };
        for (const auto& road : roads) {
            ft->setText(QString());
            putOnClipboard(road());
            ft->editPasteAction();
            EXPECT_EQ(texts().first(), QStringLiteral("café 5€")) << letter;
        }
    }
}

TEST_F(FormattedTextClipboardTest, TextPastedIntoAParagraphKeepsItsTabStopsOnEveryRoad)
{
    // "plain" copied from the letter's second line, as each road offers it.
    ft->setRTF(NameValueLetter);
    ft->selectSegment(1, 0, 1, 5);
    ft->editCopyAction();
    // Both forms are kept as bytes, since every turn of the loop below puts new data on the
    // clipboard.
    const QByteArray xml = clipboard()->data(QStringLiteral("application/x-ftdx"));
    const QByteArray rtf = clipboard()->data(QStringLiteral("text/rtf"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plain.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    // Closed by hand because `file` stays in scope to the end of the test; bytes still in its
    // buffer would be missing when the paste opens the path.
    file.close();
    struct Road
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
    };
    // The HTML road brings a left margin of its own, which a paste inside a paragraph must not
    // impose on that paragraph.
    const Road roads[] = {
        {"the control's own form", [&](QMimeData& d) { d.setData(QStringLiteral("application/x-ftdx"), xml); }},
        {"RTF", [&](QMimeData& d) { d.setData(QStringLiteral("text/rtf"), rtf); }},
        {"HTML", [](QMimeData& d) { d.setHtml(QStringLiteral("<p style=\"margin-left:40px\">plain</p>")); }},
        {"plain text", [](QMimeData& d) { d.setText(QStringLiteral("plain")); }},
        {"an RTF file", [&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(file.fileName())}); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ft->setRTF(NameValueLetter);
        // A copy taken before the paste, from the letter just read again, so that one road's
        // result cannot serve as the measure for the next.
        const FTUtilities::ParagraphAttributes own = doc->getParagraph(0)->getParagraphAttributes();
        // Offset 4 is behind "Name" and before the tab, so the pasted word lands in the middle of
        // the paragraph.
        ft->setInsertionPoint(0, 4, true);
        auto* data = new QMimeData;
        road.fill(*data);
        putOnClipboard(data);
        ft->editPasteAction();
        // Checks the tab stop both in the model and in the RTF written: 3.0 inches at 1440 twips
        // to the inch are the 4320 of \tx4320. It runs after the paste, the undo and the redo, as
        // each of them could change the paragraph's attributes.
        const auto keptAsItWas = [&](const QString& first) {
            EXPECT_EQ(texts().first(), first);
            EXPECT_EQ(ownTabStops(0), std::vector<double>{3.0});
            EXPECT_EQ(doc->getParagraph(0)->getParagraphAttributes(), own);
            EXPECT_TRUE(doc->getRTF().contains("\\tx4320 ")) << doc->getRTF().toStdString();
        };
        keptAsItWas(QStringLiteral("Nameplain\tValue"));
        ft->editUndoAction();
        keptAsItWas(QStringLiteral("Name\tValue"));
        ft->editRedoAction();
        keptAsItWas(QStringLiteral("Nameplain\tValue"));
    }
}

TEST_F(FormattedTextClipboardTest, APictureIsPastedAsAPicture)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::green);
    auto* data = new QMimeData;
    data->setImageData(image);
    putOnClipboard(data);
    ft->setInsertionPoint(1, 0, true);
    ft->editPasteAction();
    // A picture counts as one character, so one pasted at offset 0 is found at offset 1.
    EXPECT_TRUE(doc->getParagraph(1)->isOffsetPicture(1));
    EXPECT_EQ(undoName(), "Paste");
}

TEST_F(FormattedTextClipboardTest, AHostPasteIsUndoneAsAPaste)
{
    // The handler inserts its own text and returns true, so the control must not go on to paste
    // the clipboard's "unread".
    ft->OnPasteAction = [this] {
        ft->insertText(QStringLiteral("host"));
        return true;
    };
    putText(QStringLiteral("unread"));
    ft->setInsertionPoint(0, 0, true);
    ft->editPasteAction();
    EXPECT_EQ(texts().first(), "hostHello world");
    ft->editUndoAction();
    EXPECT_EQ(texts().first(), "Hello world");
}

TEST_F(FormattedTextClipboardTest, ClearDeletesWithoutTheClipboard)
{
    putText(QStringLiteral("kept"));
    ft->selectSegment(0, 0, 0, 6);
    ft->editClearAction();
    EXPECT_EQ(texts().first(), "world");
    EXPECT_EQ(undoName(), "Clear");
    EXPECT_EQ(clipboard()->text(), "kept");
}

TEST_F(FormattedTextClipboardTest, AReadOnlyControlOnlyCopies)
{
    // The selection is made before the control turns read-only and must outlast the three refused
    // commands: the copy at the end still finds "Hello" and replaces the "x".
    ft->selectSegment(0, 0, 0, 5);
    ft->setReadOnly(true);
    putText(QStringLiteral("x"));
    ft->editCutAction();
    ft->editClearAction();
    ft->editPasteAction();
    EXPECT_EQ(text(), "Hello world\rsecond line");
    EXPECT_FALSE(ft->isCutActionAvailable());
    EXPECT_TRUE(ft->isCopyActionAvailable());
    ft->editCopyAction();
    EXPECT_EQ(clipboard()->text(), "Hello");
}

TEST_F(FormattedTextClipboardTest, TheUndoItemNamesWhatItWouldRevert)
{
    auto bar = std::make_unique<MenuBar>();
    MenuItem* edit = bar->Append(new MenuItem(QStringLiteral("&Edit"), QStringLiteral("EditMenu")));
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        edit->Append(new MenuItem(QString::fromLatin1(name), QString::fromLatin1(name)));
    // The window gets a bare pointer while the test keeps ownership of the bar.
    window->SetMenuBar(bar.get());
    MenuItem* undoItem = bar->Find(QStringLiteral("EditUndo"));
    // Starts from an empty undo list, whatever SetUp left on it, so that the item shows its bare
    // name.
    ft->undo->clear();
    ft->callEnableMenuItems();
    EXPECT_EQ(undoItem->Text(), "&Undo");
    ft->selectSegment(0, 0, 0, 5);
    ft->editCutAction();
    ft->callEnableMenuItems();
    EXPECT_EQ(undoItem->Text(), "&Undo Cut");
    // Goes through the menu handler by the item's name, as a choice from the menu would, and not
    // through editUndoAction directly.
    EXPECT_TRUE(ft->RunMenuHandler(QStringLiteral("EditUndo")));
    EXPECT_EQ(text(), "Hello world\rsecond line");
    const int changes = window->textChanges;
    ft->undo->clear();
    ft->editUndoAction();
    EXPECT_EQ(window->textChanges, changes + 1) << "Undo with nothing to undo still reports a change";
    // Detached before `bar` is destroyed at the end of the test, or the window would hold a
    // dangling pointer.
    window->SetMenuBar(nullptr);
}

} // namespace
