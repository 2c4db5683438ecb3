/*
 * Exercises the reset of control positions: entries read from a tab-separated defaults file
 * overwrite those in the preferences in memory, and a later apply carries them to the faces. The
 * fixture supplies the path of that file and writes its text, so the tests that need a file write
 * it before the reset. The last test runs the whole round, from a capture of untouched faces to a
 * comparison of placements.
 */
#include "LayoutTestSupport.h"

#include "app/KeyValueFile.h"
#include "framework/io/TextFile.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"

namespace {

class DefaultPositionsTest : public LayoutTest
{
protected:
    FolderItem Defaults() const { return FolderItem(pictures.filePath(QStringLiteral("DefaultControlsPosition.csv"))); }
    void WriteDefaults(const QString& text) const { TextFile::WriteAll(Defaults(), text, TextEncoding::MacRoman); }
};

TEST_F(DefaultPositionsTest, EveryEntryOfTheFileReplacesThePreferenceAndOthersStay)
{
    Prefs().Value(Std("TfDate", "left"), QStringLiteral("1"));
    Prefs().Value(Std("MLExactly", "MLExactly.TextFont"), QStringLiteral("Courier"));
    Prefs().Value(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"), QStringLiteral("2"));
    // Tab, semicolon, tab parts key from value. Of the two TfDate top lines the later, 41, wins
    // though its key is in other capitals, an empty value is stored as empty text, and the last
    // line, which has no line end, adds nothing.
    WriteDefaults(QStringLiteral("WindowLayoutEditor\tTfDate\tleft\t;\t457\n"
                                 "no separator here\n"
                                 "\n"
                                 "WindowLayoutEditor\tTfDate\ttop\t;\t40\t;\tdropped\n"
                                 "windowlayouteditor\ttfdate\tTOP\t;\t41\n"
                                 "CCPersCheck\tTfDate\tleft\t;\t\n"
                                 "CCPersCheck\tTfDate\ttop\t;\t9"));
    const int before = Prefs().Count();
    LayoutModule::ResetControlPositionsFrom(Defaults());
    EXPECT_EQ(Pref(Std("TfDate", "left")), "457");
    EXPECT_EQ(Pref(Std("TfDate", "top")), "41");
    EXPECT_EQ(Pref(Pers("TfDate", "left")), "");
    EXPECT_FALSE(Prefs().HasKey(Pers("TfDate", "top")));
    EXPECT_EQ(Pref(Std("MLExactly", "MLExactly.TextFont")), "Courier");
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound")), "2");
    // TfDate top and the personal TfDate left are new; TfDate left was there already and only
    // changes from 1 to 457.
    EXPECT_EQ(Prefs().Count(), before + 2);
    EXPECT_FALSE(ModuleGlobals::PreferencesFile().Exists());
}

TEST_F(DefaultPositionsTest, AMissingFileChangesNothingAndAnUnreadableOneIsReported)
{
    const Dictionary before = Prefs();
    LayoutModule::ResetControlPositionsFrom(Defaults());
    LayoutModule::ResetControlPositionsFrom(FolderItem());
    EXPECT_TRUE(alerts.isEmpty());

    // A folder under the file's name exists but cannot be read as text, so this takes the error
    // path: one alert and no entry changed.
    ASSERT_TRUE(Defaults().CreateAsFolder());
    LayoutModule::ResetControlPositionsFrom(Defaults());
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Error accessing the registered fonts data.")});
    EXPECT_EQ(Prefs().Keys(), before.Keys());
    EXPECT_EQ(Prefs().Values(), before.Values());
}

TEST_F(DefaultPositionsTest, ResettingPutsEveryElementBackAndKeepsFontsFlagsAndPictures)
{
    StandardFace* fresh = MakeStandard();
    PersonalFace* freshPersonal = MakePersonal(fresh);
    WriteDefaults(KeyValueFile::Compose(DefaultPositions::Capture(*fresh, *freshPersonal)));
    const Dictionary designed = [&] {
        Dictionary d;
        LayoutCapture::StoreFace(*fresh, d);
        LayoutCapture::StoreFace(*freshPersonal, d);
        return d;
    }();

    StandardFace* face = MakeStandard();
    PersonalFace* personal = MakePersonal(face);
    face->TfDate->SetLeft(3);
    face->Signature->SetBounds(1, 2, 30, 40);
    face->TextBox1->SetTop(200);
    face->MLExactly->SetTextFont(QStringLiteral("DejaVu Serif"));
    face->MLExactly->SetTextSize(30);
    face->MovLineSignature->Invisible = true;
    personal->PicBoxDollar->SetLeft(7);
    personal->LblOrder->SetBold(true);
    LayoutModule::SaveLayoutToPrefs(*personal);
    LayoutModule::SaveLayoutToPrefs(*face);

    // The reset changes only the preferences; the faces move when the layout is applied after it.
    LayoutModule::ResetControlPositionsFrom(Defaults());
    LayoutModule::ApplyLayout(*face);
    LayoutModule::ApplyLayout(*personal);

    Dictionary now;
    LayoutCapture::StoreFace(*face, now);
    LayoutCapture::StoreFace(*personal, now);
    for (const QString& key : designed.Keys()) {
        // Only place and size are compared: the defaults leave fonts, text sizes and flags as the
        // user set them, so those entries differ from the designed ones by now.
        const bool placement = key.endsWith(QStringLiteral("\tleft")) || key.endsWith(QStringLiteral("\ttop"))
                               || key.endsWith(QStringLiteral("\twidth")) || key.endsWith(QStringLiteral("\theight"));
        if (placement) {
            EXPECT_EQ(now.Value(key), designed.Value(key)) << key.toStdString();
        }
    }
    EXPECT_EQ(face->MLExactly->TextFont(), "DejaVu Serif");
    EXPECT_EQ(face->MLExactly->TextSize(), 30);
    EXPECT_TRUE(face->MovLineSignature->Invisible);
    EXPECT_TRUE(personal->LblOrder->Bold());
}

} // namespace
