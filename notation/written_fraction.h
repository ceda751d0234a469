// A fraction as the writers give it and the fields show it: the digits
// before the recurring mark and those that recur, or its first digits only.
#pragma once

#include "notation/alphabet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// A fraction as a writer produces it: the digits before the recurring mark
// and the digits that recur, none when the expansion ends. A fraction cut
// to its first digits has them all in nonRecurring, and cut says that the
// expansion goes on past them.
struct WrittenFraction {
    std::string nonRecurring;
    std::string recurring;
    bool cut = false;
    friend bool operator==(const WrittenFraction&, const WrittenFraction&) = default;
};

// What follows the digits of a cut fraction: "…", U+2026.
inline constexpr std::string_view kGoesOn = "\xE2\x80\xA6";

// The exact fraction's first count digits, the recurring part unrolled, and
// cut when the expansion goes on past them; the exact fraction itself when
// it ends within count digits. std::bad_alloc at once when count digits do
// not fit in memory.
WrittenFraction FirstDigits(const WrittenFraction& exact, std::uint64_t count);

// The field's text: the mark in front of the recurring digits, "…" after a
// cut fraction, and "0" for no digits at all.
std::string FractionText(const WrittenFraction& fraction);

// The same text in the pieces it is joined from, for an output that takes
// them one by one; they live as long as the fraction.
std::array<std::string_view, 3> FractionTextPieces(const WrittenFraction& fraction);

// The fraction a field's text shows, read back as FractionText writes it:
// "…" at the end of a cut fraction, else the digits before the mark and
// those after it.
WrittenFraction FractionFromText(std::string_view text);

}  // namespace zunabi
