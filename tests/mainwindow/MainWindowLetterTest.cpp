// The letter a main window holds, on a window of its own: the letter
// commands, the folder their dialogs open in, the letters they refuse and
// the question before typing in no file is replaced. What the main window
// does with its letter at start and at the quit: tests/shell/MainWindowLetterTest.cpp.
#include "checkface/CheckFaceTestSupport.h"

#include "app/ResourcesFolder.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/app/ClipboardService.h"
#include "framework/app/Dialogs.h"
#include "framework/app/DragItem.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFormattedText.h"
#include "mainwindow/MainWindowLetter.h"
#include "support/LetterFolder.h"
#include "support/app/ScriptedDialogs.h"

#include <QMimeData>
#include <QUrl>

namespace {

class MainWindowLetterTest : public CheckFaceTest, public LetterFolder
{
protected:
    void SetUp() override
    {
        CheckFaceTest::SetUp();
        dialogs = std::make_shared<ScriptedDialogs>();
        DialogService::Install(dialogs);
        MakeFace()->SetHeight(720);
        letter = std::make_unique<MainWindowLetter>(*face);
        letter->FitBelowCheck(378);
        ShowFace();
    }
    void TearDown() override
    {
        letter.reset();
        CheckFaceTest::TearDown();
        DialogService::Install(nullptr);
    }
    LetterFormattedText& Letter() { return letter->Text(); }
    QString LetterText() { return TextOf(Letter()); }

    std::shared_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainWindowLetter> letter;
};

TEST_F(MainWindowLetterTest, TheLetterDialogsOpenInAFolderThatExists)
{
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
        letter->Open();
        letter->Save();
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
    Letter().setText("Keep me");
    const QString title = face->Title();
    dialogs->buttons = {DialogService::AlternateButton}; // don't save the letter typed
    dialogs->files = {FolderItem(dir.path())};
    letter->Open();
    EXPECT_EQ(LetterText(), "Keep me");
    EXPECT_EQ(face->Title(), title);
    EXPECT_TRUE(alerts.contains("Error accessing file."));
    EXPECT_EQ(Pref("Currentletter"), "<none>") << "nothing to show at the next start";
}

// A file pasted (Ctrl+V of a file's address) or dropped into the letter
// that cannot be read gets the message Open Letter gives for it, and the
// letter stays as it was: nothing reaches the crash report.
TEST_F(MainWindowLetterTest, AFilePastedOrDroppedThatCannotBeReadIsToldOfAsOpenLetterTellsOfIt)
{
    // A folder where a text was: no one, the superuser included, reads it.
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("notes.txt")));
    const std::function<void()> roads[] = {
        [&] {
            dialogs->buttons = {DialogService::AlternateButton}; // don't save the letter typed
            dialogs->files = {FolderItem(notes)};
            letter->Open();
        },
        [&] {
            auto data = std::make_unique<QMimeData>();
            data->setUrls({QUrl::fromLocalFile(notes)});
            ClipboardService::Current().SetData(std::move(data));
            Letter().editPasteAction();
        },
        [&] {
            DragItem item; // from another program
            item.FolderItem = FolderItem(notes);
            item.DropLeft = item.DropTop = 20;
            Letter().Event_DropObject(item, 2);
        },
    };
    QStringList told;
    for (const auto& road : roads) {
        Letter().setText("Keep me");
        alerts.clear();
        alertDetails.clear();
        road();
        EXPECT_EQ(LetterText(), "Keep me");
        EXPECT_FALSE(Letter().isUndoActionAvailable()) << "no step of a paste or drop that did nothing";
        ASSERT_EQ(alerts, QStringList({"Error accessing file."}));
        told << alertDetails.first();
    }
    EXPECT_TRUE(told.first().contains(notes)) << told.first().toStdString();
    EXPECT_EQ(told, QStringList(3, told.first())) << told.join(QLatin1Char('\n')).toStdString();
}

// Only RTF and the editor's own XML form are letters; a picture or an
// office file renamed ".rtf" is refused and the letter being written stays.
TEST_F(MainWindowLetterTest, AFileThatIsNoLetterIsRefusedAndTheOpenLetterStays)
{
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
        letter->Open();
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

// A letter carries only its own styles: New Letter types in the program's
// default font and spacing, and a letter opened after another saves none
// of the other's styles.
TEST_F(MainWindowLetterTest, NoLetterTakesTheStylesOfTheLetterOpenedBefore)
{
    const FolderItem foreign = Write("Foreign.rtf",
                                     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Courier New;}{\\f1 Georgia;}}"
                                     "{\\stylesheet{\\s0\\f1\\fs32\\sa600\\sl480\\slmult1 Normal;}"
                                     "{\\s1\\f1\\fs40\\b Heading One;}{\\*\\cs10 Emphasis Strong;}}"
                                     "\\pard\\plain\\s0\\f1\\fs32\\sa600\\sl480\\slmult1 Dear Sir,\\par}");
    const FolderItem plain = Write("Plain.rtf", "{\\rtf1\\ansi Plain letter.}");
    dialogs->files = {foreign};
    letter->Open();
    ASSERT_TRUE(LetterText().contains("Dear Sir,")) << LetterText().toUtf8().toHex().toStdString();
    ASSERT_TRUE(Letter().getDoc()->getRTF().contains("Heading One"));

    letter->New();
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
    letter->Open();
    dialogs->files = {plain};
    letter->Open();
    ASSERT_EQ(LetterText(), "Plain letter.");
    const QByteArray saved = Letter().getDoc()->getRTF();
    for (const char* foreignName : {"Heading One", "Emphasis Strong", "Georgia"})
        EXPECT_FALSE(saved.contains(QLatin1String(foreignName))) << foreignName;
}

TEST_F(MainWindowLetterTest, NewLetterEmptiesTheLetterAndForgetsTheCurrentOne)
{
    ModuleGlobals::Prefs->Value("Currentletter", "/nowhere/letter.rtf");
    Letter().setText("Old letter");
    dialogs->buttons = {DialogService::AlternateButton}; // don't save it
    letter->New();
    EXPECT_EQ(LetterText(), "");
    EXPECT_EQ(Pref("Currentletter"), "<none>");
    letter->New(); // again, with no entry to remove
}

// Typing that is in no file of the user's is never thrown away unasked:
// Open Letter, New Letter and Load Template ask first (Save, Don't Save,
// Cancel); a letter just opened, saved or emptied asks nothing.
TEST_F(MainWindowLetterTest, ReplacingTypingThatIsInNoFileAsksFirst)
{
    const FolderItem other = Write("Other.rtf", "{\\rtf1\\ansi Other letter}");
    const FolderItem saved(dir.filePath("Saved.rtf"));
    struct Case
    {
        const char* command;
        void (MainWindowLetter::*run)();
        int answer;
        bool replaced;
    };
    const Case cases[] = {
        {"FileOpenLetter", &MainWindowLetter::Open, DialogService::CancelButton, false},
        {"FileOpenLetter", &MainWindowLetter::Open, DialogService::AlternateButton, true},
        {"FileOpenLetter", &MainWindowLetter::Open, DialogService::ActionButton, true},
        {"FileNewLetter", &MainWindowLetter::New, DialogService::CancelButton, false},
        {"FileNewLetter", &MainWindowLetter::New, DialogService::NoButton, false},
        {"FileNewLetter", &MainWindowLetter::New, DialogService::ActionButton, true},
        {"FileLoadTemplate", &MainWindowLetter::LoadTemplate, DialogService::CancelButton, false},
        {"FileLoadTemplate", &MainWindowLetter::LoadTemplate, DialogService::AlternateButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.answer));
        dialogs->files.clear();
        dialogs->buttons = {DialogService::AlternateButton};
        letter->New();
        QTest::mouseClick(Native::Widget(Letter()), Qt::LeftButton, {}, QPoint(200, 100));
        QTest::keyClicks(Native::Widget(Letter()), "Typed");
        ASSERT_EQ(LetterText(), "Typed");
        saved.Delete();
        dialogs->messages.clear();
        dialogs->buttons = {c.answer};
        dialogs->files = {other};
        if (c.answer == DialogService::ActionButton)
            dialogs->files.prepend(saved); // Save asks where first
        (*letter.*c.run)();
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
    letter->New();
    dialogs->messages.clear();
    dialogs->files = {other};
    letter->Open();
    EXPECT_EQ(LetterText(), "Other letter");
    Letter().setText("Edited");
    dialogs->files = {saved};
    letter->Save();
    letter->New();
    EXPECT_EQ(LetterText(), "");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(MainWindowLetterTest, TheTemplateRoundTripsThroughTheEditorByteForByte)
{
    const FolderItem file = ResourcesFolder().Child("Template.rtf");
    const QByteArray bytes = TextFile::ReadBytes(file);
    Letter().setRTF(bytes);
    EXPECT_EQ(Letter().getDoc()->getRTF(), bytes);
}

} // namespace
