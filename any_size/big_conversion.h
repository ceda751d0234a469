// One number of any size converted by value: the command that the page's
// worker and zunabi-cli call.
#pragma once

#include "notation/conversion_types.h"
#include "text/errors.h"
#include "text/notice_sink.h"
#include "any_size/big_number.h"

namespace zunabi {

// The value is as read, its fraction not yet in lowest terms (see BigRatio).
using BigConversion = Conversion<BigRatio>;

// Reads WHOLE.FRACTION in radices.from as ReadBigRatio does, or P/Q as
// ReadBigQuotient does, then writes the number in radices.to: exactly under
// the cap as WriteBigNumber does, its first digits as WriteBigDigits does,
// or as P/Q.
// Numbers that fit in machine words go through ConvertInWords
// (word_conversion.h), which leaves the value out when writing.keepValue
// is false; GMP's path always gives it.
BigConversion ConvertBigNumber(RadixPair radices, const NumberText& number, const DigitCap& cap, NoticeSink& notices,
                               const Writing& writing = {});

// The same conversion all in GMP, which the machine-word path must match.
BigConversion ConvertBigNumberWithGmp(RadixPair radices, const NumberText& number, const DigitCap& cap,
                                      NoticeSink& notices, const Writing& writing = {});

}  // namespace zunabi
