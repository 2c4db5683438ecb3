// Writing a document of the size of an RTF letter: the document is read
// once from a generated letter, then written again and again.
#include "BenchMain.h"
#include "RtfLetter.h"
#include "rtf/RTFReader.h"
#include "rtf/RTFWriter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

namespace {

// Holds either text or a picture; a null picture marks a text run, which is how Write tells them
// apart.
struct Run
{
    QString text;
    RTFStyleAttributes style;
    QImage picture;
};

struct Paragraph
{
    RTFParagraphAttributes attributes;
    std::vector<Run> runs;
};

// Keeps what a document would keep of the letter.
class Collector : public RTFReader
{
public:
    std::vector<Paragraph> paragraphs;

protected:
    // The style is taken at the event, since the reader's current style can differ by the next
    // one.
    void Event_TextSegment(const QString& text) override { pending.runs.push_back({text, getCurrentStyle(), {}}); }
    void Event_AddPicture(const QImage& picture, const QSizeF&, const QByteArray&) override { pending.runs.push_back({{}, getCurrentStyle(), picture}); }
    void Event_NewParagraph() override
    {
        // The attributes are those in force when the paragraph ends. Runs that arrive after the
        // last paragraph event stay in pending and do not reach paragraphs.
        pending.attributes = getCurrentParagraphAttributes();
        paragraphs.push_back(std::move(pending));
        pending = Paragraph{};
    }

private:
    Paragraph pending;
};

QString Write(const std::vector<Paragraph>& paragraphs)
{
    using RTFUtilities::twipsToInches;
    RTFWriter w;
    // The page the generated letter declares: 12240 by 15840 twips at 1440 to the inch, with
    // margins of 1440.
    w.setPageSize(8.5, 11);
    w.setDocumentMargins(1, 1, 1, 1);
    for (const Paragraph& p : paragraphs) {
        w.newParagraph();
        w.setAlignment(RTFUtilities::RTFAlignment::Left);
        w.setBeforeSpace(twipsToInches(int32_t(p.attributes.beforeSpace)));
        w.setAfterSpace(twipsToInches(int32_t(p.attributes.afterspace)));
        w.setLineSpacing(1.0);
        w.setLeftMargin(twipsToInches(int32_t(p.attributes.leftMargin)));
        w.setRightMargin(0);
        w.setFirstIndent(twipsToInches(int32_t(p.attributes.firstIndent)));
        w.setParagraphBackgroundColor(Color::RGB(255, 255, 255));
        for (const int32_t stop : p.attributes.tabStops)
            w.addTabStop(twipsToInches(stop));
        for (const Run& run : p.runs) {
            // Each run gets a group of its own, so its formatting ends with it; that is why the
            // looks below are only switched on and never off.
            w.startGroup();
            const RTFStyleAttributes& s = run.style;
            // A picture is encoded anew at each write, so the encoding is part of the measured
            // time. Its group is closed here because the continue skips the endGroup below.
            if (!run.picture.isNull()) {
                w.setPicture(RTFUtilities::pictureToRTF(run.picture));
                w.endGroup();
                continue;
            }
            w.setFont(s.font.font);
            w.setFontSize(s.fontSize);
            if (s.bold)
                w.setBold();
            if (s.italic)
                w.setItalic();
            if (!s.hyperlink.isEmpty())
                w.setHyperLink(s.hyperlink);
            if (s.underline)
                w.setUnderline();
            if (s.useForegroundColor)
                w.setForegroundColor(s.textColor);
            w.setText(run.text);
            w.endGroup();
        }
    }
    return w.getRTF();
}

void BM_RtfWrite(benchmark::State& state)
{
    Collector collector;
    collector.parse(RtfLetter::Generate(state.range(0) * 1024 * 1024));
    qsizetype written = 0;
    for (auto _ : state) {
        const QString rtf = Write(collector.paragraphs);
        // Counts UTF-16 units, which equal bytes as long as the written RTF is plain ASCII.
        written = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * written);
    state.counters["output_MB"] = double(written) / (1024 * 1024);
}

// The argument sizes the generated letter in units of 1024 * 1024 bytes, so 5 asks for at least
// 5,242,880; the throughput is figured from the output's length instead.
BENCHMARK(BM_RtfWrite)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
