#include "any_size/big_number.h"

#include "notation/alphabet.h"
#include "notation/scan.h"
#include "notation/typed_text.h"
#include "any_size/fraction_expansion.h"
#include "any_size/big_arithmetic.h"

#include <optional>

namespace zunabi {

namespace {

// Where the any-size mode's reading stopped, naming a character that cannot
// be seen.
void NoticeTypedStop(ReadStop stop, std::string_view rest, NoticeSink& notices)
{
    if (stop == ReadStop::BadChar)
        NoticeUnusableNamed(rest, notices);
    else
        NoticeStop(stop, rest, notices);
}

}  // namespace

BigRatio ReadBigRatio(std::int32_t radix, std::string_view typedWhole, std::string_view typedFraction,
                      NoticeSink& notices)
{
    const TypedText whole(typedWhole), fraction(typedFraction);
    const bool negative = whole.Text().starts_with(kMinusSign);
    const std::size_t first = negative ? 1 : 0;

    const WholeDigits wholeDigits = ScanWhole(radix, whole.Text().substr(first), LetterCase::Either);
    NoticeTypedStop(wholeDigits.stop, whole.Typed(first + wholeDigits.digits.size()), notices);
    const FractionDigits digits = ScanFraction(radix, fraction.Text(), LetterCase::Either);
    NoticeTypedStop(digits.stop, fraction.Typed(digits.stopAt), notices);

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
    value.numerator += DigitsValue(radix, wholeDigits.digits) * value.denominator;
    if (negative) value.numerator = -value.numerator;
    return value;
}

mpq_class ReadBigNumber(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices)
{
    BigRatio ratio = ReadBigRatio(radix, whole, fraction, notices);
    mpq_class value;
    mpz_swap(value.get_num_mpz_t(), ratio.numerator.get_mpz_t());
    mpz_swap(value.get_den_mpz_t(), ratio.denominator.get_mpz_t());
    value.canonicalize();
    return value;
}

namespace {

// Upper-case digits: a negative base asks GMP for them.
std::string UpperDigits(std::int32_t radix, const mpz_class& value) { return value.get_str(-radix); }

// The whole part's text with its sign into written, and the fraction's
// numerator below the denominator; for a radix outside 2 to 36, the range
// error and nothing else.
std::optional<mpz_class> WriteWholePart(std::int32_t radix, const BigRatio& value, WrittenNumber& written)
{
    if (!IsRadix(radix)) {
        written.error = Message{MessageId::RangeError, {}};
        return std::nullopt;
    }
    const mpz_class magnitude = abs(value.numerator);
    mpz_class whole, numerator;
    mpz_tdiv_qr(whole.get_mpz_t(), numerator.get_mpz_t(), magnitude.get_mpz_t(), value.denominator.get_mpz_t());
    std::string digits = UpperDigits(radix, whole);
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
    if (rest == 1) return true;
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), numerator.get_mpz_t(), rest.get_mpz_t());
    return common == rest;
}

}  // namespace

Expected<BigRatio> ReadBigQuotient(std::int32_t radix, std::string_view typedP, std::string_view typedQ,
                                   NoticeSink& notices)
{
    const TypedText p(typedP), q(typedQ);
    const bool negative = p.Text().starts_with(kMinusSign);
    const std::size_t first = negative ? 1 : 0;
    const WholeDigits top = ScanWhole(radix, p.Text().substr(first), LetterCase::Either);
    NoticeTypedStop(top.stop, p.Typed(first + top.digits.size()), notices);
    const WholeDigits bottom = ScanWhole(radix, q.Text(), LetterCase::Either);
    NoticeTypedStop(bottom.stop, q.Typed(bottom.digits.size()), notices);
    BigRatio value{DigitsValue(radix, top.digits), DigitsValue(radix, bottom.digits)};
    if (value.denominator == 0) return Fail(MessageId::ZeroDenominator);
    if (negative) value.numerator = -value.numerator;
    return value;
}

DecimalRatio AsRatio(const BigRatio& value)
{
    mpq_class lowest(value.numerator, value.denominator);
    lowest.canonicalize();
    return {lowest.get_num().get_str(10), lowest.get_den().get_str(10)};
}

std::string BigRatioText(std::int32_t radix, const BigRatio& value)
{
    mpq_class lowest(value.numerator, value.denominator);
    lowest.canonicalize();
    return UpperDigits(radix, lowest.get_num()) + kRatioMark + UpperDigits(radix, lowest.get_den());
}

WrittenNumber WriteBigDigits(std::int32_t radix, const BigRatio& value, std::uint64_t count)
{
    WrittenNumber written;
    const std::optional<mpz_class> numerator = WriteWholePart(radix, value, written);
    if (!numerator) return written;
    WrittenFraction& fraction = written.fraction.emplace();
    if (*numerator == 0) {
        WriteZeroFraction(fraction);
        return written;
    }
    // An expansion that ends is written exactly when it ends within count
    // digits; the writer finds its length from the radix's primes at once,
    // so a count far past it costs nothing.
    if (Ends(radix, *numerator, value.denominator)) {
        WrittenNumber exact = WriteBigNumber(radix, value, DigitCap{count, {}});
        if (!exact.error) return exact;
    }
    // Here the expansion goes on past count digits.
    mpz_class rest = *numerator;
    AppendDigits(radix, rest, value.denominator, count, fraction.nonRecurring);
    fraction.cut = true;
    return written;
}

WrittenNumber WriteBigNumber(std::int32_t radix, const BigRatio& value, const DigitCap& cap)
{
    WrittenNumber written;
    const std::optional<mpz_class> numerator = WriteWholePart(radix, value, written);
    if (!numerator) return written;
    WrittenFraction& fraction = written.fraction.emplace();
    if (*numerator == 0) {
        WriteZeroFraction(fraction);
        return written;
    }
    if (!ExpandFraction(radix, *numerator, value.denominator, cap.digits, fraction)) {
        written.fraction.reset();
        written.error = DigitLimitError(cap);
    }
    return written;
}

WrittenNumber WriteBigNumber(std::int32_t radix, const mpq_class& value, const DigitCap& cap)
{
    return WriteBigNumber(radix, BigRatio{value.get_num(), value.get_den()}, cap);
}

}  // namespace zunabi
