/*
 * Checks the services around the application: dialogs, clipboard, dragged data, keyboard and
 * pointer state, key codes, the clock and the placing of windows on screens. The fixture installs
 * scripted dialogs and a clipboard held in memory, so a test queues the answers beforehand and
 * reads the requests afterwards. Two tests take the scripted dialogs out again to look at real
 * message boxes. Installed services hold for the whole process, so the tests that replace the
 * input state, the clock source or the application's display name put them back at their end.
 */
#include "framework/Native.h"
#include "framework/app/Clipboard.h"
#include "framework/app/ClipboardService.h"
#include "framework/app/Dialogs.h"
#include "framework/app/DragItem.h"
#include "framework/app/InputState.h"
#include "framework/app/KeyCodes.h"
#include "framework/app/Keyboard.h"
#include "framework/app/MenuItem.h"
#include "framework/app/MessageDialog.h"
#include "framework/app/MimeTypes.h"
#include "framework/app/MouseCursors.h"
#include "framework/app/Screen.h"
#include "framework/app/System.h"
#include "framework/app/TestApplication.h"
#include "framework/core/Ticks.h"
#include "framework/ui/TextField.h"
#include "support/ShownMessageBox.h"
#include "support/app/MemoryClipboard.h"
#include "support/app/ScriptedDialogs.h"
#include "support/app/ScriptedInputState.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

class ServicesTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        DialogService::Install(dialogs);
        ClipboardService::Install(clipboard_);
    }
    // Null takes the scripted dialogs out and brings the system's own back. This happens before
    // the base TearDown, in the reverse order of SetUp.
    void TearDown() override
    {
        DialogService::Install(nullptr);
        ApplicationTest::TearDown();
    }
    // Shared with the service that is installed, so a test can fill the queues and read the
    // records through the same object the framework calls.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<MemoryClipboard> clipboard_ = std::make_shared<MemoryClipboard>();
};

TEST_F(ServicesTest, ShowURLOpensOnlyWebMailAndLocalFiles)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"https://example.com/manual", true},
        {"http://example.com", true},
        {"mailto:support@example.com", true},
        {"file:///tmp/manual.html", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"smb://server/share", false},
        {"file://remote-host/share/file", false},
        {"/tmp/manual.html", false},
        {"", false},
        {"http://", false},
    };
    for (const auto& [url, opens] : cases) {
        // Emptied before each case, so the count below is 1 for an address handed on and 0 for a
        // refused one, whatever came before.
        dialogs->addresses.clear();
        EXPECT_EQ(ShowURL(url), opens) << url.toStdString();
        EXPECT_EQ(dialogs->addresses.size(), opens ? 1 : 0) << url.toStdString();
    }
}

// ShowModal returns the address of the dialog's own button object, so a caller compares pointers.
// With no answer queued the scripted service presses the action button; with CancelButton queued
// the result is the dialog's cancel button.
TEST_F(ServicesTest, MessageDialogReportsTheButtonPressed)
{
    MessageDialog dialog;
    dialog.Message = QStringLiteral("Quillmark III Version 3.12");
    dialog.AlternateActionButton.Visible = false;
    dialog.AlternateActionButton.Caption = QString();
    EXPECT_EQ(dialog.ShowModal(), &dialog.ActionButton);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].actionCaption, "OK");
    EXPECT_FALSE(dialogs->messages[0].cancelVisible);
    EXPECT_FALSE(dialogs->messages[0].alternateVisible);

    dialog.CancelButton.Visible = true;
    dialogs->buttons << DialogService::CancelButton;
    EXPECT_EQ(dialog.ShowModal(), &dialog.CancelButton);

    // MsgBox goes through the same service as the dialog class, so its request is the last one
    // recorded.
    MsgBox(QStringLiteral("Error accessing file."));
    EXPECT_EQ(dialogs->messages.last().message, "Error accessing file.");
    Beep();
    Beep();
    EXPECT_EQ(dialogs->beeps, 2);
}

// A short message makes a narrow box, and the window manager cuts a title
// wider than its box ("Quill… rk III"): the system's box is as wide as its
// title, the application's name when it has none, and the title bar's
// buttons beside it.
TEST_F(ServicesTest, ASystemMessageBoxIsWideEnoughForItsTitle)
{
    struct Case
    {
        const char* title;
        const char* message;
    };
    // The first case has no title and a very short message, so the long display name set below
    // decides the width. The last has a long title over a short message, with accents, which is
    // why the texts are read as UTF-8.
    const Case cases[] = {
        {"", "OK?"},
        {"Quillmark III", "Saved."},
        {"La lettre n'a pas pu être enregistrée dans le dossier choisi", "Non."},
    };
    const QString applicationName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmark III Check Printing"));
    DialogService::Install(nullptr);
    // Allows 24 pixels for each of three title bar buttons, 72 in all, on top of the title's own
    // width.
    constexpr int TitleBarButtons = 3 * 24;
    for (const Case& c : cases) {
        int boxWidth = 0;
        int titleWidth = 0;
        // ShowMessage does not return until a button is pressed, so the measuring and the click
        // are queued beforehand and run while the box is open. Without the click the test would
        // hang.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QFont bold = box->font();
            // Measured in bold, since a window manager may draw titles so and bold text usually
            // runs wider.
            bold.setBold(true);
            const QString title = *c.title ? QString::fromUtf8(c.title) : QGuiApplication::applicationDisplayName();
            titleWidth = QFontMetrics(bold).horizontalAdvance(title);
            boxWidth = box->width();
            box->buttons().value(0)->click();
        });
        MessageRequest request;
        request.title = QString::fromUtf8(c.title);
        request.message = QString::fromUtf8(c.message);
        EXPECT_EQ(DialogService::Current().ShowMessage(request), DialogService::ActionButton);
        EXPECT_GE(boxWidth, titleWidth + TitleBarButtons) << c.title;
    }
    // The display name belongs to the whole process, so the one found at the start is put back for
    // later tests.
    QGuiApplication::setApplicationDisplayName(applicationName);
}

// A message shown aside waits for no one and takes no key: the window in
// front stays active with its focus, a key typed goes on into the field,
// and the box stays until its button is clicked, or until no one is there
// to see it.
TEST_F(ServicesTest, AMessageShownAsideLeavesTheKeysWhereTheyAreTyped)
{
    DialogService::Install(nullptr);
    auto* window = Window::Create<Window>();
    auto* field = new TextField(window, QStringLiteral("TfAmount"));
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    field->SetFocus();
    // Goes through the same steps twice with one window. The first box is closed by a click on its
    // button, the second by declaring the session unattended while the box is already showing.
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended ? "no one there" : "clicked");
        MessageRequest request;
        request.message = QStringLiteral("Do not type commas");
        DialogService::Current().ShowAside(request);
        // Gives the event loop time to show the box and to move the activation if it were going
        // to. Looking at once could pass too early.
        QTest::qWait(20);
        // A QPointer turns null when its object is deleted, which is what the wait further down
        // looks for.
        const QPointer<QMessageBox> box = ShownMessageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), request.message);
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(box->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        EXPECT_EQ(QApplication::activeWindow(), Native::FrameWidget(*window)) << "the window keeps the keys";
        EXPECT_TRUE(field->HasFocus());
        field->SetText(QString());
        // Sent to whichever widget has the focus, not to the field by name, so the digits reach
        // the field only if the box left the focus alone.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        EXPECT_EQ(field->Text(), "12");
        if (unattended)
            DialogService::SetUnattended(true);
        else
            box->buttons().value(0)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box; }, 1000)) << "closed and gone";
        // The setting outlives this round, so it is switched back for the next one and for later
        // tests.
        DialogService::SetUnattended(false);
    }
}

// One file is queued. The save dialog uses it up, and the open dialog then finds an empty queue,
// which counts as cancelled and gives a null item.
TEST_F(ServicesTest, SaveDialogGetsTheFilterAndSuggestedName)
{
    FileType layout;
    layout.Name = QStringLiteral("Layout");
    layout.Extensions = QStringLiteral(".tsv");
    dialogs->files << FolderItem(QStringLiteral("/tmp/Check_Layout_1-2-2024.tsv"));
    const FolderItem chosen = GetSaveFolderItem({layout}, QStringLiteral("Check_Layout_1-2-2024.tsv"));
    EXPECT_EQ(chosen.ShellPath(), "/tmp/Check_Layout_1-2-2024.tsv");
    EXPECT_EQ(dialogs->suggestedNames, QStringList{"Check_Layout_1-2-2024.tsv"});
    EXPECT_EQ(dialogs->filters.last().first().Name, "Layout");
    EXPECT_TRUE(GetOpenFolderItem({layout}).IsNull()) << "a cancelled dialog gives Nil";

    // The colour passed in is also where the answer goes. A cancelled dialog returns false and
    // leaves 1, 2, 3 in place; an accepted one returns true and overwrites it.
    Color color = Color::RGB(1, 2, 3);
    EXPECT_FALSE(SelectColor(color, QString()));
    EXPECT_EQ(color, Color::RGB(1, 2, 3));
    dialogs->colors << Color::RGB(200, 0, 0);
    EXPECT_TRUE(SelectColor(color, QString()));
    EXPECT_EQ(color, Color::RGB(200, 0, 0));
}

// Writes five kinds of data in one go and reads them back through a second object. The types are
// found without regard to case, and the space that ends "RTF " is part of the name.
TEST_F(ServicesTest, ClipboardTypesRoundTripAsBytesAndPrivateDataStaysInTheProcess)
{
    // The length has to be given: the data starts with a zero byte, and a constructor that
    // measures up to the first zero would make an empty array. The bytes above 127 would not
    // survive a detour through text.
    const QByteArray binary("\x00\xff\x80PNG\r\n\x1a", 8);
    {
        Clipboard clipboard;
        clipboard.SetRawData(QStringLiteral("FTDx"), "<root/>");
        clipboard.SetRawData(QStringLiteral("RTF "), "{\\rtf1 x}");
        clipboard.SetRawData(QStringLiteral("PNGf"), binary);
        clipboard.SetText(QStringLiteral("x"));
        clipboard.SetPrivateRawData(QStringLiteral("FTDp"), "42");
    } // closing puts it on the clipboard
    Clipboard clipboard;
    EXPECT_TRUE(clipboard.RawDataAvailable(QStringLiteral("ftdx")));
    EXPECT_EQ(clipboard.RawData(QStringLiteral("FTDx")), "<root/>");
    EXPECT_EQ(clipboard.RawData(QStringLiteral("RTF ")), "{\\rtf1 x}");
    EXPECT_EQ(clipboard.RawData(QStringLiteral("pngf")), binary) << "binary data keeps every byte";
    EXPECT_EQ(clipboard.Text(), "x");
    EXPECT_EQ(clipboard.PrivateRawData(QStringLiteral("FTDp")), "42");
    EXPECT_TRUE(clipboard.RawDataAvailable(QStringLiteral("FTDp"))) << "private data of this process is raw data";

    // The same data from another process: no private data.
    std::unique_ptr<QMimeData> foreign = std::make_unique<QMimeData>();
    // Points at the data the clipboard holds now, so the copying must be finished before SetData
    // replaces it.
    const QMimeData* own = clipboard_->Data();
    // Leaving out the formats with "process" in their name drops the mark of this process, so the
    // rest looks like data put there by another program.
    for (const QString& format : own->formats())
        if (!format.contains(QLatin1String("process")))
            foreign->setData(format, own->data(format));
    clipboard_->SetData(std::move(foreign));
    Clipboard other;
    EXPECT_EQ(other.RawData(QStringLiteral("FTDx")), "<root/>");
    EXPECT_EQ(other.PrivateRawData(QStringLiteral("FTDp")), QByteArray());
    EXPECT_FALSE(other.RawDataAvailable(QStringLiteral("FTDp")));
}

// The way there and back does not keep the spelling. A known type comes back in its standard form,
// so ftdx returns as FTDx and public.rtf as "RTF ". A type outside the known ones is lower-cased
// and written in hexadecimal, so its capitals are lost.
TEST(MimeTypes, OneMapBothWays)
{
    struct Case
    {
        const char* type;
        const char* mime;
        const char* back; // the type the name gives back
    };
    // For example, FTDp becomes ftdp, and its letters f, t, d and p give 66, 74, 64 and 70, the
    // 66746470 at the end of the name. The space in "My Type" becomes 20 in the same way, so the
    // result is a valid MIME name.
    const Case cases[] = {
        {"FTDx", "application/x-ftdx", "FTDx"},
        {"ftdx", "application/x-ftdx", "FTDx"},
        {"RTF ", "text/rtf", "RTF "},
        {"public.rtf", "text/rtf", "RTF "},
        {"public.file-url", "text/uri-list", "public.file-url"},
        {"FTDp", "application/x-quillmark-66746470", "ftdp"},
        {"My Type", "application/x-quillmark-6d792074797065", "my type"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MimeTypes::ForType(QLatin1String(c.type)), QLatin1String(c.mime)) << c.type;
        EXPECT_EQ(MimeTypes::TypeFor(QLatin1String(c.mime)), QLatin1String(c.back)) << c.type;
    }
    // Private types have MIME names of their own. PrivateTypeFor turns one back, in lower case,
    // while TypeFor answers it with an empty string, as it does for a MIME name it does not know.
    EXPECT_EQ(MimeTypes::PrivateTypeFor(MimeTypes::ForPrivateType(QStringLiteral("FTDp"))), "ftdp");
    EXPECT_EQ(MimeTypes::TypeFor(MimeTypes::ForPrivateType(QStringLiteral("FTDp"))), QString())
        << "private data is never public raw data";
    EXPECT_EQ(MimeTypes::TypeFor(QStringLiteral("text/html")), QString());
}

// One drag is packed once and read twice: whole, as a drop within this process, and without the
// process formats, as a drop from elsewhere. The public data must come through both times, the
// private data just the first time.
TEST_F(ServicesTest, DropsReadPrivateDataOnlyFromThisProcess)
{
    DragItem source;
    source.Text = QStringLiteral("plain");
    source.SetRawData(QStringLiteral("FTDx"), "<root/>");
    source.SetPrivateRawData(QStringLiteral("FTDp"), "7");
    const std::unique_ptr<QMimeData> data = source.ToMimeData();
    const std::unique_ptr<DragItem> own = DragItem::FromMimeData(*data);
    EXPECT_EQ(own->Text, "plain");
    EXPECT_TRUE(own->RawDataAvailable(QStringLiteral("ftdx")));
    EXPECT_EQ(own->PrivateRawData(QStringLiteral("FTDP")), "7");
    EXPECT_TRUE(own->RawDataAvailable(QStringLiteral("FTDp")));
    EXPECT_EQ(own->RawData(QStringLiteral("FTDp")), "7") << "RawData sees this process's private data";
    // The text, the raw data and the private data are forms of a single item, so there is no next
    // one.
    EXPECT_FALSE(own->NextItem());

    QMimeData foreign;
    for (const QString& format : data->formats())
        if (!format.contains(QLatin1String("process")))
            foreign.setData(format, data->data(format));
    const std::unique_ptr<DragItem> other = DragItem::FromMimeData(foreign);
    EXPECT_EQ(other->PrivateRawData(QStringLiteral("FTDp")), QByteArray());
    EXPECT_FALSE(other->RawDataAvailable(QStringLiteral("FTDp")));
    EXPECT_EQ(other->RawData(QStringLiteral("FTDx")), "<root/>") << "public data comes from anywhere";
    // Offers takes a kind of data by name. Raw types have the prefix "raw:", and the private type
    // is not offered here because the mark is gone.
    EXPECT_TRUE(other->Offers(QStringLiteral("raw:ftdx")));
    EXPECT_FALSE(other->Offers(QStringLiteral("raw:ftdp")));
    EXPECT_FALSE(other->Offers(QStringLiteral("picture")));

    // A guessed mark is no mark: only this process knows its own.
    QMimeData forged;
    // The process number is not what this process writes as its mark, so the private bytes beside
    // it stay unread.
    forged.setData(QStringLiteral("application/x-quillmark-process"), QByteArray::number(QCoreApplication::applicationPid()));
    forged.setData(MimeTypes::ForPrivateType(QStringLiteral("FTDp")), "9");
    EXPECT_FALSE(DragItem::FromMimeData(forged)->RawDataAvailable(QStringLiteral("FTDp")));
}

// FromMimeData stands on the first file, and NextItem moves the same object to the next one. This
// is why the loop reads first and advances afterwards: three files give two true results and then
// false, and a further call stays false.
TEST_F(ServicesTest, ADropOfSeveralFilesIsOneItemPerFile)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c.rtf"))});
    // Adds the same paths as plain text, to show that the files win and the text is not offered
    // beside them.
    data.setText(QStringLiteral("/tmp/a.png\n/tmp/b.txt\n/tmp/c.rtf"));
    const std::unique_ptr<DragItem> item = DragItem::FromMimeData(data);
    QStringList seen;
    do {
        EXPECT_FALSE(item->TextAvailable()) << "the names of the files are not text to insert";
        ASSERT_TRUE(item->FolderItemAvailable());
        seen << item->FolderItem.Name();
    } while (item->NextItem());
    EXPECT_EQ(seen, (QStringList{"a.png", "b.txt", "c.rtf"}));
    EXPECT_FALSE(item->NextItem());
}

// The control is found from the native widget where the drag began, passed as the second argument;
// without that argument the source is null. An item made by a control has its source from the
// constructor.
TEST_F(ServicesTest, ADropKnowsTheControlItCameFrom)
{
    QMimeData data;
    data.setText(QStringLiteral("moved"));
    auto* window = Window::Create<Window>();
    auto* field = new TextField(window, QStringLiteral("TfPayee"));
    EXPECT_EQ(DragItem::FromMimeData(data, Native::Widget(*field))->Source(), field);
    EXPECT_EQ(DragItem::FromMimeData(data)->Source(), nullptr) << "a drag from another application";
    DragItem made(field, 0, 0, 10, 10);
    EXPECT_EQ(made.Source(), field);
}

// The first half follows real key events, from press through repeat to release; code 123 is the
// left arrow. The second half installs a scripted state, where modifiers, pointer position and
// keys are simply set.
TEST_F(ServicesTest, AsyncKeysFollowTheKeysHeldDown)
{
    auto* window = Window::Create<Window>();
    auto* field = new TextField(window, QStringLiteral("TfPayee"));
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    field->SetFocus();
    QTest::keyPress(Native::Widget(*field), Qt::Key_Left);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(123));
    EXPECT_FALSE(Keyboard::AsyncKeyDown(124));
    EXPECT_FALSE(Keyboard::KeyRepeating());
    // Held down, the key repeats: a handler can tell a repeat from a press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    // Built by hand because its last argument marks it as an auto-repeat, which QTest's key calls
    // do not do.
    QApplication::sendEvent(Native::Widget(*field), &repeat);
    EXPECT_TRUE(Keyboard::KeyRepeating());
    EXPECT_TRUE(Keyboard::AsyncKeyDown(123));
    QTest::keyRelease(Native::Widget(*field), Qt::Key_Left);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(123));
    QTest::keyClick(Native::Widget(*field), Qt::Key_Right);
    EXPECT_FALSE(Keyboard::KeyRepeating()) << "a new press";
    QTest::keyPress(Native::Widget(*field), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(Keyboard::AsyncOptionKey()) << "Option is Alt";
    EXPECT_FALSE(Keyboard::AsyncCommandKey());
    // Sent without the Alt modifier, because at the release of Alt the key no longer counts as
    // held.
    QTest::keyRelease(Native::Widget(*field), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(Keyboard::AsyncOptionKey());

    auto scripted = std::make_shared<ScriptedInputState>();
    scripted->command = true;
    scripted->mouse = QPoint(12, 34);
    scripted->SetKey(53, true);
    InputState::Install(scripted);
    EXPECT_TRUE(Keyboard::CommandKey());
    EXPECT_TRUE(Keyboard::AsyncKeyDown(53));
    EXPECT_EQ(System::MouseX(), 12);
    EXPECT_EQ(System::MouseY(), 34);

    // Option can be reached another way where the window manager keeps Alt.
    EXPECT_FALSE(Keyboard::AsyncOptionKey());
    // The combination needs both modifiers. Command, which is Ctrl here, is already down, so the
    // first check fails for want of Shift alone, and setting shift completes it.
    Keyboard::SetOptionAlternative(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Keyboard::AsyncOptionKey()) << "Ctrl alone is not the combination";
    scripted->shift = true;
    EXPECT_TRUE(Keyboard::AsyncOptionKey());
    // Zero turns the alternative off. Ctrl and Shift are still down in the scripted state, so the
    // false below comes from this line.
    Keyboard::SetOptionAlternative(0);
    EXPECT_FALSE(Keyboard::AsyncOptionKey());
    // Null brings the live input state back, so that later tests do not see the scripted keys.
    InputState::Install(nullptr);
}

// The code depends on the key and on whether it sits on the keypad: 5 gives 87 there and 23 in the
// main row, while Clear gives 71 in both places. Insert shares 114 with Help. A key without a
// code, such as F20, gives -1, since 0 is taken by a letter.
TEST(KeyCodes, VirtualKeyCodesAreTheOriginalPlatforms)
{
    struct Case
    {
        int key;
        bool keypad;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Tab, false, 48},     {Qt::Key_Escape, false, 53}, {Qt::Key_Left, false, 123},
        {Qt::Key_Up, false, 126},     {Qt::Key_Home, false, 115},  {Qt::Key_End, false, 119},
        {Qt::Key_PageUp, false, 116}, {Qt::Key_F1, false, 122},    {Qt::Key_F12, false, 111},
        {Qt::Key_F13, false, 105},    {Qt::Key_F14, false, 107},   {Qt::Key_F15, false, 113},
        {Qt::Key_F16, false, 106},    {Qt::Key_Help, false, 114},  {Qt::Key_Insert, false, 114},
        {Qt::Key_Clear, false, 71},   {Qt::Key_Clear, true, 71},   {Qt::Key_Enter, true, 76},
        {Qt::Key_5, true, 87},        {Qt::Key_5, false, 23},      {Qt::Key_F20, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodes::VirtualKeyCode(c.key, c.keypad), c.code) << QKeySequence(c.key).toString().toStdString();
}

// Hiding lays a blank pointer over the one the application chose and must remember that choice,
// here the wait pointer, to bring it back at the first movement.
TEST_F(ServicesTest, ThePointerHiddenWhileTypingShowsAgainWhenItMoves)
{
    auto* window = Window::Create<Window>();
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    app->SetMouseCursor(Cursors::Wait);
    Cursors::Hide();
    // Qt keeps override cursors on a stack. If the second Hide pushed another blank one, a single
    // movement would uncover a blank pointer again.
    Cursors::Hide(); // typing on hides nothing more
    EXPECT_TRUE(Cursors::IsHidden());
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    QTest::mouseMove(Native::ContentWidget(*window), QPoint(30, 30));
    EXPECT_FALSE(Cursors::IsHidden());
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the application's pointer comes back";
    // NoCursor takes the application's own pointer off the stack, so no override is left at all.
    app->SetMouseCursor(Cursors::NoCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    Cursors::Hide();
    // Show ends the hiding without a mouse movement, and with no application pointer set it leaves
    // nothing behind.
    Cursors::Show();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The dialog is a child of the window's frame, yet a shortcut typed in it must not travel up to
// the menu. The same keys sent to the window's content do reach the handler, so the count goes
// from 0 to 1.
TEST_F(ServicesTest, ASystemDialogOverAWindowKeepsItsKeys)
{
    auto bar = std::make_unique<MenuBar>();
    MenuItem* file = bar->Append(new MenuItem(QStringLiteral("&File"), QStringLiteral("FileMenu")));
    file->Append(new MenuItem(QStringLiteral("&Quit"), QStringLiteral("FileQuit")))->SetKeyboardShortcut(QStringLiteral("Cmd+Q"));
    app->SetMenuBar(bar.get());
    int quits = 0;
    app->AddMenuHandler(QStringLiteral("FileQuit"), [&quits] {
        ++quits;
        return true;
    });
    auto* window = Window::Create<Window>();
    window->Show();
    // The dialog is made in passing as the field's parent and reached again through window(),
    // which is also how it is deleted, field included.
    QLineEdit* dialogField = new QLineEdit(new QDialog(Native::FrameWidget(*window)));
    dialogField->window()->show();
    QTest::keyClick(dialogField, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 0);
    QTest::keyClick(Native::ContentWidget(*window), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
    delete dialogField->window();
    // The bar is a local here, so the application has to let go of it before the test returns and
    // the bar is destroyed.
    app->SetMenuBar(nullptr);
}

// At 60 ticks a second, 100 ms is 6 ticks. The lower bound of 5 leaves room for rounding, and the
// upper one of 30, half a second, for a slow machine.
TEST_F(ServicesTest, TicksCountSixtiethsOfASecond)
{
    const int64_t before = System::Ticks();
    QThread::msleep(100);
    const int64_t elapsed = System::Ticks() - before;
    EXPECT_GE(elapsed, 5);
    EXPECT_LE(elapsed, 30);
}

// With the clock fixed at 500000 microseconds, half a second, 60 ticks a second give 30. Both
// calls read the same source, and an empty function takes the fixed one out again.
TEST_F(ServicesTest, SystemClockIsTheFrameworkClock)
{
    SetMicrosecondsSource([] { return int64_t(500000); });
    EXPECT_EQ(System::Ticks(), 30);
    EXPECT_EQ(System::Microseconds(), 500000);
    SetMicrosecondsSource({});
}

TEST_F(ServicesTest, MainScreenHasAnAvailableArea)
{
    const ScreenInfo main = Screen(0);
    EXPECT_GT(main.Width, 0);
    EXPECT_GT(main.AvailableHeight, 0);
    EXPECT_LE(main.AvailableWidth, main.Width);
    // An index far beyond the screens is answered with the main screen's width instead of an
    // error.
    EXPECT_EQ(Screen(99).Width, main.Width);
}

// A frame is moved no further than needed to lie whole on one area. On the area of 1024 by 600, a
// frame of 920 by 560 can have its left edge from 0 to 104 and its top from 0 to 40, so 341
// becomes 104, 500 becomes 40, and 50, 20 is kept.
TEST_F(ServicesTest, AFrameIsPlacedWithinAScreensAvailableArea)
{
    const QSize frame(920, 560);
    const QRect narrow(0, 0, 1024, 600), wide(0, 0, 1600, 1200);
    // Two screens side by side. A frame at x = 900 covers 124 columns of the left one and 796 of
    // the right one, so it moves to the right one's edge at 1024. A frame on neither goes to the
    // first area, where the limits are 1024 - 920 = 104 and 768 - 560 = 208.
    const QRect left(0, 0, 1024, 768), right(1024, 0, 1600, 1200);
    const struct {
        const char* what;
        QPoint at;
        QList<QRect> areas;
        QPoint expected;
    } cases[] = {
        {"stored on a wider screen, 341 on a 1024-wide one", {341, 30}, {narrow}, {104, 30}},
        {"stored left of 1700 on a 1024-wide screen", {1700, 30}, {narrow}, {104, 30}},
        {"stored left of -5000 on a 1600-wide screen", {-5000, 30}, {wide}, {0, 30}},
        {"the title bar above the top", {40, -22}, {wide}, {40, 0}},
        {"below the bottom", {40, 500}, {narrow}, {40, 40}},
        {"whole on the area: kept", {50, 20}, {narrow}, {50, 20}},
        {"whole on the second screen: kept", {1100, 100}, {left, right}, {1100, 100}},
        {"across two screens: into the one it covers most", {900, 100}, {left, right}, {1024, 100}},
        {"on no screen: into the main one", {9000, 9000}, {left, right}, {104, 208}},
        {"an area below a top panel", {40, 0}, {QRect(0, 28, 1024, 572)}, {40, 28}},
    };
    for (const auto& c : cases) {
        // Adds the description of the case to a failure message, as the positions alone would not
        // tell which rule was broken.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceWithin(QRect(c.at, frame), c.areas), c.expected);
    }
    // A frame larger than the area keeps its title bar and left edge on it.
    EXPECT_EQ(PlaceWithin(QRect(QPoint(300, -40), QSize(1100, 900)), {narrow}), QPoint(0, 0));
    // With an empty list of areas the position comes back unchanged, even the top at -40.
    EXPECT_EQ(PlaceWithin(QRect(QPoint(300, -40), frame), {}), QPoint(300, -40)) << "no screen, nowhere to go";
}

} // namespace
