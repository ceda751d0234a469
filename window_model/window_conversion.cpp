#include "window_model/window_conversion.h"

#include "window_model/whole_number.h"

#include <utility>

namespace zunabi {

DecimalRatio AsRatio(const NumberValue& value)
{
    // The fraction is reduced, so whole * q + p over q is reduced too; with
    // q at most 2^31 - 1 it fits 64 bits.
    const std::int64_t q = value.fraction.denominator;
    const std::int64_t p = std::int64_t{value.whole} * q + value.fraction.numerator;
    return {std::to_string(p), std::to_string(q)};
}

namespace {

Expected<NumberValue> ReadRatio(std::int32_t radix, const NumberText& number, NoticeSink& notices)
{
    const Expected<std::int32_t> p = BaseStrToInt(radix, number.whole, notices);
    if (!p) return Unexpected{p.Error()};
    const Expected<std::int32_t> q = BaseStrToInt(radix, number.fraction, notices);
    if (!q) return Unexpected{q.Error()};
    if (*q == 0) return Fail(MessageId::ZeroDenominator);
    // Both are read, so from 0 to 2^31 - 2: no step below can overflow.
    const std::int32_t rest = *p % *q;
    const std::int32_t g = Gcd(rest, *q);
    return NumberValue{*p / *q, {rest / g, *q / g}};
}

}  // namespace

Expected<NumberValue> ReadNumber(std::int32_t radix, const NumberText& number, NoticeSink& notices)
{
    if (number.ratio) return ReadRatio(radix, number, notices);
    const Expected<std::int32_t> whole = BaseStrToInt(radix, number.whole, notices);
    if (!whole) return Unexpected{whole.Error()};
    const Expected<FractionValue> fraction = BaseStrToFraction(radix, number.fraction, notices);
    if (!fraction) return Unexpected{fraction.Error()};
    return NumberValue{*whole, *fraction};
}

WrittenNumber WriteNumber(std::int32_t radix, const NumberValue& value, const Writing& writing)
{
    WrittenNumber written;
    if (writing.form == ResultForm::Ratio) {
        // Reduced, and at most (2^31 - 2) * (2^31 - 1) + 2^31 - 2: 62 bits.
        const std::uint64_t q = static_cast<std::uint64_t>(value.fraction.denominator);
        const std::uint64_t p = static_cast<std::uint64_t>(value.whole) * q +
                                static_cast<std::uint64_t>(value.fraction.numerator);
        Expected<std::string> numerator = WideToBaseStr(radix, p);
        if (!numerator) {
            written.error = numerator.Error();
            return written;
        }
        written.ratio = *numerator + kRatioMark + *WideToBaseStr(radix, q);
        return written;
    }
    Expected<std::string> whole = IntToBaseStr(radix, value.whole);
    if (!whole) {
        written.error = whole.Error();
        return written;
    }
    written.whole = std::move(*whole);
    Expected<WrittenFraction> fraction =
        FractionToBaseStr(radix, value.fraction.numerator, value.fraction.denominator);
    if (!fraction) {
        written.error = fraction.Error();
        return written;
    }
    written.fraction =
        writing.form == ResultForm::FirstDigits ? FirstDigits(*fraction, writing.digits) : std::move(*fraction);
    return written;
}

WindowConversion ConvertNumber(RadixPair radices, const NumberText& number, NoticeSink& notices,
                               const Writing& writing)
{
    WindowConversion result;
    Expected<NumberValue> value = ReadNumber(radices.from, number, notices);
    if (!value) {
        result.written.error = value.Error();
        return result;
    }
    result.written = WriteNumber(radices.to, *value, writing);
    result.value = std::move(*value);
    return result;
}

}  // namespace zunabi
