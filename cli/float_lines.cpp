/*
 * Writes the outcome of one float report, as a JSON object or as indented plain text. Either form
 * deals with a failure first and returns, so the code after that can rely on a full report. The
 * last line is left open: the caller ends it. The options must hold a float request, which both
 * forms read without checking.
 */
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

// A missing value becomes null, so its key is still in the object.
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
        // Leaves the switch so that the function returns on every path.
        break;
    }
    return "far_above";
}

// Without rounding steps there are only the lines. With them every key is present, in this order,
// and null marks what does not apply to the way the result was decided.
Json WorkingJson(const FloatWorking& working)
{
    Json said;
    if (!working.steps) {
        said["lines"] = working.lines;
        return said;
    }
    const RoundingSteps& steps = *working.steps;
    said["decided"] = std::string(DecidedCode(steps.decided));
    // Both are false for Decided::Zero, which therefore has null for leading, bound, last,
    // rounding_bit and sticky_set.
    const bool bits = steps.decided == Decided::Exact || steps.decided == Decided::ByBits;
    const bool far = steps.decided == Decided::FarBelow || steps.decided == Decided::FarAbove;
    // One number goes out under one of two keys: with steps.leading at -200, an exact result gives
    // leading -200 and bound null, a far one leading null and bound -200.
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
    JsonFields line(options.language);
    line.Object().String("input", input).String("format", ShapeOf(request.format).name);
    // A failure still carries the input and the format, written above.
    if (const auto* failure = std::get_if<ReportFailure>(&outcome)) {
        line.Object().Json("failure", FailureJson(*failure, options.language));
        out.Write(std::move(line).Written());
        return;
    }
    const FloatReport& r = std::get<FloatReport>(outcome);
    FloatFields(r, line);
    // The -1 keeps the dump on one line, as output of one line a number needs; replace puts a
    // substitution character for invalid UTF-8, where the default would throw.
    if (r.working)
        line.Object().Json("working", WorkingJson(*r.working).dump(-1, ' ', false, Json::error_handler_t::replace));
    out.Write(std::move(line).Written());
}

void WritePlain(std::string_view input, const std::variant<FloatReport, ReportFailure>& outcome, const Options& options,
                std::size_t argument, OutputBuffer& out)
{
    const Language language = options.language;
    const FloatRequest& request = *options.floating;
    if (const auto* failure = std::get_if<ReportFailure>(&outcome)) {
        WriteFailureLine(*failure, language, argument, out);
        return;
    }
    const FloatReport& r = std::get<FloatReport>(outcome);
    const auto say = [&](ToolLine line, std::vector<std::string> args = {}) { return ToolText(line, args, language); };
    // Ends the line before it and leaves its own open, so rows can be left out without blank lines
    // and no line end is written after the last.
    const auto labelled = [&](ToolLine label, const std::string& value) {
        out.EndLine();
        out.Write("  ");
        out.Write(say(label));
        out.Write(": ");
        out.Write(value);
    };
    out.Write(FloatHeadline(input, request, r, language));
    labelled(ToolLine::FloatLabelBits, r.bits);
    labelled(ToolLine::FloatLabelFields, r.signField + " | " + r.exponentField + " | " + r.significandField);
    out.EndLine();
    // The parts come as a row without a label, so the line is ended by hand here.
    out.Write("  " + FloatPartsSaid(r, language));
    // An absent hex form is an empty string, while the optional rows below are tested for having a
    // value.
    if (!r.hexFloat.empty()) labelled(ToolLine::FloatLabelHexFloat, r.hexFloat);
    if (const std::optional<std::string> ratio = FloatRatio(r)) labelled(ToolLine::FloatLabelExact, *ratio);
    if (const std::optional<std::string> error = FloatErrorSaid(r, language)) labelled(ToolLine::FloatLabelError, *error);
    if (r.shortest) labelled(ToolLine::FloatLabelShortest, *r.shortest);
    if (r.below) labelled(ToolLine::FloatLabelBelow, *r.below);
    if (r.above) labelled(ToolLine::FloatLabelAbove, *r.above);
    if (r.payload) labelled(ToolLine::FloatLabelPayload, *r.payload);
    if (r.working) {
        out.EndLine();
        // Input given as bits is labelled as a reading, other input as a working.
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

// The argument number matters only to a plain failure line; JSON leaves it out.
void WriteFloatReport(std::string_view input, const std::variant<FloatReport, ReportFailure>& report,
                      const Options& options, std::size_t argument, OutputBuffer& out)
{
    if (options.format == OutputFormat::Json)
        WriteJson(input, report, options, out);
    else
        WritePlain(input, report, options, argument, out);
}

}  // namespace zunabi::cli
