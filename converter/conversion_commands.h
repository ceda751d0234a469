// The two conversions between the decimal row and the radix-n row.
#pragma once

#include "converter/converter_fields.h"
#include "platform/notice_sink.h"

namespace zunabi {

// Decimal row to radix-n row. Both commands first read the radix from
// EditBase (EConvertError for a text that is not an integer) and put a radix
// outside 2 to 36 back to 16, then read the whole part and the fraction of
// the source row, then write the whole part and the fraction of the target
// row, in that order. An error (EIntOverflow, ERangeError) ends the command at
// its step and leaves every text set before it.
void Button10To16Click(ConverterFields& fields, NoticeSink& notices);

// Radix-n row to decimal row.
void Button16To10Click(ConverterFields& fields, NoticeSink& notices);

}  // namespace zunabi
