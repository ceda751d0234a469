#include "converter/conversion_commands.h"

#include "arith/digits.h"
#include "arith/whole_number.h"
#include "platform/int_text.h"

namespace zunabi {

namespace {

constexpr std::int32_t kFallbackRadix = 16;

Expected<std::int32_t> FixRadix(ConverterFields& fields)
{
    Expected<RadixChoice> choice = TryRadixFromText(fields.Text(Field::EditBase));
    if (!choice) return std::move(choice).TakeError();
    if (choice->corrected) fields.SetText(Field::EditBase, IntToStr(choice->radix));
    return choice->radix;
}

}  // namespace

Expected<RadixChoice> TryRadixFromText(std::string_view text)
{
    Expected<std::int32_t> radix = TryStrToInt(text);
    if (!radix) return std::move(radix).TakeError();
    if (!IsRadix(*radix)) return RadixChoice{kFallbackRadix, true};
    return RadixChoice{*radix, false};
}

RadixChoice RadixFromText(std::string_view text)
{
    return TryRadixFromText(text).ValueOrThrow();
}

DecimalRatio AsRatio(const NumberValue& value)
{
    // The fraction is reduced, so whole * q + p over q is reduced too; with
    // q at most 2^31 - 1 it fits 64 bits.
    const std::int64_t q = value.fraction.denominator;
    const std::int64_t p = std::int64_t{value.whole} * q + value.fraction.numerator;
    return {std::to_string(p), std::to_string(q)};
}

Expected<Conversion> TryConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices)
{
    Expected<std::int32_t> radix = FixRadix(fields);
    if (!radix) return std::move(radix).TakeError();
    const std::int32_t from = SourceRadix(direction, *radix);
    const std::int32_t to = TargetRadix(direction, *radix);
    const Row& source = SourceRow(direction);
    const Row& target = TargetRow(direction);

    NumberValue value;
    Expected<std::int32_t> whole = TryBaseStrToInt(from, fields.Text(source.whole), notices);
    if (!whole) return std::move(whole).TakeError();
    value.whole = *whole;
    Expected<FractionValue> fraction = TryBaseStrToFraction(from, fields.Text(source.fraction), notices);
    if (!fraction) return std::move(fraction).TakeError();
    value.fraction = *fraction;

    Expected<std::string> wholeText = TryIntToBaseStr(to, value.whole);
    if (!wholeText) return std::move(wholeText).TakeError();
    fields.SetText(target.whole, *wholeText);
    Expected<WrittenFraction> written = TryFractionToBaseStr(to, value.fraction.numerator, value.fraction.denominator);
    if (!written) return std::move(written).TakeError();
    fields.SetFraction(target.fraction, *written);
    return Conversion{value, std::move(*written)};
}

Conversion ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices)
{
    return TryConvertRow(direction, fields, notices).ValueOrThrow();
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
