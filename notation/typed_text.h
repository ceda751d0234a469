// What keyboards type beside the notation's own characters, forgiven in the
// any-size mode: an input method's full-width digits and letters, smart
// punctuation's apostrophes, blanks around the number. The window's mode
// reads the text as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// How a mode takes what keyboards type: the window's as it is, the any-size
// mode's forgiven.
enum class Typing : std::uint8_t { AsIs, Forgiven };

// The full-width point and solidus, which an input method types for "." and
// "/" and which split a number where they do.
inline constexpr std::string_view kFullWidthPoint = "\xEF\xBC\x8E";     // U+FF0E
inline constexpr std::string_view kFullWidthSolidus = "\xEF\xBC\x8F";   // U+FF0F

class TypedText {
public:
    // typed must outlive this. Most texts are plain ASCII with no blank
    // around them, taken as they are at once.
    explicit TypedText(std::string_view typed) : typed_(typed), text_(typed)
    {
        if (!PlainAscii(typed)) Forgive();
    }
    TypedText(const TypedText&) = delete;
    TypedText& operator=(const TypedText&) = delete;

    // The text as the reader takes it: the full-width forms of U+FF01 to
    // U+FF5E as their ASCII characters, ’ (U+2019), ′ (U+2032) as the
    // recurring mark, − (U+2212) as the minus sign, and no blank (space,
    // tab, U+00A0, U+3000) at either end. Without any of these, typed itself.
    std::string_view Text() const { return text_; }

    // The typed text from the character that became Text()[at] on, for a
    // notice to name what was typed; at <= Text().size().
    std::string_view Typed(std::size_t at) const;

    // Whether Text() is the typed text itself: nothing forgiven, no blank
    // around it.
    bool AsTyped(std::string_view typed) const { return text_.data() == typed.data() && text_.size() == typed.size(); }

private:
    static bool PlainAscii(std::string_view text)
    {
        // Any byte above 0x7F shows in their union.
        unsigned char all = 0;
        for (const char b : text) all |= static_cast<unsigned char>(b);
        return all < 0x80 && (text.empty() || (text.front() != ' ' && text.front() != '\t' && text.back() != ' ' &&
                                               text.back() != '\t'));
    }
    // The blanks around typed_ taken off, and what keyboards type forgiven.
    void Forgive();

    std::string_view typed_;  // without the blanks around it
    std::string forgiven_;    // empty while typed_ needs no forgiving
    std::string_view text_;
};

}  // namespace zunabi
