/*
 * Reads signed digit texts with a recurring part into an exact GMP fraction and writes such a
 * fraction back as digits. The reader strips the sign, scans both parts, then builds one reduced
 * fraction; the writer divides the whole part off and expands the remainder under the digit cap.
 */
#include "unbounded/big_number.h"

#include "arith/digits.h"
#include "arith/notation.h"
#include "unbounded/fraction_expansion.h"

namespace zunabi {

namespace {

// Digits in either case; mpz_set_str takes both for radices up to 36.
mpz_class DigitsValue(std::int32_t radix, std::string_view digits)
{
    // GMP refuses an empty string, and mpz_class would throw std::invalid_argument for it.
    if (digits.empty()) return 0;
    return mpz_class(std::string(digits), radix);
}

mpz_class Power(std::int32_t radix, std::size_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), static_cast<unsigned long>(radix), exponent);
    return power;
}

}  // namespace

mpq_class ReadBigNumber(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices)
{
    const bool negative = whole.starts_with(kMinusSign);
    if (negative) whole.remove_prefix(1);

    const WholeDigits wholeDigits = ScanWhole(radix, whole, LetterCase::Either);
    // The rest handed over starts behind the digits taken, with the minus sign already gone.
    NoticeStop(wholeDigits.stop, whole.substr(wholeDigits.digits.size()), notices);
    const FractionDigits digits = ScanFraction(radix, fraction, LetterCase::Either);
    NoticeStop(digits.stop, fraction.substr(digits.stopAt), notices);

    // 0.x'y = (x * (n^|y| - 1) + y) / (n^|x| * (n^|y| - 1)), reduced by one
    // gcd; adding the whole part keeps it reduced.
    mpq_class value(DigitsValue(radix, digits.nonRecurring), Power(radix, digits.nonRecurring.size()));
    // For 0.1'6 in radix 10, 1/10 becomes (1 * 9 + 6) / (10 * 9) = 15/90, which canonicalize makes
    // 1/6.
    if (!digits.recurring.empty()) {
        const mpz_class repeat = Power(radix, digits.recurring.size()) - 1;
        value.get_num() = value.get_num() * repeat + DigitsValue(radix, digits.recurring);
        value.get_den() *= repeat;
    }
    value.canonicalize();
    // With a whole part of 2, 1/6 becomes (1 + 2 * 6) / 6 = 13/6.
    value.get_num() += DigitsValue(radix, wholeDigits.digits) * value.get_den();
    return negative ? mpq_class(-value) : value;
}

std::string SignedWholeText(const BigNumberText& text)
{
    return text.negative ? kMinusSign + text.whole : text.whole;
}

void WriteBigNumber(std::int32_t radix, const mpq_class& value, const DigitCap& cap, BigNumberText& text)
{
    // Checked before text is touched.
    RequireRadix(radix);
    const mpz_class magnitude = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    mpz_class whole, numerator;
    // Dividing the magnitude keeps the remainder from being negative: -13/6 gives whole 2 and
    // numerator 1.
    mpz_tdiv_qr(whole.get_mpz_t(), numerator.get_mpz_t(), magnitude.get_mpz_t(), denominator.get_mpz_t());
    // Taken from the value, since the whole part of -1/2 is 0 and could not carry the sign.
    text.negative = value < 0;
    text.whole = whole.get_str(-radix);  // a negative base asks for upper-case letters
    if (numerator == 0) return;

    if (!ExpandFraction(radix, numerator, denominator, cap.digits, text.fraction)) throw EDigitLimit(cap);
}

}  // namespace zunabi
