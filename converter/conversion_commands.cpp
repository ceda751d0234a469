/*
 * Runs the window's conversions on its text fields: the radix is read first, then the source row
 * is converted and the target row set. ConvertFields does this with the number command it is given
 * and returns an error as a value; ConvertRow passes it the window's model and throws that error.
 */
#include "converter/conversion_commands.h"

#include "arith/digits.h"
#include "converter/number_conversion.h"
#include "platform/errors.h"
#include "platform/int_text.h"

#include <utility>

namespace zunabi {

namespace {

constexpr std::int32_t kFallbackRadix = 16;

}  // namespace

// A text that is no integer is an error, but an integer out of range is not: 37 gives 16 with
// corrected set.
Expected<RadixChoice> RadixFromText(std::string_view text)
{
    Expected<std::int32_t> radix = StrToInt(text);
    if (!radix) return std::move(radix).TakeError();
    if (!IsRadix(*radix)) return RadixChoice{kFallbackRadix, true};
    return RadixChoice{*radix, false};
}

std::optional<Message> ConvertFields(Direction direction, ConverterFields& fields, NoticeSink& notices,
                                     const NumberCommand& convert)
{
    Expected<RadixChoice> choice = RadixFromText(fields.Text(Field::EditBase));
    if (!choice) return std::move(choice).TakeError().error;
    // Put back before the numbers are read, so the field shows the radix in use even if the
    // conversion then fails.
    if (choice->corrected) fields.SetText(Field::EditBase, IntToStr(choice->radix));

    const Row& source = SourceRow(direction);
    const Row& target = TargetRow(direction);
    const WrittenNumber written =
        convert(Radices(direction, choice->radix), fields.Text(source.whole), fields.Text(source.fraction), notices);
    // Each part is set only if it was written, so an error leaves the texts of later parts as they
    // were.
    if (written.whole) fields.SetText(target.whole, *written.whole);
    if (written.fraction) fields.SetText(target.fraction, FractionText(*written.fraction));
    return written.error;
}

const NumberCommand& WindowModel()
{
    // Static, because callers get a reference to it.
    static const NumberCommand model = [](RadixPair radices, std::string_view whole, std::string_view fraction,
                                          NoticeSink& notices) {
        return ConvertNumber(radices, {whole, fraction}, notices).written;
    };
    return model;
}

void ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices)
{
    if (const std::optional<Message> error = ConvertFields(direction, fields, notices, WindowModel()))
        ThrowError(*error);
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
