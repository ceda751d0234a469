#include "notation/typed_text.h"

#include "notation/utf8.h"

#include <optional>

namespace zunabi {

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000; }

// The ASCII character c is read as, or 0 when it is read as itself.
char Forgiven(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char>(c - 0xFF01 + 0x21);
    if (c == 0x2019 || c == 0x2032) return '\'';
    if (c == 0x2212) return '-';
    return 0;
}

// No character: what a byte that begins none is taken as, so that it is
// neither forgiven nor a blank (a lone 0xA0 is no U+00A0).
constexpr char32_t kNoCharacter = 0x110000;

// The character at the start of text, or a byte that begins none.
Utf8Char CharAt(std::string_view text)
{
    const std::optional<Utf8Char> c = LeadingUtf8(text);
    return c ? *c : Utf8Char{kNoCharacter, 1};
}

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty()) {
        const Utf8Char c = CharAt(text);
        if (!IsBlank(c.code)) break;
        text.remove_prefix(c.length);
    }
    // The last character is found from the end: a continuation byte never
    // begins one.
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const Utf8Char c = CharAt(text.substr(start));
        if (start + c.length != text.size() || !IsBlank(c.code)) break;
        text.remove_suffix(c.length);
    }
    return text;
}

}  // namespace

void TypedText::Forgive()
{
    typed_ = WithoutBlanks(typed_);
    text_ = typed_;
    unsigned char high = 0;
    for (const char b : typed_) high |= static_cast<unsigned char>(b);
    if (high < 0x80) return;
    forgiven_.reserve(typed_.size());
    for (std::string_view rest = typed_; !rest.empty();) {
        const Utf8Char c = CharAt(rest);
        if (const char ascii = Forgiven(c.code))
            forgiven_ += ascii;
        else
            forgiven_ += rest.substr(0, c.length);
        rest.remove_prefix(c.length);
    }
    text_ = forgiven_;
}

std::string_view TypedText::Typed(std::size_t at) const
{
    if (forgiven_.empty()) return typed_.substr(at);
    std::size_t read = 0;
    std::string_view rest = typed_;
    while (read < at && !rest.empty()) {
        const Utf8Char c = CharAt(rest);
        read += Forgiven(c.code) ? 1 : c.length;
        rest.remove_prefix(c.length);
    }
    return rest;
}

}  // namespace zunabi
