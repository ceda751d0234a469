/*
 * Cuts a number's text into whole part and fraction, or into the two sides of a ratio, and joins
 * such parts again as plain text or LaTeX. The cutting functions copy nothing: their results point
 * into the caller's text, which must outlive them.
 */
#include "converter/number_text.h"

#include "arith/notation.h"

namespace zunabi {

NumberParts SplitNumber(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return {text, {}};
    return {text.substr(0, point), text.substr(point + 1)};
}

std::string LatexNumber(std::string_view whole, std::string_view fraction)
{
    std::string text(whole);
    if (fraction.empty() || fraction == "0") return text;
    // The goes-on mark comes off before the split, or it would end up under the overline.
    const bool cut = fraction.ends_with(kGoesOn);
    if (cut) fraction.remove_suffix(kGoesOn.size());
    const MarkSplit split = SplitAtMark(fraction);
    text += '.';
    text += split.before;
    if (split.marked) {
        text += "\\overline{";
        text += split.after;
        text += '}';
    }
    if (cut) text += "\\ldots";
    return text;
}

NumberText ReadNumberText(std::string_view text)
{
    // The ratio mark wins over a point: a point in such a text stays inside its part.
    const std::size_t mark = text.find(kRatioMark);
    if (mark != std::string_view::npos) return {text.substr(0, mark), text.substr(mark + 1), true};
    const NumberParts parts = SplitNumber(text);
    return {parts.whole, parts.fraction, false};
}

std::string JoinNumber(std::string_view whole, std::string_view fraction)
{
    std::string text;
    text.reserve(whole.size() + 1 + fraction.size());
    text += whole;
    text += '.';
    text += fraction;
    return text;
}

}  // namespace zunabi
