/*
 * Splits typed digits into sections and joins them again. The scans raise no notice themselves:
 * they return views into the caller's text and the reason they stopped, which a reader hands to
 * NoticeStop once it has worked out the digits. The views last only as long as that text.
 */
#include "arith/notation.h"

#include "arith/digits.h"

namespace zunabi {

namespace {

bool IsDigit(std::int32_t radix, char c, LetterCase letters)
{
    // Folding comes first because DigitValue takes no lower-case letters.
    if (letters == LetterCase::Either && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return DigitValue(radix, c) >= 0;
}

}  // namespace

WholeDigits ScanWhole(std::int32_t radix, std::string_view text, LetterCase letters)
{
    std::size_t i = 0;
    while (i < text.size() && IsDigit(radix, text[i], letters)) ++i;
    return {text.substr(0, i), i < text.size() ? ReadStop::BadChar : ReadStop::AtEnd};
}

FractionDigits ScanFraction(std::int32_t radix, std::string_view text, LetterCase letters)
{
    FractionDigits scan;
    std::size_t start = 0;  // of the run being read
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == kRecurringMark) {
            if (scan.marked) {
                scan.stop = ReadStop::SecondMark;
                break;
            }
            // For "08'3" this stores "08", and the recurring run starts at index 3.
            scan.nonRecurring = text.substr(0, i);
            scan.marked = true;
            start = i + 1;
            continue;
        }
        if (!IsDigit(radix, c, letters)) {
            scan.stop = ReadStop::BadChar;
            break;
        }
    }
    // Closes whichever section is still open; "5'" leaves marked set with an empty recurring part.
    const std::string_view run = text.substr(start, i - start);
    (scan.marked ? scan.recurring : scan.nonRecurring) = run;
    // Equals the text's size when everything was read, so a substr from here stays valid.
    scan.stopAt = i;
    return scan;
}

void NoticeStop(ReadStop stop, std::string_view rest, NoticeSink& notices)
{
    if (stop == ReadStop::BadChar) NoticeUnusableChar(rest, notices);
    if (stop == ReadStop::SecondMark) notices.ShowMessage("' は循環節の直前にだけつけてください");
}

std::string FractionText(std::string_view nonRecurring, std::string_view recurring)
{
    // A fraction without digits still needs one to show.
    if (nonRecurring.empty() && recurring.empty()) return "0";
    std::string text(nonRecurring);
    if (!recurring.empty()) {
        text += kRecurringMark;
        text += recurring;
    }
    return text;
}

}  // namespace zunabi
