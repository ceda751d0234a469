// What the conversions cost, against the least work they could do.
#include "arith/recurring_fraction.h"
#include "arith/whole_number.h"
#include "converter/conversion_commands.h"
#include "memory_fields.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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

}  // namespace

BENCHMARK_MAIN();
