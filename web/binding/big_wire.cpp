/*
 * Carries exact values out to JavaScript objects and rebuilds a Conversion from a record object.
 * Numerators and denominators of any size cross as hexadecimal text with the sign as a flag of its
 * own, so both directions must agree on the keys and on radix 16.
 */
#include "web/binding/big_wire.h"

#include "any_size/big_ratio.h"
#include "web/binding/record_wire.h"

#include <string>

namespace zunabi::web {

namespace {

std::string Text(const emscripten::val& value) { return value.as<std::string>(); }

}  // namespace

emscripten::val ValueOnWire(const ExactValue& value)
{
    // Values held in words take the other wire form; what is left is taken to be big.
    if (const ExactValue::Words* words = value.InWords()) return WordsOnWire(*words);
    const BigRatio& ratio = value.InBig()->Ratio();
    emscripten::val wire = emscripten::val::object();
    // -255/16 goes out as negative true, numerator "ff" and denominator "10".
    wire.set("negative", ratio.numerator < 0);
    wire.set("numerator", mpz_class(abs(ratio.numerator)).get_str(16));
    wire.set("denominator", ratio.denominator.get_str(16));
    return wire;
}

Conversion RecordFromWire(const emscripten::val& record)
{
    Conversion conversion;
    const emscripten::val radices = record["radices"];
    conversion.radices = {radices[0].as<std::int32_t>(), radices[1].as<std::int32_t>()};
    conversion.read.sign = record["negative"].as<bool>() ? Sign::Minus : Sign::Plus;
    conversion.read.point = record["point"].as<bool>() ? RadixPointIn::Text : RadixPointIn::None;
    const emscripten::val digits = record["digits"];
    // The flag decides how digits is laid out: two texts for a ratio, three for a number with a
    // point, which also has an exponent.
    if (record["ratio"].as<bool>())
        conversion.read.digits = RatioDigits{Text(digits[0]), Text(digits[1])};
    else
    {
        // The exponent is its base as the enum's number, a flag for minus, and its digits;
        // renumbering ExponentBase changes what the wire means.
        const emscripten::val exponent = record["exponent"];
        conversion.read.digits =
            PointDigits{Text(digits[0]), Text(digits[1]), Text(digits[2]),
                        static_cast<ExponentBase>(exponent[0].as<std::int32_t>()),
                        exponent[1].as<bool>() ? Sign::Minus : Sign::Plus, Text(exponent[2])};
    }
    const emscripten::val value = record["value"];
    BigRatio ratio{mpz_class(Text(value["numerator"]), 16), mpz_class(Text(value["denominator"]), 16)};
    // The numerator comes without a sign, so the flag is applied before the value is made.
    if (value["negative"].as<bool>()) ratio.numerator = -ratio.numerator;
    conversion.value = ExactValueOf(std::move(ratio));
    // Null marks a part that was not written; it stays as the new Conversion has it.
    if (!record["whole"].isNull()) conversion.written.whole = Text(record["whole"]);
    if (const emscripten::val fraction = record["fraction"]; !fraction.isNull())
        conversion.written.fraction =
            WrittenFraction{Text(fraction["nonRecurring"]), Text(fraction["recurring"]), fraction["cut"].as<bool>()};
    return conversion;
}

}  // namespace zunabi::web
