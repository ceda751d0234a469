// What zunabi-cli says of a report that stopped (--float, --guess), and of
// a message inside a report: the same in every report's lines.
#pragma once

#include "cli/fd_io.h"
#include "cli/json_object.h"
#include "reports/float_fields.h"
#include "reports/report_failure.h"
#include "text/messages.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi::cli {

// A message as JSON: {"code", "text"} and, when given, "column".
std::string MessageJson(const Message& message, const std::string& text, std::optional<std::size_t> column);

// The failure as a report's JSON has it: the message said as an error.
std::string FailureJson(const ReportFailure& failure, Language language);

// "error: " and the error, after its argument's place among two or more
// (argument from 1; 0 for none).
void WriteFailureLine(const ReportFailure& failure, Language language, std::size_t argument, OutputBuffer& out);

// A report's fields as JSON, each object opened put inside the one before
// it as it closes; a message that stopped a part said in the language.
class JsonFields final : public FieldSink {
public:
    explicit JsonFields(Language language) : language_(language), objects_(1) {}

    // The object the fields go into now.
    JsonObject& Object() { return objects_.back(); }
    // The outermost object's text; the fields are spent.
    std::string Written() &&;

    void Text(std::string_view key, std::string_view value) override;
    void Integer(std::string_view key, std::int64_t value) override;
    void Flag(std::string_view key, bool value) override;
    void Null(std::string_view key) override;
    void Stopped(std::string_view key, const Message& message) override;
    void Open(std::string_view key) override;
    void Close() override;

private:
    Language language_;
    std::vector<JsonObject> objects_;
    std::vector<std::string> keys_;
};

}  // namespace zunabi::cli
