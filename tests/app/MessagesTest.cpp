// The interface texts: English defaults, the French table, the fallback.
#include "app/Messages.h"
#include "app/Translations.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

class MessagesTest : public ::testing::Test
{
protected:
    void TearDown() override { Translations::SetLanguage(QString()); }
};

TEST_F(MessagesTest, WithoutATranslationEveryTextIsItsEnglishDefault)
{
    Translations::SetLanguage("xx");
    EXPECT_EQ(Messages::AllTexts().size(), 109);
    QSet<QString> keys;
    for (const Messages::Text& text : Messages::AllTexts()) {
        EXPECT_TRUE(text.key.startsWith("Messages.")) << text.key.toStdString();
        keys.insert(text.key);
    }
    EXPECT_EQ(keys.size(), 109);

    struct Case
    {
        QString text;
        QString expected;
        int length;
    };
    const Case cases[] = {
        {Messages::Proceed(), "Proceed\t", 8},
        {Messages::DontProceed(), "Don't Proceed\t", 14},
        // The register's buttons name this platform's shortcut key.
        {Messages::InsertRow(), "Insert Row Ctrl+I", 17},
        {Messages::RemoveRow(), "Remove Row Ctrl+R", 17},
        {Messages::PersonalSize(), "Personal \"Wallet Size\"", 22},
        {Messages::BackBoxHelp(),
         "Drag a picture file over to add it.  You can remove the wallpaper in the Edit menu.", 83},
        {Messages::Langue(), "", 0},
        {Messages::StandardCheck(), "Standard Check", 14},
        {Messages::PreferencesTitle(), "Vellumar Preferences", 20},
        {Messages::ToolBarRegister(), "Register", 8},
        {Messages::RegisterMnu(), "Register", 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
        EXPECT_EQ(c.text.size(), c.length) << c.expected.toStdString();
    }
    const struct
    {
        QString text;
        int length;
    } lengths[] = {{Messages::PicBoxHelp(), 282}, {Messages::TextBoxHelp(), 132},
                   {Messages::ThreePerPageWarning(), 203}, {Messages::ToolBarPrintLaterHelp(), 110},
                   {Messages::AddRemoveAccountsHelp(), 147}, {Messages::HeightOfChecksPersonal(), 49}};
    for (const auto& l : lengths)
        EXPECT_EQ(l.text.size(), l.length) << l.text.toStdString();
}

TEST_F(MessagesTest, FrenchTableTranslatesEveryTextAndNamesTheLanguage)
{
    Translations::SetLanguage("fr");
    EXPECT_EQ(Messages::Langue(), "FR");
    EXPECT_EQ(Messages::StandardCheck(), QStringLiteral("Chèque standard"));
    EXPECT_TRUE(Messages::Proceed().endsWith('\t'));
    EXPECT_TRUE(Messages::DontProceed().endsWith('\t'));
    for (const Messages::Text& text : Messages::AllTexts()) {
        const QString french = Translations::Lookup(text.key, QStringLiteral("\x01missing"));
        EXPECT_NE(french, QStringLiteral("\x01missing")) << text.key.toStdString();
    }
}

TEST_F(MessagesTest, FrenchTableCarriesTheDatePickerTexts)
{
    Translations::SetLanguage("fr");
    const QString weekDays = Translations::Lookup("ModuleDatePicker.WeekDays", QString());
    EXPECT_EQ(weekDays.split('\t'), QStringList({"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"}));
    const QString months = Translations::Lookup("ModuleDatePicker.MonthNames", QString());
    EXPECT_EQ(months.split(',').size(), 12);
    EXPECT_EQ(months.split(',').at(7), QStringLiteral("Août"));
}

TEST_F(MessagesTest, KeyMissingFromATableReadsAsItsDefault)
{
    Translations::SetLanguage("fr");
    EXPECT_EQ(Translations::Lookup("DatePicker.NotInTheTable", "fallback"), "fallback");
    Translations::SetLanguage("en");
    EXPECT_EQ(Messages::Langue(), QString());
}

TEST_F(MessagesTest, EntriesOfOneMenuDifferInEveryLanguage)
{
    // Menu handlers recognise the chosen entry by its text.
    const auto menus = [] {
        return QList<QStringList>{
            {Messages::WillNotPrint(), Messages::WillPrint(), Messages::WillRemovePicture(),
             Messages::WillRemovePictureBox(), Messages::PickFont(), Messages::EditText(),
             Messages::KeepEditorVisible(), Messages::ShowControls(), Messages::HideEditor(),
             Messages::ResetOriginalPosition()},
            {Messages::AccountsDefault(), Messages::AccountsAddRemove()},
            {Messages::BlankOneCheckTop(), Messages::BlankOneCheckMiddle(),
             Messages::BlankOneCheckBottom(), Messages::BlankThreeChecks()},
        };
    };
    for (const char* language : {"en", "fr"}) {
        Translations::SetLanguage(language);
        for (const QStringList& menu : menus())
            EXPECT_EQ(QSet<QString>(menu.begin(), menu.end()).size(), menu.size()) << language;
    }
}

} // namespace
