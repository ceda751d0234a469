#include "any_size/word_conversion.h"

#include "notation/alphabet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <utility>

namespace zunabi {

namespace {

// How often prime divides value (not 0), no more than limit times, each
// taken out.
unsigned TakeOut(std::uint64_t& value, std::uint32_t prime, std::size_t limit)
{
    if (prime == 2) {
        const auto times = static_cast<unsigned>(std::min<std::size_t>(limit, std::countr_zero(value)));
        value >>= times;
        return times;
    }
    unsigned times = 0;
    for (; times < limit && value % prime == 0; ++times) value /= prime;
    return times;
}

bool MultiplyAdd(std::uint64_t& value, std::uint64_t factor, std::uint64_t addend)
{
    return !__builtin_mul_overflow(value, factor, &value) && !__builtin_add_overflow(value, addend, &value);
}

// The value of digits of either case, each already checked by the scan, or
// false when it passes 64 bits.
bool WordDigitsValue(std::uint32_t radix, std::string_view digits, std::uint64_t& value)
{
    value = 0;
    for (char c : digits) {
        const int digit = DigitValue(static_cast<std::int32_t>(radix), c, LetterCase::Either);
        if (!MultiplyAdd(value, radix, static_cast<std::uint64_t>(digit))) return false;
    }
    return true;
}

// radix^exponent, or false when it passes 64 bits.
bool WordPower(std::uint32_t radix, std::size_t exponent, std::uint64_t& power)
{
    power = 1;
    for (std::size_t k = 0; k < exponent; ++k)
        if (__builtin_mul_overflow(power, std::uint64_t{radix}, &power)) return false;
    return true;
}

}  // namespace

std::optional<WordRatio> PointInWords(std::int32_t signedRadix, Sign sign, std::string_view whole,
                                      const FractionDigits& digits)
{
    const auto radix = static_cast<std::uint32_t>(signedRadix);
    std::uint64_t numerator = 0, denominator = 0, wholeValue = 0;
    if (!WordDigitsValue(radix, digits.nonRecurring, numerator) || !WordPower(radix, digits.nonRecurring.size(), denominator) ||
        !WordDigitsValue(radix, whole, wholeValue))
        return std::nullopt;
    if (!digits.recurring.empty()) {
        std::uint64_t repeat = 0, recurring = 0;
        if (!WordPower(radix, digits.recurring.size(), repeat) || !WordDigitsValue(radix, digits.recurring, recurring))
            return std::nullopt;
        --repeat;
        if (!MultiplyAdd(numerator, repeat, recurring) || __builtin_mul_overflow(denominator, repeat, &denominator))
            return std::nullopt;
    }
    // The reader takes out only the radix's primes, and only as often as
    // the non-recurring digits put them in the denominator.
    if (numerator != 0) {
        for (const auto& [prime, inRadix] : RadixPrimes(signedRadix)) {
            const unsigned common = TakeOut(numerator, prime, inRadix * digits.nonRecurring.size());
            if (prime == 2)
                denominator >>= common;
            else
                for (unsigned k = 0; k < common; ++k) denominator /= prime;
        }
    }
    if (!MultiplyAdd(wholeValue, denominator, numerator)) return std::nullopt;
    return WordRatio{sign == Sign::Minus && wholeValue != 0, wholeValue, denominator};
}

std::optional<WordRatio> QuotientInWords(std::int32_t radix, Sign sign, std::string_view pDigits, std::string_view qDigits)
{
    const auto n = static_cast<std::uint32_t>(radix);
    std::uint64_t p = 0, q = 0;
    if (!WordDigitsValue(n, pDigits, p) || !WordDigitsValue(n, qDigits, q)) return std::nullopt;
    return WordRatio{sign == Sign::Minus && p != 0, p, q};
}

namespace {

// The value's digits in the radix, upper case: a writer for each radix, so
// that each divides by a constant, which the compiler does with a multiply.
template <std::uint32_t Radix>
std::string DigitsIn(std::uint64_t value)
{
    std::array<char, 64> digits;
    auto at = digits.end();
    do {
        *--at = DigitChars[value % Radix];
        value /= Radix;
    } while (value != 0);
    return std::string(at, digits.end());
}

template <std::size_t... Radix>
constexpr auto DigitWriters(std::index_sequence<Radix...>)
{
    return std::array<std::string (*)(std::uint64_t), sizeof...(Radix)>{&DigitsIn<Radix + kMinRadix>...};
}

std::string WordDigits(std::uint32_t radix, std::uint64_t value)
{
    static constexpr auto kWriters = DigitWriters(std::make_index_sequence<kMaxRadix - kMinRadix + 1>());
    return kWriters[radix - kMinRadix](value);
}

enum class Expansion { Written, OverCap, TooLong };

// Digits come in blocks of up to kBlock: each digit of a block is worked out
// from the remainder at the block's start, so only one digit in kBlock is on
// the chain from one remainder to the next.
constexpr std::size_t kBlock = 8;

// r/q (0 < r < q, in lowest terms or not) in the radix: the pre-period,
// then digits until the remainder after it comes back. The division by q, the same at
// every digit, is a multiply and a shift: with x below q * n^k and
// 2^s >= q^2 * n^k, m = ceil(2^s / q) = (2^s + e) / q with 0 <= e < q, and
// for x = a * q + b, x * m / 2^s = a + (b + x * e / 2^s) / q, where
// x * e < q^2 * n^k <= 2^s puts b + x * e / 2^s below q: the floor is a.
Expansion Expand(std::uint64_t r, std::uint64_t q, std::uint32_t n, std::size_t prePeriod, bool ends,
                 std::uint64_t maxDigits, WrittenFraction& fraction)
{
    __extension__ typedef unsigned __int128 Wide;
    constexpr std::uint64_t kBelow = std::uint64_t{1} << 63;  // x and m stay within 64 bits
    std::array<std::uint64_t, kBlock + 1> power{1};
    std::size_t k = 0;
    for (std::uint64_t next = 0, x = 0; k < kBlock && !__builtin_mul_overflow(power[k], n, &next) &&
                                        !__builtin_mul_overflow(q, next, &x) && x < kBelow;
         ++k)
        power[k + 1] = next;
    if (k == 0) return Expansion::TooLong;
    const Wide bound = Wide{q} * q * power[k];  // below 2^126
    const auto high = static_cast<std::uint64_t>(bound >> 64);
    // A larger s keeps the proof; at least 64 leaves one shift of the high
    // word, and m below 2^64 either way: 2^64 / q for s = 64, else at most
    // 2 * q * n^k.
    const int s = 64 + std::bit_width(high);
    const auto m = static_cast<std::uint64_t>(((Wide{1} << s) + q - 1) / q);
    const int shift = s - 64;
    auto quotient = [&](std::uint64_t x) { return static_cast<std::uint64_t>((Wide{x} * m) >> 64) >> shift; };

    std::array<char, kWordDigits> digits;
    if (prePeriod > digits.size()) return Expansion::TooLong;
    for (std::size_t i = 0; i < prePeriod; ++i) {
        const std::uint64_t x = r * n, digit = quotient(x);
        r = x - digit * q;
        digits[i] = DigitChars[digit];
    }
    fraction.nonRecurring.assign(digits.data(), prePeriod);
    if (ends) return Expansion::Written;
    const std::uint64_t start = r;
    const std::uint64_t room = maxDigits - prePeriod;
    const std::uint64_t limit = std::min<std::uint64_t>(room, digits.size());
    std::size_t count = 0;
    for (;;) {
        const auto block = static_cast<std::size_t>(std::min<std::uint64_t>(k, limit - count));
        std::uint64_t before = 0;  // the block's digits so far, as a number
        for (std::size_t j = 1; j <= block; ++j) {
            const std::uint64_t x = r * power[j], upTo = quotient(x);
            digits[count++] = DigitChars[upTo - before * n];
            before = upTo;
            if (x - upTo * q == start) {
                fraction.recurring.assign(digits.data(), count);
                return Expansion::Written;
            }
        }
        if (count == limit) return count == room ? Expansion::OverCap : Expansion::TooLong;
        r = r * power[k] - before * q;
    }
}

}  // namespace

WordsWriting WriteWordNumber(std::int32_t radix, const WordRatio& value, const DigitCap& cap, WrittenNumber& written)
{
    if (!IsRadix(radix)) return WordsWriting::TooLong;
    const auto n = static_cast<std::uint32_t>(radix);
    const std::uint64_t q = value.denominator;
    std::string digits = WordDigits(n, value.numerator / q);
    written.whole = value.negative ? kMinusSign + digits : std::move(digits);
    const std::uint64_t r = value.numerator % q;
    if (r == 0) {
        written.fraction.emplace().nonRecurring = "0";  // as both writers give a fraction of zero
        return WordsWriting::Written;
    }
    // The pre-period from the radix's primes in q less those in r, without
    // the gcd: the remainders of r/q are those of its lowest terms times
    // their gcd, so they come back at the same place. What is left of q is
    // the period's modulus; the expansion ends when it divides r.
    std::size_t prePeriod = 0;
    std::uint64_t modulus = q;
    for (const auto& [prime, inRadix] : RadixPrimes(radix)) {
        const unsigned inQ = TakeOut(modulus, prime, 64);
        std::uint64_t rest = r;
        const unsigned inR = TakeOut(rest, prime, inQ);
        prePeriod = std::max<std::size_t>(prePeriod, (inQ - inR + inRadix - 1) / inRadix);
    }
    if (prePeriod > cap.digits) return WordsWriting::OverCap;
    WrittenFraction& fraction = written.fraction.emplace();
    switch (Expand(r, q, n, prePeriod, r % modulus == 0, cap.digits, fraction)) {
    case Expansion::Written:
        return WordsWriting::Written;
    case Expansion::OverCap:
        written.fraction.reset();
        return WordsWriting::OverCap;
    case Expansion::TooLong:
        break;
    }
    return WordsWriting::TooLong;
}

std::string WordRatioText(std::int32_t radix, const WordRatio& value)
{
    const auto n = static_cast<std::uint32_t>(radix);
    const std::uint64_t common = std::gcd(value.numerator, value.denominator);
    std::string text = value.negative ? std::string(1, kMinusSign) : std::string();
    return text + WordDigits(n, value.numerator / common) + kRatioMark + WordDigits(n, value.denominator / common);
}

}  // namespace zunabi
