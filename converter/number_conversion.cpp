/*
 * Converts a whole part and a fraction from one radix to another, reading both before writing
 * either, and stops at the first error with what was done so far still in the result.
 */
#include "converter/number_conversion.h"

#include "arith/whole_number.h"

#include <utility>

namespace zunabi {

DecimalRatio AsRatio(const NumberValue& value)
{
    // The fraction is reduced, so whole * q + p over q is reduced too; with
    // q at most 2^31 - 1 it fits 64 bits.
    const std::int64_t q = value.fraction.denominator;
    // Widened before the multiplication, which could overflow 32 bits. A whole part of 3 with 1/7
    // gives 3 * 7 + 1 = 22, so 22/7.
    const std::int64_t p = std::int64_t{value.whole} * q + value.fraction.numerator;
    return {std::to_string(p), std::to_string(q)};
}

WindowConversion ConvertNumber(RadixPair radices, std::string_view whole, std::string_view fraction,
                               NoticeSink& notices)
{
    WindowConversion result;
    WrittenNumber& written = result.written;
    Expected<std::int32_t> wholeValue = BaseStrToInt(radices.from, whole, notices);
    if (!wholeValue) {
        written.error = std::move(wholeValue).TakeError().error;
        return result;
    }
    // Read after the whole part, so that part's notices come first.
    Expected<FractionValue> fractionValue = BaseStrToFraction(radices.from, fraction, notices);
    if (!fractionValue) {
        written.error = std::move(fractionValue).TakeError().error;
        return result;
    }
    // Set once both parts are read: an error in reading leaves it empty, while one in writing
    // still leaves the value.
    const NumberValue& value = result.value.emplace(NumberValue{*wholeValue, *fractionValue});

    Expected<std::string> wholeText = IntToBaseStr(radices.to, value.whole);
    if (!wholeText) {
        written.error = std::move(wholeText).TakeError().error;
        return result;
    }
    // Stored before the fraction is tried, so it remains if the fraction cannot be written.
    written.whole = std::move(*wholeText);
    Expected<WrittenFraction> fractionText =
        FractionToBaseStr(radices.to, value.fraction.numerator, value.fraction.denominator);
    if (!fractionText) {
        written.error = std::move(fractionText).TakeError().error;
        return result;
    }
    written.fraction = std::move(*fractionText);
    return result;
}

}  // namespace zunabi
