/*
 * Feeds small RTF fragments to RecordingReader and compares the events it logs with the expected
 * ones, first for fields and hyperlinks, then for embedded pictures. The field cases are plain
 * data run by one parameterised test, while Sample and Hex make picture data in memory, so no
 * image files are needed. In a log entry "T:" precedes a run of text and braces hold its
 * formatting and link; "pic:" gives a picture's pixel size and, after "shown", its display size;
 * "P" marks a paragraph end.
 */
#include "RecordingReader.h"

#include "rtf/RTFUtilities.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

// The entry before the first semicolon is empty and takes number 0, so \cf1 is red and \cf2 is
// blue; the cases below expect them as cf=255,0,0 and cf=0,0,255.
const QByteArray ColorTable = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

// Drops the "start" and "end" entries that frame a log. The cut goes by position, not content, and
// needs at least two entries, since neither call may be made on an empty list.
QStringList Body(const QByteArray& rtf)
{
    QStringList log = RecordingReader::Read(rtf);
    log.removeFirst();
    log.removeLast();
    return log;
}

// Encodes the image in memory and returns the hex digits a \pict group carries, two for a byte.
// PNG keeps pixels exactly, so its tests can check colours after the round trip; JPEG does not, so
// its test compares the size alone.
QByteArray Hex(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return RTFUtilities::stringToHex(data);
}

QImage Sample(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

struct FieldCase
{
    const char* name;
    QByteArray rtf;
    QStringList expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldCases : public testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldCases, GiveTheLinkText)
{
    EXPECT_EQ(Body(ColorTable + GetParam().rtf), GetParam().expected) << GetParam().name;
}

// A link logs one entry: the pieces of its result are joined and formatting inside them is lost
// ({A}{\b B} gives AB without b). An empty or absent result logs ERROR, but one made of hidden
// text logs nothing. A \l target gets a "#" in front, and a \o tip is dropped. A second \field in
// the same group ends the first link with ERROR, and the later result "y" is not logged. In the
// escaped target, eight backslashes in the C++ source are four in RTF, two in the field and one in
// the target.
INSTANTIATE_TEST_SUITE_P(
    Hyperlinks, FieldCases,
    testing::Values(
        FieldCase{"link with formatting, none after it",
                  "{\\field{\\*\\fldinst{HYPERLINK \"a.html\"}}{\\fldrslt \\ul \\cf2 Site}}after",
                  {"T:Site {ul cf=0,0,255 link=a.html}", "T:after"}},
        FieldCase{"empty result", "{\\field{\\*\\fldinst{HYPERLINK \"a.html\"}}{\\fldrslt }}", {"T:ERROR {link=a.html}"}},
        FieldCase{"no result", "{\\field{\\*\\fldinst{HYPERLINK \"a.html\"}}}", {"T:ERROR {link=a.html}"}},
        // A field that is no link shows its result as text.
        FieldCase{"keyword alone is no link", "{\\field{\\*\\fldinst{HYPERLINK}}{\\fldrslt \\b Shown}}x",
                  {"T:Shown {b}", "T:x"}},
        FieldCase{"spaces around target", "{\\field{\\*\\fldinst{ HYPERLINK \"b.html\" }}{\\fldrslt B}}",
                  {"T:B {link=b.html}"}},
        FieldCase{"whole result is the text", "{\\field{\\*\\fldinst{HYPERLINK \"c\"}}{\\fldrslt {A}{\\b B}}}",
                  {"T:AB {link=c}"}},
        FieldCase{"result decoded like text", "{\\field{\\*\\fldinst{HYPERLINK \"c\"}}{\\fldrslt caf\\'e9 \\{\\u8364?\\}\\tab}}",
                  {QString::fromUtf8("T:café {€}\t {link=c}")}},
        FieldCase{"switches after the target", "{\\field{\\*\\fldinst{HYPERLINK \"http://x/\" \\\\o \"tip\"}}{\\fldrslt X}}",
                  {"T:X {link=http://x/}"}},
        FieldCase{"place in the document", "{\\field{\\*\\fldinst{HYPERLINK \\\\l \"_Toc1\"}}{\\fldrslt X}}",
                  {"T:X {link=#_Toc1}"}},
        // Word's field escape: a backslash or quotation mark of the target
        // comes after a backslash of the field (itself "\\\\" in RTF).
        FieldCase{"escaped target", "{\\field{\\*\\fldinst{HYPERLINK \"C:\\\\\\\\letters\\\\\"x\\\\\"\"}}{\\fldrslt L}}",
                  {"T:L {link=C:\\letters\"x\"}"}},
        FieldCase{"non-ASCII target", "{\\field{\\*\\fldinst{HYPERLINK \"https://x/Stra\\u223?e\"}}{\\fldrslt S}}",
                  {QString::fromUtf8("T:S {link=https://x/Stra\u00dfe}")}},
        FieldCase{"unquoted target", "{\\field{\\*\\fldinst{HYPERLINK http://y/ }}{\\fldrslt Y}}", {"T:Y {link=http://y/}"}},
        FieldCase{"datafield is dropped", "{\\field{\\*\\fldinst{HYPERLINK \"d\"}{\\*\\datafield 00ff}}{\\fldrslt D}}",
                  {"T:D {link=d}"}},
        FieldCase{"Word's form", "{\\field{\\*\\fldinst {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid1 HYPERLINK \"http://w/\" }}"
                                 "{\\fldrslt {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\cs15\\ul\\cf2\\insrsid1 Word}}}",
                  {"T:Word {ul cf=0,0,255 cs=15 link=http://w/}"}},
        FieldCase{"other fields show their result", "{\\field{\\*\\fldinst{ PAGE }}{\\fldrslt 3}}d", {"T:3", "T:d"}},
        FieldCase{"a date in its own formatting",
                  "{\\field{\\*\\fldinst DATE \\\\@ \"dd/MM/yyyy\"}{\\fldrslt {\\i\\cf1 17/12/2026}}}\\par",
                  {"T:17/12/2026 {i cf=255,0,0}", "P"}},
        FieldCase{"a starred result is the result", "{\\field{\\*\\fldinst {HYPERLINK \"https://example.com\"}}"
                                                    "{\\*\\fldrslt{our portal}}}",
                  {"T:our portal {link=https://example.com}"}},
        FieldCase{"a starred result of another field", "{\\field{\\*\\fldinst TIME}{\\*\\fldrslt 10:30}}", {"T:10:30"}},
        FieldCase{"picture word first makes it no link",
                  "{\\field{\\*\\fldinst{\\pict HYPERLINK \"e\"}}{\\fldrslt E}}z", {"T:E", "T:z"}},
        FieldCase{"hidden text is no part of a link's text",
                  "{\\field{\\*\\fldinst{HYPERLINK \"v\"}}{\\fldrslt {\\v secret }V}}", {"T:V {link=v}"}},
        FieldCase{"a link of hidden text shows nothing",
                  "{\\field{\\*\\fldinst{HYPERLINK \"v\"}}{\\fldrslt \\v hidden}}z", {"T:z"}},
        FieldCase{"picture in a link result is not read",
                  "{\\field{\\*\\fldinst{HYPERLINK \"f\"}}{\\fldrslt F{\\pict\\pngblip 0011}}}", {"T:F {link=f}"}},
        FieldCase{"unclosed link still shows its text", "{\\field{\\*\\fldinst{HYPERLINK \"g\"}}{\\fldrslt G",
                  {"T:G {link=g}"}},
        FieldCase{"field parts without groups of their own", "{\\field\\fldinst HYPERLINK \"x\" \\fldrslt shown}z",
                  {"T:shown {link=x}", "T:z"}},
        FieldCase{"field word twice in one group", "{\\field\\fldinst HYPERLINK \"x\" \\field\\fldrslt y}z", {"T:ERROR {link=x}", "T:z"}},
        FieldCase{"link inside a group keeps the group's state", "{\\b {\\field{\\*\\fldinst{HYPERLINK \"h\"}}{\\fldrslt H}}b}",
                  {"T:H {b link=h}", "T:b {b}"}}));

// Goal sizes are in twips, twenty to a point, so 2880 by 1440 is shown as 144x72. The
// \picw10\pich10 claim disagrees with the real 3x2 pixels on purpose: the size comes from the
// image data.
TEST(RTFReaderPictures, PngKeepsItsPixelsAndShowsAtItsGoalSize)
{
    RecordingReader r;
    r.parse("{\\pict\\pngblip\\picw10\\pich10\\picwgoal2880\\pichgoal1440 " + Hex(Sample(3, 2), "PNG") + "}x");
    EXPECT_EQ(r.log, (QStringList{"start", "pic:3x2 shown 144x72", "T:x", "end"}));
    EXPECT_EQ(r.pictures[0].pixelColor(1, 1), QColor(Qt::red));
}

TEST(RTFReaderPictures, JpegAndDataSplitOverLines)
{
    QByteArray hex = Hex(Sample(4, 4), "JPG");
    hex.insert(hex.size() / 2, "\r\n");
    EXPECT_EQ(Body("{\\pict\\jpegblip\r\n" + hex + "}"), QStringList{"pic:4x4"});
}

TEST(RTFReaderPictures, TheTwoDigitsOfAByteMayStandApart)
{
    // A line end, spaces or a tab between the digits of one byte, and a
    // lone digit at the end, which is no byte.
    const QByteArray png = Hex(Sample(3, 2), "PNG");
    const qsizetype middle = png.size() / 2 + 1;
    // The fourth case cuts after the first digit, so a line feed stands inside the very first byte
    // of the data, and its extra "7" has no partner. A reader that paired the digits wrongly would
    // shift all later bytes and lose the picture.
    const QByteArray cases[] = {png.left(middle) + "\r\n" + png.mid(middle), png.left(middle) + "  " + png.mid(middle),
                                png.left(middle) + "\t" + png.mid(middle), png.left(1) + "\n" + png.mid(1) + "7"};
    for (const QByteArray& hex : cases) {
        RecordingReader r;
        r.parse("{\\pict\\pngblip " + hex + "}");
        // Has to be an ASSERT: without a logged picture, pictures[0] on the next line would index
        // an empty list.
        ASSERT_EQ(r.log, (QStringList{"start", "pic:3x2", "end"})) << hex.left(40).constData();
        EXPECT_EQ(r.pictures[0].pixelColor(2, 1), QColor(Qt::red));
    }
}

TEST(RTFReaderPictures, TheShownSizeIsTheGoalSizeTimesTheScale)
{
    // The pixels stay the picture's own, of a stated kind or none.
    const QByteArray png = Hex(Sample(3, 2), "PNG");
    // The words follow \pict directly, and the blank added after them ends the last word without
    // being data. Scales are percentages applied to the goal, or to the pixels where there is no
    // goal: 2880 twips are 144 points, and at 50 percent 72; 3 pixels at 300 percent are 9. With
    // neither goal nor scale, no "shown" part is logged.
    struct Case { QByteArray words; QString expected; };
    const Case cases[] = {
        {"\\picwgoal2880\\pichgoal1440", "pic:3x2 shown 144x72"},
        {"\\pngblip\\picw20\\pich10\\picwgoal2880", "pic:3x2 shown 144x2"},  // no height goal: its pixels
        {"\\picwgoal19\\pichgoal1440", "pic:3x2 shown 3x72"},                   // below a point: its pixels
        {"\\picwgoal2880\\pichgoal1440\\picscalex50\\picscaley200", "pic:3x2 shown 72x144"},
        {"\\pngblip\\picscalex300", "pic:3x2 shown 9x2"},
        {"\\picwgoal999999\\pichgoal20", "pic:3x2 shown 1584x1"},              // no larger than the largest page
        {"\\picw10001\\pich10", "pic:3x2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Body("{\\pict" + c.words + " " + png + "}"), QStringList{c.expected}) << c.words.constData();
}

TEST(RTFReaderPictures, MetafilesAndBrokenDataGiveNoPicture)
{
    const QByteArray png = Hex(Sample(3, 2), "PNG");
    // The metafile cases of kind \wmetafile8 and \macpict carry a valid PNG, so it is the stated
    // kind that rules them out, not the data. The fifth case has good data too, but its group
    // never closes; unlike an unclosed link, it yields nothing.
    const QByteArray cases[] = {"{\\pict\\wmetafile8 " + png + "}", "{\\pict\\emfblip 0100000044}",
                                "{\\pict\\macpict " + png + "}", "{\\pict\\pngblip 0badc0ffee}",
                                "{\\pict\\pngblip " + png, "{\\pict\\pngblip}"};
    for (const QByteArray& rtf : cases)
        EXPECT_EQ(Body(rtf), QStringList{}) << rtf.left(40).constData();
}

TEST(RTFReaderPictures, PictureClaimingAHugeSizeIsRefused)
{
    // A PNG header announcing 20000 x 20000 pixels, followed by nothing.
    const QByteArray header = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200004e2000004e200806000000");
    EXPECT_EQ(Body("{\\pict\\pngblip " + RTFUtilities::stringToHex(header) + "}"), QStringList{});
}

TEST(RTFReaderPictures, WordShapePictureIsReadAndItsOldFormSkipped)
{
    // The shape type 75 and the \blipuid digits 0123 are hex digits themselves. If these nested
    // groups leaked into the picture's data, the bytes would no longer form a PNG.
    const QByteArray png = Hex(Sample(5, 5), "PNG");
    const QByteArray rtf = "{\\*\\shppict{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}}"
                           "\\picscalex100\\picw5\\pich5\\pngblip\\bliptag-1{\\*\\blipuid 0123}" + png + "}}"
                           "{\\nonshppict{\\pict\\wmetafile8 " + png + "}}after";
    EXPECT_EQ(Body(rtf), (QStringList{"pic:5x5", "T:after"}));
}

// INCLUDEPICTURE is no link, so its result is read like ordinary content and the picture arrives,
// whereas a picture in a hyperlink's result is left out.
TEST(RTFReaderPictures, FieldWithAShapePictureGivesThePicture)
{
    const QByteArray png = Hex(Sample(2, 2), "PNG");
    const QByteArray rtf = "{\\field{\\*\\fldinst{ INCLUDEPICTURE \"x.png\" }}{\\fldrslt "
                           "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn a}{\\sv b}}}\\pngblip " + png + "}}"
                           "{\\nonshppict{\\pict\\wmetafile8 " + png + "}}}}z";
    EXPECT_EQ(Body(rtf), (QStringList{"pic:2x2", "T:z"}));
}

TEST(RTFReaderPictures, ShapePropertyValueIsNotData)
{
    const QByteArray png = Hex(Sample(2, 3), "PNG");
    // Here \sn stands directly in the picture's group, so all that follows up to the brace belongs
    // to the property name and no data is left. In the next check the property has groups of its
    // own, and data resumes once they close.
    EXPECT_EQ(Body("{\\pict\\pngblip\\sn ab " + png + "}"), QStringList{});
    EXPECT_EQ(Body("{\\pict\\pngblip{\\sp{\\sn ab}{\\sv cd}}" + png + "}"), QStringList{"pic:2x3"});
}

// A picture placed as a shape is its "pib" property; other pictures of a
// shape (its fill) are not the picture, and its result is read only when
// the shape gave none.
TEST(RTFReaderPictures, AShapeGivesThePictureOfItsPictureProperty)
{
    const QByteArray png = Hex(Sample(4, 2), "PNG");
    // The sizes tell which picture was read: the fill would log 9x9, and the one in \shprslt has
    // no goal size, so it would log 4x2 without "shown". Only the pib picture gives 144x72.
    const QByteArray shape = "{\\shp{\\*\\shpinst\\shpleft0\\shpright2880{\\sp{\\sn shapeType}{\\sv 75}}"
                             "{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + Hex(Sample(9, 9), "PNG") + "}}}"
                             "{\\sp{\\sn pib}{\\sv {\\pict\\picwgoal2880\\pichgoal1440\\pngblip " + png + "}}}}"
                             "{\\shprslt{\\pict\\pngblip " + png + "}}}after";
    EXPECT_EQ(Body(shape), (QStringList{"pic:4x2 shown 144x72", "T:after"}));
    EXPECT_EQ(Body("{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\*\\shptxt box}}{\\shprslt shown}}"),
              QStringList{"T:shown"});
}

} // namespace
