// A number as one text, WHOLE.FRACTION (or P/Q), for the places that carry
// both parts together: the command line, the clipboard.
#pragma once

#include "notation/conversion_types.h"
#include "notation/typed_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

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

// A number as zunabi-cli takes it: the value P/Q when the text holds a "/"
// (P before the first, Q after it), else WHOLE.FRACTION as SplitNumber
// cuts it. Forgiven, the full-width "／" and "．" split it as well.
NumberText ReadNumberText(std::string_view text, Typing typing = Typing::AsIs);

}  // namespace zunabi
