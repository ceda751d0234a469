// The notation of the number fields, read once for both arithmetics (the
// window's checked 32 bits and the command line's unbounded mode): which
// characters are digits, where the recurring part starts, where reading
// stops and with which notice.
#pragma once

#include "notation/alphabet.h"
#include "text/notice_sink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// Why reading stopped before the end of the text, if it did.
enum class ReadStop { AtEnd, BadChar, SecondMark };

// A whole part: its digits, which are a prefix of the text.
struct WholeDigits {
    std::string_view digits;
    ReadStop stop = ReadStop::AtEnd;
};

// A fraction: the digits before the mark and after it (without it), and
// where reading stopped. Both are runs of the text.
struct FractionDigits {
    std::string_view nonRecurring;
    std::string_view recurring;
    bool marked = false;  // an apostrophe was met
    ReadStop stop = ReadStop::AtEnd;
    std::size_t stopAt = 0;  // where the stopping character is, when one did
};

// A text cut at its first recurring mark: what is before it and, when there
// is one, what follows it.
struct MarkSplit {
    std::string_view before;
    std::string_view after;
    bool marked = false;
};
MarkSplit SplitAtMark(std::string_view text);

// Digits up to the first character that is not one of the radix's.
WholeDigits ScanWhole(std::int32_t radix, std::string_view text, LetterCase letters);

// Digits up to the end, the first character that is neither a digit of the
// radix nor the mark, or a second mark.
FractionDigits ScanFraction(std::int32_t radix, std::string_view text, LetterCase letters);

// The notice for where reading stopped, if it stopped early: the character
// that cannot be used, or the second mark.
void NoticeStop(ReadStop stop, std::string_view rest, NoticeSink& notices);

}  // namespace zunabi
