/*
 * Turns a finished FloatReport or GuessReport into keyed fields for a FieldSink and into sentences
 * in the reader's language. Nothing is rounded or converted here: the functions read the report
 * and choose codes, texts and separators. The order of the sink calls is the order of the output,
 * so moving a line changes what a front end shows. A part the report lacks goes out as a null
 * under its usual key, while the two keys ending in "_error" are written just when something was
 * stopped. The field codes are fixed English words; the sentences go through ToolText and
 * MessageText.
 */
#include "reports/float_fields.h"

#include "floats/float_format.h"
#include "text/tool_texts.h"

namespace zunabi {

namespace {

// These codes are data for programs, so they don't depend on the language. Invalid leaves the
// switch to share the last return, which also catches a value outside the enumerators.
std::string_view ClassCode(const StoredFloat& stored)
{
    switch (stored.kind) {
    case FloatClass::Zero:
        return "zero";
    case FloatClass::Subnormal:
        return "subnormal";
    case FloatClass::Normal:
        return "normal";
    case FloatClass::Infinity:
        return "infinity";
    case FloatClass::NaN:
        return "nan";
    case FloatClass::Invalid:
        break;
    }
    return "invalid";
}

// The translated counterpart of ClassCode. It tells quiet from signalling NaNs in one text, where
// the fields use "nan" and a separate flag.
ToolLine ClassLine(const StoredFloat& stored)
{
    switch (stored.kind) {
    case FloatClass::Zero:
        return ToolLine::FloatZero;
    case FloatClass::Subnormal:
        return ToolLine::FloatSubnormal;
    case FloatClass::Normal:
        return ToolLine::FloatNormal;
    case FloatClass::Infinity:
        return ToolLine::FloatInfinity;
    case FloatClass::NaN:
        return IsQuietNaN(stored) ? ToolLine::FloatQuietNaN : ToolLine::FloatSignallingNaN;
    case FloatClass::Invalid:
        break;
    }
    return ToolLine::FloatInvalid;
}

std::string_view RoundedCode(Rounded rounded)
{
    switch (rounded) {
    case Rounded::Up:
        return "up";
    case Rounded::Down:
        return "down";
    case Rounded::Exact:
        break;
    }
    return "exact";
}

std::string_view RangeCode(FloatRange range)
{
    switch (range) {
    case FloatRange::Overflow:
        return "overflow";
    case FloatRange::Underflow:
        return "underflow";
    case FloatRange::Within:
        break;
    }
    return "within";
}

// GMP writes a ratio with denominator 1 as the bare integer, so a bound of 3 comes out as "3" and
// not "3/1".
std::optional<std::string> OptionalRatio(const std::optional<mpq_class>& ratio)
{
    return ratio ? std::optional<std::string>(ratio->get_str()) : std::nullopt;
}

}  // namespace

// Writes the key in both cases, so a reader of the fields can count on finding it.
void FieldSink::TextOrNull(std::string_view key, const std::optional<std::string>& value)
{
    if (value)
        Text(key, *value);
    else
        Null(key);
}

void FieldSink::IntegerOrNull(std::string_view key, const std::optional<std::int64_t>& value)
{
    if (value)
        Integer(key, *value);
    else
        Null(key);
}

// The keys "sign", "exponent" and "significand" occur twice: inside "fields" as the raw binary
// digits, and after it as readable values. The Open and Close pair is what keeps the two sets from
// colliding.
void FloatFields(const FloatReport& r, FieldSink& sink)
{
    sink.Text("class", ClassCode(r.stored));
    // Null rather than false: a number that is no NaN is neither quiet nor signalling.
    if (r.stored.kind == FloatClass::NaN)
        sink.Flag("quiet", IsQuietNaN(r.stored));
    else
        sink.Null("quiet");
    sink.Text("bits", r.bits);
    sink.Open("fields");
    sink.Text("sign", r.signField);
    sink.Text("exponent", r.exponentField);
    sink.Text("significand", r.significandField);
    sink.Close();
    sink.Text("sign", r.stored.sign == Sign::Minus ? "-" : "+");
    sink.IntegerOrNull("exponent", r.exponent);
    // The stored field exists for any pattern, so it is written even where the unbiased exponent
    // above is null, as for a zero, an infinity or a NaN.
    sink.Integer("biased_exponent", r.stored.exponentField);
    sink.TextOrNull("significand", r.significand);
    // The hex float is a plain string, not an optional; empty is its way of being absent.
    if (r.hexFloat.empty())
        sink.Null("hex_float");
    else
        sink.Text("hex_float", r.hexFloat);
    sink.TextOrNull("exact", r.exact);
    // Comes with a null "exact" and gives the reason for it; without a stop the key is left out
    // altogether.
    if (r.exactStopped) sink.Stopped("exact_error", *r.exactStopped);
    sink.TextOrNull("numerator", r.numerator);
    sink.TextOrNull("denominator", r.denominator);
    sink.TextOrNull("error", r.error);
    sink.TextOrNull("error_ulps", r.errorUlps);
    // Only a rounding has a range to leave.
    if (r.rounded) {
        sink.Text("rounded", RoundedCode(*r.rounded));
        sink.Text("range", RangeCode(r.range));
    } else {
        sink.Null("rounded");
        sink.Null("range");
    }
    sink.TextOrNull("shortest", r.shortest);
    sink.TextOrNull("below", r.below);
    sink.TextOrNull("above", r.above);
    sink.TextOrNull("payload", r.payload);
}

void GuessFields(const GuessReport& r, FieldSink& sink)
{
    sink.Text("p", r.fraction.get_num().get_str());
    sink.Text("q", r.fraction.get_den().get_str());
    sink.TextOrNull("low", OptionalRatio(r.low));
    sink.TextOrNull("high", OptionalRatio(r.high));
    sink.Text("ratio", r.ratio);
    // The expansion holds either its text or the message that stopped it. The second branch relies
    // on that: std::get would throw on anything but a Message.
    if (const auto* expansion = std::get_if<std::string>(&r.expansion)) {
        sink.Text("expansion", *expansion);
    } else {
        sink.Null("expansion");
        sink.Stopped("expansion_error", std::get<Message>(r.expansion));
    }
}

namespace {

// What the first line says after the value: the class, how it was rounded,
// and an overflow or underflow ("normal, rounded up").
std::string FloatHow(const FloatReport& r, Language language)
{
    const auto say = [&](ToolLine line, std::vector<std::string> args = {}) { return ToolText(line, args, language); };
    const std::string comma = say(ToolLine::ListSeparator);
    std::string how = say(ClassLine(r.stored));
    // Empty for a bit pattern, which was not rounded. An exact rounding is still said, as in
    // "normal, exact".
    if (r.rounded) {
        how += comma + say(*r.rounded == Rounded::Up     ? ToolLine::FloatRoundedUp
                          : *r.rounded == Rounded::Down ? ToolLine::FloatRoundedDown
                                                        : ToolLine::FloatExact);
    }
    // The rounding rule decides whether an overflow lands on infinity or on the largest finite
    // float, and the stored class shows which. The inner text is translated first and then put
    // into the outer one.
    if (r.range == FloatRange::Overflow)
        how += comma + say(ToolLine::FloatOverflow, {say(r.stored.kind == FloatClass::Infinity ? ToolLine::FloatInfinity
                                                                                              : ToolLine::FloatLargestFinite)});
    if (r.range == FloatRange::Underflow) how += comma + say(ToolLine::FloatUnderflow, {say(ClassLine(r.stored))});
    return how;
}

}  // namespace

// Chooses what stands between the colon and the bracket: the exact value, else the hex float with
// the reason the value could not be written, else the hex float alone, as for an infinity or a
// NaN.
std::string FloatHeadline(std::string_view input, const FloatRequest& request, const FloatReport& r,
                          Language language)
{
    const std::string format(ShapeOf(request.format).name);
    const std::string subject = ToolText(request.input == FloatInput::Bits ? ToolLine::FloatBitsOf : ToolLine::FloatAs,
                                         {std::string(input), format}, language);
    // An x87 pattern it refuses has no value to show, only its class.
    const std::string shown = r.exact          ? *r.exact
                              : r.exactStopped ? r.hexFloat + " (" + MessageText(*r.exactStopped, language) + ")"
                                               : r.hexFloat;
    const std::string how = FloatHow(r, language);
    // With nothing to show, the class follows the colon without brackets.
    return subject + ": " + (shown.empty() ? how : shown + " (" + how + ")");
}

std::string FloatPartsSaid(const FloatReport& r, Language language)
{
    const auto say = [&](ToolLine line, std::vector<std::string> args = {}) { return ToolText(line, args, language); };
    const std::string comma = say(ToolLine::ListSeparator);
    std::string parts = say(ToolLine::FloatLabelSign) + " " + (r.stored.sign == Sign::Minus ? "-" : "+");
    // Missing for zeros, infinities and NaNs. The biased form is appended with no separator, so
    // any space before it must be in the text itself. For 0.1 in binary64 it holds 1019, which is
    // -4 + 1023.
    if (r.exponent)
        parts += comma + say(ToolLine::FloatLabelExponent) + " " + std::to_string(*r.exponent) +
                 say(ToolLine::FloatBiased, {std::to_string(r.stored.exponentField)});
    if (r.significand) parts += comma + say(ToolLine::FloatLabelSignificand) + " " + *r.significand;
    return parts;
}

std::optional<std::string> FloatRatio(const FloatReport& r)
{
    if (!r.numerator) return std::nullopt;
    // The denominator is read on the strength of the numerator alone, because Describe sets both
    // together. A stored 0.5 gives "1/2", a stored 3 gives "3".
    return *r.denominator == "1" ? *r.numerator : *r.numerator + "/" + *r.denominator;
}

std::optional<std::string> FloatErrorSaid(const FloatReport& r, Language language)
{
    // Also empty when a value was rounded to an infinity, which has no difference to state. The
    // two error strings are set together, so testing one covers both.
    if (!r.error) return std::nullopt;
    return *r.error + " = " + ToolText(ToolLine::FloatUlps, {*r.errorUlps}, language);
}

std::string GuessSaid(const GuessReport& r, Language language)
{
    const auto* expansion = std::get_if<std::string>(&r.expansion);
    // An integer is said once: "5", not "5/1 = 5".
    if (expansion && r.fraction.get_den() == 1) return *expansion;
    // An integer whose expansion was stopped passes both tests and ends in the last line, with its
    // ratio and the reason.
    if (expansion) return r.ratio + " = " + *expansion;
    return r.ratio + " (" + MessageText(std::get<Message>(r.expansion), language) + ")";
}

}  // namespace zunabi
