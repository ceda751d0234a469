#include "cli/float_lines.h"

#include "cli/json_object.h"
#include "cli/report_failure_lines.h"
#include "floats/float_format.h"
#include "text/tool_texts.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zunabi::cli {

namespace {

using Json = nlohmann::ordered_json;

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

template <typename T>
Json OrNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

std::string_view DecidedCode(Decided decided)
{
    switch (decided) {
    case Decided::Zero:
        return "zero";
    case Decided::Exact:
        return "exact";
    case Decided::ByBits:
        return "bits";
    case Decided::FarBelow:
        return "far_below";
    case Decided::FarAbove:
        break;
    }
    return "far_above";
}

Json WorkingJson(const FloatWorking& working)
{
    Json said;
    if (!working.steps) {
        said["lines"] = working.lines;
        return said;
    }
    const RoundingSteps& steps = *working.steps;
    said["decided"] = std::string(DecidedCode(steps.decided));
    const bool bits = steps.decided == Decided::Exact || steps.decided == Decided::ByBits;
    const bool far = steps.decided == Decided::FarBelow || steps.decided == Decided::FarAbove;
    said["leading"] = bits ? Json(steps.leading) : Json(nullptr);
    said["bound"] = far ? Json(steps.leading) : Json(nullptr);
    said["last"] = bits ? Json(steps.last) : Json(nullptr);
    said["kept"] = OrNull(working.kept);
    said["rounding_bit"] = bits ? Json(steps.roundingBit ? 1 : 0) : Json(nullptr);
    said["sticky"] = OrNull(working.sticky);
    said["sticky_set"] = bits ? Json(steps.sticky) : Json(nullptr);
    said["incremented"] = steps.incremented;
    said["carried"] = steps.carried;
    said["lines"] = working.lines;
    return said;
}

void WriteJson(std::string_view input, const std::variant<FloatReport, ReportFailure>& outcome, const Options& options,
               OutputBuffer& out)
{
    const FloatRequest& request = *options.floating;
    JsonObject line;
    line.String("input", input).String("format", ShapeOf(request.format).name);
    if (const auto* failure = std::get_if<ReportFailure>(&outcome)) {
        line.Json("failure", FailureJson(*failure, options.language));
        out.Write(std::move(line).Close());
        return;
    }
    const FloatReport& r = std::get<FloatReport>(outcome);
    line.String("class", ClassCode(r.stored));
    if (r.stored.kind == FloatClass::NaN)
        line.Boolean("quiet", IsQuietNaN(r.stored));
    else
        line.Null("quiet");
    line.String("bits", r.bits);
    JsonObject fields;
    fields.String("sign", r.signField).String("exponent", r.exponentField).String("significand", r.significandField);
    line.Json("fields", std::move(fields).Close())
        .String("sign", r.stored.sign == Sign::Minus ? "-" : "+")
        .IntegerOrNull("exponent", r.exponent)
        .Integer("biased_exponent", r.stored.exponentField)
        .StringOrNull("significand", r.significand);
    if (r.hexFloat.empty())
        line.Null("hex_float");
    else
        line.String("hex_float", r.hexFloat);
    line.StringOrNull("exact", r.exact);
    if (r.exactStopped)
        line.Json("exact_error",
                  MessageJson(*r.exactStopped, MessageText(*r.exactStopped, options.language), std::nullopt));
    line.StringOrNull("numerator", r.numerator)
        .StringOrNull("denominator", r.denominator)
        .StringOrNull("error", r.error)
        .StringOrNull("error_ulps", r.errorUlps);
    if (r.rounded)
        line.String("rounded", RoundedCode(*r.rounded));
    else
        line.Null("rounded");
    // Only a rounding has a range to leave.
    if (r.rounded)
        line.String("range", RangeCode(r.range));
    else
        line.Null("range");
    line
        .StringOrNull("shortest", r.shortest)
        .StringOrNull("below", r.below)
        .StringOrNull("above", r.above)
        .StringOrNull("payload", r.payload);
    if (r.working) line.Json("working", WorkingJson(*r.working).dump(-1, ' ', false, Json::error_handler_t::replace));
    out.Write(std::move(line).Close());
}

void WritePlain(std::string_view input, const std::variant<FloatReport, ReportFailure>& outcome, const Options& options,
                std::size_t argument, OutputBuffer& out)
{
    const Language language = options.language;
    const FloatRequest& request = *options.floating;
    const std::string format(ShapeOf(request.format).name);
    if (const auto* failure = std::get_if<ReportFailure>(&outcome)) {
        WriteFailureLine(*failure, language, argument, out);
        return;
    }
    const FloatReport& r = std::get<FloatReport>(outcome);
    const auto say = [&](ToolLine line, std::vector<std::string> args = {}) { return ToolText(line, args, language); };
    const auto labelled = [&](ToolLine label, const std::string& value) {
        out.EndLine();
        out.Write("  ");
        out.Write(say(label));
        out.Write(": ");
        out.Write(value);
    };
    // The headline: what the number became, of which class, and how.
    const std::string comma = say(ToolLine::ListSeparator);
    std::string how = say(ClassLine(r.stored));
    if (r.rounded) {
        how += comma + say(*r.rounded == Rounded::Up     ? ToolLine::FloatRoundedUp
                          : *r.rounded == Rounded::Down ? ToolLine::FloatRoundedDown
                                                        : ToolLine::FloatExact);
    }
    if (r.range == FloatRange::Overflow)
        how += comma + say(ToolLine::FloatOverflow, {say(r.stored.kind == FloatClass::Infinity ? ToolLine::FloatInfinity
                                                                                              : ToolLine::FloatLargestFinite)});
    if (r.range == FloatRange::Underflow) how += comma + say(ToolLine::FloatUnderflow, {say(ClassLine(r.stored))});
    const std::string subject = request.input == FloatInput::Bits ? say(ToolLine::FloatBitsOf, {std::string(input), format})
                                                                  : say(ToolLine::FloatAs, {std::string(input), format});
    // An x87 pattern it refuses has no value to show, only its class.
    const std::string shown = r.exact          ? *r.exact
                              : r.exactStopped ? r.hexFloat + " (" + MessageText(*r.exactStopped, language) + ")"
                                               : r.hexFloat;
    out.Write(subject + ": " + (shown.empty() ? how : shown + " (" + how + ")"));
    labelled(ToolLine::FloatLabelBits, r.bits);
    labelled(ToolLine::FloatLabelFields, r.signField + " | " + r.exponentField + " | " + r.significandField);
    std::string parts = say(ToolLine::FloatLabelSign) + " " + (r.stored.sign == Sign::Minus ? "-" : "+");
    if (r.exponent)
        parts += comma + say(ToolLine::FloatLabelExponent) + " " + std::to_string(*r.exponent) +
                 say(ToolLine::FloatBiased, {std::to_string(r.stored.exponentField)});
    if (r.significand) parts += comma + say(ToolLine::FloatLabelSignificand) + " " + *r.significand;
    out.EndLine();
    out.Write("  " + parts);
    if (!r.hexFloat.empty()) labelled(ToolLine::FloatLabelHexFloat, r.hexFloat);
    if (r.numerator) {
        labelled(ToolLine::FloatLabelExact,
                 *r.denominator == "1" ? *r.numerator : *r.numerator + "/" + *r.denominator);
    }
    if (r.error) labelled(ToolLine::FloatLabelError, *r.error + " = " + say(ToolLine::FloatUlps, {*r.errorUlps}));
    if (r.shortest) labelled(ToolLine::FloatLabelShortest, *r.shortest);
    if (r.below) labelled(ToolLine::FloatLabelBelow, *r.below);
    if (r.above) labelled(ToolLine::FloatLabelAbove, *r.above);
    if (r.payload) labelled(ToolLine::FloatLabelPayload, *r.payload);
    if (r.working) {
        out.EndLine();
        out.Write("  " +
                  say(request.input == FloatInput::Bits ? ToolLine::FloatLabelReading : ToolLine::FloatLabelWorking) +
                  ":");
        for (const std::string& said : r.working->lines) {
            out.EndLine();
            out.Write("    " + said);
        }
    }
}

}  // namespace

void WriteFloatReport(std::string_view input, const std::variant<FloatReport, ReportFailure>& report,
                      const Options& options, std::size_t argument, OutputBuffer& out)
{
    if (options.format == OutputFormat::Json)
        WriteJson(input, report, options, out);
    else
        WritePlain(input, report, options, argument, out);
}

}  // namespace zunabi::cli
