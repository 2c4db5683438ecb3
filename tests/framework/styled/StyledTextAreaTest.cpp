// The RTF bridge on a real styled text area: what RTFData sets, the area's
// selection answers; what the area's selection changes, RTFData gives.
#include "framework/Native.h"
#include "framework/app/TestApplication.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/TextArea.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <functional>
#include <utility>
#include <vector>

namespace {

using StyledTextAreaTest = ApplicationTest;

const QString Letter = "{\\rtf1 \\ansi {\\fonttbl {\\f0\\fnil DejaVu Sans;}{\\f1\\fnil DejaVu Serif;}}"
                       "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}"
                       "{\\pard \\ql {\\f0 \\fs24 Dear }{\\f0 \\fs24 \\b Sir}\\par}"
                       "{\\pard \\qc {\\f1 \\fs36 \\i \\cf2 centred caf\\'E9}\\par}"
                       "{\\pard \\qr \\f0 \\fs20 }}";

void Select(TextArea& area, int start, int length)
{
    area.SetSelStart(start);
    area.SetSelLength(length);
}

// A long content reaches the area as one change, so that loading it takes
// time in proportion to its length (each change compares the whole text).
TEST_F(StyledTextAreaTest, ALongContentIsOneChangeOfTheArea)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->SetStyled(true);
    int changes = 0;
    area->OnTextChange = [&] { ++changes; };
    QString rtf = "{\\rtf1 \\ansi {\\fonttbl {\\f0\\fnil DejaVu Sans;}}";
    for (int i = 0; i < 2000; ++i)
        rtf += QStringLiteral("{\\pard \\f0 \\fs24 paragraph %1\\par}").arg(i);
    rtf += "}";
    StyledText(Native::Document(*area)).SetRTFData(rtf);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(area->Text().startsWith("paragraph 0\nparagraph 1\n"));
}

TEST_F(StyledTextAreaTest, MixedStylesSetFromRTFReadBackTheSame)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->SetStyled(true);
    StyledText styled(Native::Document(*area));
    styled.SetRTFData(Letter);

    EXPECT_EQ(area->Text(), QString::fromUtf8("Dear Sir\ncentred café\n"));
    Select(*area, 5, 3);
    EXPECT_TRUE(area->SelBold());
    EXPECT_NEAR(area->SelTextSize(), 12, 0.01);
    EXPECT_EQ(area->SelTextFont(), "DejaVu Sans");
    Select(*area, 9, 4);
    EXPECT_TRUE(area->SelItalic());
    EXPECT_FALSE(area->SelBold());
    EXPECT_NEAR(area->SelTextSize(), 18, 0.01);
    EXPECT_EQ(area->SelTextColor(), Color::RGB(0, 128, 0));
    EXPECT_EQ(area->SelAlignment(), 2);

    // Changed through the area, read through the bridge.
    Select(*area, 0, 4);
    area->SetSelTextSize(30);
    area->SetSelUnderline(true);
    const QString rtf = styled.RTFData();
    EXPECT_TRUE(rtf.contains("{\\f0 \\fs60 \\ul Dear}")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains('\n') || rtf.contains('\r'));

    // A second area set from that RTF gives the same RTF again.
    auto* copy = new TextArea(window, QStringLiteral("TACopy"));
    copy->SetStyled(true);
    StyledText(Native::Document(*copy)).SetRTFData(rtf);
    EXPECT_EQ(StyledText(Native::Document(*copy)).RTFData(), rtf);
    EXPECT_EQ(copy->Text(), area->Text());
}

// The RTF a content was set from in RTFData's own form goes back as it
// came (a stored text block returns to its file unchanged); any change of
// the content after that, of text, format or paragraph, undone or not, is
// in the next RTFData.
TEST_F(StyledTextAreaTest, RTFDataFollowsEveryChangeOfTheContent)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->SetStyled(true);
    area->SetRTFData(Letter);
    EXPECT_EQ(area->RTFData(), Letter);

    QTextDocument& document = *Native::Document(*area);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"bold", [&] { Select(*area, 0, 4), area->SetSelBold(true); }},
        {"typed", [&] { Select(*area, 4, 0), area->SetSelText(QStringLiteral("est")); }},
        {"aligned", [&] { Select(*area, 0, 0), area->SetSelAlignment(3); }},
        {"undone", [&] { document.undo(); }},
        {"size", [&] { Select(*area, 9, 4), area->SetSelTextSize(40); }},
    };
    for (const auto& [what, change] : changes) {
        const QString before = area->RTFData();
        change();
        const QString after = area->RTFData();
        EXPECT_NE(after, before) << what;
        EXPECT_EQ(after, StyledText(&document).RTFData()) << what;
    }
}

// RTF that leaves the size of its text to the area, or that is not one
// line, is not RTFData's form: RTFData writes the content out, in the
// area's size, and follows a change of that size.
TEST_F(StyledTextAreaTest, RTFDataWritesOutAContentThatOwesItsLookToTheArea)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->SetStyled(true);
    area->SetTextSize(12);
    const QString sizeless = "{\\rtf1 \\ansi {\\fonttbl {\\f0\\fnil DejaVu Sans;}}{\\pard \\f0 plain\\par}}";
    const QString twoLines = QString(Letter).replace("}{\\colortbl", "}\r\n{\\colortbl");
    for (const QString& rtf : {sizeless, twoLines}) {
        area->SetRTFData(rtf);
        EXPECT_EQ(area->RTFData(), StyledText(Native::Document(*area)).RTFData());
    }
    area->SetRTFData(sizeless);
    EXPECT_TRUE(area->RTFData().contains("\\fs24 plain")) << area->RTFData().toStdString();
    area->SetTextSize(20);
    EXPECT_TRUE(area->RTFData().contains("\\fs40 plain")) << area->RTFData().toStdString();
}

} // namespace
