// The MICR line keeps its place in the E-13B band, 3/16 inch (± 1/32) above
// its own check's bottom edge, whatever the check's height: on the face,
// and on paper on every road that prints checks one height apart (a check
// printed at once in the middle of the page, three queued checks a page,
// the test page).
#include "PrintWorkflowTestSupport.h"

#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "checkface/DottedLine.h"
#include "framework/app/MenuItem.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"
#include "checkface/MICRText.h"
#include "framework/print/PrinterSetup.h"
#include "letter/winMain.h"
#include "mainwindow/MainWindowLetter.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/PushButton.h"
#include "windows/WindowPreferences.h"

namespace {

// 300 dots per inch prints at the program's fixed scales.
constexpr double PrintScale = 4.17;
constexpr double PointsPerDot = 72.0 / 300;
// The E-13B band, in inches above the check's bottom edge.
constexpr double BandLow = 3.0 / 16 - 1.0 / 32;
constexpr double BandHigh = 3.0 / 16 + 1.0 / 32;

struct Height
{
    bool personal;
    int points;
    // The checks of this height a Letter page takes whole, one under the
    // other.
    int perPage = 3;
};

void PrintTo(const Height& height, std::ostream* out)
{
    *out << (height.personal ? "personal " : "standard ") << height.points << " points";
}

class MICRBandTest : public PrintWorkflowTest, public testing::WithParamInterface<Height>
{
protected:
    QString HeightKey() const
    {
        return GetParam().personal ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight");
    }
    // The baselines of the page's MICR lines, in points from the paper's
    // top, top to bottom: each line's transit field opens with its symbol.
    QList<double> MICRBaselines(int file, int page) const
    {
        const QString transit = CheckFaceModule::MICRText(QStringLiteral("A"));
        // The MICR font's ascent and descent fill its em, 12 points.
        const double descent = 410.0 / 2048 * 12;
        QList<double> baselines;
        for (const PdfText::Word& w : Words(file, page))
            if (w.text.startsWith(transit))
                baselines << w.yMax - descent;
        std::sort(baselines.begin(), baselines.end());
        return baselines;
    }
    // Each MICR line of the file's page lies in the band above the bottom
    // edge of the check whose slot starts at starts[k] dots, one line for
    // each check.
    void ExpectInTheirBands(int file, const QList<int>& starts, int page = 1) const
    {
        const QList<double> baselines = MICRBaselines(file, page);
        ASSERT_EQ(baselines.size(), starts.size());
        for (int k = 0; k < starts.size(); ++k) {
            const double bottom = (starts[k] + GetParam().points * PrintScale) * PointsPerDot;
            const double above = (bottom - baselines[k]) / 72;
            EXPECT_GE(above, BandLow) << "check " << k << ": " << above << " in";
            EXPECT_LE(above, BandHigh) << "check " << k << ": " << above << " in";
        }
    }
    // Where `count` checks start from slot `first` on, one check height
    // apart.
    QList<int> Slots(int first, int count) const
    {
        QList<int> starts;
        for (int i = first; i < first + count; ++i)
            starts << int(i * GetParam().points * PrintScale);
        return starts;
    }
};

TEST_P(MICRBandTest, TheMICRLineStaysInTheBandAboveItsOwnChecksBottomEdge)
{
    const Height height = GetParam();
    QList<QPair<QString, QString>> prefs{{HeightKey(), QString::number(height.points)}, {"CheckPosition", "1"}};
    if (height.personal)
        prefs << qMakePair(QStringLiteral("Personal"), QStringLiteral("True"));
    WindowLayoutEditor* main = StartMain(prefs);
    ASSERT_NE(main, nullptr);
    CheckFace& face = main->FaceInUse();
    ASSERT_EQ(face.IsPersonal(), height.personal);

    // On the face: above the check's bottom edge, which the cutting line
    // marks, by 108 layout pixels an inch.
    const double onFace = (face.dlCuttingLine->Top() - face.MICRLineBox1->textTop()) / 108.0;
    EXPECT_GE(onFace, BandLow);
    EXPECT_LE(onFace, BandHigh);

    // A check printed at once, in the middle of the page.
    Fill(face, QStringLiteral("Oak"), QStringLiteral("12.00"), QStringLiteral("101"));
    ClickPrint(main);
    ASSERT_EQ(pdf->Files().size(), 1);
    ExpectInTheirBands(0, Slots(1, 1));

    // Three queued checks a page.
    ModuleGlobals::Prefs->Value(QStringLiteral("CheckPosition"), QStringLiteral("3"));
    for (const char* number : {"1", "2", "3"})
        ModuleGlobals::PrintQueue << QueueRecord::FromLine(
            QStringList{"123456789", "1234567", number, "03/14/2026", "Ann", "5", "Rent"}.join(u'\t'));
    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    ASSERT_EQ(pdf->Files().size(), 2);
    ExpectInTheirBands(1, Slots(0, height.perPage));
    if (height.perPage < 3)
        ExpectInTheirBands(1, Slots(0, 3 - height.perPage), 2);

    // The test page, its trial checks one check height apart.
    WindowPreferences::Instance()->PbPrintTest->Push();
    ASSERT_EQ(pdf->Files().size(), 3);
    ExpectInTheirBands(2, Slots(0, height.perPage));
}

class MICRPlaceTest : public PrintWorkflowTest
{
protected:
    static QString TopKey() { return QStringLiteral("WindowLayoutEditor\tMICRLineBox1\ttop"); }
};

// A layout stores the line's place as on a check of the design height, so
// a layout kept under one height places it above the bottom edge of a check
// of another: the preferences' layout at the start, a layout file loaded,
// the line put back at its original place. None of them is taken for a
// place off the check.
TEST_F(MICRPlaceTest, ALayoutPlacesTheLineAboveTheBottomEdgeOfTheCheckOfTheHeightSetNow)
{
    // 216 points: a check 324 layout pixels high, 54 less than designed.
    WindowLayoutEditor* main = StartMain({{"StandardCheckHeight", "216"}, {TopKey(), "344"}});
    ASSERT_NE(main, nullptr);
    MICRLineBox& line = *main->MICRLineBox1;
    EXPECT_EQ(line.Top(), 344 - 54);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    LayoutModule::SaveLayoutToPrefs(*main);
    EXPECT_EQ(ModuleGlobals::Prefs->Value(TopKey()), "344") << "stored as on the designed check";

    Dictionary layout;
    layout.Value(TopKey(), QStringLiteral("338"));
    const FolderItem file = ModuleGlobals::DataFolder().Child(QStringLiteral("Check_Layout.tsv"));
    KeyValueFile::Write(file, layout);
    main->ApplyLayoutFile(file);
    EXPECT_EQ(line.Top(), 338 - 54);

    line.SetTop(300);
    MenuItem reset(Messages::ResetOriginalPosition());
    line.ShowMe_ContextualMenuAction(&reset);
    EXPECT_EQ(line.Top(), MICRLineBox::DefaultPosition(false).y() - 54);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

// A standard check taller than the face's design reaches below where the
// letter begins: the letter then begins at the check's bottom edge, so the
// MICR line stays in view and at hand, and back at its place for a check
// of the design's height.
TEST_F(MICRPlaceTest, TheLetterBeginsBelowATallCheck)
{
    WindowLayoutEditor* main = StartMain({{"StandardCheckHeight", "288"}});
    ASSERT_NE(main, nullptr);
    const RectControl* letter = main->Letter().Editor().Host();
    MICRLineBox& line = *main->MICRLineBox1;
    EXPECT_EQ(line.Top(), 338 + 54);
    EXPECT_GE(letter->Top(), line.Top() + line.Height());
    EXPECT_EQ(letter->Top() + letter->Height(), main->Height()) << "the letter fills the rest";

    ModuleGlobals::Prefs->Value(QStringLiteral("StandardCheckHeight"), QStringLiteral("216"));
    main->CheckSettingsCommitted(false, false);
    EXPECT_EQ(letter->Top(), 378);
    EXPECT_EQ(letter->Top() + letter->Height(), main->Height());
}

class PersonalFaceHeightTest : public PrintWorkflowTest, public testing::WithParamInterface<int>
{
protected:
    // A rectangle of the face, top and bottom, in layout pixels.
    struct Rows
    {
        int top, bottom;
    };
    static Rows RowsOf(const RectControl& element) { return {element.Top(), element.Top() + element.Height()}; }
    static bool Overlap(Rows a, Rows b) { return a.top < b.bottom && b.top < a.bottom; }
};

// The personal face holds its check, whatever its height: the MICR line,
// in its band above the check's bottom edge, lies within the face, which
// shows it; Reset and "Keep content", which do not print, stand in the
// band under the check, clear of the line; the letter begins under the
// face. A check of the design's height or shorter keeps the face as
// designed, and a height committed later moves it all again.
TEST_P(PersonalFaceHeightTest, TheFaceHoldsItsCheckWithTheMICRLineAndTheButtonsUnderIt)
{
    const int points = GetParam();
    WindowLayoutEditor* main = StartMain({{"PersonalCheckHeight", QString::number(points)}, {"Personal", "True"}});
    ASSERT_NE(main, nullptr);
    CCPersCheck* face = main->CCPersonalCheck;
    ASSERT_NE(face, nullptr);
    const auto expectHeld = [&](int height) {
        SCOPED_TRACE(height);
        const int bottom = face->dlCuttingLine->Top();
        EXPECT_EQ(bottom, int(height * 1.5));
        const MICRLineBox& line = *face->MICRLineBox1;
        const Rows micr{line.Top(), line.Top() + line.ShowMe->Height()};
        EXPECT_LE(micr.bottom, bottom) << "above the check's bottom edge";
        EXPECT_LE(micr.bottom, face->Height()) << "on the face";
        for (const RectControl* button : std::initializer_list<const RectControl*>{face->PbClear,
                                                                                   face->CkbxDontClearNew}) {
            const Rows rows = RowsOf(*button);
            EXPECT_GE(rows.top, bottom) << button->Name().toStdString() << " under the check";
            EXPECT_LE(rows.bottom, face->Height()) << button->Name().toStdString() << " on the face";
            EXPECT_FALSE(Overlap(rows, micr)) << button->Name().toStdString();
        }
        EXPECT_EQ(face->Height(), std::max(378, bottom + 72));
        EXPECT_EQ(main->Letter().Editor().Host()->Top(), face->Height()) << "the letter begins under the face";
    };
    expectHeld(points);
    if (points <= 204) {
        EXPECT_EQ(face->PbClear->Top(), 335) << "as designed";
    }

    ModuleGlobals::Prefs->Value(QStringLiteral("PersonalCheckHeight"), QStringLiteral("204"));
    main->CheckSettingsCommitted(true, false);
    expectHeld(204);
    EXPECT_EQ(face->PbClear->Top(), 335);
    ModuleGlobals::Prefs->Value(QStringLiteral("PersonalCheckHeight"), QString::number(points));
    main->CheckSettingsCommitted(true, false);
    expectHeld(points);
}

INSTANTIATE_TEST_SUITE_P(Heights, PersonalFaceHeightTest, testing::Values(180, 204, 240, 252, 288, 400),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Heights, MICRBandTest,
                         testing::Values(Height{true, 180}, Height{true, 204}, Height{true, 240}, Height{true, 288, 2}, Height{false, 216},
                                         Height{false, 252}, Height{false, 288, 2}),
                         [](const testing::TestParamInfo<Height>& info) {
                             return std::string(info.param.personal ? "Personal" : "Standard")
                                 + std::to_string(info.param.points);
                         });

} // namespace
