// Every line segment of a style run a letter draws, put together from its
// pieces, has the glyphs and places of the segment shaped whole: a few
// pages of the benchmarks' varied letter, a generated letter of every
// family and style, and the letters other word processors wrote; the
// pieces shaped alone when a line meets them, and shaped ahead together a
// page at a time as drawing does. Most of an ordinary letter takes the
// pieces' road.
#include "FTTestSupport.h"

#include "FTLayoutOf.h"
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTTextPieces.h"
#include "support/SameShaping.h"

#include "../../../bench/VariedLetter.h"

#include <QDirIterator>
#include <QFile>

#include <thread>

namespace {

struct Segment
{
    QString family;
    bool bold, italic;
    QString text;
};

// Each line's stretch of each style run, in the run's face.
std::vector<Segment> segmentsOf(const QByteArray& rtf)
{
    FTUtilities::setMeasurer(std::make_shared<FTQtTextMeasurer>());
    FTStandardHost host;
    FTDocument& d = host.open();
    d.setRTF(rtf);
    d.compose();
    std::vector<Segment> segments;
    for (int i = 0; i < d.getParagraphCount(); ++i) {
        FTParagraph& p = *d.getParagraph(i);
        // Where each item starts in the paragraph, in characters.
        std::vector<int> starts;
        int at = 0;
        for (int k = 0; k < p.getItemCount(); ++k) {
            starts.push_back(at);
            at += p.getItem(k)->getLength();
        }
        for (int l = 0; l < p.getLineCount(); ++l) {
            auto line = p.getLine(l);
            const int from = line->getParagraphOffset(), to = from + line->getLength();
            for (int k = 0; k < p.getItemCount(); ++k) {
                auto* run = dynamic_cast<FTStyleRun*>(p.getItem(k).get());
                const int start = starts[size_t(k)];
                const int first = std::max(from, start), last = std::min(to, start + (run ? run->getLength() : 0));
                if (run && first < last)
                    segments.push_back(Segment{run->font(), run->look().bold, run->look().italic,
                                               run->getText(first - start + 1, last - start)});
            }
        }
    }
    FTUtilities::setMeasurer(nullptr);
    return segments;
}

struct Count
{
    int segments = 0;
    int byPieces = 0;
};

// On a thread of its own, whose kept pieces are its own: each segment
// shaped from its pieces against the segment shaped whole; `ahead`, the
// segments of each page's worth shaped ahead first.
Count expectSame(const std::vector<Segment>& segments, bool ahead)
{
    Count count;
    std::thread([&] {
        constexpr size_t Page = 60;
        for (size_t first = 0; first < segments.size(); first += Page) {
            const size_t end = std::min(segments.size(), first + Page);
            std::vector<std::pair<SurfaceFont, QStringList>> faces;
            for (size_t i = first; ahead && i < end; ++i) {
                const SurfaceFont font(segments[i].family, 12, segments[i].bold, segments[i].italic);
                auto face = std::find_if(faces.begin(), faces.end(),
                                         [&](const auto& f) { return f.first.FaceId() == font.FaceId(); });
                if (face == faces.end())
                    face = faces.insert(faces.end(), {font, {}});
                face->second << segments[i].text;
            }
            for (const auto& [font, lines] : faces)
                ShapedPieces::ShapeAhead(font, lines);
            for (size_t i = first; i < end; ++i) {
                const SurfaceFont font(segments[i].family, 12, segments[i].bold, segments[i].italic);
                ++count.segments;
                if (SameShaping::expectSame(font, segments[i].text))
                    ++count.byPieces;
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }).join();
    return count;
}

void expectLetterSame(const QByteArray& rtf, double share)
{
    const std::vector<Segment> segments = segmentsOf(rtf);
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "shaped ahead" : "shaped as met");
        const Count count = expectSame(segments, ahead);
        EXPECT_GT(count.segments, 0);
        EXPECT_GE(count.byPieces, count.segments * share);
    }
}

// The pieces of a letter's segments measured together, face by face, as
// composing a letter measures the words it has not met: each as wide as
// shaped alone, and most of them measured so.
void expectMeasuredAsAlone(const QByteArray& rtf, double share)
{
    std::map<std::tuple<QString, bool, bool>, std::vector<QString>> faces;
    for (const Segment& segment : segmentsOf(rtf)) {
        FTTextPieces::Cutter cutter(segment.text);
        FTTextPieces::Cutter::Cut cut;
        while (cutter.next(cut))
            faces[{segment.family, segment.bold, segment.italic}].push_back(cut.piece.toString());
    }
    size_t pieces = 0, together = 0;
    std::thread([&] {
        for (const auto& [face, texts] : faces) {
            const SurfaceFont font(std::get<0>(face), 12, std::get<1>(face), std::get<2>(face));
            const std::vector<QStringView> views(texts.begin(), texts.end());
            const std::vector<std::optional<qint64>> advances = ShapedPieces::Advances(font, views);
            for (size_t i = 0; i < texts.size(); ++i) {
                ++pieces;
                if (!advances[i])
                    continue;
                ++together;
                ASSERT_EQ(double(*advances[i]) / 64, font.Advance(texts[i]))
                    << qPrintable(texts[i]) << " in " << qPrintable(std::get<0>(face));
            }
        }
    }).join();
    EXPECT_GT(pieces, 0u);
    EXPECT_GE(together, pieces * share);
}

TEST(FTPieceShaping, TheVariedLettersPiecesMeasureTogetherAsAlone)
{
    expectMeasuredAsAlone(VariedLetter::Generate(60000), 0.7);
    expectMeasuredAsAlone(FTLayoutOf::generatedLetter(300), 0.7);
}

TEST(FTPieceShaping, TheVariedLettersSegmentsShapeAsWhole)
{
    expectLetterSame(VariedLetter::Generate(60000), 0.95);
}

TEST(FTPieceShaping, AGeneratedLettersSegmentsShapeAsWhole)
{
    expectLetterSame(FTLayoutOf::generatedLetter(300), 0.9);
}

TEST(FTPieceShaping, ForeignLettersSegmentsShapeAsWhole)
{
    QDirIterator files(QStringLiteral(QM_FIXTURES_DIR), {QStringLiteral("*.rtf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int letters = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        SCOPED_TRACE(qPrintable(file.fileName()));
        expectLetterSame(file.readAll(), 0);
        ++letters;
    }
    EXPECT_GE(letters, 4);
}

} // namespace
