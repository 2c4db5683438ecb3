// The two menu bars item for item.
#include "app/MenuBars.h"
#include "app/Messages.h"
#include "framework/app/MenuItem.h"

#include <gtest/gtest.h>

namespace {

// One expected menu item. The lists below hold these in menu order, and ExpectItems compares them
// with the real items position by position.
struct ItemSpec
{
    const char* name;
    // A QString, unlike its neighbours, so that a row can give either a plain literal or
    // kSeparator.
    QString caption;
    const char* shortcut;
    // Rows that leave out the fourth value expect a plain MenuItem; Quit, About and Preferences
    // name their own type.
    const char* type = "MenuItem";
};

void ExpectItems(const MenuItem* menu, const QList<ItemSpec>& expected)
{
    // The loop reads expected[i] by the menu's own index, so a longer menu would run past the end
    // of the list. ASSERT leaves only this function: ExpectMenus still goes on to the next menu.
    ASSERT_EQ(menu->Count(), expected.size()) << menu->Name().toStdString();
    for (int i = 0; i < menu->Count(); ++i) {
        const MenuItem* item = menu->Item(i);
        const ItemSpec& spec = expected[i];
        // Adds the place to each failure in this round, such as "FileMenu item 11" for Print in
        // the Quillmark bar, since the same lines run for every item.
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(menu->Name()).arg(i).toStdString());
        EXPECT_EQ(item->Name(), QLatin1String(spec.name));
        EXPECT_EQ(item->Text(), spec.caption);
        EXPECT_EQ(item->KeyboardShortcut(), QLatin1String(spec.shortcut));
        // EditRedo answers to Cmd+Shift+Z from its row and to Cmd+Y as its alternate; any other
        // item must have no alternate.
        EXPECT_EQ(item->AlternateShortcut(), item->Name() == "EditRedo" ? "Cmd+Y" : "") << "Redo has two";
        EXPECT_EQ(item->typeName(), QLatin1String(spec.type));
        EXPECT_TRUE(item->AutoEnable());
        EXPECT_TRUE(item->Visible());
    }
}

// Separators are ordinary items with this caption. They have names and take up a position, so they
// need rows like the rest.
const QString kSeparator = QStringLiteral("-");

QList<ItemSpec> EditItems()
{
    return {
        {"EditUndo", "&Undo", "Cmd+Z"},
        {"EditRedo", "&Redo", "Cmd+Shift+Z"},
        {"EditSeparator1", kSeparator, ""},
        {"EditCut", "Cu&t", "Cmd+X"},
        {"EditCopy", "&Copy", "Cmd+C"},
        {"EditPaste", "&Paste", "Cmd+V"},
        {"EditClear", "&Delete", ""},
        {"UntitledSeparator", kSeparator, ""},
        {"EditInsertRow", "Insert Row", "Cmd+I"},
        {"EditRemoveRow", "Remove Row", "Cmd+R"},
        {"UntitledItem1", kSeparator, ""},
        {"EditAddPictureBox", "Add Picture Box", ""},
        {"EditRemoveBackPicture", "Remove Back Picture", ""},
        {"EditMakePicturesWhiteTransparent", "Make Pictures White Transparent", ""},
        {"EditFainterbackpicture", "Lighter back picture", ""},
    };
}

QList<ItemSpec> WindowItems()
{
    return {
        {"WindowCheck", "Check", ""},
        {"WindowRegister", "Register", ""},
        {"WindowHelpManual", "Help/Manual", "Cmd+Shift+?"},
        {"WindowManagePrintQueue", "Manage Print Queue", ""},
    };
}

// The two bars differ only in their File menu, which the caller passes in; Edit and Window must be
// the same in both. A change to EditItems or WindowItems therefore applies to both bars.
void ExpectMenus(const MenuBar& bar, const QList<ItemSpec>& fileItems)
{
    // Stops before Item(0) to Item(2) are read from a bar that may not have them.
    ASSERT_EQ(bar.Count(), 3);
    const QStringList names{"FileMenu", "EditMenu", "WindowMenu"};
    const QStringList captions{"&File", "&Edit", "Window"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.Item(i)->Name(), names[i]);
        EXPECT_EQ(bar.Item(i)->Text(), captions[i]);
    }
    ExpectItems(bar.Item(0), fileItems);
    ExpectItems(bar.Item(1), EditItems());
    ExpectItems(bar.Item(2), WindowItems());
}

} // namespace

TEST(MenuBars, QuillmarkBarHasEveryItemInItsOrder)
{
    ExpectMenus(MainMenuBarQuillmark::Instance(), {
        {"FileNewLetter", "New Letter", ""},
        {"FileOpenLetter", "Open Letter", ""},
        {"FileSaveLetter", "Save Letter", ""},
        {"FileLoadTemplate", "Load template letter", ""},
        {"FileLoadRecords", "Load Records", ""},
        {"FileBackupRecords", "Back Up Records", ""},
        {"UntitledItem21", kSeparator, ""},
        {"FileLoadLayout", "Load Layout", ""},
        {"FileSaveLayout", "Save Layout", ""},
        {"UntitledSeparator0", kSeparator, ""},
        {"FilePageSetup", "Page Setup", ""},
        {"FilePrinte", "Print", "Cmd+P"},
        {"FileQuit", "&Quit", "Cmd+Q", "QuitMenuItem"},
        {"AboutVellumar", "About Quillmark", "", "ApplicationMenuItem"},
        {"ApplicationPreferences", "Quillmark Preferences", "", "ApplicationMenuItem"},
    });
}

// The letter's items are the program's message texts, so that the French
// table names every one of them.
TEST(MenuBars, TheLetterItemsAreTranslatable)
{
    // The menu captions are compared with the English defaults, so the items have to carry their
    // English texts here.
    QStringList texts;
    for (const Messages::Text& text : Messages::AllTexts())
        texts << text.englishDefault;
    const MenuItem* file = MainMenuBarQuillmark::Instance().Item(0);
    for (const char* name : {"FileNewLetter", "FileOpenLetter", "FileSaveLetter", "FileLoadTemplate"}) {
        const MenuItem* item = nullptr;
        // The search goes by name, not position, and ends at the first match because item is then
        // no longer null.
        for (int i = 0; i < file->Count() && !item; ++i)
            if (file->Item(i)->Name() == QLatin1String(name))
                item = file->Item(i);
        // ASSERT, because the next line dereferences the item.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(texts.contains(item->Text())) << name;
    }
}

TEST(MenuBars, SecondEditionBarHasNoLetterItemsAndItsOwnNames)
{
    // Order matters as well as content: here Back Up comes before Load Records and Save Layout
    // before Load Layout, the reverse of the Quillmark bar. The About item keeps the same name in
    // both bars and differs only in its caption.
    ExpectMenus(MainMenuBar::Instance(), {
        {"FileBackupRecords", "Back Up Records", ""},
        {"FileLoadRecords", "Load Records", ""},
        {"UntitledItem21", kSeparator, ""},
        {"FileSaveLayout", "Save Layout", ""},
        {"FileLoadLayout", "Load Layout", ""},
        {"UntitledSeparator0", kSeparator, ""},
        {"FilePageSetup", "Page Setup", ""},
        {"FilePrinte", "Print", "Cmd+P"},
        {"FileQuit", "&Quit", "Cmd+Q", "QuitMenuItem"},
        {"AboutVellumar", "About Vellumar", "", "ApplicationMenuItem"},
        {"ApplicationPreferences", "Vellumar Preferences", "", "ApplicationMenuItem"},
    });
}
