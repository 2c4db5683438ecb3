// The letter on the main window: the letter menu items, the letter kept
// between runs, the one named by "Currentletter", the template, the print
// margins.
#include "FaceTestSupport.h"

#include "shell/App.h"
#include "app/FileTypes.h"
#include "app/ResourcesFolder.h"
#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "framework/app/MenuItem.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFormattedText.h"
#include "letter/winMain.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

namespace {

class MainWindowLetterTest : public FaceTest
{
protected:
    LetterFormattedText& Letter() { return *main->winMain1->ft1(); }
    QString LetterText() { return Letter().getDoc()->getText(); }
    static QString Pref(const QString& key) { return ModuleGlobals::Prefs->Lookup(key, QStringLiteral("<none>")); }
    FolderItem Write(const QString& name, const QString& text)
    {
        const FolderItem file(dir.filePath(name));
        TextFile::WriteAll(file, text, TextEncoding::UTF8);
        return file;
    }
    WindowLayoutEditor* main = nullptr;
    QTemporaryDir dir;
};

TEST_F(MainWindowLetterTest, TheLetterEditorStandsBelowTheCheckAndGrowsWithTheWindow)
{
    main = StartMain();
    ASSERT_NE(main->winMain1, nullptr);
    const RectControl* host = main->winMain1->Host();
    EXPECT_EQ(host->Left(), 0);
    EXPECT_EQ(host->Top(), 378);
    EXPECT_EQ(host->Width(), main->Width());
    EXPECT_EQ(host->Top() + host->Height(), main->Height()) << "locked to all four sides";
    EXPECT_EQ(main->winMain1->BackColor(), Color::RGB(0xCC, 0xCC, 0xCC));
    EXPECT_TRUE(main->winMain1->HasBackColor());
}

TEST_F(MainWindowLetterTest, OpenAndSaveLetterGoThroughRtfFilesAndRememberTheFolder)
{
    main = StartMain();
    const FolderItem letter = Write("Thanks.rtf", "{\\rtf1\\ansi Dear {\\b #Payee}, thanks.}");
    dialogs->files = {letter};
    ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
    EXPECT_EQ(LetterText(), "Dear #Payee, thanks.");
    EXPECT_EQ(Pref("Currentletter"), letter.ShellPath());
    EXPECT_EQ(Pref("InitialDirectory"), dir.path());
    ASSERT_FALSE(dialogs->filters.isEmpty());
    EXPECT_EQ(dialogs->filters.last().value(0).Name, "application/rtf");

    // A name without ".rtf" gets it.
    dialogs->files = {FolderItem(dir.filePath("Copy"))};
    ASSERT_TRUE(main->RunMenuHandler("FileSaveLetter"));
    EXPECT_EQ(dialogs->suggestedNames.last(), "Letter");
    const QString saved = TextFile::ReadAll(FolderItem(dir.filePath("Copy.rtf")), TextEncoding::UTF8);
    EXPECT_TRUE(saved.startsWith("{\\rtf1")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("#Payee"));
    EXPECT_EQ(Pref("Currentletter"), letter.ShellPath()) << "saving leaves the current letter";
}

TEST_F(MainWindowLetterTest, TheLetterDialogsOpenInAFolderThatExists)
{
    main = StartMain();
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    struct Case {
        const char* what;
        QString remembered; // empty: none remembered
        bool documents;     // whether ~/Documents exists
        QString expected;
    } cases[] = {
        {"no Documents folder: the home folder", QString(), false, home.path()},
        {"a remembered folder since removed", dir.filePath("gone"), false, home.path()},
        {"the Documents folder", QString(), true, home.filePath("Documents")},
        {"the remembered folder", dir.path(), true, dir.path()},
    };
    for (const Case& c : cases) {
        if (c.documents)
            QDir(home.path()).mkpath(QStringLiteral("Documents"));
        if (c.remembered.isEmpty() && ModuleGlobals::Prefs->HasKey(QStringLiteral("InitialDirectory")))
            ModuleGlobals::Prefs->Remove(QStringLiteral("InitialDirectory"));
        else
            ModuleGlobals::Prefs->Value(QStringLiteral("InitialDirectory"), c.remembered);
        dialogs->initialFolders.clear();
        ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
        ASSERT_TRUE(main->RunMenuHandler("FileSaveLetter"));
        ASSERT_EQ(dialogs->initialFolders.size(), 2) << c.what;
        for (const FolderItem& folder : dialogs->initialFolders)
            EXPECT_EQ(QDir(folder.ShellPath()).canonicalPath(), QDir(c.expected).canonicalPath()) << c.what;
    }
    qputenv("HOME", previousHome);
    if (!previousConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

TEST_F(MainWindowLetterTest, AnUnreadableLetterNeverReplacesTheOpenOne)
{
    main = StartMain();
    Letter().setText("Keep me");
    const QString title = main->Title();
    dialogs->buttons = {DialogService::AlternateButton}; // don't save the letter typed
    dialogs->files = {FolderItem(dir.path())};
    main->RunMenuHandler("FileOpenLetter");
    EXPECT_EQ(LetterText(), "Keep me");
    EXPECT_EQ(main->Title(), title);
    EXPECT_TRUE(alerts.contains("Error accessing file."));
    EXPECT_EQ(Pref("Currentletter"), "<none>") << "nothing to show at the next start";
}

// Only RTF and the editor's own XML form are letters; a picture or an
// office file renamed ".rtf" is refused and the letter being written stays.
TEST_F(MainWindowLetterTest, AFileThatIsNoLetterIsRefusedAndTheOpenLetterStays)
{
    main = StartMain();
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* letter; // nullptr: refused
    };
    const Case cases[] = {
        {"a PNG picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), nullptr},
        {"an ODT document", QByteArray("PK\x03\x04\x14\0\0\0\0\0mimetypeapplication/vnd.oasis", 39), nullptr},
        {"plain text", "Dear Sir, {\\rtf1 later}", nullptr},
        {"RTF after a byte-order mark and blanks", "\xEF\xBB\xBF \r\n{\\rtf1\\ansi Dear Ann.}", "Dear Ann."},
        {"RTF's keyword in capitals", "{\\RTF1 Dear Bob.}", nullptr},
        {"the editor's XML form", "", "Dear Cy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Letter().setText("Keep me");
        if (ModuleGlobals::Prefs->HasKey("Currentletter"))
            ModuleGlobals::Prefs->Remove("Currentletter");
        alerts.clear();
        QByteArray bytes = c.bytes;
        if (bytes.isEmpty()) {
            Letter().setText("Dear Cy.");
            bytes = Letter().getDoc()->getXML().toUtf8();
            Letter().setText("Keep me");
        }
        const FolderItem file(dir.filePath("Letter.rtf"));
        TextFile::WriteBytes(file, bytes);
        dialogs->buttons = {DialogService::AlternateButton}; // don't save the letter typed
        dialogs->files = {file};
        ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
        if (!c.letter) {
            EXPECT_EQ(LetterText(), "Keep me");
            EXPECT_EQ(alerts, QStringList{"\"Letter.rtf\" is not an RTF letter."}) << "what happened, not a failed read";
            EXPECT_EQ(Pref("Currentletter"), "<none>");
        } else {
            EXPECT_EQ(LetterText(), c.letter);
            EXPECT_TRUE(alerts.isEmpty());
            EXPECT_EQ(Pref("Currentletter"), file.ShellPath());
        }
    }
}

// Typed at full speed, a letter comes back one paragraph per Undo, and
// Redo (Ctrl+Shift+Z or Ctrl+Y, named as Undo is) gives it back.
TEST_F(MainWindowLetterTest, UndoTakesBackOneParagraphAtATimeAndRedoGivesItBack)
{
    main = StartMain();
    QWidget* letter = Native::Widget(Letter());
    QTest::mouseClick(letter, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::keyClicks(letter, "one two three four");
    QTest::keyClick(letter, Qt::Key_Return);
    QTest::keyClicks(letter, "five six");
    QTest::keyClick(letter, Qt::Key_Return);
    QTest::keyClicks(letter, "seven");
    const QString typed = "one two three four\rfive six\rseven";
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), typed, 10000);

    auto item = [this](const char* name) {
        App::Current()->EnableMenuItems(main->EffectiveMenuBar());
        const MenuItem* found = main->EffectiveMenuBar()->Find(QLatin1String(name));
        return !found ? QStringLiteral("<none>") : found->Text() + (found->Enabled() ? "" : " (disabled)");
    };
    EXPECT_EQ(item("EditUndo"), "&Undo Typing");
    EXPECT_EQ(item("EditRedo"), "&Redo (disabled)");

    const QStringList steps{"one two three four\rfive six", "one two three four", ""};
    for (const QString& expected : steps) {
        QTest::keyClick(letter, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(LetterText(), expected, 5000);
    }
    EXPECT_EQ(item("EditUndo"), "&Undo (disabled)");
    EXPECT_EQ(item("EditRedo"), "&Redo Typing");

    QTest::keyClick(letter, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), steps[1], 5000);
    QTest::keyClick(letter, Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), steps[0], 5000);
    ASSERT_TRUE(App::Current()->ChooseMenuItem(main->EffectiveMenuBar()->Find("EditRedo")))
        << "the menu item does what the keys do";
    EXPECT_EQ(LetterText(), typed);
    EXPECT_EQ(item("EditRedo"), "&Redo (disabled)");
}

// A letter carries only its own styles: New Letter types in the program's
// default font and spacing, and a letter opened after another saves none
// of the other's styles.
TEST_F(MainWindowLetterTest, NoLetterTakesTheStylesOfTheLetterOpenedBefore)
{
    main = StartMain();
    const FolderItem foreign = Write("Foreign.rtf",
                                     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Courier New;}{\\f1 Georgia;}}"
                                     "{\\stylesheet{\\s0\\f1\\fs32\\sa600\\sl480\\slmult1 Normal;}"
                                     "{\\s1\\f1\\fs40\\b Heading One;}{\\*\\cs10 Emphasis Strong;}}"
                                     "\\pard\\plain\\s0\\f1\\fs32\\sa600\\sl480\\slmult1 Dear Sir,\\par}");
    const FolderItem plain = Write("Plain.rtf", "{\\rtf1\\ansi Plain letter.}");
    dialogs->files = {foreign};
    ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
    ASSERT_TRUE(LetterText().contains("Dear Sir,")) << LetterText().toUtf8().toHex().toStdString();
    ASSERT_TRUE(Letter().getDoc()->getRTF().contains("Heading One"));

    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter"));
    QWidget* editor = Native::Widget(Letter());
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::keyClicks(editor, "Hello");
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), QString("Hello"), 5000);
    FTDocument& doc = *Letter().getDoc();
    EXPECT_EQ(Letter().selectionFontName(), "Arial");
    EXPECT_EQ(Letter().selectionFontSize(), 12);
    EXPECT_EQ(doc.getParagraph(0)->getLineSpacing(), 1.0);
    EXPECT_LT(doc.getParagraph(0)->getAfterParagraphSpace(), 0.5);
    const QByteArray newLetter = doc.getRTF();
    for (const char* foreignName : {"Heading One", "Emphasis Strong", "Georgia"})
        EXPECT_FALSE(newLetter.contains(QLatin1String(foreignName))) << foreignName;

    dialogs->files = {foreign};
    ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
    dialogs->files = {plain};
    ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
    ASSERT_EQ(LetterText(), "Plain letter.");
    const QByteArray saved = Letter().getDoc()->getRTF();
    for (const char* foreignName : {"Heading One", "Emphasis Strong", "Georgia"})
        EXPECT_FALSE(saved.contains(QLatin1String(foreignName))) << foreignName;
}

TEST_F(MainWindowLetterTest, NewLetterEmptiesTheLetterAndForgetsTheCurrentOne)
{
    main = StartMain({{"Currentletter", "/nowhere/letter.rtf"}});
    Letter().setText("Old letter");
    dialogs->buttons = {DialogService::AlternateButton}; // don't save it
    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter"));
    EXPECT_EQ(LetterText(), "");
    EXPECT_EQ(Pref("Currentletter"), "<none>");
    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter")) << "again, with no entry to remove";
}

// Typing that is in no file of the user's is never thrown away unasked:
// Open Letter, New Letter and Load Template ask first (Save, Don't Save,
// Cancel); a letter just opened, saved or emptied asks nothing.
TEST_F(MainWindowLetterTest, ReplacingTypingThatIsInNoFileAsksFirst)
{
    main = StartMain();
    const FolderItem other = Write("Other.rtf", "{\\rtf1\\ansi Other letter}");
    const FolderItem saved(dir.filePath("Saved.rtf"));
    struct Case
    {
        const char* command;
        int answer;
        bool replaced;
    };
    const Case cases[] = {
        {"FileOpenLetter", DialogService::CancelButton, false},
        {"FileOpenLetter", DialogService::AlternateButton, true},
        {"FileOpenLetter", DialogService::ActionButton, true},
        {"FileNewLetter", DialogService::CancelButton, false},
        {"FileNewLetter", DialogService::NoButton, false},
        {"FileNewLetter", DialogService::ActionButton, true},
        {"FileLoadTemplate", DialogService::CancelButton, false},
        {"FileLoadTemplate", DialogService::AlternateButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.answer));
        dialogs->files.clear();
        dialogs->buttons = {DialogService::AlternateButton};
        main->RunMenuHandler("FileNewLetter");
        QTest::mouseClick(Native::Widget(Letter()), Qt::LeftButton, {}, QPoint(200, 100));
        QTest::keyClicks(Native::Widget(Letter()), "Typed");
        ASSERT_EQ(LetterText(), "Typed");
        saved.Delete();
        dialogs->messages.clear();
        dialogs->buttons = {c.answer};
        dialogs->files = {other};
        if (c.answer == DialogService::ActionButton)
            dialogs->files.prepend(saved); // Save asks where first
        ASSERT_TRUE(main->RunMenuHandler(c.command));
        ASSERT_EQ(dialogs->messages.size(), 1);
        EXPECT_EQ(dialogs->messages.first().message, "The letter has changes that are in no file of yours. Save them first?");
        EXPECT_EQ(dialogs->messages.first().actionCaption, "Save");
        EXPECT_EQ(dialogs->messages.first().alternateCaption, "Don't Save");
        EXPECT_EQ(dialogs->messages.first().cancelCaption, "Cancel");
        EXPECT_TRUE(dialogs->messages.first().cancelVisible && dialogs->messages.first().alternateVisible)
            << "three answers";
        EXPECT_EQ(LetterText() != "Typed", c.replaced);
        if (c.answer == DialogService::ActionButton) {
            EXPECT_TRUE(TextFile::ReadBytes(saved).contains("Typed")) << "saved before it was replaced";
        }
    }

    // Nothing to lose, nothing asked: a letter just opened, or just saved.
    dialogs->buttons = {DialogService::AlternateButton};
    main->RunMenuHandler("FileNewLetter");
    dialogs->messages.clear();
    dialogs->files = {other};
    ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
    EXPECT_EQ(LetterText(), "Other letter");
    Letter().setText("Edited");
    dialogs->files = {saved};
    ASSERT_TRUE(main->RunMenuHandler("FileSaveLetter"));
    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter"));
    EXPECT_EQ(LetterText(), "");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(MainWindowLetterTest, TheTemplateIsABusinessLetterWithThePlaceholders)
{
    main = StartMain();
    ASSERT_TRUE(main->RunMenuHandler("FileLoadTemplate"));
    const QString text = LetterText();
    for (const char* placeholder : {"#Payee", "#Amount", "#Date", "#Number", "#For", "#TextBox1-L1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(placeholder))) << placeholder;
    EXPECT_EQ(Pref("Currentletter"), "<none>") << "the template is no current letter";
}

TEST_F(MainWindowLetterTest, TheTemplateRoundTripsThroughTheEditorByteForByte)
{
    main = StartMain();
    const FolderItem file = ResourcesFolder().Child("Template.rtf");
    const QByteArray bytes = TextFile::ReadBytes(file);
    Letter().setRTF(bytes);
    EXPECT_EQ(Letter().getDoc()->getRTF(), bytes);
}

TEST_F(MainWindowLetterTest, ClosingTheWindowKeepsTheLetterForTheNextRun)
{
    main = StartMain();
    Letter().setRTF("{\\rtf1\\ansi Kept {\\i letter}}");
    ASSERT_TRUE(main->Close());
    Flush();
    const FolderItem kept = DataFile("DefaultLetter.rtf");
    ASSERT_TRUE(kept.Exists());
    const QString rtf = TextFile::ReadAll(kept, TextEncoding::UTF8);
    EXPECT_TRUE(rtf.contains("Kept")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\i")) << "with its formatting";
}

// A kept letter the program cannot take is never written over: it is set
// aside, and the message says where.
struct KeptNoLetter
{
    const char* what;
    QByteArray bytes;
};
void PrintTo(const KeptNoLetter& c, std::ostream* os) { *os << c.what; }

class KeptLetterThatIsNoLetterTest : public MainWindowLetterTest, public testing::WithParamInterface<KeptNoLetter>
{
};

TEST_P(KeptLetterThatIsNoLetterTest, IsSetAsideAndSurvivesTheQuit)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem kept = DataFile("DefaultLetter.rtf");
    const FolderItem aside = DataFile("DefaultLetter.rtf.bak");
    TextFile::WriteBytes(kept, GetParam().bytes);
    main = StartMain();
    EXPECT_EQ(LetterText(), "");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first(), QStringLiteral("\"DefaultLetter.rtf\" is not an RTF letter. It was kept as \"%1\", and "
                                             "the letter begins empty.").arg(aside.ShellPath()));
    Letter().setText("New letter");
    ASSERT_TRUE(main->Close());
    Flush();
    EXPECT_EQ(TextFile::ReadBytes(aside), GetParam().bytes) << "kept whole";
    EXPECT_TRUE(TextFile::ReadBytes(kept).startsWith("{\\rtf1"));
    EXPECT_TRUE(TextFile::ReadBytes(kept).contains("New letter"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptLetterThatIsNoLetterTest,
    testing::Values(KeptNoLetter{"plain text", "Dear Sir,\nthe letter I wrote in a text editor.\n"},
                    KeptNoLetter{"UTF-16", QByteArray("\xFF\xFE{\0\\\0r\0t\0f\0", 12)},
                    KeptNoLetter{"a renamed document", QByteArray("PK\x03\x04\x14\0\0\0\0\0mimetype", 18)}));

TEST_F(MainWindowLetterTest, TheKeptLetterIsShownAtStartRatherThanTheCurrentOne)
{
    const FolderItem current = Write("Current.rtf", "{\\rtf1 Current}");
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    TextFile::WriteAll(DataFile("DefaultLetter.rtf"), "{\\rtf1\\ansi Kept letter}", TextEncoding::UTF8);
    main = StartMain({{"Currentletter", current.ShellPath()}});
    EXPECT_EQ(LetterText(), "Kept letter");
    dialogs->buttons = {DialogService::CancelButton};
    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter"));
    EXPECT_EQ(dialogs->messages.size(), 1) << "the kept letter may be in no file of the user's";
    EXPECT_EQ(LetterText(), "Kept letter");
}

TEST_F(MainWindowLetterTest, WithoutAKeptLetterTheCurrentLetterIsShown)
{
    const FolderItem current = Write("Current.rtf", "{\\rtf1 Current}");
    main = StartMain({{"Currentletter", current.ShellPath()}});
    EXPECT_EQ(LetterText(), "Current");
    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter"));
    EXPECT_TRUE(dialogs->messages.isEmpty()) << "the current letter is in the user's file";
    EXPECT_EQ(LetterText(), "");
}

TEST_F(MainWindowLetterTest, ThePrintMarginsComeFromThePreferencesAndFitThePage)
{
    main = StartMain({{"myTopMargin", "1.25"}, {"myLeftMargin", "5"}, {"myRightMargin", "5"}});
    EXPECT_FLOAT_EQ(Letter().myTopMargin, 1.25f);
    EXPECT_FLOAT_EQ(Letter().myBottomMargin, 0.0f) << "missing: the default";
    EXPECT_LT(Letter().myLeftMargin + Letter().myRightMargin, 8.5f) << "opposite margins never meet";
}

TEST_F(MainWindowLetterTest, DefaultPrintMargins)
{
    main = StartMain();
    EXPECT_FLOAT_EQ(Letter().myLeftMargin, 0.5f);
    EXPECT_FLOAT_EQ(Letter().myTopMargin, 0.0f);
    EXPECT_FLOAT_EQ(Letter().myRightMargin, 0.5f);
    EXPECT_FLOAT_EQ(Letter().myBottomMargin, 0.0f);
}

TEST_F(MainWindowLetterTest, TheEditorsPrintCommandAsksForAPageSetupFirstAndPrintsEveryPage)
{
    main = StartMain();
    Letter().setText("A letter to print");
    printBackend->SetPageSetupAction([](PrinterSetup&) { return false; });
    ASSERT_TRUE(main->winMain1->RunMenuHandler("FilePrint"));
    EXPECT_EQ(printBackend->PageSetupDialogCount(), 1);
    EXPECT_EQ(printBackend->PrintDialogCount(), 0) << "a cancelled page setup prints nothing";
    EXPECT_TRUE(printBackend->Files().isEmpty());

    printBackend->SetPageSetupAction({});
    ASSERT_TRUE(main->winMain1->RunMenuHandler("FilePrint"));
    ASSERT_EQ(printBackend->Files().size(), 1);
    // The letter's top print margin is 0: its first line touches the paper's edge.
    EXPECT_EQ(PdfText::Run("pdftotext", {printBackend->Files()[0], "-"}).trimmed(), "A letter to print");
}

} // namespace
