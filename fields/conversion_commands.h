// The window's two commands over its five fields: the decimal row to the
// radix-n row and back.
#pragma once

#include "notation/conversion_types.h"
#include "fields/converter_fields.h"
#include "text/expected.h"
#include "text/notice_sink.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace zunabi {

// One number converted by value, in one of the two models: the window's 32
// bits (ConvertNumber) or any size; the value read in decimal digits.
using FieldsConversion = Conversion<DecimalRatio>;
using NumberCommand = std::function<FieldsConversion(RadixPair radices, const NumberText& number, NoticeSink&)>;

// A model's conversion as the fields take it: its value in decimal digits
// (AsRatio of the model's value).
template <class Value>
FieldsConversion ForFields(Conversion<Value>&& conversion)
{
    FieldsConversion result;
    if (conversion.value) result.value = AsRatio(*conversion.value);
    result.written = std::move(conversion.written);
    return result;
}

// The commands' flow over the fields, for either model: the radix read from
// EditBase (the not-an-integer error for a text that is not an integer) and
// put back to 16 outside 2 to 36, the source row's two texts converted
// between it and the upper row's radix, then the target row's whole part set
// and then its fraction, as far as the conversion wrote them. An error ends
// the command at its step and leaves every text set before it; it comes back
// in the value here, beside what was written and read.
FieldsConversion ConvertFields(Direction direction, ConverterFields& fields, NoticeSink& notices,
                               const NumberCommand& convert, std::int32_t upperRadix = kDecimalRadix);

// The page's field for the exact value: its text (P/Q, or WHOLE.FRACTION,
// in decimal digits) converted into the upper row's radix and written into
// the upper row, whole part first, as far as the conversion wrote it.
FieldsConversion ConvertValueToUpperRow(std::string_view value, ConverterFields& fields, NoticeSink& notices,
                                        const NumberCommand& convert, std::int32_t upperRadix);

// ConvertNumber, the window's 32-bit model, as ConvertFields takes it,
// writing its results as asked.
NumberCommand WindowModel(const Writing& writing = {});

// The window's command: ConvertFields in the 32-bit model, the error raised
// as its exception (EConvertError, EIntOverflow, ERangeError).
void ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices);

// The down arrow: decimal row to radix-n row.
void Button10To16Click(ConverterFields& fields, NoticeSink& notices);

// The up arrow: radix-n row to decimal row.
void Button16To10Click(ConverterFields& fields, NoticeSink& notices);

}  // namespace zunabi
