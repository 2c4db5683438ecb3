/*
 * Checks the layout file that SaveLayoutFile writes for a face. The fixture reads the file back in
 * two ways: as raw text, for the line format, and parsed into a dictionary, for single entries.
 * Element positions come from the face, while the signature box count and the picture paths are
 * copied from the preferences, so the tests set those before saving. A global flag decides whether
 * the personal container is written in place of the face passed in. The last tests cover a missing
 * target, failures and a face with nothing to store.
 */
#include "LayoutTestSupport.h"

#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "framework/io/TextFile.h"
#include "layout/LayoutCapture.h"
#include "layout/LayoutFile.h"

namespace {

class LayoutFileTest : public LayoutTest
{
protected:
    void TearDown() override
    {
        // The flag is global and outlives the test object; left on, it would make later tests in
        // the same process write the personal container.
        ModuleGlobals::PersonalCheck = false;
        LayoutTest::TearDown();
    }
    // The folder belongs to the fixture object, which the test framework makes anew for each test,
    // so no test finds another's file.
    FolderItem File() const { return FolderItem(pictures.filePath(QStringLiteral("Check_Layout.tsv"))); }
    QString Text() const { return TextFile::ReadAll(File(), TextEncoding::MacRoman); }
    Dictionary Entries() const
    {
        // Starts empty, so it holds nothing but what the file gave.
        Dictionary entries;
        KeyValueFile::ReadInto(File(), entries);
        return entries;
    }
};

TEST_F(LayoutFileTest, AStandardLayoutHoldsTheFacesEntriesAndNoPersonalLine)
{
    StandardFace* face = MakeStandard();
    face->TfDate->SetLeft(120);
    const Dictionary before = Prefs();

    LayoutModule::SaveLayoutFile(File(), face);

    const QString text = Text();
    // One line is the tabbed key, a column with a semicolon and the value, closed by a newline.
    EXPECT_TRUE(text.contains(QStringLiteral("WindowLayoutEditor\tTfDate\tleft\t;\t120\n")));
    EXPECT_TRUE(text.endsWith(u'\n'));
    const Dictionary entries = Entries();
    // A key written twice would fold into one entry here and make the newlines outnumber the
    // entries.
    EXPECT_EQ(text.count(u'\n'), entries.Count());
    EXPECT_FALSE(entries.HasKey(QStringLiteral("Personal")));
    // The tab matters: the count and picture keys put a dot after the face name, so this rules
    // those out as well.
    for (const QString& key : entries.Keys())
        EXPECT_TRUE(key.startsWith(QStringLiteral("WindowLayoutEditor\t"))) << key.toStdString();
    for (const char* element : {"ColorBackground", "RectBorders", "LblCalendar", "dlCuttingLine", "BackBox1"})
        EXPECT_FALSE(text.contains(QStringLiteral("\t%1\t").arg(QLatin1String(element)))) << element;
    // The same element entries as a capture, and the preferences untouched.
    LayoutModule::SaveLayoutToPrefs(*face);
    for (const QString& key : entries.Keys())
        EXPECT_EQ(entries.Value(key), Pref(key)) << key.toStdString();
    EXPECT_FALSE(before.HasKey(Std("TfDate", "left")));
}

TEST_F(LayoutFileTest, InPersonalModeThePersonalContainerIsWrittenWhateverFaceIsPassed)
{
    StandardFace* face = MakeStandard();
    PersonalFace* personal = MakePersonal(face);
    personal->TfDate->SetLeft(99);
    ModuleGlobals::PersonalCheck = true;

    // The list type is spelled out because the two pointers have different types, from which no
    // common one could be deduced.
    for (Window* passed : std::initializer_list<Window*>{face, personal}) {
        LayoutModule::SaveLayoutFile(File(), passed);
        const Dictionary entries = Entries();
        EXPECT_EQ(entries.Lookup(QStringLiteral("Personal"), {}), "True");
        EXPECT_EQ(entries.Lookup(Pers("TfDate", "left"), {}), "99");
        for (const QString& key : entries.Keys())
            EXPECT_FALSE(key.startsWith(QStringLiteral("WindowLayoutEditor\t"))) << key.toStdString();
    }
}

// The text <absent> is also the fallback of the lookup in the test, so a missing entry compares
// equal to it.
struct CountCase
{
    const char* stored; // nullptr: absent
    const char* written;
};

class LayoutFileCount : public LayoutFileTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(LayoutFileCount, TheCountIsCopiedOnlyWhenAboveZeroAndUnchanged)
{
    StandardFace* face = MakeStandard();
    // This call stores an upper bound of 1 itself, so it must come before the case's own value is
    // set or removed.
    face->AddPictureBox(); // two signature boxes, whatever the count says
    const QString key = QStringLiteral("WindowLayoutEditor.PicBoxes.ubound");
    if (GetParam().stored)
        Prefs().Value(key, QString::fromLatin1(GetParam().stored));
    else
        Prefs().Remove(key);
    LayoutModule::SaveLayoutFile(File(), face);
    EXPECT_EQ(Entries().Lookup(key, QStringLiteral("<absent>")), QString::fromLatin1(GetParam().written));
    EXPECT_EQ(Text().count(QStringLiteral("PicBoxes.ubound")), GetParam().written[0] == '<' ? 0 : 1);
}

// Text that is no number counts as not above zero; 7 is copied though just two boxes exist, and
// 1.5 goes out unrounded.
INSTANTIATE_TEST_SUITE_P(Table, LayoutFileCount,
                         ::testing::Values(CountCase{nullptr, "<absent>"}, CountCase{"0", "<absent>"},
                                           CountCase{"-1", "<absent>"}, CountCase{"abc", "<absent>"},
                                           CountCase{"2", "2"}, CountCase{"7", "7"}, CountCase{"1.5", "1.5"}));

TEST_F(LayoutFileTest, PicturePathsAreCopiedAsTheyStandButNeverTheBackPictureOffset)
{
    StandardFace* face = MakeStandard();
    Prefs().Value(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"), QString());
    // The standard face is the one saved, yet the path kept for the other face is copied too, and
    // its accented letter must survive the file's encoding.
    Prefs().Value(QStringLiteral("CCPersCheck.BackBox.image"), QStringLiteral("/data/back é.png"));
    Prefs().Value(QStringLiteral("WindowLayoutEditor.BackBox.TopImage"), QStringLiteral("12"));
    Prefs().Value(QStringLiteral("CCPersCheck.BackBox.TopImage"), QStringLiteral("3"));

    LayoutModule::SaveLayoutFile(File(), face);

    const Dictionary entries = Entries();
    EXPECT_EQ(entries.Lookup(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"), QStringLiteral("<absent>")),
              QString());
    EXPECT_EQ(entries.Lookup(QStringLiteral("CCPersCheck.BackBox.image"), {}), QStringLiteral("/data/back é.png"));
    EXPECT_FALSE(entries.HasKey(QStringLiteral("WindowLayoutEditor.BackBox.image")));
    EXPECT_FALSE(Text().contains(QStringLiteral("TopImage")));
    EXPECT_FALSE(entries.HasKey(QStringLiteral("PicBoxDollar-0.image")));
}

TEST_F(LayoutFileTest, NoFileNoWalkAndAFileThatCannotBeWrittenIsReported)
{
    StandardFace* face = MakeStandard();
    LayoutModule::SaveLayoutFile(FolderItem(), face);
    EXPECT_TRUE(alerts.isEmpty());

    // The folders in this path do not exist, so the file cannot be created. That failure ends in
    // one alert, unlike the block mismatch in the next test, which escapes as an exception.
    const FolderItem unwritable(pictures.filePath(QStringLiteral("missing/folder/layout.tsv")));
    EXPECT_NO_THROW(LayoutModule::SaveLayoutFile(unwritable, face));
    EXPECT_FALSE(unwritable.Exists());
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Error accessing the layout.")});
}

TEST_F(LayoutFileTest, ABlockThatCannotBeReadLeavesTheOldFileAsItWas)
{
    StandardFace* face = MakeStandard();
    TextFile::WriteAll(File(), QStringLiteral("old\t;\tlayout\n"), TextEncoding::MacRoman);
    auto* wrong = new MICRLineBox();
    wrong->SetName(QStringLiteral("TextBox3"));
    wrong->EmbedWithin(face, 10, 10, 100, 40);
    EXPECT_THROW(LayoutModule::SaveLayoutFile(File(), face), IllegalCastException);
    // The old text can only remain if the file is not replaced until the elements have been read.
    EXPECT_EQ(Text(), QStringLiteral("old\t;\tlayout\n"));
}

TEST_F(LayoutFileTest, AFaceWithoutListedElementsGivesAnEmptyFile)
{
    // Its one label has a name that a capture does not store, so nothing is left to write.
    auto* bare = Window::Create<TestFace>();
    new Label(bare, QStringLiteral("LblCalendar"));
    TextFile::WriteAll(File(), QStringLiteral("old\t;\tlayout\n"), TextEncoding::MacRoman);
    LayoutModule::SaveLayoutFile(File(), bare);
    EXPECT_TRUE(File().Exists());
    // Old text was there first, so an empty result means the file was overwritten, not skipped as
    // it is for an empty FolderItem.
    EXPECT_EQ(Text(), QString());
}

} // namespace
