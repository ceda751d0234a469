// An independent model of the conversions, for property tests and the
// fuzzer: what the readers must return for a text, worked out in 64 bits
// from the notation itself, and whether a written fraction is the exact and
// shortest expansion of a value, checked by number theory rather than by the
// writer's remainder table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zunabi::reference {

constexpr std::int64_t kInt32Max = 2147483647;

// Where reading stopped early, if it did.
enum class Stop { None, BadChar, SecondMark };

struct WholeRead {
    bool overflow = false;
    std::int64_t value = 0;
    Stop stop = Stop::None;
    std::size_t stopAt = 0;  // byte offset of the character that stopped it
};

struct FractionRead {
    bool overflow = false;
    std::int64_t numerator = 0;  // reduced
    std::int64_t denominator = 1;
    Stop stop = Stop::None;
    std::size_t stopAt = 0;
};

WholeRead ReadWhole(int radix, std::string_view text);
FractionRead ReadFraction(int radix, std::string_view text);

// The radix field's integer, or nothing for a text that is not one.
std::optional<std::int32_t> ParseIntText(std::string_view text);

// Digits of a value in the radix, upper case, from std::to_chars.
std::string WholeDigits(int radix, std::int64_t value);

// Empty when text is numerator/denominator written exactly, with the
// shortest recurring part starting as early as possible; otherwise what is
// wrong with it.
std::string ExpansionProblem(int radix, std::int64_t numerator, std::int64_t denominator, std::string_view text);

// Whether a notice is the one for the character at the start of rest: the
// character (one UTF-8 sequence, or U+FFFD) then " は使えません".
bool IsNoticeFor(std::string_view notice, std::string_view rest);

std::int64_t Gcd(std::int64_t a, std::int64_t b);

}  // namespace zunabi::reference
