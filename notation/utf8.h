// One character at the start of a text in UTF-8, for the readers' notices
// and the any-size mode's forgiving of what keyboards type.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zunabi {

struct Utf8Char {
    char32_t code;
    std::size_t length;  // in bytes, 1 to 4
};

// The valid UTF-8 sequence that starts text, or nothing for an empty text or
// a byte that begins none (overlong forms, surrogates and values past
// U+10FFFF are no characters).
std::optional<Utf8Char> LeadingUtf8(std::string_view text);

}  // namespace zunabi
