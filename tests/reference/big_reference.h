// An independent model of the unbounded mode, for its property tests and
// its fuzzer: the value of a text worked out digit by digit from the
// notation, and whether a written fraction is the exact and shortest
// expansion, with the period found as the radix's multiplicative order
// modulo the denominator's part prime to the radix (not by following
// remainders, as the writer does).
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zunabi::reference {

struct BigRead {
    mpq_class value;
    std::size_t notices = 0;  // how many the reading must show: 0, 1 or 2
};

// WHOLE.FRACTION read as the unbounded mode reads it: "-" first, either
// case, full-width forms, typographic marks and blanks around each part
// forgiven.
BigRead ReadBigText(int radix, std::string_view whole, std::string_view fraction);

// The lengths of the fraction's parts in the radix: the digits before the
// recurring part and the period (0 when it ends), or nothing when together
// they are more than limit.
struct ExpansionParts {
    std::size_t prePeriod;
    std::size_t period;
};
std::optional<ExpansionParts> ExpansionPartLengths(int radix, const mpq_class& value, std::size_t limit);

// How many digits the fraction of value has in the radix (pre-period plus
// period), or nothing when that is more than limit.
std::optional<std::size_t> ExpansionLength(int radix, const mpq_class& value, std::size_t limit);

// Empty when whole and fraction are |value| written exactly in the radix,
// upper case, the fraction below 1 with its shortest recurring part starting
// as early as possible, and the sign in front of whole for a value below 0;
// otherwise what is wrong.
std::string BigNumberProblem(int radix, const mpq_class& value, std::string_view whole, std::string_view fraction);

}  // namespace zunabi::reference
