/*
 * Appends JSON text to a single string, with no tree behind it. The public methods write their key
 * through Key, then the value, and return the object so that calls chain, until Close adds the
 * last brace and gives the text away. Keys are not compared, so one given twice is written twice.
 */
#include "cli/json_object.h"

#include <nlohmann/json.hpp>

namespace zunabi::cli {

void JsonObject::Key(std::string_view key)
{
    // The text starts as "{", of size 1, so the first key gets no comma; after {"a":1, of size 6,
    // the next one does.
    if (text_.size() > 1) text_ += ',';
    Quoted(key);
    text_ += ':';
}

void JsonObject::Quoted(std::string_view value)
{
    // Printable ASCII but for the quote and the backslash is written as it
    // is; anything else goes through the library's escaping and its
    // replacement of invalid UTF-8.
    for (const char c : value) {
        // Bytes from 0x80 up are caught whether char is signed or not: negative when signed, so
        // below 0x20, and above 0x7E when unsigned.
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            text_ += nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    text_ += '"';
    text_ += value;
    text_ += '"';
}

JsonObject& JsonObject::String(std::string_view key, std::string_view value)
{
    Key(key);
    Quoted(value);
    return *this;
}

JsonObject& JsonObject::StringOrNull(std::string_view key, const std::optional<std::string>& value)
{
    return value ? String(key, *value) : Null(key);
}

JsonObject& JsonObject::Integer(std::string_view key, std::int64_t value)
{
    Key(key);
    text_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::IntegerOrNull(std::string_view key, const std::optional<std::int64_t>& value)
{
    return value ? Integer(key, *value) : Null(key);
}

JsonObject& JsonObject::Boolean(std::string_view key, bool value)
{
    Key(key);
    text_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::Null(std::string_view key)
{
    Key(key);
    text_ += "null";
    return *this;
}

JsonObject& JsonObject::Json(std::string_view key, std::string_view json)
{
    Key(key);
    text_ += json;
    return *this;
}

std::string JsonObject::Close() &&
{
    text_ += '}';
    return std::move(text_);
}

}  // namespace zunabi::cli
