// Letters written by other word processors, opened through the letter
// road (File > Open Letter, the kept letter, the template): what each says
// reaches the letter with the look its writer gave it.
#include "LetterTestSupport.h"

#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "letter/LetterStorage.h"
#include "framework/gfx/OversizedPicture.h"
#include "framework/io/TextFile.h"
#include "rtf/RTFUtilities.h"

#include <QTemporaryDir>

namespace {

struct ForeignCase
{
    const char* fixture;
    QStringList expected; // every paragraph ("P ...") and its items
};

void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.fixture; }

class ForeignLettersTest : public LetterTest, public testing::WithParamInterface<ForeignCase>
{
protected:
    static FolderItem Fixture(const char* name)
    {
        return FolderItem(QStringLiteral(QM_FIXTURES_DIR "/rtf/") + QLatin1String(name));
    }

    static QString Hex(const Color& c)
    {
        return QString::asprintf("%02X%02X%02X", c.Red, c.Green, c.Blue);
    }

    // A paragraph: "P", its page break and its own tab stops (inches);
    // an item: its text, then only what differs from black plain text.
    static QStringList Summary(FTDocument& d)
    {
        QStringList out;
        for (int i = 0; i < d.getParagraphCount(); ++i) {
            FTParagraph& p = *d.getParagraph(i);
            p.optimizeParagraph();
            QString line = QStringLiteral("P");
            if (p.getPageBreak())
                line += QStringLiteral(" pb");
            for (const auto& stop : p.getTabStops())
                if (!stop->isDefault())
                    line += QStringLiteral(" tx=%1").arg(stop->getTabStop(), 0, 'f', 3);
            out << line;
            for (int k = 0; k < p.getItemCount(); ++k) {
                auto item = p.getItem(k);
                if (item->kind() == FTObject::Kind::StyleRun && item->getLength() == 0)
                    continue;
                if (item->kind() == FTObject::Kind::Tab) {
                    out << QStringLiteral("  tab");
                } else if (item->kind() == FTObject::Kind::Picture) {
                    auto& picture = static_cast<FTPicture&>(*item);
                    out << QStringLiteral("  picture %1x%2").arg(picture.shownWidth()).arg(picture.shownHeight());
                } else {
                    auto& r = static_cast<FTStyleRun&>(*item);
                    QString run = QStringLiteral("  \"%1\" %2").arg(r.getText(false), r.font());
                    if (r.look().bold)
                        run += QStringLiteral(" b");
                    if (r.look().underline)
                        run += QStringLiteral(" u");
                    if (r.look().scriptLevel)
                        run += QStringLiteral(" script=%1").arg(r.look().scriptLevel);
                    if (!(r.look().textColor == Color::RGB(0, 0, 0)))
                        run += QStringLiteral(" c=") + Hex(r.look().textColor);
                    if (r.useBackgroundColor())
                        run += QStringLiteral(" bg=") + Hex(r.getBackgroundColor());
                    if (!r.link().HyperLink.isEmpty())
                        run += QStringLiteral(" link=") + r.link().HyperLink;
                    out << run;
                }
            }
        }
        return out;
    }
};

TEST_P(ForeignLettersTest, ReadAsTheirWritersMeant)
{
    Open(false);
    ASSERT_TRUE(LetterModule::LoadLetter(*ft, Fixture(GetParam().fixture)));
    FTDocument& doc = *ft->getDoc();
    EXPECT_EQ(Summary(doc), GetParam().expected);

    // What was read is what is kept: the letter written and read again says the same.
    const QByteArray kept = doc.getRTF();
    EXPECT_FALSE(kept.contains("\\u-3 ")) << "no character was lost to U+FFFD";
    ft->setRTF(kept);
    EXPECT_EQ(Summary(*ft->getDoc()), GetParam().expected) << "after saving";
}

const QString Serif = QStringLiteral("Liberation Serif");

INSTANTIATE_TEST_SUITE_P(
    Letters, ForeignLettersTest,
    testing::Values(
        // Characters beyond U+FFFF as two \u halves with a \uc between them.
        ForeignCase{"emoji-surrogates.rtf",
                    {"P", QString::fromUtf8("  \"Thanks A\U0001F600 B and C\U0001F389 D.\" ") + Serif, "P"}},
        // A link whose result is a starred group.
        ForeignCase{"link-starred-result.rtf",
                    {"P", "  \"Please pay on \" Liberation Sans",
                     "  \"our portal\" Liberation Sans u c=0000FF link=https://example.com",
                     "  \".\" Liberation Sans", "P"}},
        // The results of fields that are no links, in their own look.
        ForeignCase{"field-results.rtf",
                    {"P", "  \"Dated \" " + Serif, "  \"17/12/2026\" " + Serif + " b c=800000", "P",
                     "  \"Page 1 of the letter\" " + Serif, "P"}},
        ForeignCase{"hidden-text.rtf",
                    {"P", "  \"Shown before and after.\" Times New Roman", "P",
                     "  \"Last line.\" Times New Roman", "P"}},
        // A colour table without the automatic first entry; \highlight
        // names an entry of it.
        ForeignCase{"colours-without-auto.rtf",
                    {"P", "  \"Blue heading\" Liberation Sans b c=0000FF bg=FFFFFF", "P",
                     "  \"Black \" Liberation Sans", "  \"red\" Liberation Sans c=FF0000",
                     "  \" and \" Liberation Sans", "  \"marked\" Liberation Sans bg=FFFF00",
                     "  \" and black.\" Liberation Sans", "P"}},
        // Body text that names no font is in the \deff font.
        ForeignCase{"default-font.rtf",
                    {"P", "  \"A heading in Liberation Sans\" Liberation Sans", "P",
                     "  \"A body paragraph that names no font of its own.\" " + Serif, "P"}},
        // Pictures placed as shapes, at their goal size; the old
        // programs' copy in the shape's result is not read twice.
        ForeignCase{"shape-picture.rtf",
                    {"P", "  picture 144x72", "  \"Letterhead\" " + Serif, "P", "  \"Signed \" " + Serif,
                     "  picture 36x36", "P"}},
        // Raw 8-bit text in the code page the RTF names.
        ForeignCase{"raw-8bit.rtf",
                    {"P", QString::fromUtf8("  \"Caf\u00e9 \u201cquoted\u201d na\u00efve\" Helvetica"), "P"}},
        // \tqc and \tqr mark the next stop's alignment and add no stop;
        // \dn and \up lower and raise text; the empty paragraph after the
        // last one makes no page of its own.
        ForeignCase{"small-faults.rtf",
                    {"P tx=3.347 tx=6.693", "  \"Name\" " + Serif, "  tab", "  \"Centre\" " + Serif, "  tab",
                     "  \"Right\" " + Serif, "P", "  \"Water is H\" " + Serif, "  \"2\" " + Serif + " script=-1",
                     "  \"O; a square is x\" " + Serif, "  \"2\" " + Serif + " script=1", "P",
                     "  \"Page one\" " + Serif, "P pb", "  \"Page two\" " + Serif, "P"}}));

TEST_F(LetterTest, TheLastPageBreakOfALetterMakesNoEmptyPage)
{
    Open(false);
    ASSERT_TRUE(LetterModule::LoadLetter(*ft, FolderItem(QStringLiteral(QM_FIXTURES_DIR "/rtf/small-faults.rtf"))));
    ft->getDoc()->compose();
    EXPECT_EQ(ft->getDoc()->getNumberOfPages(), 2);
}

// A letter holding a large photo and a picture past every bound: the photo
// shows scaled down as it is read and saves as the bytes it came in, the
// other is left out and named in a message, and every word stays.
TEST_F(LetterTest, PicturesPastTheBoundOnTheirPixelsLoseNothingElseOfTheLetter)
{
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QByteArray png = RTFUtilities::pictureToPNG(photo);
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0 Dear Anna,\\par {\\pict\\pngblip "
                           + RTFUtilities::stringToHex(png) + "}\\par {\\pict\\pngblip "
                           + RTFUtilities::stringToHex(PngClaiming(12000, 9000)) + "}\\par Yours.\\par }";
    QTemporaryDir dir;
    const FolderItem file(dir.filePath(QStringLiteral("photos.rtf")));
    TextFile::WriteBytes(file, rtf);
    Open(false);
    alerts.clear();
    ASSERT_TRUE(LetterModule::LoadLetter(*ft, file));

    FTDocument& d = *ft->getDoc();
    EXPECT_TRUE(d.getText().startsWith(QStringLiteral("Dear Anna,"))) << d.getText().toStdString();
    EXPECT_TRUE(d.getText().contains(QStringLiteral("Yours."))) << d.getText().toStdString();
    QList<QSize> pictures;
    for (int i = 0; i < d.getParagraphCount(); ++i)
        for (int k = 0; k < d.getParagraph(i)->getItemCount(); ++k)
            if (auto item = d.getParagraph(i)->getItem(k); item->kind() == FTObject::Kind::Picture)
                pictures << static_cast<FTPicture&>(*item).getOriginalPicture().size();
    EXPECT_EQ(pictures, QList<QSize>{QSize(2508, 1672)});
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].contains(QStringLiteral("photos.rtf"))) << alerts[0].toStdString();
    EXPECT_TRUE(alerts[0].contains(QStringLiteral("12000 \u00d7 9000"))) << alerts[0].toStdString();
    const QByteArray saved = d.getRTF();
    EXPECT_TRUE(saved.contains(RTFUtilities::stringToHex(png))) << "the photo saves as it came";
    EXPECT_TRUE(saved.contains("\\picw3000 \\pich2000 ")) << "with the size its bytes hold";
}

} // namespace
