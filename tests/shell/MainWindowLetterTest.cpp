// The letter on the main window: where it stands, the letter menu items,
// the letter kept between runs, the one named by "Currentletter", the
// template, the print margins. The letter's commands on a window of their
// own: tests/mainwindow/MainWindowLetterTest.cpp.
#include "FaceTestSupport.h"

#include "shell/App.h"
#include "app/FileTypes.h"
#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "framework/app/MenuItem.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFormattedText.h"
#include "letter/winMain.h"
#include "mainwindow/MainWindowLetter.h"
#include "support/LetterFolder.h"
#include "support/PdfText.h"

namespace {

// Drives the main window's letter the way a user does, by menu commands, keystrokes and closing
// the window, and reads the outcome back from the editor's text, the preferences and the files on
// disk. A kept letter or preference a test needs is written before StartMain(), because the start
// is what reads them. Answers to dialogs are likewise queued in the dialogs object before the
// command that asks. The parameterized class below reuses the fixture to start on kept files that
// hold no RTF.
class MainWindowLetterTest : public FaceTest, public LetterFolder
{
protected:
    LetterFormattedText& Letter() { return main->Letter().Text(); }
    QString LetterText() { return TextOf(Letter()); }
    // Null until a test stores StartMain()'s result. Letter() and LetterText() go through it, so
    // they may be called only after that.
    WindowLayoutEditor* main = nullptr;
};

TEST_F(MainWindowLetterTest, TheLetterEditorStandsBelowTheCheckAndGrowsWithTheWindow)
{
    main = StartMain();
    const RectControl* host = main->Letter().Editor().Host();
    EXPECT_EQ(host->Left(), 0);
    // The design height of a standard check: 252 points at 1.5 layout pixels a point make 378. A
    // taller check would move the letter down.
    EXPECT_EQ(host->Top(), 378);
    EXPECT_EQ(host->Width(), main->Width());
    EXPECT_EQ(host->Top() + host->Height(), main->Height()) << "locked to all four sides";
    EXPECT_EQ(main->Letter().Editor().BackColor(), Color::RGB(0xCC, 0xCC, 0xCC));
    EXPECT_TRUE(main->Letter().Editor().HasBackColor());
}

TEST_F(MainWindowLetterTest, OpenAndSaveLetterGoThroughRtfFilesAndRememberTheFolder)
{
    main = StartMain();
    const FolderItem letter = Write("Thanks.rtf", "{\\rtf1\\ansi Dear {\\b #Payee}, thanks.}");
    // Answers the next file dialog, so it must be set before the command runs.
    dialogs->files = {letter};
    ASSERT_TRUE(main->RunMenuHandler("FileOpenLetter"));
    EXPECT_EQ(LetterText(), "Dear #Payee, thanks.");
    // Stored as a shell path, the same form in which a later start takes "Currentletter" to find
    // the letter again.
    EXPECT_EQ(Pref("Currentletter"), letter.ShellPath());
    EXPECT_EQ(Pref("InitialDirectory"), dir.path());
    // Stops the test here if no dialog asked for a filter, since last() needs a list that is not
    // empty.
    ASSERT_FALSE(dialogs->filters.isEmpty());
    EXPECT_EQ(dialogs->filters.last().value(0).Name, "application/rtf");

    // A name without ".rtf" gets it.
    dialogs->files = {FolderItem(dir.filePath("Copy"))};
    ASSERT_TRUE(main->RunMenuHandler("FileSaveLetter"));
    EXPECT_EQ(dialogs->suggestedNames.last(), "Letter");
    const QString saved = TextFile::ReadAll(FolderItem(dir.filePath("Copy.rtf")), TextEncoding::UTF8);
    EXPECT_TRUE(saved.startsWith("{\\rtf1")) << saved.toStdString();
    // The placeholder is saved as typed, not replaced by a payee, so the file can serve for other
    // checks.
    EXPECT_TRUE(saved.contains("#Payee"));
    EXPECT_EQ(Pref("Currentletter"), letter.ShellPath()) << "saving leaves the current letter";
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
    // The Return key comes back from the editor as a carriage return, so the expected texts use \r
    // and not \n.
    const QString typed = "one two three four\rfive six\rseven";
    // Polls while events run, as the typed text need not be complete when the last key call
    // returns. The 10 seconds are a ceiling: the test goes on as soon as the text matches.
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), typed, 10000);

    auto item = [this](const char* name) {
        App::Current()->EnableMenuItems(main->EffectiveMenuBar());
        const MenuItem* found = main->EffectiveMenuBar()->Find(QLatin1String(name));
        return !found ? QStringLiteral("<none>") : found->Text() + (found->Enabled() ? "" : " (disabled)");
    };
    EXPECT_EQ(item("EditUndo"), "&Undo Typing");
    EXPECT_EQ(item("EditRedo"), "&Redo (disabled)");

    // What is left after the first, second and third Undo. An Undo takes a paragraph together with
    // the \r before it, so "seven" goes along with its line break.
    const QStringList steps{"one two three four\rfive six", "one two three four", ""};
    for (const QString& expected : steps) {
        QTest::keyClick(letter, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(LetterText(), expected, 5000);
    }
    EXPECT_EQ(item("EditUndo"), "&Undo (disabled)");
    EXPECT_EQ(item("EditRedo"), "&Redo Typing");

    // Redo walks the steps backwards: from the empty text to steps[1], then steps[0], then the
    // whole typed text. The three go by Ctrl+Shift+Z, Ctrl+Y and the menu item, so all three ways
    // are tried on one history.
    QTest::keyClick(letter, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), steps[1], 5000);
    QTest::keyClick(letter, Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LetterText(), steps[0], 5000);
    ASSERT_TRUE(App::Current()->ChooseMenuItem(main->EffectiveMenuBar()->Find("EditRedo")))
        << "the menu item does what the keys do";
    EXPECT_EQ(LetterText(), typed);
    EXPECT_EQ(item("EditRedo"), "&Redo (disabled)");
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

TEST_F(MainWindowLetterTest, ClosingTheWindowKeepsTheLetterForTheNextRun)
{
    main = StartMain();
    Letter().setRTF("{\\rtf1\\ansi Kept {\\i letter}}");
    // No save command is given: closing alone has to write the kept letter, so the file is looked
    // for only afterwards.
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
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Failures then show the case's name instead of a dump of the struct's bytes.
void PrintTo(const KeptNoLetter& c, std::ostream* os) { *os << c.what; }

// TEST_P needs a fixture with a parameter, and a suite cannot mix fixtures, so these cases get a
// class of their own.
class KeptLetterThatIsNoLetterTest : public MainWindowLetterTest, public testing::WithParamInterface<KeptNoLetter>
{
};

TEST_P(KeptLetterThatIsNoLetterTest, IsSetAsideAndSurvivesTheQuit)
{
    // The window has not started yet, so the folder has to be made before a file can be put in it.
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem kept = DataFile("DefaultLetter.rtf");
    const FolderItem aside = DataFile("DefaultLetter.rtf.bak");
    TextFile::WriteBytes(kept, GetParam().bytes);
    main = StartMain();
    EXPECT_EQ(LetterText(), "");
    // Guards first() below, and holds the program to a single message.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first(), QStringLiteral("\"DefaultLetter.rtf\" is not an RTF letter. It was kept as \"%1\", and "
                                             "the letter begins empty.").arg(aside.ShellPath()));
    // Gives the close something new to write at the very path where the refused file stood. Its
    // old bytes must then be found unchanged in the ".bak" file.
    Letter().setText("New letter");
    ASSERT_TRUE(main->Close());
    Flush();
    EXPECT_EQ(TextFile::ReadBytes(aside), GetParam().bytes) << "kept whole";
    EXPECT_TRUE(TextFile::ReadBytes(kept).startsWith("{\\rtf1"));
    EXPECT_TRUE(TextFile::ReadBytes(kept).contains("New letter"));
}

// The two binary cases pass their length, 12 and 18, because they contain zero bytes: without it
// QByteArray would end at the first zero, after 3 bytes in the UTF-16 case.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptLetterThatIsNoLetterTest,
    testing::Values(KeptNoLetter{"plain text", "Dear Sir,\nthe letter I wrote in a text editor.\n"},
                    KeptNoLetter{"UTF-16", QByteArray("\xFF\xFE{\0\\\0r\0t\0f\0", 12)},
                    KeptNoLetter{"a renamed document", QByteArray("PK\x03\x04\x14\0\0\0\0\0mimetype", 18)}));

TEST_F(MainWindowLetterTest, TheKeptLetterIsShownAtStartRatherThanTheCurrentOne)
{
    const FolderItem current = Write("Current.rtf", "{\\rtf1 Current}");
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    // The two letters differ in their text, so what the editor shows tells which file was loaded.
    TextFile::WriteAll(DataFile("DefaultLetter.rtf"), "{\\rtf1\\ansi Kept letter}", TextEncoding::UTF8);
    main = StartMain({{"Currentletter", current.ShellPath()}});
    EXPECT_EQ(LetterText(), "Kept letter");
    // Cancel must leave the letter in place, so the unchanged text below shows that the answer was
    // heeded.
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
    // No button is queued, because no question may come: the text is still what the user's file
    // holds.
    ASSERT_TRUE(main->RunMenuHandler("FileNewLetter"));
    EXPECT_TRUE(dialogs->messages.isEmpty()) << "the current letter is in the user's file";
    EXPECT_EQ(LetterText(), "");
}

TEST_F(MainWindowLetterTest, ThePrintMarginsComeFromThePreferencesAndFitThePage)
{
    // Left and right ask for 5 + 5 = 10 inches on paper 8.5 inches wide, so they cannot both be
    // taken as they are. The bottom margin is left out to get its default.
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
    // Returning false plays a user who cancels the page setup. The command still counts as
    // handled, but neither the print dialog nor a file may follow.
    printBackend->SetPageSetupAction([](PrinterSetup&) { return false; });
    ASSERT_TRUE(main->Letter().Editor().RunMenuHandler("FilePrint"));
    EXPECT_EQ(printBackend->PageSetupDialogCount(), 1);
    EXPECT_EQ(printBackend->PrintDialogCount(), 0) << "a cancelled page setup prints nothing";
    EXPECT_TRUE(printBackend->Files().isEmpty());

    // An empty action takes the cancelling one away, so the same command now goes through to the
    // printer.
    printBackend->SetPageSetupAction({});
    ASSERT_TRUE(main->Letter().Editor().RunMenuHandler("FilePrint"));
    ASSERT_EQ(printBackend->Files().size(), 1);
    // The letter's top print margin is 0: its first line touches the paper's edge.
    EXPECT_EQ(PdfText::Run("pdftotext", {printBackend->Files()[0], "-"}).trimmed(), "A letter to print");
}

} // namespace
