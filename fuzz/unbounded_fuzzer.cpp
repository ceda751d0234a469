// The unbounded mode's reader and writer against the big-number model. The
// input's first two bytes choose the radices and the third the digit cap;
// the rest is WHOLE, a newline, FRACTION. Checks: the value and the notices
// read, that the writer stops at the cap exactly when the model says the
// expansion is longer, that what it writes is exact and shortest, that it
// reads back to the same value, that its first digits worked out at once are
// the exact expansion unrolled, and that the value written as P/Q reads back.
#include "text/notice_sink.h"
#include "reference/big_reference.h"
#include "any_size/big_number.h"
#include "any_size_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

class CountedNotices : public zunabi::NoticeSink {
public:
    void ShowMessage(const zunabi::Message&) noexcept override { ++count; }
    std::size_t count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const int from = 2 + data[0] % 35;
    const int to = 2 + data[1] % 35;
    const zunabi::DigitCap cap{1 + std::size_t{data[2]} % 200, "--max-digits"};
    const std::string input(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t newline = input.find('\n');
    const std::string whole = input.substr(0, newline);
    const std::string fraction = newline == std::string::npos ? "" : input.substr(newline + 1);

    CountedNotices notices;
    const mpq_class value = ReadBigNumber(from, whole, fraction, notices);
    const zunabi::reference::BigRead model = zunabi::reference::ReadBigText(from, whole, fraction);
    if (value != model.value) Fail("value read");
    if (notices.count != model.notices) Fail("notices");

    // Read with common factors left in, the same number is written the same.
    CountedNotices again;
    const zunabi::BigRatio ratio = ReadBigRatio(from, whole, fraction, again);
    const BigWritten fromRatio = WriteBigNumber(to, ratio, cap);

    const BigWritten text = WriteBigNumber(to, value, cap);
    const std::optional<std::size_t> length = zunabi::reference::ExpansionLength(to, value, cap.digits);
    if (text.error) {
        if (text.error->id != zunabi::MessageId::DigitLimit) Fail("an error other than the cap's");
        if (!text.whole) Fail("the whole part was not written before the cap stopped the fraction");
        if (length) Fail("stopped at the cap, though the expansion fits");
        if (!fromRatio.error) Fail("the unreduced ratio went past the cap");
        return 0;
    }
    if (!length) Fail("went past the cap");
    if (!text.Complete()) Fail("no error, yet not written whole");
    if (fromRatio.error || fromRatio.whole != text.whole || fromRatio.fraction != text.fraction)
        Fail("the unreduced ratio is written otherwise");
    const std::string signedWhole = *text.whole;
    const std::string written = zunabi::FractionText(*text.fraction);
    const std::string problem = zunabi::reference::BigNumberProblem(to, value, signedWhole, written);
    if (!problem.empty()) Fail(problem + ": " + written.substr(0, 80));

    CountedNotices none;
    if (ReadBigNumber(to, signedWhole, written == "0" ? "" : written, none) != value || none.count != 0)
        Fail("does not read back");

    // Two ways to the first digits: unrolled from the period, and at once.
    const std::uint64_t count = 1 + data[2] % 64;
    const zunabi::BigRatio exact{value.get_num(), value.get_den()};
    const BigWritten first = WriteBigDigits(to, exact, count);
    if (!first.Complete() || first.whole != text.whole ||
        *first.fraction != zunabi::FirstDigits(*text.fraction, count))
        Fail("the first digits are not the expansion's");

    const std::string asRatio = zunabi::BigRatioText(to, exact);
    const std::size_t mark = asRatio.find('/');
    const zunabi::Expected<zunabi::BigRatio> back =
        ReadBigQuotient(to, asRatio.substr(0, mark), asRatio.substr(mark + 1), none);
    if (!back || mpq_class(back->numerator, back->denominator) != value || none.count != 0)
        Fail("P/Q does not read back");
    return 0;
}
