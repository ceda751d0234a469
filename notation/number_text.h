// A number as typed, in its parts, and as one text: WHOLE.FRACTION or P/Q,
// for the places that carry a whole number in one text (the command line,
// the clipboard, the page's box).
#pragma once

#include "notation/typed_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zunabi {

// Whether a number's text held a radix point: "255" has none, "255.0" and
// the window's two fields have one.
enum class RadixPointIn : std::uint8_t { Text, None };

// WHOLE.FRACTION as typed: the whole part, and the fraction's digits with
// their recurring mark.
struct PointText {
    std::string_view whole;
    std::string_view fraction;
    RadixPointIn point = RadixPointIn::Text;
};

// The value P/Q as typed.
struct RatioText {
    std::string_view p;
    std::string_view q;
};

// A number as typed, in one of the two forms; its views stay the caller's.
using NumberText = std::variant<PointText, RatioText>;

enum class NumberForm : std::uint8_t { Point, Ratio };

enum class Sign : std::uint8_t { Plus, Minus };
inline NumberForm FormOf(const NumberText& text)
{
    return std::holds_alternative<RatioText>(text) ? NumberForm::Ratio : NumberForm::Point;
}

// A number as zunabi-cli takes it: the value P/Q when the text holds a "/"
// (P before the first, Q after it), else WHOLE.FRACTION cut at the first
// ".", the whole text a whole part without a point when it has none.
// Forgiven, the full-width "／" and "．" split it as well.
NumberText ReadNumberText(std::string_view text, Typing typing = Typing::AsIs);

// How many digits of a result's fraction a screen reader is given, about as
// many as a listener can keep; a longer one is cut there and its length said.
inline constexpr std::size_t kHeardFractionDigits = 24;

struct NumberParts {
    std::string_view whole;
    std::string_view fraction;
};

// The text before the first "." is the whole part, the rest the fraction;
// without a "." the whole text is the whole part and the fraction is empty.
NumberParts SplitNumber(std::string_view text);

std::string JoinNumber(std::string_view whole, std::string_view fraction);

// The number as LaTeX writes it by hand: the recurring digits under a bar
// ("1E240.7\overline{BFA2608C6F2D593}"), the digits of a cut fraction
// followed by "\ldots", and a whole number without a point.
std::string LatexNumber(std::string_view whole, std::string_view fraction);

}  // namespace zunabi
