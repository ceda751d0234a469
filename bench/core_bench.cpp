// What the conversions cost, against the least work they could do.
#include "window_model/recurring_fraction.h"
#include "window_model/whole_number.h"
#include "fields/conversion_commands.h"
#include "window_model/window_conversion.h"
#include "notation/number_text.h"
#include "memory_fields.h"
#include "any_size/any_size_conversion.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The longest expansion a fraction field can get: 1/65447 in radix 10 has
// 65,446 recurring digits.
constexpr std::int32_t kWorstDenominator = 65447;
constexpr int kWorstDigits = 65446;

// The floor for any exact writer of that expansion: one dependent multiply,
// divide and remainder per digit, nothing stored.
void BM_Baseline_MulDivChain(benchmark::State& state)
{
    std::int32_t q = kWorstDenominator;
    std::int32_t radix = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(q);  // a divisor the compiler cannot turn into a multiplication
        benchmark::DoNotOptimize(radix);
        std::int32_t r = 1;
        std::int32_t sum = 0;
        for (int k = 0; k < kWorstDigits; ++k) {
            r *= radix;
            sum += r / q;
            r %= q;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * kWorstDigits);
}
BENCHMARK(BM_Baseline_MulDivChain);

void BM_Writer_WorstCase(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(zunabi::FractionToBaseStr(10, 1, kWorstDenominator));
    state.SetItemsProcessed(state.iterations() * kWorstDigits);
}
BENCHMARK(BM_Writer_WorstCase);

void BM_Writer_StartUpValue(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(zunabi::FractionToBaseStr(16, 339, 700));
}
BENCHMARK(BM_Writer_StartUpValue);

// The longest texts the readers take without overflow.
void BM_ReadWhole_Longest(benchmark::State& state)
{
    NoNotices notices;
    const std::string text(30, '1');  // 2^30 - 1 in radix 2
    for (auto _ : state) benchmark::DoNotOptimize(zunabi::BaseStrToInt(2, text, notices));
}
BENCHMARK(BM_ReadWhole_Longest);

void BM_ReadFraction_Longest(benchmark::State& state)
{
    NoNotices notices;
    const std::string text = std::string(30, '1') + "'1";  // 31 digits in radix 2
    for (auto _ : state) benchmark::DoNotOptimize(zunabi::BaseStrToFraction(2, text, notices));
}
BENCHMARK(BM_ReadFraction_Longest);

// A million characters pasted into a field: zeros never overflow, so the
// whole text is read.
void BM_ReadWhole_MillionCharacters(benchmark::State& state)
{
    NoNotices notices;
    const std::string text(1'000'000, '0');
    for (auto _ : state) benchmark::DoNotOptimize(zunabi::BaseStrToInt(10, text, notices));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadWhole_MillionCharacters)->Unit(benchmark::kMillisecond);

void BM_Command_StartUpValues(benchmark::State& state)
{
    NoNotices notices;
    for (auto _ : state) {
        MemoryFields fields;
        zunabi::Button10To16Click(fields, notices);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_Command_StartUpValues);

// The longest result a user can type: radix 33, "'000U2" is 1/39451, and
// 39,450 recurring decimal digits come out.
void BM_Command_LongestResult(benchmark::State& state)
{
    NoNotices notices;
    for (auto _ : state) {
        MemoryFields fields;
        fields.SetText(zunabi::Field::EditBase, "33");
        fields.SetText(zunabi::Field::Edit16Seisuu, "0");
        fields.SetText(zunabi::Field::Edit16Syousuu, "'000U2");
        zunabi::Button16To10Click(fields, notices);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_Command_LongestResult)->Unit(benchmark::kMicrosecond);

// The filter's mix of short fractions (as bench/cli_bench.py makes it):
// whole parts of up to ten digits, up to four plain digits and, in half of
// them, one to four recurring digits. About 15 % end in the window's range
// error; the any-size mode writes them all.
const std::vector<std::string>& ShortFractions()
{
    static const std::vector<std::string> lines = [] {
        std::mt19937 engine(20261217);
        auto below = [&](std::uint32_t n) { return engine() % n; };
        auto digits = [&](std::uint32_t count) {
            std::string text;
            for (std::uint32_t k = 0; k < count; ++k) text += static_cast<char>('0' + below(10));
            return text;
        };
        std::vector<std::string> made;
        for (int k = 0; k < 10'000; ++k) {
            std::string fraction = digits(below(5));
            if (below(2) == 0) {
                fraction += '\'';
                fraction += digits(1 + below(4));
            }
            std::string line = std::to_string(below(10) == 0 ? below(2'147'483'647u) : below(1'000'000'000u));
            if (!fraction.empty()) {
                line += '.';
                line += fraction;
            }
            made.push_back(std::move(line));
        }
        return made;
    }();
    return lines;
}

void BM_Mix_WindowModel(benchmark::State& state)
{
    const zunabi::Mode mode = zunabi::WindowMode();
    for (auto _ : state)
        for (const std::string& line : ShortFractions())
            benchmark::DoNotOptimize(zunabi::Convert(mode, {10, 16}, line));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ShortFractions().size()));
}
BENCHMARK(BM_Mix_WindowModel)->Unit(benchmark::kMillisecond);

void BM_Mix_AnySize(benchmark::State& state)
{
    const zunabi::Mode mode = zunabi::AnySizeMode({1'000'000, "--max-digits"});
    for (auto _ : state)
        for (const std::string& line : ShortFractions())
            benchmark::DoNotOptimize(zunabi::Convert(mode, {10, 16}, line));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ShortFractions().size()));
}
BENCHMARK(BM_Mix_AnySize)->Unit(benchmark::kMillisecond);

// The usual table, then the mix's two modes as one ratio, both from this run;
// CPU time, as other builds share the machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto window = seconds_.find("BM_Mix_WindowModel"), any = seconds_.find("BM_Mix_AnySize");
        if (window != seconds_.end() && any != seconds_.end())
            std::printf("the mix of short fractions, any size / the window's model (CPU time): %.2f\n", any->second / window->second);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
