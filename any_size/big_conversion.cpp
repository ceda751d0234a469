/*
 * Converts one number by value, in machine words if ConvertInWords manages it and in GMP
 * otherwise. The GMP route reads the parts into a BigRatio, stores it in the result, and then
 * writes it in the form asked for.
 */
#include "any_size/big_conversion.h"

#include "notation/alphabet.h"
#include "any_size/word_conversion.h"

#include <utility>

namespace zunabi {

BigConversion ConvertBigNumber(RadixPair radices, const NumberText& number, const DigitCap& cap, NoticeSink& notices,
                               const Writing& writing)
{
    BigConversion result;
    // The attempt in words is given no notice sink; when it declines, the GMP route starts again
    // from the original text with a fresh result.
    if (ConvertInWords(radices, number, cap, writing, result)) return result;
    return ConvertBigNumberWithGmp(radices, number, cap, notices, writing);
}

BigConversion ConvertBigNumberWithGmp(RadixPair radices, const NumberText& number, const DigitCap& cap,
                                      NoticeSink& notices, const Writing& writing)
{
    BigConversion result;
    if (number.ratio) {
        Expected<BigRatio> read = ReadBigQuotient(radices.from, number.whole, number.fraction, notices);
        // On a failed reading the value stays empty, and only the error is set.
        if (!read) {
            result.written.error = read.Error();
            return result;
        }
        result.value = std::move(*read);
    } else {
        result.value = ReadBigRatio(radices.from, number.whole, number.fraction, notices);
    }
    const BigRatio& value = *result.value;
    switch (writing.form) {
    case ResultForm::Exact:
        result.written = WriteBigNumber(radices.to, value, cap);
        break;
    case ResultForm::FirstDigits:
        result.written = WriteBigDigits(radices.to, value, writing.digits);
        break;
    case ResultForm::Ratio:
        // BigRatioText does not check the radix itself.
        if (IsRadix(radices.to))
            result.written.ratio = BigRatioText(radices.to, value);
        else
            result.written.error = Message{MessageId::RangeError, {}};
        break;
    }
    return result;
}

}  // namespace zunabi
