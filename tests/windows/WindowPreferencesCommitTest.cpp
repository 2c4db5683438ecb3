// The preferences window's buttons: OK commits the settings (to the
// preferences, and from there to Vire.csv at the next save), the date
// confirmation, Defaults and Cancel.
#include "framework/Native.h"
#include "WindowsTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "windows/PreferencesServices.h"
#include "windows/WindowPreferences.h"

namespace {

// Drives the preferences window with simulated typing and clicks, then checks where a commit
// shows: the preferences in memory, the file read back by SavedFile, and the window itself. SetUp
// opens a window over the start-up defaults. A test that needs other stored values sets them with
// SetPref and calls Reopen, because the controls are filled when a window is built. The scripted
// dialogs answer from dialogs->buttons and record the question in dialogs->messages, so the answer
// is set before OK is clicked. A refusal shows up in alerts instead.
class WindowPreferencesCommitTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // The defaults hold no value for this key. It is stored before Instance(), which reads the
        // preferences while building the window.
        SetPref("ReportCrashes", "False");
        prefs = WindowPreferences::Instance();
        ShowActive(*prefs);
    }

    // A new window over the preferences as they are now (the one open is
    // closed first when it is still open).
    void Reopen()
    {
        if (!prefs->IsClosed())
            prefs->CloseNow();
        // The order is close, flush, Instance(): the tests count on a new window filled from the
        // current preferences, not the one just closed.
        Flush();
        prefs = WindowPreferences::Instance();
        ShowActive(*prefs);
    }

    // Vire.csv as the next save of the preferences writes it.
    Dictionary SavedFile()
    {
        // Saving comes first, so the file holds the current preferences. Reading the file back,
        // not the dictionary in memory, shows that a value survived the writing.
        ModuleGlobals::SavePreferences();
        Dictionary file;
        KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), file);
        return file;
    }

    // Reopen points this at another window, so a control taken from it earlier belongs to the old
    // one.
    WindowPreferences* prefs = nullptr;
};

TEST_F(WindowPreferencesCommitTest, OkCommitsWhatWasTypedAndTickedAndTheNextSaveWritesItToVireCsv)
{
    Type(prefs->TfCheck_H, QStringLiteral("250"));
    Type(prefs->TfCheck_H_Personal, QStringLiteral("210"));
    Type(prefs->TfTop, QStringLiteral("18"));
    // The field's text is stored without a numeric check: "abc" comes back from the file as typed.
    Type(prefs->TfLeft, QStringLiteral("abc"));
    // One click flips a box from its default: Personal and PrintCutLine start off and end as
    // "True", SuggestContent starts on and ends as "False".
    Click(prefs->CkbxPersonal);
    Click(prefs->CkxPrintCutLine);
    Click(prefs->CkbxSuggestContent);
    Click(prefs->BtnOK);

    EXPECT_TRUE(prefs->IsClosed());
    // Neither the date order nor the separator was touched, so OK asks nothing.
    EXPECT_TRUE(dialogs->messages.isEmpty());
    const Dictionary file = SavedFile();
    const QList<QPair<QString, QString>> expected = {
        {"StandardCheckHeight", "250"}, {"PersonalCheckHeight", "210"}, {"TopPage", "18"},
        {"LeftPage", "abc"},            {"Personal", "True"},            {"PrintCutLine", "True"},
        {"SuggestContent", "False"},    {"DateFormat", "MDY"},           {"DateSeparators", "/"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(file.Lookup(key, "<none>"), value) << key.toStdString();
    // OK alone never writes the file.
    EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("250"));
}

// TAB, CR and LF each become one space and are not merged: "25\t2" gives "25 2", and "1\r\n2"
// gives "1  2" with two spaces. The preference already holds the replaced text before the file is
// saved.
TEST_F(WindowPreferencesCommitTest, TextThatWouldBreakTheFileIsStoredOnOneLine)
{
    // SetText places the characters directly. Sent as keys they could act as commands, as Return
    // does for OK.
    prefs->TfCheck_H->SetText(QStringLiteral("25\t2"));
    prefs->TfTop->SetText(QStringLiteral("1\r\n2"));
    prefs->BtnOK->Push();
    EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("25 2"));
    EXPECT_EQ(Pref("TopPage"), QStringLiteral("1  2"));
    EXPECT_EQ(SavedFile().Lookup("TopPage", "<none>"), QStringLiteral("1  2"));
}

TEST_F(WindowPreferencesCommitTest, AChangedDateFormatIsStoredOnlyWhenTheUserProceeds)
{
    // The answer given to the question, then the order and separator expected in the preferences
    // afterwards.
    struct Case { int answer; const char* format; const char* separator; };
    for (const Case& c : {Case{DialogService::ActionButton, "DMY", "."},
                          Case{DialogService::AlternateButton, "MDY", "/"},
                          Case{DialogService::NoButton, "MDY", "/"}}) {
        // The first pass stores DMY and ".". Without this reset the next window would open with
        // the DMY box checked, and the click below would uncheck it.
        SetPref("DateFormat", "MDY");
        SetPref("DateSeparators", "/");
        dialogs->messages.clear();
        dialogs->buttons = {c.answer};
        // The first pass uses the window from SetUp; later ones need a new window, since OK closed
        // the last.
        if (prefs->IsClosed())
            Reopen();
        Click(prefs->CkbxDDMMYYYY);
        Type(prefs->TfDateSeparator, QStringLiteral("."));
        Type(prefs->TfCheck_H, QStringLiteral("240"));
        Click(prefs->BtnOK);

        // An assertion that stops the test, because first() below needs a non-empty list.
        ASSERT_EQ(dialogs->messages.size(), 1);
        const MessageRequest& asked = dialogs->messages.first();
        EXPECT_EQ(asked.icon, 1);
        EXPECT_TRUE(asked.title.isEmpty());
        EXPECT_EQ(asked.message, Messages::NewDateFormat());
        EXPECT_EQ(asked.explanation, Messages::AnythingPrior());
        EXPECT_EQ(asked.actionCaption, QStringLiteral("Proceed\t"));
        EXPECT_TRUE(asked.alternateVisible);
        EXPECT_EQ(asked.alternateCaption, QStringLiteral("Don't Proceed\t"));
        EXPECT_FALSE(asked.cancelVisible);

        EXPECT_EQ(Pref("DateFormat"), QString(c.format)) << c.answer;
        EXPECT_EQ(Pref("DateSeparators"), QString(c.separator)) << c.answer;
        // The rest of the commit goes on whatever the answer.
        EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("240"));
        EXPECT_TRUE(prefs->IsClosed());
    }
}

// One difference is enough for the question: the order stays MDY while the separator goes from "/"
// to "-".
TEST_F(WindowPreferencesCommitTest, OnlyTheSeparatorChangedStillAsks)
{
    Type(prefs->TfDateSeparator, QStringLiteral("-"));
    dialogs->buttons = {DialogService::ActionButton};
    Click(prefs->BtnOK);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(Pref("DateFormat"), QStringLiteral("MDY"));
    EXPECT_EQ(Pref("DateSeparators"), QStringLiteral("-"));
}

// Both parts are compared without regard to case: "ymd" against the YMD box, "x" against "X". As
// nothing counts as changed, the stored spellings stay as they were.
TEST_F(WindowPreferencesCommitTest, ADateFormatThatDiffersOnlyInCaseIsNoChange)
{
    SetPref("DateFormat", "ymd");
    SetPref("DateSeparators", "x");
    Reopen();
    Type(prefs->TfDateSeparator, QStringLiteral("X"));
    Click(prefs->BtnOK);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(Pref("DateFormat"), QStringLiteral("ymd"));
    EXPECT_EQ(Pref("DateSeparators"), QStringLiteral("x"));
}

// "XYZ" matches none of the three boxes. With no box checked, OK neither asks nor overwrites the
// stored order.
TEST_F(WindowPreferencesCommitTest, AnUnknownStoredDateOrderWithNoBoxCheckedCountsAsUnchanged)
{
    SetPref("DateFormat", "XYZ");
    Reopen();
    Click(prefs->BtnOK);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(Pref("DateFormat"), QStringLiteral("XYZ"));

    // Choosing an order is a change, and the choice replaces the unknown one.
    Reopen();
    Click(prefs->CkbxDDMMYYYY);
    dialogs->buttons = {DialogService::ActionButton};
    Click(prefs->BtnOK);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(Pref("DateFormat"), QStringLiteral("DMY"));
}

// A date is one cell of the register: a separator may be empty or of
// several characters, as dates allow, but a TAB or a line end would split
// the register's line, and is refused with a word.
TEST_F(WindowPreferencesCommitTest, ASeparatorMayBeAnyTextButATabOrALineEnd)
{
    for (const QString& typed : {QStringLiteral("\t"), QStringLiteral("-\n-"), QStringLiteral("\r")}) {
        // A refused OK leaves the window open, so one window serves the three passes; reopening
        // matters only after a pass that failed.
        if (prefs->IsClosed())
            Reopen();
        alerts.clear();
        prefs->TfDateSeparator->SetText(typed);
        // A valid change made beside the refused one. The height staying at 252 below shows that
        // the refusal comes before anything is stored.
        Type(prefs->TfCheck_H, QStringLiteral("240"));
        Click(prefs->BtnOK);

        EXPECT_EQ(alerts, QStringList{Messages::DateSeparatorRefused()});
        EXPECT_FALSE(prefs->IsClosed());
        EXPECT_TRUE(dialogs->messages.isEmpty());
        // Typing the height had moved the focus to TfCheck_H, so the refusal must have brought it
        // back to the separator.
        EXPECT_EQ(prefs->Focus(), prefs->TfDateSeparator);
        EXPECT_EQ(Pref("DateSeparators"), QStringLiteral("/"));
        EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("252"));
    }
    // Each text differs from the one stored before it, starting from "/". A repeated text would
    // count as unchanged, and the one expected question would not come.
    for (const QString& typed : {QString(), QStringLiteral(" - "), QStringLiteral(".")}) {
        if (prefs->IsClosed())
            Reopen();
        alerts.clear();
        dialogs->messages.clear();
        dialogs->buttons = {DialogService::ActionButton};
        prefs->TfDateSeparator->SetText(typed);
        Click(prefs->BtnOK);
        EXPECT_TRUE(alerts.isEmpty());
        EXPECT_EQ(dialogs->messages.size(), 1) << "the change is confirmed as any other";
        EXPECT_TRUE(prefs->IsClosed());
        EXPECT_EQ(Pref("DateSeparators"), typed);
    }
}

TEST_F(WindowPreferencesCommitTest, DefaultsFillTheFactoryValuesAndOkStoresThem)
{
    // Each value differs from its factory value, so a control that Defaults skipped would show.
    const QList<QPair<QString, QString>> custom = {{"StandardCheckHeight", "300"}, {"PersonalCheckHeight", "222"},
                                                   {"TopPage", "9"}, {"LeftPage", "7"}, {"Personal", "True"},
                                                   {"PrintCutLine", "True"}, {"SuggestContent", "False"}};
    for (const auto& [key, value] : custom)
        SetPref(key, value);
    Reopen();

    // Defaults changes the controls only: the field shows 252 while the preference still holds
    // 300, until OK stores it.
    Click(prefs->PbDefaults);
    EXPECT_FALSE(prefs->IsClosed());
    EXPECT_EQ(prefs->TfCheck_H->Text(), QStringLiteral("252"));
    EXPECT_EQ(prefs->TfCheck_H_Personal->Text(), QStringLiteral("204"));
    EXPECT_EQ(prefs->TfTop->Text(), QStringLiteral("0"));
    EXPECT_EQ(prefs->TfLeft->Text(), QStringLiteral("0"));
    EXPECT_FALSE(prefs->CkbxPersonal->Value());
    EXPECT_FALSE(prefs->CkxPrintCutLine->Value());
    // Neither the suggestions nor anything stored changes.
    EXPECT_FALSE(prefs->CkbxSuggestContent->Value());
    EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("300"));

    Click(prefs->BtnOK);
    const Dictionary file = SavedFile();
    for (const auto& [key, value] : QList<QPair<QString, QString>>{
             {"StandardCheckHeight", "252"}, {"PersonalCheckHeight", "204"}, {"TopPage", "0"}, {"LeftPage", "0"},
             {"Personal", "False"}, {"PrintCutLine", "False"}, {"SuggestContent", "False"}})
        EXPECT_EQ(file.Lookup(key, "<none>"), value) << key.toStdString();
}

TEST_F(WindowPreferencesCommitTest, DefaultsThenCancelStoresNothing)
{
    SetPref("StandardCheckHeight", "300");
    Reopen();
    Click(prefs->PbDefaults);
    Click(prefs->BtnCancel);
    EXPECT_TRUE(prefs->IsClosed());
    EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("300"));
    Flush();
    // Asks for the new window directly; prefs still points at the closed one.
    EXPECT_EQ(WindowPreferences::Instance()->TfCheck_H->Text(), QStringLiteral("300"));
}

TEST_F(WindowPreferencesCommitTest, ReturnIsOkAndEscapeIsCancel)
{
    Type(prefs->TfTop, QStringLiteral("33"));
    // The key goes to the text field, not to the button, so this also shows that Escape works
    // while a field is being edited.
    QTest::keyClick(Native::Widget(*prefs->TfTop), Qt::Key_Escape);
    EXPECT_TRUE(prefs->IsClosed());
    EXPECT_EQ(Pref("TopPage"), QStringLiteral("0"));
    Reopen();
    Type(prefs->TfTop, QStringLiteral("33"));
    QTest::keyClick(Native::Widget(*prefs->TfTop), Qt::Key_Return);
    EXPECT_TRUE(prefs->IsClosed());
    EXPECT_EQ(Pref("TopPage"), QStringLiteral("33"));
}

TEST_F(WindowPreferencesCommitTest, TheMainWindowHearsOfTheCommittedCheckSettings)
{
    QList<QPair<bool, bool>> heard;
    // The callback is shared by the whole program and this one refers to the local list, so it is
    // replaced with an empty one before the test ends.
    PreferencesServices::CheckSettingsCommitted = [&](bool personal, bool reset) { heard.append({personal, reset}); };
    ShowActive(*prefs);
    Click(prefs->CkbxPersonal);
    Click(prefs->CkbxResetElementsPosition);
    Click(prefs->BtnOK);
    Reopen();
    // Personal was stored as True by the first OK, so this click unchecks it. The reset box starts
    // unchecked again, which makes the second report {false, false}.
    Click(prefs->CkbxPersonal);
    Click(prefs->BtnOK);
    PreferencesServices::CheckSettingsCommitted = [](bool, bool) {};
    const QList<QPair<bool, bool>> expected{{true, true}, {false, false}};
    EXPECT_EQ(heard, expected);
}

} // namespace
