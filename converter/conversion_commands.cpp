#include "converter/conversion_commands.h"

#include "arith/recurring_fraction.h"
#include "arith/whole_number.h"
#include "platform/int_text.h"

namespace zunabi {

namespace {

constexpr std::int32_t kDecimal = 10;
constexpr std::int32_t kFallbackRadix = 16;

std::int32_t FixRadix(ConverterFields& fields)
{
    std::int32_t radix = StrToInt(fields.Text(Field::EditBase));
    if (radix < 2 || radix > 36) {
        radix = kFallbackRadix;
        fields.SetText(Field::EditBase, IntToStr(radix));
    }
    return radix;
}

struct Row {
    Field whole;
    Field fraction;
};

constexpr Row kDecimalRow{Field::Edit10Seisuu, Field::Edit10Syousuu};
constexpr Row kRadixRow{Field::Edit16Seisuu, Field::Edit16Syousuu};

void Convert(ConverterFields& fields, NoticeSink& notices, bool toRadix)
{
    const std::int32_t radix = FixRadix(fields);
    const std::int32_t from = toRadix ? kDecimal : radix;
    const std::int32_t to = toRadix ? radix : kDecimal;
    const Row& source = toRadix ? kDecimalRow : kRadixRow;
    const Row& target = toRadix ? kRadixRow : kDecimalRow;

    const std::int32_t whole = BaseStrToInt(from, fields.Text(source.whole), notices);
    const FractionValue fraction = BaseStrToFraction(from, fields.Text(source.fraction), notices);
    fields.SetText(target.whole, IntToBaseStr(to, whole));
    fields.SetText(target.fraction, FractionToBaseStr(to, fraction.numerator, fraction.denominator));
}

}  // namespace

void Button10To16Click(ConverterFields& fields, NoticeSink& notices)
{
    Convert(fields, notices, true);
}

void Button16To10Click(ConverterFields& fields, NoticeSink& notices)
{
    Convert(fields, notices, false);
}

}  // namespace zunabi
