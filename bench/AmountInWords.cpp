// The amount-in-words line runs at every keystroke in the amount field.
#include "app/PreferredText.h"
#include "app/Translations.h"

#include <benchmark/benchmark.h>

namespace {

const double kAmounts[] = {0.29, 1234.56, 9999.99, 100000, 5002500, 999999999999, 42.07, 310.5};

void AmountInWords(benchmark::State& state, const char* language)
{
    // Set before the timed loop, so that the switch of language is not in the figure.
    Translations::SetLanguage(QString::fromLatin1(language));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ModuleGlobals::AmountInWords(kAmounts[i]));
        // After index 7 comes 0 again: the figure averages whole and fractional amounts, small and
        // large.
        i = (i + 1) % std::size(kAmounts);
    }
}

BENCHMARK_CAPTURE(AmountInWords, English, "en");
BENCHMARK_CAPTURE(AmountInWords, French, "fr");

} // namespace

BENCHMARK_MAIN();
