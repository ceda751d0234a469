#include "window_model/recurring_fraction.h"

#include "window_model/checked.h"
#include "notation/alphabet.h"
#include "notation/scan.h"
#include "window_model/digit_step.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zunabi {

namespace {

// Digits read into one section of the notation: their value and the radix
// raised to their count.
struct Section {
    std::int32_t value = 0;
    std::int32_t scale = 1;
};

// What the writer keeps between calls. The remainder table holds, for each
// remainder met, the 1-based output position of the digit it produced, 0 for
// one not met; 16-bit entries keep it at 128 KiB, and it is clear between
// calls. The digits, and the remainders met in order, go into buffers as long
// as the longest expansion.
constexpr std::size_t kRemainderTableSize = DigitStep::kMaxDenominator;
struct WriterMemory {
    std::array<std::uint16_t, kRemainderTableSize> table{};
    std::array<char, kRemainderTableSize> digits;
    std::array<std::uint16_t, kRemainderTableSize> met;
};

}  // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    // What Euclid's loop gives at once: a when b <= 0, and b when a <= 0,
    // whose remainder by b is not above 0.
    if (b <= 0) return a;
    if (a <= 0) return b;
    // Otherwise the greatest common divisor, found by halving and
    // subtracting (Stein's algorithm): the reader reduces every fraction
    // with it, and a division takes longer than the few steps of a shift.
    auto u = static_cast<std::uint32_t>(a);
    auto v = static_cast<std::uint32_t>(b);
    const int shift = __builtin_ctz(u | v);
    u >>= __builtin_ctz(u);
    do {
        // u := min(u, v), v := |v - u|, without a branch to mispredict.
        v >>= __builtin_ctz(v);
        const std::uint32_t difference = v - u;
        const std::uint32_t below = 0u - static_cast<std::uint32_t>(v < u);  // all ones when v < u
        u += difference & below;
        v = (difference ^ below) - below;
    } while (v != 0);
    return static_cast<std::int32_t>(u << shift);
}

Expected<FractionValue> BaseStrToFraction(std::int32_t radix, std::string_view text, NoticeSink& notices)
{
    return FractionValueOf(radix, text, ScanFraction(radix, text, LetterCase::UpperOnly), notices);
}

Expected<FractionValue> FractionValueOf(std::int32_t radix, std::string_view text, const FractionDigits& scan,
                                        NoticeSink& notices)
{
    Section sections[2];
    for (int k = 0; k < 2; ++k) {
        Section& s = sections[k];
        for (char c : k == 0 ? scan.nonRecurring : scan.recurring)
            if (!CheckedAppendDigit(s.value, radix, DigitValue(radix, c)) || !CheckedMul(s.scale, radix, s.scale))
                return Fail(MessageId::IntOverflow);
    }
    // The digits read overflow before the notice on where reading stopped,
    // and their combination after it.
    NoticeStop(scan.stop, text.substr(scan.stopAt), notices);

    const auto& [a1, b1] = sections[0];
    const auto& [a2, b2] = sections[1];
    std::int32_t numerator = a1;
    std::int32_t denominator = b1;
    if (b2 != 1) {
        // 0.x'y = (x * (n^|y| - 1) + y) / (n^|x| * (n^|y| - 1))
        std::int32_t t, scaled;
        if (!CheckedSub(b2, 1, t) || !CheckedMul(t, a1, scaled) || !CheckedAdd(scaled, a2, numerator) ||
            !CheckedMul(t, b1, denominator))
            return Fail(MessageId::IntOverflow);
    }
    const std::int32_t g = Gcd(numerator, denominator);
    return FractionValue{numerator / g, denominator / g};
}

Expected<WrittenFraction> FractionToBaseStr(std::int32_t radix, std::int32_t numerator, std::int32_t denominator)
{
    if (!IsRadix(radix) || denominator < 1 || static_cast<std::size_t>(denominator) > kRemainderTableSize)
        return Fail(MessageId::RangeError);
    if (numerator == denominator) return WrittenFraction{{}, std::string(1, DigitChars[radix - 1])};
    // A larger numerator would make a first digit at or past the radix.
    if (numerator < 0 || numerator > denominator) return Fail(MessageId::RangeError);

    // The table and the buffers are checked once, here, rather than at every
    // digit: a remainder is below q <= 2^16, so within the table; a digit,
    // r * n / q with r < q, is below n <= 36, so within the alphabet; and
    // every digit but a lone 0 comes from a distinct remainder from 1 to
    // q - 1, so there are at most 65,535 of them and each position fits
    // 16 bits.
    thread_local const auto memoryOwner = std::make_unique<WriterMemory>();
    auto& [table, digits, met] = *memoryOwner;
    // Two digits a step: the chain from one remainder to the next is one
    // multiplication, shift, multiplication and subtraction whether it is
    // one digit long or two, and the first digit, from the same remainder,
    // comes beside it.
    const auto n = static_cast<std::uint32_t>(radix);
    const DigitStep one(n, static_cast<std::uint32_t>(denominator));
    const DigitStep two(n * n, static_cast<std::uint32_t>(denominator));
    auto r = static_cast<std::uint32_t>(numerator);
    std::uint32_t count = 0;
    do {
        met[count] = static_cast<std::uint16_t>(r);
        table[r] = static_cast<std::uint16_t>(++count);
        const std::uint32_t pair = two.Digit(r);
        const std::uint32_t first = one.Digit(r);
        const std::uint32_t middle = one.Next(r, first);
        digits[count - 1] = DigitChars[first];
        if (middle == 0 || table[middle] != 0) {
            r = middle;
            break;
        }
        met[count] = static_cast<std::uint16_t>(middle);
        table[middle] = static_cast<std::uint16_t>(++count);
        digits[count - 1] = DigitChars[pair - first * n];
        r = two.Next(r, pair);
    } while (r != 0 && table[r] == 0);
    // A remainder met again starts the recurring part at its digit.
    const std::uint32_t start = r != 0 ? table[r] - 1u : count;

    // Cleared before anything is allocated, so that the table stays clear
    // whatever happens next. A long expansion met most remainders below the
    // denominator: clearing them all is the faster.
    if (std::size_t{count} * 16 >= one.Denominator())
        std::fill_n(table.begin(), one.Denominator(), std::uint16_t{0});
    else
        for (std::uint32_t k = 0; k < count; ++k) table[met[k]] = 0;
    return WrittenFraction{std::string(digits.data(), start), std::string(digits.data() + start, count - start)};
}

}  // namespace zunabi
