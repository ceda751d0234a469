/*
 * Flattens a conversion into a plain JavaScript object. RecordOnWire copies the radices, the
 * digits read and the result written, but takes the value already in wire form from its caller, so
 * one function serves values in words and of any size. WordsOnWire makes that form for values in
 * words.
 */
#include "web/binding/record_wire.h"

#include <array>
#include <charconv>
#include <string>

namespace zunabi::web {

namespace {

// 64 bits take at most 16 hexadecimal digits, so the buffer is always large enough. to_chars
// writes no terminator, hence the string ends at the returned pointer: 255 gives ff, 0 gives 0.
std::string Hex(std::uint64_t value)
{
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return std::string(digits.data(), end);
}

template <class Value>
emscripten::val OrNull(const std::optional<Value>& part)
{
    return part ? emscripten::val(*part) : emscripten::val::null();
}

emscripten::val Array(std::initializer_list<emscripten::val> items)
{
    emscripten::val array = emscripten::val::array();
    for (const emscripten::val& item : items) array.call<void>("push", item);
    return array;
}

}  // namespace

emscripten::val WordsOnWire(const ExactValue::Words& words)
{
    emscripten::val value = emscripten::val::object();
    value.set("negative", words.negative);
    // Sent as text because a JavaScript number holds every integer exactly only up to 2^53, while
    // Hex takes 64 bits.
    value.set("numerator", Hex(words.numerator));
    value.set("denominator", Hex(words.denominator));
    return value;
}

emscripten::val RecordOnWire(const Conversion& conversion, const emscripten::val& value)
{
    emscripten::val record = emscripten::val::object();
    record.set("radices", Array({emscripten::val(conversion.radices.from), emscripten::val(conversion.radices.to)}));
    record.set("negative", conversion.read.sign == Sign::Minus);
    record.set("point", conversion.read.point == RadixPointIn::Text);
    // A reader must look at ratio before digits, whose length depends on it: 3/4 gives two
    // entries, p and q, and the point form three. The exponent is set in the point form alone.
    if (const auto* ratio = std::get_if<RatioDigits>(&conversion.read.digits)) {
        record.set("ratio", true);
        record.set("digits", Array({emscripten::val(ratio->p), emscripten::val(ratio->q)}));
    } else {
        const PointDigits& point = std::get<PointDigits>(conversion.read.digits);
        record.set("ratio", false);
        record.set("digits", Array({emscripten::val(point.whole), emscripten::val(point.nonRecurring),
                                    emscripten::val(point.recurring)}));
        // The power typed after the digits (1.5e3): its base, sign and digits.
        record.set("exponent", Array({emscripten::val(static_cast<std::int32_t>(point.exponentBase)),
                                      emscripten::val(point.exponentSign == Sign::Minus),
                                      emscripten::val(point.exponent)}));
    }
    record.set("value", value);
    const WrittenNumber& written = conversion.written;
    record.set("whole", OrNull(written.whole));
    // The fraction is tested apart from the whole part, and null tells one that was not written
    // from one whose runs are empty.
    if (written.fraction) {
        emscripten::val fraction = emscripten::val::object();
        fraction.set("nonRecurring", written.fraction->nonRecurring);
        fraction.set("recurring", written.fraction->recurring);
        fraction.set("cut", written.fraction->cut);
        record.set("fraction", fraction);
    } else {
        record.set("fraction", emscripten::val::null());
    }
    return record;
}

}  // namespace zunabi::web
