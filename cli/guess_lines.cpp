#include "cli/guess_lines.h"

#include "text/error_report.h"
#include "text/tool_texts.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zunabi::cli {

namespace {

using Json = nlohmann::ordered_json;

Json FailureJson(const ReportFailure& failure, const std::string& text)
{
    Json said = {{"code", MessageCode(failure.message.id)}, {"text", text}};
    if (failure.column) said["column"] = *failure.column;
    return said;
}

Json RatioOrNull(const std::optional<mpq_class>& ratio)
{
    return ratio ? Json(ratio->get_str()) : Json(nullptr);
}

}  // namespace

void WriteGuess(std::string_view input, const std::variant<GuessReport, ReportFailure>& guess, const Options& options,
                std::size_t argument, OutputBuffer& out)
{
    const Language language = options.language;
    const auto* failure = std::get_if<ReportFailure>(&guess);
    if (options.format == OutputFormat::Json) {
        Json line;
        line["input"] = std::string(input);
        if (failure) {
            line["failure"] = FailureJson(*failure, ErrorReportText(failure->message, language));
        } else {
            const GuessReport& r = std::get<GuessReport>(guess);
            const auto* expansion = std::get_if<std::string>(&r.expansion);
            Json said = {{"p", r.fraction.get_num().get_str()},
                         {"q", r.fraction.get_den().get_str()},
                         {"low", RatioOrNull(r.low)},
                         {"high", RatioOrNull(r.high)},
                         {"ratio", r.ratio},
                         {"expansion", expansion ? Json(*expansion) : Json(nullptr)}};
            if (!expansion) {
                const Message& stopped = std::get<Message>(r.expansion);
                said["expansion_error"] = FailureJson({stopped, std::nullopt}, MessageText(stopped, language));
            }
            line["guess"] = std::move(said);
        }
        out.Write(line.dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
    if (failure) {
        const std::string text = ErrorReportText(failure->message, language);
        out.Write("error: ");
        out.Write(argument > 0 ? ToolText(ToolLine::OfArgument, {std::to_string(argument), text}, language) : text);
        return;
    }
    const GuessReport& r = std::get<GuessReport>(guess);
    const auto* expansion = std::get_if<std::string>(&r.expansion);
    // An integer is said once: "5", not "5/1 = 5".
    if (expansion && r.fraction.get_den() == 1) {
        out.Write(*expansion);
        return;
    }
    out.Write(r.ratio);
    if (expansion) {
        out.Write(" = " + *expansion);
    } else {
        out.Write(" (" + MessageText(std::get<Message>(r.expansion), language) + ")");
    }
}

}  // namespace zunabi::cli
