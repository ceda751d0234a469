#include "converter/conversion_commands.h"

#include "arith/digits.h"
#include "arith/whole_number.h"
#include "platform/int_text.h"

namespace zunabi {

namespace {

constexpr std::int32_t kFallbackRadix = 16;

std::int32_t FixRadix(ConverterFields& fields)
{
    const RadixChoice choice = RadixFromText(fields.Text(Field::EditBase));
    if (choice.corrected) fields.SetText(Field::EditBase, IntToStr(choice.radix));
    return choice.radix;
}

}  // namespace

RadixChoice RadixFromText(std::string_view text)
{
    const std::int32_t radix = StrToInt(text);
    if (radix < kMinRadix || radix > kMaxRadix) return {kFallbackRadix, true};
    return {radix, false};
}

DecimalRatio AsRatio(const NumberValue& value)
{
    // The fraction is reduced, so whole * q + p over q is reduced too; with
    // q at most 2^31 - 1 it fits 64 bits.
    const std::int64_t q = value.fraction.denominator;
    const std::int64_t p = std::int64_t{value.whole} * q + value.fraction.numerator;
    return {std::to_string(p), std::to_string(q)};
}

Conversion ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices)
{
    const std::int32_t radix = FixRadix(fields);
    const std::int32_t from = SourceRadix(direction, radix);
    const std::int32_t to = TargetRadix(direction, radix);
    const Row& source = SourceRow(direction);
    const Row& target = TargetRow(direction);

    Conversion conversion;
    NumberValue& value = conversion.value;
    value.whole = BaseStrToInt(from, fields.Text(source.whole), notices);
    value.fraction = BaseStrToFraction(from, fields.Text(source.fraction), notices);
    fields.SetText(target.whole, IntToBaseStr(to, value.whole));
    conversion.fraction = FractionToBaseStr(to, value.fraction.numerator, value.fraction.denominator);
    fields.SetText(target.fraction, FractionText(conversion.fraction));
    return conversion;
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
