// The digit alphabet and the radices it gives digits for: the one place
// that says which characters are digits, in which case, of which radix,
// and which primes each radix is made of.
#pragma once

#include "notation/radix_range.h"
#include "text/notice_sink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zunabi {

inline constexpr std::string_view DigitChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The radices there are digits for, kMinRadix to kMaxRadix (2 to 36).
static_assert(kMinRadix == 2 && static_cast<std::size_t>(kMaxRadix) == DigitChars.size(),
              "a radix needs two digits at least, and the alphabet has one for each digit value of the largest");

constexpr bool IsRadix(std::int32_t radix) { return radix >= kMinRadix && radix <= kMaxRadix; }

// The notation's marks besides the digits.
inline constexpr char kRadixPoint = '.';
inline constexpr char kRecurringMark = '\'';  // in front of the digits that recur
inline constexpr char kRatioMark = '/';        // between P and Q
inline constexpr char kMinusSign = '-';        // in front of a negative number

// The window takes upper-case letters only; the any-size mode either case.
enum class LetterCase : std::uint8_t { UpperOnly, Either };

namespace detail {

// The alphabet position of every byte, -1 for a byte that is not in it.
inline constexpr std::array<std::int8_t, 256> kDigitOf = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t j = 0; j < DigitChars.size(); ++j)
        table[static_cast<unsigned char>(DigitChars[j])] = static_cast<std::int8_t>(j);
    return table;
}();

}  // namespace detail

// The digit value of c in the radix, or -1 when c is not one of its digits:
// the answer of searching the first radix characters of the alphabet in
// order, without the search. Lower-case letters are digits only when the
// case rule takes either.
inline int DigitValue(std::int32_t radix, char c, LetterCase letters = LetterCase::UpperOnly) noexcept
{
    if (letters == LetterCase::Either && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const int value = detail::kDigitOf[static_cast<unsigned char>(c)];
    return value < radix ? value : -1;
}

// The digits as the alphabet writes them: upper case.
std::string UpperDigits(std::string_view digits);

// The primes a radix is made of, each with how often it divides the radix:
// at most three (30 = 2 × 3 × 5), in increasing order. What the readers and
// writers take out of a fraction before anything costly, and what says how
// many digits come before a recurring part.
struct RadixPrime {
    std::uint8_t prime;
    std::uint8_t times;
};

namespace detail {

struct PrimesOfRadix {
    std::array<RadixPrime, 3> primes{};
    std::uint8_t count = 0;
};

inline constexpr auto kRadixPrimes = [] {
    std::array<PrimesOfRadix, kMaxRadix + 1> table{};
    for (int radix = kMinRadix; radix <= kMaxRadix; ++radix) {
        PrimesOfRadix& entry = table[static_cast<std::size_t>(radix)];
        for (int rest = radix, prime = 2; rest > 1; ++prime) {
            std::uint8_t times = 0;
            for (; rest % prime == 0; rest /= prime) ++times;
            if (times > 0) entry.primes[entry.count++] = {static_cast<std::uint8_t>(prime), times};
        }
    }
    return table;
}();

}  // namespace detail

// For a radix from kMinRadix to kMaxRadix.
inline std::span<const RadixPrime> RadixPrimes(std::int32_t radix)
{
    const detail::PrimesOfRadix& entry = detail::kRadixPrimes[static_cast<std::size_t>(radix)];
    return {entry.primes.data(), entry.count};
}

// The character at the start of rest as an error names it: itself, or
// "U+3000" for one that cannot be seen, or "\xA0" for a byte that begins
// no UTF-8 character. Its length in bytes goes to length.
std::string CharacterName(std::string_view rest, std::size_t& length);

// How many characters the text holds, a byte that begins none counting as one.
std::size_t CharacterCount(std::string_view text);

// The notice for a character that stops a reader, naming the whole character
// at the start of rest: one UTF-8 sequence, or U+FFFD for a byte that begins
// none.
void NoticeUnusableChar(std::string_view rest, NoticeSink& notices);

// The same for a mode that names what cannot be seen: a blank says so, and
// another invisible character is named by its code point, "U+3000".
void NoticeUnusableNamed(std::string_view rest, NoticeSink& notices);

}  // namespace zunabi
