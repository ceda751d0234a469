/*
 * Chains the any-size reader and writer, keeping the value read beside the text written from it.
 */
#include "unbounded/big_conversion.h"

namespace zunabi {

BigConversion ConvertBigNumber(RadixPair radices, std::string_view whole, std::string_view fraction,
                               const DigitCap& cap, NoticeSink& notices)
{
    BigConversion result;
    // The reference is to the ratio stored in result, so the writer works from the kept value.
    const BigRatio& value = result.value.emplace(ReadBigRatio(radices.from, whole, fraction, notices));
    result.written = WriteBigNumber(radices.to, value, cap);
    return result;
}

}  // namespace zunabi
