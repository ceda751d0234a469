/*
 * Runs a conversion on the fields' texts or on a typed value and puts the outcome into the target
 * row. The radix is read from EditBase first where the lower row's radix is needed, Convert then
 * works without the fields, and ShowAndWrite shows and sets what it returned. Errors travel as
 * values inside the Conversion; ConvertRow turns one into an exception, after the fields were
 * written.
 */
#include "fields/conversion_commands.h"

#include "fields/window_errors.h"
#include "notation/int_text.h"
#include "notation/radix.h"
#include "window_model/window_conversion.h"

namespace zunabi {

namespace {

// The notices the reading gave, in order, then the row's whole part and its
// fraction, as far as they were written.
void ShowAndWrite(const Conversion& conversion, const Row& row, ConverterFields& fields, NoticeSink& notices)
{
    // The notices go out while the target row still holds its old texts.
    for (const Message& notice : conversion.read.notices) notices.ShowMessage(notice);
    const WrittenNumber& written = conversion.written;
    // A part that was not written leaves its field alone: if the fraction failed, the new whole
    // part stands beside the old fraction.
    if (written.whole) fields.SetText(row.whole, *written.whole);
    if (written.fraction) fields.SetText(row.fraction, FractionText(*written.fraction));
}

}  // namespace

Conversion ConvertFields(Direction direction, ConverterFields& fields, NoticeSink& notices, const Mode& mode,
                         const Writing& writing, std::int32_t upperRadix)
{
    Expected<RadixChoice> choice = RadixFromText(fields.Text(Field::EditBase));
    if (!choice) {
        Conversion stopped;
        stopped.error = choice.Error();
        return stopped;
    }
    // Set before the conversion, so the corrected radix stays in the field even when the
    // conversion then fails.
    if (choice->source == RadixSource::PutBack) fields.SetText(Field::EditBase, IntToStr(choice->radix));

    const Row& source = SourceRow(direction);
    const std::string whole = fields.Text(source.whole);
    const std::string fraction = fields.Text(source.fraction);
    Conversion result = Convert(mode, Radices(direction, choice->radix, upperRadix), PointText{whole, fraction}, writing);
    ShowAndWrite(result, TargetRow(direction), fields, notices);
    return result;
}

Conversion ConvertValueToUpperRow(std::string_view value, ConverterFields& fields, NoticeSink& notices,
                                  const Mode& mode, const Writing& writing, std::int32_t upperRadix)
{
    // Cut as typed, in either mode, as the page has always cut it.
    Conversion result = Convert(mode, {kDecimalRadix, upperRadix}, ReadNumberText(value), writing);
    // kDecimalRow is the upper row's pair of fields, whatever radix upperRadix gives it.
    ShowAndWrite(result, kDecimalRow, fields, notices);
    return result;
}

Conversion ConvertValueToLowerRadix(std::string_view value, const ConverterFields& fields, const Mode& mode,
                                    const Writing& writing)
{
    const Expected<RadixChoice> choice = RadixFromText(fields.Text(Field::EditBase));
    if (!choice) {
        Conversion stopped;
        stopped.error = choice.Error();
        return stopped;
    }
    // A radix that was put back is used here but not shown: the fields are const.
    return Convert(mode, {kDecimalRadix, choice->radix}, ReadNumberText(value), writing);
}

void ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices)
{
    const Conversion result = ConvertFields(direction, fields, notices, WindowMode());
    if (result.error) ThrowError(*result.error);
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
