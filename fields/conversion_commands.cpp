#include "fields/conversion_commands.h"

#include "notation/alphabet.h"
#include "window_model/window_conversion.h"
#include "notation/number_text.h"
#include "text/errors.h"
#include "notation/int_text.h"

#include <utility>

namespace zunabi {

namespace {

// The row's whole part, then its fraction, as far as they were written.
void WriteRow(const WrittenNumber& written, const Row& row, ConverterFields& fields)
{
    if (written.whole) fields.SetText(row.whole, *written.whole);
    if (written.fraction) fields.SetText(row.fraction, FractionText(*written.fraction));
}

}  // namespace

FieldsConversion ConvertFields(Direction direction, ConverterFields& fields, NoticeSink& notices,
                               const NumberCommand& convert, std::int32_t upperRadix)
{
    Expected<RadixChoice> choice = RadixFromText(fields.Text(Field::EditBase));
    if (!choice) {
        FieldsConversion stopped;
        stopped.written.error = choice.Error();
        return stopped;
    }
    if (choice->source == RadixSource::PutBack) fields.SetText(Field::EditBase, IntToStr(choice->radix));

    const Row& source = SourceRow(direction);
    const Row& target = TargetRow(direction);
    const std::string whole = fields.Text(source.whole);
    const std::string fraction = fields.Text(source.fraction);
    FieldsConversion result = convert(Radices(direction, choice->radix, upperRadix), {whole, fraction}, notices);
    WriteRow(result.written, target, fields);
    return result;
}

FieldsConversion ConvertValueToUpperRow(std::string_view value, ConverterFields& fields, NoticeSink& notices,
                                        const NumberCommand& convert, std::int32_t upperRadix)
{
    FieldsConversion result = convert({kDecimalRadix, upperRadix}, ReadNumberText(value), notices);
    WriteRow(result.written, kDecimalRow, fields);
    return result;
}

NumberCommand WindowModel(const Writing& writing)
{
    return [writing](RadixPair radices, const NumberText& number, NoticeSink& notices) {
        return ForFields(ConvertNumber(radices, number, notices, writing));
    };
}

void ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices)
{
    const FieldsConversion result = ConvertFields(direction, fields, notices, WindowModel());
    if (result.written.error) ThrowError(*result.written.error);
}

void Button10To16Click(ConverterFields& fields, NoticeSink& notices)
{
    ConvertRow(Direction::DecimalToRadix, fields, notices);
}

void Button16To10Click(ConverterFields& fields, NoticeSink& notices)
{
    ConvertRow(Direction::RadixToDecimal, fields, notices);
}

}  // namespace zunabi
