/*
 * Cuts a fraction's text at its first recurring mark and reads each side as a run of digits of the
 * radix, noting where and why reading stopped. ScanFraction builds on SplitAtMark and ScanWhole,
 * and NoticeStop turns the stop reason into a notice. The digits come back as views into the text
 * passed in, so that text has to outlive them.
 */
#include "notation/scan.h"

#include "notation/alphabet.h"

#include <algorithm>
#include <new>

namespace zunabi {

WholeDigits ScanWhole(std::int32_t radix, std::string_view text, LetterCase letters)
{
    std::size_t i = 0;
    // The case rule chosen once, not at every character.
    if (letters == LetterCase::UpperOnly)
        while (i < text.size() && DigitValue(radix, text[i], LetterCase::UpperOnly) >= 0) ++i;
    else
        while (i < text.size() && DigitValue(radix, text[i], LetterCase::Either) >= 0) ++i;
    return {text.substr(0, i), i < text.size() ? ReadStop::BadChar : ReadStop::AtEnd};
}

FractionDigits ScanFraction(std::int32_t radix, std::string_view text, LetterCase letters)
{
    // The first run ends at the first character that is no digit; a mark
    // there opens the recurring run, which a second mark ends too.
    const MarkSplit split = SplitAtMark(text);
    FractionDigits scan;
    const WholeDigits first = ScanWhole(radix, split.before, letters);
    scan.nonRecurring = first.digits;
    scan.stopAt = first.digits.size();
    // The mark is not looked at after an early stop, so marked stays false: in radix 10, "1x'3"
    // gives the digit "1" and stopAt 1.
    if (first.stop == ReadStop::BadChar) {
        scan.stop = ReadStop::BadChar;
        return scan;
    }
    if (!split.marked) return scan;

    scan.marked = true;
    const WholeDigits second = ScanWhole(radix, split.after, letters);
    scan.recurring = second.digits;
    // Counts from the start of the whole text, the mark included: in radix 10, "12'34'5" gives 2 +
    // 1 + 2 = 5, the second mark.
    scan.stopAt = split.before.size() + 1 + second.digits.size();
    if (second.stop == ReadStop::BadChar)
        scan.stop = split.after[second.digits.size()] == kRecurringMark ? ReadStop::SecondMark : ReadStop::BadChar;
    return scan;
}

void NoticeStop(ReadStop stop, std::string_view rest, NoticeSink& notices)
{
    if (stop == ReadStop::BadChar) NoticeUnusableChar(rest, notices);
    if (stop == ReadStop::SecondMark) notices.ShowMessage({MessageId::MisplacedMark, {}});
}

MarkSplit SplitAtMark(std::string_view text)
{
    const std::size_t mark = text.find(kRecurringMark);
    if (mark == std::string_view::npos) return {text, {}, false};
    return {text.substr(0, mark), text.substr(mark + 1), true};
}

}  // namespace zunabi
