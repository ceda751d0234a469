/*
 * Turns the outcome of one guess into output, choosing first by format and then by which
 * alternative the variant holds.
 */
#include "cli/guess_lines.h"

#include "cli/json_object.h"
#include "cli/report_failure_lines.h"

#include <string>

namespace zunabi::cli {

void WriteGuess(std::string_view input, const std::variant<GuessReport, ReportFailure>& guess, const Options& options,
                std::size_t argument, OutputBuffer& out)
{
    const Language language = options.language;
    // Null when the variant holds a guess, which is what lets the branches below use
    // std::get<GuessReport>.
    const auto* failure = std::get_if<ReportFailure>(&guess);
    if (options.format == OutputFormat::Json) {
        JsonFields line(language);
        line.Object().String("input", input);
        if (failure) {
            line.Object().Json("failure", FailureJson(*failure, language));
        } else {
            line.Open("guess");
            GuessFields(std::get<GuessReport>(guess), line);
            line.Close();
        }
        out.Write(std::move(line).Written());
        return;
    }
    if (failure) {
        // Only this case uses the argument's place; the JSON object carries the input text
        // instead.
        WriteFailureLine(*failure, language, argument, out);
        return;
    }
    out.Write(GuessSaid(std::get<GuessReport>(guess), language));
}

}  // namespace zunabi::cli
