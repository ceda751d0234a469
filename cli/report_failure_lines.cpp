#include "cli/report_failure_lines.h"

#include "cli/json_object.h"
#include "text/error_report.h"
#include "text/tool_texts.h"

namespace zunabi::cli {

std::string MessageJson(const Message& message, const std::string& text, std::optional<std::size_t> column)
{
    JsonObject said;
    said.String("code", MessageCode(message.id)).String("text", text);
    if (column) said.Integer("column", static_cast<std::int64_t>(*column));
    return std::move(said).Close();
}

std::string FailureJson(const ReportFailure& failure, Language language)
{
    return MessageJson(failure.message, ErrorReportText(failure.message, language), failure.column);
}

void WriteFailureLine(const ReportFailure& failure, Language language, std::size_t argument, OutputBuffer& out)
{
    const std::string text = ErrorReportText(failure.message, language);
    out.Write("error: ");
    out.Write(argument > 0 ? ToolText(ToolLine::OfArgument, {std::to_string(argument), text}, language) : text);
}

}  // namespace zunabi::cli
