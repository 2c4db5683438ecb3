// The preferences window: how it fills its controls from the preferences,
// the date boxes that act as radio buttons, the crash-report box that
// stores at once, the separator field, and the closing shortcut.
#include "WindowsTestSupport.h"

#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "windows/WindowPreferences.h"

namespace {

// Checks how the window presents the stored preferences and how its controls react before, or
// without, a commit. A test sets its preferences first and then calls Open, since the window reads
// them while it is being built. Tests that only read controls leave the window unshown; those that
// click or type call ShowActive first. The loops close the window and flush at the end of a pass,
// so that the next Open starts from the preferences again.
class WindowPreferencesTest : public WindowsTest
{
protected:
    // Opening is left to the tests instead of SetUp, so that they can store preferences
    // beforehand. It does not show the window.
    WindowPreferences* Open()
    {
        prefs = WindowPreferences::Instance();
        return prefs;
    }
    // The three date boxes as "MDY DMY YMD" flags, e.g. "100".
    QString DateBoxes() const
    {
        // A checked box gives "1" and an unchecked one "0", and the digits are joined as text:
        // "010" means that only DMY is checked.
        return QString::number(prefs->CkBxMMDDYYYY->Value()) + QString::number(prefs->CkbxDDMMYYYY->Value())
               + QString::number(prefs->CkBxYYYYMMDD->Value());
    }

    WindowPreferences* prefs = nullptr;
};

TEST_F(WindowPreferencesTest, OpensAsAFixedDialogWithItsControlsInPlace)
{
    Open();
    ShowActive(*prefs);
    EXPECT_EQ(prefs->Title(), QStringLiteral("Vellumar Preferences"));
    EXPECT_EQ(prefs->Width(), 442);
    EXPECT_EQ(prefs->Height(), 620);
    EXPECT_EQ(prefs->Frame(), Window::FrameMovableModal);
    EXPECT_FALSE(prefs->Resizeable());
    EXPECT_FALSE(prefs->MinimizeButton());
    EXPECT_FALSE(prefs->MaximizeButton());
    EXPECT_EQ(prefs->BackColor().ToInteger(), 0xE2FFF7);

    struct Place { RectControl* control; int left, top, width, height; };
    // Each entry is left, top, width and height. PbPrintTest and BtnOK share a right edge at 422
    // (247 + 175 and 342 + 80), 20 short of the window's width of 442.
    for (const Place& p : {Place{prefs->CkBxMMDDYYYY, 23, 20, 193, 20}, Place{prefs->TfDateSeparator, 209, 52, 26, 22},
                           Place{prefs->Label2[0], 258, 226, 153, 61}, Place{prefs->Label2[3], 23, 139, 267, 22},
                           Place{prefs->TfCheck_H_Personal, 298, 293, 80, 22}, Place{prefs->PbPrintTest, 247, 358, 175, 39},
                           Place{prefs->Canvas1, 25, 502, 19, 19}, Place{prefs->BtnOK, 342, 567, 80, 22}}) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name().toStdString();
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name().toStdString();
        EXPECT_EQ(p.control->Width(), p.width) << p.control->Name().toStdString();
        EXPECT_EQ(p.control->Height(), p.height) << p.control->Name().toStdString();
    }
    EXPECT_EQ(prefs->Label2[1]->Text(), QStringLiteral("Height of Checks in 1/72 inches"));
    EXPECT_EQ(prefs->Label2[2]->Index(), 2);
    EXPECT_NE(prefs->Canvas1->Backdrop(), nullptr);
    // These two flags go with Return acting as OK and Escape as Cancel.
    EXPECT_TRUE(prefs->BtnOK->Default());
    EXPECT_TRUE(prefs->BtnCancel->Cancel());
    EXPECT_FALSE(prefs->CkbxResetElementsPosition->Value());
    // Even when the window is active, no field has the focus until the user picks one.
    EXPECT_EQ(prefs->Focus(), nullptr);
}

TEST_F(WindowPreferencesTest, FillsItsControlsFromThePreferences)
{
    SetPref("StandardCheckHeight", "260");
    // Stored text is shown as it is: "abc" for a height and "-3" for a margin reach their fields
    // without a check or conversion.
    SetPref("PersonalCheckHeight", "abc");
    SetPref("TopPage", "12");
    SetPref("LeftPage", "-3");
    SetPref("DateSeparators", "-");
    SetPref("PrintCutLine", "tRUE");
    // SuggestContent is on by default, so an unchecked box proves that the stored value was read.
    SetPref("SuggestContent", "false");
    Open();
    EXPECT_EQ(prefs->TfCheck_H->Text(), QStringLiteral("260"));
    EXPECT_EQ(prefs->TfCheck_H_Personal->Text(), QStringLiteral("abc"));
    EXPECT_EQ(prefs->TfTop->Text(), QStringLiteral("12"));
    EXPECT_EQ(prefs->TfLeft->Text(), QStringLiteral("-3"));
    EXPECT_EQ(prefs->TfDateSeparator->Text(), QStringLiteral("-"));
    EXPECT_TRUE(prefs->CkxPrintCutLine->Value());
    EXPECT_FALSE(prefs->CkbxSuggestContent->Value());
}

TEST_F(WindowPreferencesTest, TrueInAnyCaseChecksABoxAndAnythingElseOrNothingLeavesItUnchecked)
{
    // A null stored value stands for a key that is absent from the preferences.
    struct Case { const char* key; const char* stored; bool checked; };
    const Case cases[] = {
        {"Personal", nullptr, false}, {"Personal", "TRUE", true},       {"Personal", "yes", false},
        {"PrintCutLine", nullptr, false}, {"PrintCutLine", "True", true}, {"PrintCutLine", "1", false},
        {"ReportCrashes", nullptr, false}, {"ReportCrashes", "true", true}, {"ReportCrashes", "False", false},
    };
    for (const Case& c : cases) {
        // Each pass starts from the defaults and then drops the tested key, so neither a default
        // nor the previous case's value can decide the result.
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
        // ReportCrashes has no default, so there may be nothing to remove.
        if (ModuleGlobals::Prefs->HasKey(c.key))
            ModuleGlobals::Prefs->Remove(c.key);
        if (c.stored)
            SetPref(c.key, c.stored);
        Open();
        // Any key other than the first two falls through to the crash-report box; a case for
        // another preference needs its own branch here.
        CheckBox* box = QString(c.key) == "Personal"        ? prefs->CkbxPersonal
                        : QString(c.key) == "PrintCutLine" ? prefs->CkxPrintCutLine
                                                           : prefs->CkbxReportCrashes;
        EXPECT_EQ(box->Value(), c.checked) << c.key << " " << (c.stored ? c.stored : "(none)");
        prefs->CloseNow();
        Flush();
    }
}

TEST_F(WindowPreferencesTest, TheCrashReportChoiceIsStoredAtOnceAndOnlyWhenItChanges)
{
    // Opening with no stored choice stores nothing.
    Open();
    // The box starts unchecked, so with nothing stored its value does not change and the action
    // that stores the choice does not run.
    EXPECT_EQ(Pref("ReportCrashes"), QStringLiteral("<none>"));
    ShowActive(*prefs);
    Click(prefs->CkbxReportCrashes);
    // The value is there right after the click, with no OK in between.
    EXPECT_EQ(Pref("ReportCrashes"), QStringLiteral("True"));
    // Cancel does not take it back.
    prefs->BtnCancel->Push();
    EXPECT_EQ(Pref("ReportCrashes"), QStringLiteral("True"));
    Flush();

    // A stored "true" checks the box, whose action rewrites it as "True".
    SetPref("ReportCrashes", "true");
    Open();
    EXPECT_EQ(Pref("ReportCrashes"), QStringLiteral("True"));
}

TEST_F(WindowPreferencesTest, TheStoredDateOrderChecksItsBoxInAnyCase)
{
    // The stored text, the boxes expected in DateBoxes() form, and the order expected in DteFrmt,
    // which is in capitals however it was stored.
    struct Case { const char* stored; const char* boxes; const char* order; };
    // "DYM" uses the right letters but is none of the three known orders, so no box is checked.
    for (const Case& c : {Case{"MDY", "100", "MDY"}, Case{"dmy", "010", "DMY"}, Case{"Ymd", "001", "YMD"},
                          Case{"DYM", "000", ""}, Case{"", "000", ""}}) {
        SetPref("DateFormat", c.stored);
        Open();
        EXPECT_EQ(DateBoxes(), QString(c.boxes)) << c.stored;
        EXPECT_EQ(prefs->DteFrmt, QString(c.order)) << c.stored;
        prefs->CloseNow();
        Flush();
    }
}

TEST_F(WindowPreferencesTest, TheDateBoxesActAsRadioButtonsThatCanAllBeUnchecked)
{
    Open();
    ShowActive(*prefs);
    // The clicks below toggle boxes, so their results hold only from this starting state.
    ASSERT_EQ(DateBoxes(), QStringLiteral("100"));

    // Checking DMY also unchecks MDY. That second change must not touch DteFrmt, which has to end
    // as "DMY".
    Click(prefs->CkbxDDMMYYYY);
    EXPECT_EQ(DateBoxes(), QStringLiteral("010"));
    EXPECT_EQ(prefs->DteFrmt, QStringLiteral("DMY"));

    Click(prefs->CkBxYYYYMMDD);
    EXPECT_EQ(DateBoxes(), QStringLiteral("001"));
    EXPECT_EQ(prefs->DteFrmt, QStringLiteral("YMD"));

    // Unchecking the checked box leaves none checked and keeps the order.
    Click(prefs->CkBxYYYYMMDD);
    EXPECT_EQ(DateBoxes(), QStringLiteral("000"));
    EXPECT_EQ(prefs->DteFrmt, QStringLiteral("YMD"));

    Click(prefs->CkBxMMDDYYYY);
    EXPECT_EQ(DateBoxes(), QStringLiteral("100"));
    EXPECT_EQ(prefs->DteFrmt, QStringLiteral("MDY"));
}

// A separator of several characters, which dates allow, shows whole and
// comes back unchanged: OK does not take it for a change.
TEST_F(WindowPreferencesTest, TheSeparatorFieldShowsAndTakesSeveralCharacters)
{
    // The spaces belong to the separator: trimmed or cut to one character, the field would differ
    // from the stored text and OK would ask about a change.
    SetPref("DateSeparators", " - ");
    Open();
    ShowActive(*prefs);
    EXPECT_EQ(prefs->TfDateSeparator->Text(), QStringLiteral(" - "));
    Click(prefs->BtnOK);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(Pref("DateSeparators"), QStringLiteral(" - "));

    Open();
    ShowActive(*prefs);
    // Type selects the old text first, so the three characters replace " - " instead of being
    // added to it.
    Type(prefs->TfDateSeparator, QStringLiteral(".-x"));
    EXPECT_EQ(prefs->TfDateSeparator->Text(), QStringLiteral(".-x"));
}

TEST_F(WindowPreferencesTest, CtrlWClosesWithoutStoringAndAPlainWIsPassedOn)
{
    Open();
    ShowActive(*prefs);
    prefs->TfCheck_H->SetText(QStringLiteral("300"));
    // PressKey sends the key to the focused widget if there is one. Without this a text field
    // could receive the W instead of the window.
    prefs->ClearFocus();

    PressKey(*prefs, Qt::Key_W, false);
    Flush();
    // Stops the test here if the plain W closed the window, as the next key press needs it open.
    ASSERT_FALSE(prefs->IsClosed());

    PressKey(*prefs, Qt::Key_W, true);
    EXPECT_TRUE(prefs->IsClosed());
    // The 300 put into the field is dropped: closing this way leaves the default of 252 in the
    // preferences.
    EXPECT_EQ(Pref("StandardCheckHeight"), QStringLiteral("252"));
    Flush();

    // Every opening builds a new window that reads the preferences again.
    EXPECT_EQ(WindowPreferences::Instance()->TfCheck_H->Text(), QStringLiteral("252"));
}

} // namespace
