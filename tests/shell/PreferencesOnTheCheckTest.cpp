// The preferences window opened from the running program's menu: what OK
// shows at once on the check faces (cutting lines, element positions) and
// what reaches Vire.csv.
#include "FaceTestSupport.h"

#include "app/BundlePictures.h"
#include "app/KeyValueFile.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Toolbar.h"
#include "layout/LayoutCapture.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "windows/WindowPreferences.h"

#include <QTimer>

namespace {

class PreferencesOnTheCheckTest : public FaceTest
{
protected:
    // Chooses the menu item and, once the modal window is up, lets the
    // test work in it; the item's handler returns when the window closes.
    void WithPreferences(const std::function<void(WindowPreferences&)>& work)
    {
        bool worked = false;
        QTimer::singleShot(0, [&] {
            WindowPreferences* prefs = WindowPreferences::Instance();
            EXPECT_TRUE(prefs->Visible());
            // A dialog: no menu bar takes room from its content.
            EXPECT_EQ(QSize(prefs->Width(), prefs->Height()), QSize(442, 620));
            work(*prefs);
            worked = true;
            if (!prefs->IsClosed())
                prefs->Close();
        });
        ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("ApplicationPreferences")));
        EXPECT_TRUE(worked);
    }
    static QString Pref(const QString& key) { return ModuleGlobals::Prefs->Lookup(key, "<none>"); }
};

// The MICR line keeps its distance to its check's bottom edge, where the
// cutting line stands; a height no check can take leaves it where the
// design puts it.
TEST_F(PreferencesOnTheCheckTest, OkMovesTheCuttingLinesAndTheMICRLinesOfTheFacesOnShow)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}, {"StandardCheckHeight", "240"}});
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    ASSERT_EQ(main->dlCuttingLine->Top(), 360);
    const auto aboveFoot = [](CheckFace& face) { return face.dlCuttingLine->Top() - face.MICRLineBox1->textTop(); };
    // 3/16 inch (20 layout pixels) and a little more, as designed.
    const int standardAbove = 378 - (338 + 17);
    const int personalAbove = 306 - (268 + 17);
    EXPECT_EQ(aboveFoot(*main), standardAbove);
    EXPECT_EQ(aboveFoot(*main->CCPersonalCheck), personalAbove);

    WithPreferences([](WindowPreferences& prefs) {
        prefs.PbDefaults->Push();
        prefs.BtnOK->Push();
    });
    EXPECT_EQ(Pref("StandardCheckHeight"), "252");
    EXPECT_EQ(Pref("Personal"), "False");
    EXPECT_EQ(main->dlCuttingLine->Top(), 378);
    EXPECT_EQ(main->CCPersonalCheck->dlCuttingLine->Top(), 306);
    EXPECT_TRUE(ModuleGlobals::PersonalCheck) << "the face in use is not switched";

    struct Case { const char* standard; const char* personal; int standardTop; int personalTop; };
    for (const Case& c : {Case{"253", "205", 379, 307}, Case{"abc", "-", 0, 0}, Case{"100.9", "1e2", 151, 150}}) {
        WithPreferences([&](WindowPreferences& prefs) {
            prefs.TfCheck_H->SetText(c.standard);
            prefs.TfCheck_H_Personal->SetText(c.personal);
            prefs.BtnOK->Push();
        });
        EXPECT_EQ(main->dlCuttingLine->Top(), c.standardTop) << c.standard;
        EXPECT_EQ(main->CCPersonalCheck->dlCuttingLine->Top(), c.personalTop) << c.personal;
        if (c.standardTop > 0) {
            EXPECT_EQ(aboveFoot(*main), standardAbove) << c.standard;
            EXPECT_EQ(aboveFoot(*main->CCPersonalCheck), personalAbove) << c.personal;
        } else {
            EXPECT_EQ(main->MICRLineBox1->Top(), 338) << c.standard;
            EXPECT_EQ(main->CCPersonalCheck->MICRLineBox1->Top(), 268) << c.personal;
        }
    }
}

TEST_F(PreferencesOnTheCheckTest, ResetPutsTheElementsBackAndWritesVireCsvBeforeTheSuggestionsAreStored)
{
    WindowLayoutEditor* main = StartMain();
    const QString key = "WindowLayoutEditor\tTfDate\tleft";
    LayoutModule::SaveLayoutToPrefs(*main);
    main->TfDate->SetLeft(3);
    ASSERT_TRUE(ModuleGlobals::PreferencesFile().Delete() || !ModuleGlobals::PreferencesFile().Exists());

    WithPreferences([](WindowPreferences& prefs) {
        prefs.CkbxSuggestContent->SetValue(false);
        prefs.CkbxResetElementsPosition->SetValue(true);
        prefs.TfTop->SetText("12");
        prefs.BtnOK->Push();
    });
    EXPECT_EQ(QString::number(main->TfDate->Left()), Pref(key));
    EXPECT_NE(main->TfDate->Left(), 3);

    // The file written while the layout was applied holds the settings
    // stored before it, not yet the suggestion choice stored after it.
    Dictionary file;
    KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), file);
    EXPECT_EQ(file.Lookup("TopPage", "<none>"), "12");
    EXPECT_EQ(file.Lookup("SuggestContent", "<none>"), "True");
    EXPECT_EQ(Pref("SuggestContent"), "False");
}

TEST_F(PreferencesOnTheCheckTest, WithoutTheResetOkWritesNoFileAndReopeningShowsTheBoxUnchecked)
{
    StartMain();
    ASSERT_TRUE(ModuleGlobals::PreferencesFile().Delete());
    WithPreferences([](WindowPreferences& prefs) {
        prefs.TfLeft->SetText("5");
        prefs.BtnOK->Push();
    });
    EXPECT_EQ(Pref("LeftPage"), "5");
    EXPECT_FALSE(ModuleGlobals::PreferencesFile().Exists());

    WithPreferences([](WindowPreferences& prefs) {
        EXPECT_FALSE(prefs.CkbxResetElementsPosition->Value());
        EXPECT_EQ(prefs.TfLeft->Text(), "5");
        prefs.BtnCancel->Push();
    });
}

TEST_F(PreferencesOnTheCheckTest, TheToolbarNamesTheCommittedCheckTypeAndTheFaceStays)
{
    WindowLayoutEditor* main = StartMain();
    ToolButton* item = main->ToolbarLayoutEditor1->ToolItemPersonal;

    WithPreferences([](WindowPreferences& prefs) {
        prefs.CkbxPersonal->SetValue(true);
        prefs.BtnOK->Push();
    });
    EXPECT_EQ(Pref("Personal"), "True");
    EXPECT_EQ(item->Caption(), QStringLiteral("Personal"));
    EXPECT_EQ(item->Icon(), BundlePictures::chequeTypeWallet());
    EXPECT_FALSE(ModuleGlobals::PersonalCheck);

    WithPreferences([](WindowPreferences& prefs) {
        EXPECT_TRUE(prefs.CkbxPersonal->Value());
        prefs.CkbxPersonal->SetValue(false);
        prefs.BtnOK->Push();
    });
    EXPECT_EQ(item->Caption(), QStringLiteral("Standard"));
    EXPECT_EQ(item->Icon(), BundlePictures::chequeTypeStandard());
}

} // namespace
