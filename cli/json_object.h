// One JSON object written key by key straight into its text, in the order
// the keys are given: what nlohmann's tree would write (no spaces, invalid
// UTF-8 replaced), without building the tree, for the lines a filter writes
// by the million.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zunabi::cli {

class JsonObject {
public:
    JsonObject() : text_("{") {}

    JsonObject& String(std::string_view key, std::string_view value);
    JsonObject& StringOrNull(std::string_view key, const std::optional<std::string>& value);
    JsonObject& Integer(std::string_view key, std::int64_t value);
    JsonObject& IntegerOrNull(std::string_view key, const std::optional<std::int64_t>& value);
    JsonObject& Boolean(std::string_view key, bool value);
    JsonObject& Null(std::string_view key);
    // A value already written as JSON: another object's text.
    JsonObject& Json(std::string_view key, std::string_view json);

    // The object's text; the object is spent.
    std::string Close() &&;

private:
    void Key(std::string_view key);
    void Quoted(std::string_view value);

    std::string text_;
};

}  // namespace zunabi::cli
