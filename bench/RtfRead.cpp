// Reading an RTF letter into events: the reader must keep up with at least
// 30 MB/s and stay linear in the size of its input.
#include "BenchMain.h"
#include "RtfLetter.h"
#include "rtf/RTFReader.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

class CountingReader : public RTFReader
{
public:
    int64_t characters = 0;
    int64_t events = 0;

protected:
    void Event_TextSegment(const QString& text) override
    {
        characters += text.size();
        ++events;
    }
    void Event_EscapedCharacter(const QString&) override { ++events; }
    void Event_NewParagraph() override { ++events; }
    void Event_AddPicture(const QImage&, const QSizeF&, const QByteArray&) override { ++events; }
};

void BM_RtfRead(benchmark::State& state)
{
    const QByteArray letter = RtfLetter::Generate(state.range(0) * 1024 * 1024);
    int64_t events = 0;
    for (auto _ : state) {
        CountingReader reader;
        reader.parse(letter);
        events = reader.events;
        benchmark::DoNotOptimize(reader.characters);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * letter.size());
    state.counters["events"] = double(events);
}

BENCHMARK(BM_RtfRead)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv); // picture decoding
}
