// The manual window: its controls, the page it shows in each language,
// the rescaling with the OK button kept inside, the web addresses, the
// copy of the back pictures, and the ways it closes.
#include "framework/Native.h"
#include "WindowsTestSupport.h"

#include "app/FileTypes.h"
#include "app/ResourcesFolder.h"
#include "app/Translations.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "windows/Manual.h"
#include "windows/ProductAddresses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The language is set through a static call and outlives a test, so TearDown puts the default back
// before the base class takes down the rest. Without that, a test that ends in French would hand
// French to the next one.
class ManualTest : public WindowsTest
{
protected:
    void TearDown() override
    {
        Translations::SetLanguage(QString());
        WindowsTest::TearDown();
    }

    // Null until a test takes the window from Manual::Instance; the tests that only read pages or
    // addresses leave it so.
    Manual* manual = nullptr;
};

TEST_F(ManualTest, OpensAsAResizableDocumentWindowWithTheManualAndItsButtons)
{
    manual = Manual::Instance();
    EXPECT_EQ(manual->Title(), QStringLiteral("Help/Manual"));
    EXPECT_EQ(manual->Width(), 934);
    EXPECT_EQ(manual->Height(), 602);
    EXPECT_EQ(manual->MinWidth(), 632);
    EXPECT_EQ(manual->MinHeight(), 602);
    EXPECT_TRUE(manual->Resizeable());
    EXPECT_FALSE(manual->MaximizeButton());
    EXPECT_EQ(manual->BackColor().ToInteger(), 0xE4E4E4);

    // The caption is compared only for a control that is a BevelButton. For others it is not
    // looked at, which is why the label's text has its own check after the loop.
    struct Place { RectControl* control; int left, top, width, height; QString caption; };
    const Place places[] = {
        {manual->BvlWebSite, 20, 554, 123, 22, "Web Site"},
        {manual->BvlContact, 162, 554, 191, 22, "Contact Support"},
        {manual->BvlSaveBackImages, 372, 554, 191, 22, "Save Back Images"},
        {manual->BvlSendToBrowser, 582, 554, 191, 22, "Send to browser"},
        {manual->PbOK, 791, 554, 123, 20, "OK"},
        {manual->Webviewer, 0, 100, 934, 426, {}},
        {manual->LblMICRFonts, 20, 34, 894, 54, "www.orvanel.com"},
    };
    for (const Place& p : places) {
        // These are the places at the opening size of 934 by 602. The label and the OK button both
        // end at 914 (20 + 894 and 791 + 123), leaving the same 20 on the right as on the left.
        EXPECT_EQ(QRect(p.control->Left(), p.control->Top(), p.control->Width(), p.control->Height()),
                  QRect(p.left, p.top, p.width, p.height))
            << p.control->Name().toStdString();
        if (auto* bevel = dynamic_cast<BevelButton*>(p.control)) {
            EXPECT_EQ(bevel->Caption(), p.caption);
        }
    }
    EXPECT_EQ(manual->LblMICRFonts->Text(), QStringLiteral("www.orvanel.com"));
    EXPECT_TRUE(manual->PbOK->Default());
    EXPECT_FALSE(manual->PbOK->Cancel());
    // One window at a time.
    EXPECT_EQ(Manual::Instance(), manual);
}

TEST_F(ManualTest, EachLanguageHasAStartPageAndEveryPageItLinksToExists)
{
    for (const char* language : {"en", "fr"}) {
        Translations::SetLanguage(language);
        // The address follows the current language, so it is asked for only after SetLanguage.
        const QUrl start(Manual::ManualPageAddress());
        ASSERT_TRUE(start.isLocalFile()) << language;
        ASSERT_TRUE(QFile::exists(start.toLocalFile())) << start.toString().toStdString();

        // Walk the set from its start page: every link leads to a page of
        // the set, and the set has more than its start page.
        QStringList pending{start.toLocalFile()};
        QSet<QString> seen;
        // Takes only links whose address ends in .html right before the closing quote. One with a
        // # part, such as letter.html#keys, does not match and is not followed.
        const QRegularExpression link(QStringLiteral(R"(href="([^"#]+\.html))"));
        while (!pending.isEmpty()) {
            // The path is cleaned before it is looked up, so a page reached by two spellings
            // counts once. The set also ends the walk: pages that link back to each other would
            // otherwise be queued forever.
            const QString page = QDir::cleanPath(pending.takeFirst());
            if (seen.contains(page))
                continue;
            seen.insert(page);
            const QString html = QString::fromUtf8(ReadAll(page));
            ASSERT_FALSE(html.isEmpty()) << page.toStdString();
            EXPECT_TRUE(html.contains(QStringLiteral("lang=\"%1\"").arg(language))) << page.toStdString();
            for (auto it = link.globalMatch(html); it.hasNext();) {
                // A link is resolved against the folder of the page that holds it, not that of the
                // start page.
                const QString target = QFileInfo(page).dir().filePath(it.next().captured(1));
                // A missing target is reported here with the page that names it, then queued all
                // the same; when its turn comes it reads as empty and ends the test.
                EXPECT_TRUE(QFile::exists(target)) << page.toStdString() << " -> " << target.toStdString();
                pending << target;
            }
        }
        EXPECT_GE(seen.size(), 5) << language;
    }
    Translations::SetLanguage("fr");
    EXPECT_TRUE(Manual::ManualPageAddress().endsWith(QStringLiteral("/indexQM-fr.html")));
}

// The letter's page says, in each language, which keys move the caret:
// the Linux editors' keys the letter keeps.
TEST_F(ManualTest, TheLetterPageSaysWhichKeysMoveTheCaret)
{
    struct Case
    {
        const char* language;
        QStringList keys;
    };
    // The phrases are sought in the page's source, not in its shown text. The arrows must
    // therefore stand there as characters rather than entities, with no tag inside a phrase.
    const Case cases[] = {
        {"en", {"Ctrl+← and Ctrl+→", "Ctrl+↑ and Ctrl+↓", "Home and End", "Ctrl+Home and Ctrl+End",
                "Page Up and Page Down", "With Shift"}},
        {"fr", {"Ctrl+← et Ctrl+→", "Ctrl+↑ et Ctrl+↓", "Origine et Fin", "Ctrl+Origine et Ctrl+Fin",
                "Pg préc. et Pg suiv.", "Avec Maj"}},
    };
    for (const Case& c : cases) {
        const QString html = QString::fromUtf8(
            ReadAll(ResourcesFolder().Child("manual").Child(c.language).Child("letter.html").ShellPath()));
        for (const QString& key : c.keys)
            EXPECT_TRUE(html.contains(key)) << c.language << ": " << key.toStdString();
    }
}

TEST_F(ManualTest, ResizingScalesEveryControlAndKeepsOkInsideTheWindow)
{
    manual = Manual::Instance();
    ShowActive(*manual);
    // The sizes grow both ways, shrink the width alone, stretch mostly the width, then return to
    // the opening size, where rounding carried from step to step would show as drift.
    for (const QSize size : {QSize(1401, 903), QSize(700, 602), QSize(2000, 700), QSize(934, 602)}) {
        manual->SetWidth(size.width());
        manual->SetHeight(size.height());
        // The new size may arrive only once events have run, so the width is waited for before any
        // control is measured.
        QTRY_COMPARE_WITH_TIMEOUT(manual->Width(), size.width(), 10000);
        // At 1401 by 903 both ratios are 1.5: the contact button goes from 162 to 243 and the
        // page's height from 426 to 639. The tolerance of 1.5 leaves room for rounding to whole
        // pixels.
        const double ratio = size.width() / 934.0;
        EXPECT_NEAR(manual->BvlContact->Left(), 162 * ratio, 1.5) << size.width();
        EXPECT_NEAR(manual->BvlContact->Width(), 191 * ratio, 1.5) << size.width();
        EXPECT_NEAR(manual->Webviewer->Height(), 426.0 * size.height() / 602, 1.5) << size.height();
        EXPECT_LE(manual->PbOK->Width(), manual->BvlContact->Width()) << size.width();
        // The OK button is held to bounds rather than to the ratio: no wider than the contact
        // button, inside the right edge, and clear of the button on its left.
        EXPECT_LE(manual->PbOK->Left() + manual->PbOK->Width(), manual->Width()) << size.width();
        EXPECT_GE(manual->PbOK->Left(), manual->BvlSendToBrowser->Left() + manual->BvlSendToBrowser->Width())
            << size.width();
    }
    // Never smaller than its minimum.
    manual->SetWidth(400);
    manual->SetHeight(300);
    Flush();
    EXPECT_GE(manual->Width(), 632);
    EXPECT_GE(manual->Height(), 602);
}

TEST_F(ManualTest, TheWebButtonsOpenTheSiteAndTheSupportFormInTheBrowser)
{
    manual = Manual::Instance();
    ShowActive(*manual);
    Click(manual->BvlWebSite);
    Click(manual->BvlContact);
    // The addresses are kept in the order of the clicks, the site first. The count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(dialogs->addresses.size(), 2);
    const QUrl site(dialogs->addresses.at(0));
    EXPECT_EQ(site.scheme(), QStringLiteral("https"));
    EXPECT_EQ(site.host(), QStringLiteral("www.orvanel.com"));

    const QUrl form(dialogs->addresses.at(1));
    EXPECT_EQ(form.scheme(), QStringLiteral("https"));
    const QUrlQuery query(form);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Quillmark III support"));
    EXPECT_EQ(query.queryItemValue("title", QUrl::FullyDecoded), QStringLiteral("Quillmark III"));
    // The return value is a whole address carried inside another one's query, so it is decoded
    // first and then compared as a QUrl with the site opened before.
    EXPECT_EQ(QUrl(query.queryItemValue("return", QUrl::FullyDecoded)), site);
}

TEST_F(ManualTest, OnlyWebAddressesWithAHostAreOpened)
{
    struct Case { const char* address; bool opened; };
    // QUrl lowers the scheme when it parses, so HTTP in capitals counts as http. The address with
    // three slashes has an accepted scheme but an empty host, and is refused for that alone.
    for (const Case& c : {Case{"https://www.orvanel.com/quillmark/", true}, Case{"HTTP://example.org/a?b=c", true},
                          Case{"file:///etc/passwd", false}, Case{"mailto:someone@example.org", false},
                          Case{"javascript:alert(1)", false}, Case{"ftp://example.org/", false},
                          Case{"https:///no-host", false}, Case{"", false}}) {
        // Cleared for each case, so the count below is 1 or 0 for this address alone.
        dialogs->addresses.clear();
        EXPECT_EQ(ProductAddresses::Open(QUrl(c.address)), c.opened) << c.address;
        EXPECT_EQ(dialogs->addresses.size(), c.opened ? 1 : 0) << c.address;
    }
}

TEST_F(ManualTest, SendToBrowserOpensTheManualPageAsAFile)
{
    manual = Manual::Instance();
    ShowActive(*manual);
    Click(manual->BvlSendToBrowser);
    ASSERT_EQ(dialogs->addresses.size(), 1);
    // The page is a local file, which ProductAddresses::Open refuses, so this button has to reach
    // the browser by another way than the web buttons.
    EXPECT_EQ(dialogs->addresses.first(), Manual::ManualPageAddress());
    EXPECT_TRUE(QUrl(dialogs->addresses.first()).isLocalFile());
}

TEST_F(ManualTest, SaveBackImagesCopiesTheArchiveWhereTheUserChoosesThroughATemporaryFile)
{
    manual = Manual::Instance();
    ShowActive(*manual);
    QTemporaryDir folder;
    const QString source = ResourcesFolder().Child("BackImages.zip").ShellPath();

    // Cancelled: nothing written, nothing said.
    Click(manual->BvlSaveBackImages);
    // No file has been set for the dialog to return yet, so this first click is the cancelled one.
    // The dialog is still asked, with its suggested name and its one filter.
    ASSERT_EQ(dialogs->suggestedNames, QStringList{"Backimages.zip"});
    ASSERT_EQ(dialogs->filters.size(), 1);
    ASSERT_EQ(dialogs->filters.first().size(), 1);
    EXPECT_EQ(dialogs->filters.first().first().Name, QStringLiteral("application/zip"));
    EXPECT_EQ(dialogs->filters.first().first().Extensions, QStringLiteral(".zip"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(alerts.isEmpty());

    // Chosen: an exact copy, also over a file that was there.
    const QString target = folder.filePath("Backimages.zip");
    // Closed before the click, so that its three bytes are on disk and the copy has a real file to
    // replace.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    dialogs->files = {FolderItem(target)};
    Click(manual->BvlSaveBackImages);
    EXPECT_EQ(ReadAll(target), ReadAll(source));
    // ReadAll gives nothing for a file it cannot open, so two failed reads would compare equal
    // above; the size rules that out.
    EXPECT_GT(ReadAll(target).size(), 1000);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Backimages.zip"}) << "no temporary file left";
    EXPECT_TRUE(alerts.isEmpty());

    // A place that cannot be written is reported.
    dialogs->files = {FolderItem(folder.filePath("missing/Backimages.zip"))};
    Click(manual->BvlSaveBackImages);
    EXPECT_EQ(alerts, QStringList{"Error accessing file."});
}

TEST_F(ManualTest, CtrlWAndReturnCloseThePlainWAndEscapeDoNot)
{
    struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; bool closes; };
    for (const Case& c : {Case{Qt::Key_W, Qt::NoModifier, false}, Case{Qt::Key_Escape, Qt::NoModifier, false},
                          Case{Qt::Key_W, Qt::ControlModifier, true},
                          Case{Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, true},
                          Case{Qt::Key_Return, Qt::NoModifier, true}}) {
        manual = Manual::Instance();
        ShowActive(*manual);
        // With no control holding the focus, the key goes to the window's content, and what is
        // tested is the window's own handling of it.
        manual->ClearFocus();
        // The modifier is given twice, in the key event and in the input state the fixture
        // supplies. It is dropped right after the key so that it does not stay held for the next
        // case.
        input->command = c.modifiers.testFlag(Qt::ControlModifier);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Native::ContentWidget(*manual);
        QTest::keyClick(target, c.key, c.modifiers);
        input->command = false;
        // Read before CloseNow, which closes the window in the cases where the key did not.
        EXPECT_EQ(manual->IsClosed(), c.closes) << c.key << " " << c.modifiers;
        manual->CloseNow();
        Flush();
    }
}

} // namespace
