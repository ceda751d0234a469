#include "cli/guess_lines.h"

#include "cli/json_object.h"
#include "cli/report_failure_lines.h"

#include <string>

namespace zunabi::cli {

void WriteGuess(std::string_view input, const std::variant<GuessReport, ReportFailure>& guess, const Options& options,
                std::size_t argument, OutputBuffer& out)
{
    const Language language = options.language;
    const auto* failure = std::get_if<ReportFailure>(&guess);
    if (options.format == OutputFormat::Json) {
        JsonObject line;
        line.String("input", input);
        if (failure) {
            line.Json("failure", FailureJson(*failure, language));
        } else {
            const GuessReport& r = std::get<GuessReport>(guess);
            const auto* expansion = std::get_if<std::string>(&r.expansion);
            const auto ratioOrNull = [](const std::optional<mpq_class>& ratio) {
                return ratio ? std::optional<std::string>(ratio->get_str()) : std::nullopt;
            };
            JsonObject said;
            said.String("p", r.fraction.get_num().get_str())
                .String("q", r.fraction.get_den().get_str())
                .StringOrNull("low", ratioOrNull(r.low))
                .StringOrNull("high", ratioOrNull(r.high))
                .String("ratio", r.ratio);
            if (expansion) {
                said.String("expansion", *expansion);
            } else {
                const Message& stopped = std::get<Message>(r.expansion);
                said.Null("expansion").Json("expansion_error", MessageJson(stopped, MessageText(stopped, language), std::nullopt));
            }
            line.Json("guess", std::move(said).Close());
        }
        out.Write(std::move(line).Close());
        return;
    }
    if (failure) {
        WriteFailureLine(*failure, language, argument, out);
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
