// The window's two commands over its five fields, the decimal row to the
// radix-n row and back, and the flow they share with the page's window-like
// rows: the radix read from its field, one conversion, the target row
// written in order.
#pragma once

#include "conversion/conversion.h"
#include "conversion/mode.h"
#include "fields/converter_fields.h"
#include "notation/written_number.h"
#include "text/notice_sink.h"

#include <cstdint>
#include <string_view>

namespace zunabi {

// The commands' flow over the fields, in the mode: the radix read from
// EditBase (the not-an-integer error for a text that is not an integer) and
// put back to 16 outside kMinRadix to kMaxRadix, the source row's two texts
// converted between it and the upper row's radix, the reading's notices
// shown, then the target row's whole part set and then its fraction, as far
// as the conversion wrote them. An error ends the command at its step and
// leaves every text set before it; it comes back in the record, beside what
// was read and written.
Conversion ConvertFields(Direction direction, ConverterFields& fields, NoticeSink& notices, const Mode& mode,
                         const Writing& writing = {}, std::int32_t upperRadix = kDecimalRadix);

// The page's field for the exact value: its text (P/Q, or WHOLE.FRACTION,
// in decimal digits) converted into the upper row's radix, its notices
// shown, and written into the upper row, whole part first, as far as the
// conversion wrote it.
Conversion ConvertValueToUpperRow(std::string_view value, ConverterFields& fields, NoticeSink& notices,
                                  const Mode& mode, const Writing& writing, std::int32_t upperRadix);

// The exact value's text converted straight into the lower row's radix
// (read as ConvertFields reads it), nothing shown or written: what the
// working of a value typed explains, P/Q as typed.
Conversion ConvertValueToLowerRadix(std::string_view value, const ConverterFields& fields, const Mode& mode,
                                    const Writing& writing);

// The window's command: ConvertFields in the window's model, the error
// raised as its exception (EConvertError, EIntOverflow, ERangeError).
void ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices);

// The down arrow: decimal row to radix-n row.
void Button10To16Click(ConverterFields& fields, NoticeSink& notices);

// The up arrow: radix-n row to decimal row.
void Button16To10Click(ConverterFields& fields, NoticeSink& notices);

}  // namespace zunabi
