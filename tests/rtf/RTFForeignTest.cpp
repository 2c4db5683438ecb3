// RTF in the style of the common word processors, read to the expected
// text and attributes.
#include "RecordingReader.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A file that can't be opened fails the check but doesn't end the test: the reader then gets empty
// data.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(QM_FIXTURES_DIR "/rtf/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The first and last log entries are left out of the comparison. Setting QM_SHOW_LOG prints the
// log before they are removed. The reader keeps its state, so a test can ask it for styles and
// fonts afterwards.
QStringList Body(RecordingReader& reader, const char* name)
{
    reader.parse(Fixture(name));
    QStringList log = reader.log;
    if (getenv("QM_SHOW_LOG"))
        for (const QString& line : log)
            printf("%s\n", line.toUtf8().constData());
    log.removeFirst();
    log.removeLast();
    return log;
}

// Built from code points, so they don't depend on the encoding of this source. In the expected
// logs these characters come as T entries of their own.
const QString Euro = QString(QChar(0x20AC));
const QString Eacute = QString(QChar(0xE9));

TEST(RTFForeign, Word)
{
    RecordingReader r;
    const QString body = " {f=Calibri fs=11}";
    // The picture of 3 x 2 pixels is shown at 0.75 per pixel, hence 2.25 x 1.5.
    EXPECT_EQ(Body(r, "word.rtf"),
              (QStringList{"T:Dear Sir {b f=Times New Roman fs=16 cf=255,0,0}", "P {sb=240}", "T:The price is 12" + body, "T:" + Euro + body,
                           "T: or " + body, "T:" + Euro + body, "T: 10;" + body, "T:\t {b f=Calibri fs=11}",
                           "T:caf {b f=Calibri fs=11}", "T:" + Eacute + " {b f=Calibri fs=11}", "T:\t" + body, "T:see " + body,
                           "T:example.com {ul f=Calibri fs=11 cf=0,0,255 cs=15 link=https://example.com/}", "T:." + body,
                           "P {li=720 sa=160 sl=259 tx=2880 tx=7200}", "pic:3x2 shown 2.25x1.5", "P {qc sa=160 sl=259}"}));
    EXPECT_EQ(r.pictures[0].pixelColor(0, 0), QColor(Qt::red));
    const auto paragraphStyles = r.getParagraphStyles();
    ASSERT_EQ(paragraphStyles.size(), 2u);
    EXPECT_EQ(paragraphStyles[1]->getStyleName(), "heading 1");
    EXPECT_EQ(paragraphStyles[1]->fontSize.get(), 16);
    // The log above gives this spacing in twips, 1440 to the inch, while the style holds inches:
    // 240 twips are 1/6 inch.
    EXPECT_DOUBLE_EQ(paragraphStyles[1]->beforeSpace.get(), 240.0 / 1440);
    const auto characterStyles = r.getCharacterStyles();
    ASSERT_EQ(characterStyles.size(), 2u);
    EXPECT_EQ(characterStyles[1]->getStyleName(), "Hyperlink");
    // The same number as cs=15 on the link's run above, which ties that text to this style.
    EXPECT_EQ(characterStyles[1]->getStyleNumber(), 15);
    EXPECT_TRUE(characterStyles[1]->underline.get());
    EXPECT_EQ(r.LookUpFont(40), (RTFFont{238, "Times New Roman CE"}));
}

// Text without a cf entry and text with cf=0,0,0 are told apart here, so a colour set to black
// must not be read as no colour.
TEST(RTFForeign, WordPad)
{
    RecordingReader r;
    const QString body = " {f=Calibri fs=11}";
    EXPECT_EQ(Body(r, "wordpad.rtf"),
              (QStringList{"T:Caf" + body, "T:" + Eacute + body, "T: " + body, "T:" + Euro + body, "T: tab" + body,
                           "T:\t" + body, "T:stop" + body, "P {q? sa=200 sl=276}",
                           "T:Red bold {b f=Calibri fs=11 cf=255,0,0}", "T: and plain {f=Calibri fs=11 cf=0,0,0}",
                           "P {q? sa=200 sl=276}", QString::fromUtf8("T:Привет {f=Arial Cyr fs=11 cf=0,0,0}"),
                           "P {q? sa=200 sl=276}"}));
}

TEST(RTFForeign, TextEdit)
{
    RecordingReader r;
    const QString body = " {f=Helvetica fs=12 cf=0,0,0}";
    const QString tabs = " {q? tx=566 tx=1133 tx=1700 tx=2267}";
    EXPECT_EQ(Body(r, "textedit.rtf"),
              (QStringList{"T:First line" + body, "P" + tabs, "T:Second line with " + body, "T:" + Eacute + body,
                           "T: and " + body, "T:" + Euro + body, "T: bold {b f=HelveticaNeue-Bold fs=12 cf=0,0,0}",
                           "P" + tabs, "T:Example {ul f=Helvetica fs=12 cf=0,0,233 link=https://example.org/page}"}));
    // The log ends without a P entry for the last paragraph, so its alignment is checked in the
    // reader's current attributes.
    EXPECT_TRUE(r.isParagraphDefinedSinceLastEnd());
    EXPECT_EQ(r.getCurrentParagraphAttributes().alignment, RTFUtilities::RTFAlignment::Center);
    // In twips: 11900 / 1440 is about 8.26 inches, the width of A4.
    EXPECT_EQ(r.getDocumentAttributes().pageWidth, 11900);
    EXPECT_EQ(r.getDocumentAttributes().pageHeight, 16840);
}

TEST(RTFForeign, LibreOffice)
{
    RecordingReader r;
    const QString body = " {f=Liberation Serif fs=12 cf=0,0,0}";
    EXPECT_EQ(Body(r, "libreoffice.rtf"),
              (QStringList{"T:Heading {f=Liberation Sans fs=14}", "P {q? sb=240 sa=120}", "T:Body with " + body,
                           "T:bold {b f=Liberation Serif fs=12 cf=0,0,0}", "T: and a " + body,
                           "T:link {ul f=Liberation Serif fs=12 cf=0,0,128 cs=17 link=https://libreoffice.org/}",
                           "T: and " + body, "pic:3x2 shown 2.25x1.5", "T:." + body, "P {q? tx=1134 tx=2268}"}));
    EXPECT_EQ(r.LookUpFont(3).font, "Liberation Serif");
    const auto characterStyles = r.getCharacterStyles();
    ASSERT_EQ(characterStyles.size(), 1u);
    EXPECT_EQ(characterStyles[0]->getStyleName(), "Internet Link");
    // Filled by position, so the order of the struct's fields matters. In twips, 1134 is 2 cm, and
    // 16838 and 11906 are the long and short sides of A4.
    EXPECT_EQ(r.getDocumentAttributes(), (RTFDocumentAttributes{1134, 1134, 16838, 11906, 1134, 1134}));
}

} // namespace
