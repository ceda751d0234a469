#include "any_size/big_number.h"

#include "notation/alphabet.h"
#include "notation/scan.h"
#include "any_size/fraction_expansion.h"
#include "any_size/big_arithmetic.h"
#include "any_size/gmp_count.h"

#include <optional>

namespace zunabi {

BigRatio BigPointValue(std::int32_t radix, Sign sign, std::string_view whole, const FractionDigits& digits)
{
    // 0.x'y = (x * (n^|y| - 1) + y) / (n^|x| * (n^|y| - 1)). The radix's
    // primes come out cheaply, as the writer takes out its own radix's.
    BigRatio value{DigitsValue(radix, digits.nonRecurring), Power(radix, digits.nonRecurring.size())};
    if (!digits.recurring.empty()) {
        const mpz_class repeat = Power(radix, digits.recurring.size()) - 1;
        value.numerator = value.numerator * repeat + DigitsValue(radix, digits.recurring);
        value.denominator *= repeat;
    }
    if (value.numerator != 0) {
        for (const auto& [prime, inRadix] : RadixPrimes(radix)) {
            const std::size_t common = Valuation(value.numerator, prime, inRadix * digits.nonRecurring.size());
            DivideOut(value.numerator, prime, common);
            DivideOut(value.denominator, prime, common);
        }
    }
    value.numerator += DigitsValue(radix, whole) * value.denominator;
    if (sign == Sign::Minus) value.numerator = -value.numerator;
    return value;
}

void MultiplyByPower(BigRatio& value, std::uint32_t base, bool divide, std::uint64_t exponent)
{
    mpz_class& side = divide ? value.denominator : value.numerator;
    if (base == 2) {
        mpz_mul_2exp(side.get_mpz_t(), side.get_mpz_t(), GmpCount(exponent));
        return;
    }
    side *= Power(static_cast<std::int32_t>(base), exponent);
}

BigRatio BigQuotientValue(std::int32_t radix, Sign sign, std::string_view p, std::string_view q)
{
    BigRatio value{DigitsValue(radix, p), DigitsValue(radix, q)};
    if (sign == Sign::Minus) value.numerator = -value.numerator;
    return value;
}

namespace {

// Upper-case digits: a negative base asks GMP for them.
std::string DigitsText(std::int32_t radix, const mpz_class& value) { return value.get_str(-radix); }

// The whole part's text with its sign into written, and the fraction's
// numerator below the denominator; nothing for a radix outside kMinRadix to
// kMaxRadix, which is the range error.
std::optional<mpz_class> WriteWholePart(std::int32_t radix, const BigRatio& value, WrittenNumber& written)
{
    if (!IsRadix(radix)) return std::nullopt;
    const mpz_class magnitude = abs(value.numerator);
    mpz_class whole, numerator;
    mpz_tdiv_qr(whole.get_mpz_t(), numerator.get_mpz_t(), magnitude.get_mpz_t(), value.denominator.get_mpz_t());
    std::string digits = DigitsText(radix, whole);
    written.whole = value.numerator < 0 ? kMinusSign + digits : std::move(digits);
    return numerator;
}

// A fraction of zero as the window's writer gives it, one digit 0, so that
// both modes' results read the same.
void WriteZeroFraction(WrittenFraction& fraction) { fraction.nonRecurring = "0"; }

// Whether numerator/denominator (below 1) has an expansion that ends in the
// radix: its denominator in lowest terms has no prime but the radix's.
bool Ends(std::int32_t radix, const mpz_class& numerator, const mpz_class& denominator)
{
    mpz_class rest = denominator;
    for (const RadixPrime& radixPrime : RadixPrimes(radix)) {
        mpz_class factor(radixPrime.prime);
        mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
    }
    // Only whether rest divides the numerator is asked: far cheaper than
    // their gcd when both are long.
    return mpz_divisible_p(numerator.get_mpz_t(), rest.get_mpz_t()) != 0;
}

}  // namespace

std::string BigRatioText(std::int32_t radix, const BigRatio& value)
{
    mpq_class lowest(value.numerator, value.denominator);
    lowest.canonicalize();
    return DigitsText(radix, lowest.get_num()) + kRatioMark + DigitsText(radix, lowest.get_den());
}

std::optional<Message> WriteBigDigits(std::int32_t radix, const BigRatio& value, std::uint64_t count,
                                      WrittenNumber& written, const std::optional<MemoryRoom>& room)
{
    const std::optional<mpz_class> numerator = WriteWholePart(radix, value, written);
    if (!numerator) return Message{MessageId::RangeError, {}};
    WrittenFraction& fraction = written.fraction.emplace();
    if (*numerator == 0) {
        WriteZeroFraction(fraction);
        return std::nullopt;
    }
    // An expansion that ends is written exactly when it ends within count
    // digits; the writer finds its length from the radix's primes at once,
    // so a count far past it costs nothing.
    if (Ends(radix, *numerator, value.denominator)) {
        WrittenNumber exact;
        if (!WriteBigNumber(radix, value, DigitCap{count, {}}, exact)) {
            written = std::move(exact);
            return std::nullopt;
        }
    }
    // Here the expansion goes on past count digits.
    if (room && count > room->digits) {
        written.fraction.reset();
        return MemoryRoomError(*room);
    }
    mpz_class rest = *numerator;
    AppendDigits(radix, rest, value.denominator, count, fraction.nonRecurring);
    fraction.cut = true;
    return std::nullopt;
}

std::optional<Message> WriteBigNumber(std::int32_t radix, const BigRatio& value, const DigitCap& cap,
                                      WrittenNumber& written)
{
    const std::optional<mpz_class> numerator = WriteWholePart(radix, value, written);
    if (!numerator) return Message{MessageId::RangeError, {}};
    WrittenFraction& fraction = written.fraction.emplace();
    if (*numerator == 0) {
        WriteZeroFraction(fraction);
        return std::nullopt;
    }
    if (!ExpandFraction(radix, *numerator, value.denominator, cap.digits, fraction)) {
        written.fraction.reset();
        return DigitLimitError(cap);
    }
    return std::nullopt;
}

}  // namespace zunabi
