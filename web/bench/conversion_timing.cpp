// Times the two conversions the page is compared on, the same source built
// natively and for wasm32: the writer at its worst (1/65447 in radix 10,
// 65,446 recurring digits) and "↑" on radix 33 "'000U2" (1/39451, a
// 39,450-digit result). Prints one JSON object: the median of each, in µs.
#include "window_model/recurring_fraction.h"
#include "fields/conversion_commands.h"
#include "memory_fields.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianMicroseconds(const std::function<std::size_t()>& run, int rounds)
{
    std::vector<double> times;
    std::size_t sink = 0;
    for (int k = 0; k < rounds; ++k) {
        const auto start = std::chrono::steady_clock::now();
        sink += run();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    if (sink == 0) std::puts("");  // keeps the work observable
    return times[times.size() / 2];
}

}  // namespace

int main()
{
    const double writer = MedianMicroseconds([] { return zunabi::FractionToBaseStr(10, 1, 65447)->recurring.size(); }, 301);
    NoNotices notices;
    const double command = MedianMicroseconds([&] {
        MemoryFields fields;
        fields.SetText(zunabi::Field::EditBase, "33");
        fields.SetText(zunabi::Field::Edit16Seisuu, "0");
        fields.SetText(zunabi::Field::Edit16Syousuu, "'000U2");
        zunabi::Button16To10Click(fields, notices);
        return fields.Text(zunabi::Field::Edit10Syousuu).size();
    }, 301);
    std::printf("{\"writer_worst_us\": %.1f, \"longest_result_us\": %.1f}\n", writer, command);
}
