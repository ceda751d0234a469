// One number of any size converted by value: the command that the page's
// worker and zunabi-cli --unbounded call.
#pragma once

#include "arith/conversion.h"
#include "platform/errors.h"
#include "platform/notice_sink.h"
#include "unbounded/big_number.h"

#include <string_view>

namespace zunabi {

// The value is as read, its fraction not yet in lowest terms (see BigRatio).
using BigConversion = Conversion<BigRatio>;

// Reads WHOLE and FRACTION in radices.from as ReadBigRatio does, then writes
// the number in radices.to as WriteBigNumber does, under the cap.
BigConversion ConvertBigNumber(RadixPair radices, std::string_view whole, std::string_view fraction,
                               const DigitCap& cap, NoticeSink& notices);

}  // namespace zunabi
