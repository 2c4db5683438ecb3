// Every line segment of a style run a letter draws, put together from its
// pieces, has the glyphs and places of the segment shaped whole: a few
// pages of the benchmarks' varied letter, a generated letter of every
// family and style, and the letters other word processors wrote. Most of an
// ordinary letter takes the pieces' road.
#include "FTTestSupport.h"

#include "FTLayoutOf.h"
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "formattedtext/model/FTStyleRun.h"
#include "support/SameShaping.h"

#include "../../../bench/VariedLetter.h"

#include <QDirIterator>
#include <QFile>

namespace {

struct Count
{
    int segments = 0;
    int byPieces = 0;
};

// Each line's stretch of each style run, in the run's face.
Count expectLettersSegmentsSame(const QByteArray& rtf)
{
    FTUtilities::setMeasurer(std::make_shared<FTQtTextMeasurer>());
    FTStandardHost host;
    FTDocument& d = host.open();
    d.setRTF(rtf);
    d.compose();
    Count count;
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
                const int first = std::max(from, starts[size_t(k)]);
                const int last = std::min(to, starts[size_t(k)] + (run ? run->getLength() : 0));
                if (!run || first >= last)
                    continue;
                const QString text = run->getText(first - starts[size_t(k)] + 1, last - starts[size_t(k)]);
                const SurfaceFont font(run->font(), run->getFontSize(), run->bold, run->italic);
                ++count.segments;
                if (SameShaping::expectSame(font, text))
                    ++count.byPieces;
                if (::testing::Test::HasFailure())
                    return count;
            }
        }
    }
    FTUtilities::setMeasurer(nullptr);
    return count;
}

TEST(FTPieceShaping, TheVariedLettersSegmentsShapeAsWhole)
{
    const Count count = expectLettersSegmentsSame(VariedLetter::Generate(60000));
    EXPECT_GT(count.segments, 1000);
    EXPECT_GT(count.byPieces, count.segments * 9 / 10);
}

TEST(FTPieceShaping, AGeneratedLettersSegmentsShapeAsWhole)
{
    const Count count = expectLettersSegmentsSame(FTLayoutOf::generatedLetter(300));
    EXPECT_GT(count.byPieces, count.segments * 9 / 10);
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
        const Count count = expectLettersSegmentsSame(file.readAll());
        EXPECT_GT(count.segments, 0);
        ++letters;
    }
    EXPECT_GE(letters, 4);
}

} // namespace
