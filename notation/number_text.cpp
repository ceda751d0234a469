/*
 * Splits number text into parts and builds text from parts. The splitting functions return views
 * into the caller's text, which must outlive them, and do not check that the parts are digits. The
 * building functions return new strings.
 */
#include "notation/number_text.h"

#include "notation/alphabet.h"
#include "notation/scan.h"
#include "notation/typed_text.h"
#include "notation/written_fraction.h"

namespace zunabi {

NumberParts SplitNumber(std::string_view text)
{
    // Only the first point splits: "1.2.3" gives "1" and "2.3".
    const std::size_t point = text.find(kRadixPoint);
    if (point == std::string_view::npos) return {text, {}};
    return {text.substr(0, point), text.substr(point + 1)};
}

std::string LatexNumber(std::string_view whole, std::string_view fraction)
{
    std::string text(whole);
    if (fraction.empty() || fraction == "0") return text;
    // The ending comes off before the split, so that it is not taken along with the digits, and
    // returns as \ldots after them.
    const bool cut = fraction.ends_with(kGoesOn);
    if (cut) fraction.remove_suffix(kGoesOn.size());
    const MarkSplit split = SplitAtMark(fraction);
    text += kRadixPoint;
    text += split.before;
    if (split.marked) {
        text += "\\overline{";
        text += split.after;
        text += '}';
    }
    if (cut) text += "\\ldots";
    return text;
}

namespace {

// Where the first of the separator's two forms is, and how long it is there.
struct Separator {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
};

Separator FindSeparator(std::string_view text, char ascii, std::string_view fullWidth, Typing typing)
{
    // npos is the largest size_t, so the comparison below picks the earlier form even when one is
    // missing. The length is 1 even if nothing was found, so callers test at first.
    Separator found{text.find(ascii), 1};
    if (typing == Typing::Forgiven)
        if (const std::size_t wide = text.find(fullWidth); wide < found.at) found = {wide, fullWidth.size()};
    return found;
}

}  // namespace

NumberText ReadNumberText(std::string_view text, Typing typing)
{
    // The ratio mark is looked for before the point, so "1.5/2" is a ratio with p "1.5".
    const Separator mark = FindSeparator(text, kRatioMark, kFullWidthSolidus, typing);
    if (mark.at != std::string_view::npos) return RatioText{text.substr(0, mark.at), text.substr(mark.at + mark.length)};
    const Separator point = FindSeparator(text, kRadixPoint, kFullWidthPoint, typing);
    // "255" and "255." both have an empty fraction; only the point field tells them apart.
    if (point.at == std::string_view::npos) return PointText{text, {}, RadixPointIn::None};
    return PointText{text.substr(0, point.at), text.substr(point.at + point.length), RadixPointIn::Text};
}

// The point is written even when the fraction is empty: "FF" becomes "FF.".
std::string JoinNumber(std::string_view whole, std::string_view fraction)
{
    std::string text;
    text.reserve(whole.size() + 1 + fraction.size());
    text += whole;
    text += kRadixPoint;
    text += fraction;
    return text;
}

}  // namespace zunabi
