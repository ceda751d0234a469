/*
 * Names the first character of a text for messages, and counts characters. LeadingUtf8 says where
 * a character ends; when it gives none, one byte is taken instead, so malformed UTF-8 can still be
 * named and counted. The functions share no state.
 */
#include "notation/alphabet.h"

#include "notation/utf8.h"
#include "text/messages.h"

#include <cstdio>
#include <optional>
#include <string>

namespace zunabi {

namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";

// A character that shows nothing where a notice names it: the blanks, the
// controls, the format characters and the byte order mark.
bool IsInvisible(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF;
}

std::string CodePointName(char32_t c)
{
    // Sized for six hexadecimal digits and the null. Shorter values are padded to four digits, so
    // a tab gives "U+0009".
    char name[sizeof "U+10FFFF"];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace

std::string CharacterName(std::string_view rest, std::size_t& length)
{
    // rest must not be empty: its first byte is read when no character is found.
    const std::optional<Utf8Char> c = LeadingUtf8(rest);
    if (!c) {
        length = 1;
        char name[sizeof "\\xFF"];
        // Going through unsigned char keeps a byte such as 0xA0 from being sign-extended where
        // char is signed.
        std::snprintf(name, sizeof name, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(rest.front())));
        return name;
    }
    length = c->length;
    if (IsInvisible(c->code)) return CodePointName(c->code);
    return std::string(rest.substr(0, c->length));
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    while (!text.empty()) {
        const std::optional<Utf8Char> c = LeadingUtf8(text);
        // At least one byte goes each time, so the loop ends.
        text.remove_prefix(c ? c->length : 1);
        ++count;
    }
    return count;
}

std::string UpperDigits(std::string_view digits)
{
    std::string text(digits);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void NoticeUnusableChar(std::string_view rest, NoticeSink& notices)
{
    const std::optional<Utf8Char> c = LeadingUtf8(rest);
    notices.ShowMessage({MessageId::UnusableChar, {std::string(c ? rest.substr(0, c->length) : kReplacementChar)}});
}

void NoticeUnusableNamed(std::string_view rest, NoticeSink& notices)
{
    const std::optional<Utf8Char> c = LeadingUtf8(rest);
    // Only U+0020 counts as the blank here; a tab or U+3000 is named by its code point below.
    if (c && c->code == U' ') return notices.ShowMessage({MessageId::UnusableBlank, {}});
    if (c && IsInvisible(c->code)) return notices.ShowMessage({MessageId::UnusableChar, {CodePointName(c->code)}});
    NoticeUnusableChar(rest, notices);
}

}  // namespace zunabi
