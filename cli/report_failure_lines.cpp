/*
 * Writes failures as JSON or plain error lines, and gathers a report's fields into nested JSON.
 * JsonFields keeps a stack of open objects: fields go into the innermost, and Close puts the
 * finished one under its key in the object around it. Each Open therefore needs its Close before
 * Written takes the outermost text.
 */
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

std::string JsonFields::Written() &&
{
    return std::move(objects_.front()).Close();
}

void JsonFields::Text(std::string_view key, std::string_view value)
{
    Object().String(key, value);
}

void JsonFields::Integer(std::string_view key, std::int64_t value)
{
    Object().Integer(key, value);
}

void JsonFields::Flag(std::string_view key, bool value)
{
    Object().Boolean(key, value);
}

void JsonFields::Null(std::string_view key)
{
    Object().Null(key);
}

void JsonFields::Stopped(std::string_view key, const Message& message)
{
    Object().Json(key, MessageJson(message, MessageText(message, language_), std::nullopt));
}

void JsonFields::Open(std::string_view key)
{
    // The outermost object has no key, so objects_ stays one longer than keys_.
    keys_.emplace_back(key);
    objects_.emplace_back();
}

void JsonFields::Close()
{
    std::string inner = std::move(objects_.back()).Close();
    objects_.pop_back();
    // The inner object has been popped, so Object() is now the one around it.
    Object().Json(keys_.back(), inner);
    keys_.pop_back();
}

}  // namespace zunabi::cli
