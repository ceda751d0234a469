/*
 * Turns a fraction into its field text and back, and cuts an exact one to its first digits.
 * FractionText joins what FractionTextPieces yields, and FractionFromText takes the text apart
 * again, looking for the ending sign first and the mark second. FirstDigits sets the cut flag that
 * makes the text end in that sign.
 */
#include "notation/written_fraction.h"

#include "notation/scan.h"

#include <algorithm>
#include <new>

namespace zunabi {

std::array<std::string_view, 3> FractionTextPieces(const WrittenFraction& fraction)
{
    // Static, because the returned view of it outlives the call.
    static constexpr char kMark[] = {kRecurringMark};
    if (fraction.cut) return {fraction.nonRecurring, kGoesOn, {}};
    if (fraction.nonRecurring.empty() && fraction.recurring.empty()) return {"0", {}, {}};
    if (fraction.recurring.empty()) return {fraction.nonRecurring, {}, {}};
    return {fraction.nonRecurring, std::string_view(kMark, 1), fraction.recurring};
}

std::string FractionText(const WrittenFraction& fraction)
{
    const auto pieces = FractionTextPieces(fraction);
    std::string text;
    text.reserve(pieces[0].size() + pieces[1].size() + pieces[2].size());
    for (std::string_view piece : pieces) text += piece;
    return text;
}

WrittenFraction FirstDigits(const WrittenFraction& exact, std::uint64_t count)
{
    if (exact.recurring.empty() && exact.nonRecurring.size() <= count) return exact;
    WrittenFraction first;
    std::string& digits = first.nonRecurring;
    // All the memory at once: a count past what memory holds fails here, not
    // after minutes of growing the text.
    if (count > digits.max_size()) throw std::bad_alloc();
    digits.reserve(static_cast<std::size_t>(count));
    digits.assign(exact.nonRecurring, 0, static_cast<std::size_t>(std::min<std::uint64_t>(count, exact.nonRecurring.size())));
    // With nothing recurring the loop does not run: the early return above leaves only texts
    // longer than count, already cut to it. Otherwise "1" and "6" with count 4 grow to "1666".
    while (digits.size() < count) {
        const std::uint64_t room = count - digits.size();
        digits.append(exact.recurring, 0, static_cast<std::size_t>(std::min<std::uint64_t>(room, exact.recurring.size())));
    }
    first.cut = true;
    return first;
}

WrittenFraction FractionFromText(std::string_view text)
{
    if (text.ends_with(kGoesOn)) return {std::string(text.substr(0, text.size() - kGoesOn.size())), {}, true};
    const MarkSplit split = SplitAtMark(text);
    return {std::string(split.before), std::string(split.after), false};
}

}  // namespace zunabi
