// The working of one conversion, for a student to follow: the whole part
// divided by the target radix again and again, the fraction's notation read
// as a ratio and reduced, the long division that writes its digits, and
// why the expansion ends or recurs with the length of each part. All of it
// from the same exact arithmetic as the conversion, in its own radices;
// the long division's rows are made on demand, any row at once.
#pragma once

#include "any_size/big_ratio.h"
#include "conversion/conversion.h"
#include "notation/radix.h"
#include "working/factoring.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zunabi {

// One division of the whole part: dividend = quotient × radix + digit.
struct WholeStep {
    mpz_class dividend;
    mpz_class quotient;
    char digit;
};

struct WholeWorking {
    mpz_class value;        // the whole part, without its sign
    std::uint64_t steps;    // one a digit written: 1 for 0
    std::vector<WholeStep> first;  // the first steps; all of them when last is empty
    std::vector<WholeStep> last;   // the last steps of a long whole part
};

// One step of reading a whole part by Horner's rule: value = before × m + digit.
struct ReadingStep {
    mpz_class before;
    char digit;
    mpz_class value;
};

// The whole part as typed in radix m (not ten), read digit by digit.
struct WholeReading {
    std::int32_t radix;
    std::string digits;             // as typed, in upper case
    std::vector<ReadingStep> first;  // the first steps; all of them when last is empty
    std::vector<ReadingStep> last;   // the last steps of a long whole part
};

// A power typed after the digits: 1.5e-3 as the digits "1.5", the base 10
// and the exponent "-3".
struct ReadExponentText {
    std::string digits;    // WHOLE.FRACTION as typed, in upper case
    std::int32_t base;     // 10 or 2
    std::string exponent;  // with its sign when negative
};

// The fraction as typed read as a ratio: for A'B in radix m,
// (AB − A) / (m^len(A) × (m^len(B) − 1)), or A / m^len(A) without a
// recurring part; for P/Q typed, P and Q. Then their gcd and the reduced
// fraction below 1 that the long division writes.
struct FractionReading {
    bool typedRatio = false;
    // A number typed with an exponent (1.5e-3) is read whole as a ratio:
    // its digits, the power's base and exponent, then the value as P/Q.
    std::optional<ReadExponentText> exponent;
    std::int32_t radix = 10;          // m, the source radix
    std::string nonRecurring;         // A as read, in radix m
    std::string recurring;            // B as read
    mpz_class numerator;              // AB − A, A, or P
    mpz_class denominator;            // m^len(A) × (m^len(B) − 1), m^len(A), or Q
    mpz_class gcd;
    mpz_class reducedNumerator;       // of the whole value's fraction, below the denominator
    mpz_class reducedDenominator;
};

// Why the expansion of p/q in radix n ends or recurs.
struct ExpansionLengths {
    struct RadixPrime {
        std::uint32_t prime;
        std::uint64_t inQ;      // v_p(q)
        std::uint64_t inRadix;  // v_p(n)
    };
    std::vector<RadixPrime> radixPrimes;  // every prime of n
    mpz_class rest;                       // q′: q without the radix's primes
    std::optional<std::vector<PrimePower>> restFactors;  // q′ factored, when that was quick
    std::uint64_t prePeriod = 0;          // the largest ⌈v_p(q) / v_p(n)⌉
    // The order of n modulo q′ (0 when q′ = 1); nothing when it could not be
    // found quickly, and then periodFound is the conversion's.
    std::optional<std::uint64_t> period;
    std::uint64_t periodFound = 0;
};

// One row of the long division: digit = ⌊remainder × n / q⌋ and
// next = remainder × n − digit × q.
struct DivisionRow {
    std::uint64_t row;  // 1-based
    mpz_class remainder;
    mpz_class times;    // remainder × n
    char digit;
    mpz_class next;
};

// What the last row of a long division shows: the fraction ends there, its
// cycle closes there (the next remainder is the one of the row where the
// recurring part starts), or the digits asked for stop there.
enum class LastRow : std::uint8_t { Ends, ClosesCycle, Cut };

class LongDivision {
public:
    // p/q (0 < p < q) written in radix n, rows of them, the recurring part
    // from row recurringFrom on when it starts within them.
    LongDivision(std::int32_t radix, mpz_class p, mpz_class q, std::uint64_t rows,
                 std::optional<std::uint64_t> recurringFrom, LastRow last);

    const mpz_class& Numerator() const { return p_; }
    const mpz_class& Denominator() const { return q_; }
    std::uint64_t Rows() const { return rows_; }
    std::optional<std::uint64_t> RecurringFrom() const { return recurringFrom_; }
    LastRow Last() const { return last_; }
    // The rows from row first (1-based) on, count of them or up to the last;
    // row k's remainder is p × n^(k−1) mod q, found at once.
    std::vector<DivisionRow> RowsFrom(std::uint64_t first, std::uint64_t count) const;

private:
    friend class DivisionRows;
    std::int32_t radix_;
    mpz_class p_, q_;
    std::uint64_t rows_;
    std::optional<std::uint64_t> recurringFrom_;
    LastRow last_;
};

// The same rows as RowsFrom, one at a time and none kept: one row's numbers,
// sized for the largest at once, are reused for the next, so that a row
// takes no memory but GMP's scratch for its division. The division must
// outlive it.
class DivisionRows {
public:
    DivisionRows(const LongDivision& division, std::uint64_t first, std::uint64_t count);
    // The next row, or null after the last; valid until the next call.
    const DivisionRow* Next();

private:
    const LongDivision* division_;
    std::uint64_t left_;
    bool started_ = false;
    DivisionRow row_;
    mpz_class digit_;
};

// A run of rows, row first (1-based) and the count - 1 after it.
struct RowSpan {
    std::uint64_t first;
    std::uint64_t count;
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The rows a reader is shown of a long division: all of them when there are
// few, else the first ones, those around the start of the recurring part
// and the last ones (where the cycle closes), and those around the row
// asked for (0 for none), in order and not overlapping.
std::vector<RowSpan> ReadableRows(const LongDivision& division, std::uint64_t atEachPlace = 6,
                                  std::uint64_t around = 0);

// What the fraction part of a value is worth: 0; exactly 1, which only the
// window's model writes as a fraction (its largest digit recurring, the
// whole part one less); or between them, which a long division writes.
enum class FractionWorth : std::uint8_t { Zero, One, BelowOne };

// The shape of what was written after the point: the digits before the
// recurring part, the recurring ones, and whether only the first digits
// were asked for.
struct WrittenShape {
    std::uint64_t nonRecurring = 0;
    std::uint64_t recurring = 0;
    bool cut = false;
};

struct Working {
    RadixPair radices;
    bool negative = false;
    mpz_class valueNumerator;  // the value, |p|/q in lowest terms
    mpz_class valueDenominator;
    WrittenShape shape;
    std::optional<WholeReading> wholeTyped;
    WholeWorking whole;  // of the whole part written
    FractionReading reading;
    FractionWorth worth = FractionWorth::Zero;
    std::optional<ExpansionLengths> lengths;  // for a fraction below 1 only
    std::optional<LongDivision> division;     // for a fraction below 1 only
};

// How many whole-part steps show at each end of a long whole part.
inline constexpr std::uint64_t kWholeStepsShown = 8;

// The working of a conversion, from its record: what it read, its value
// and what it wrote (its whole part and fraction, exact or cut). Nothing
// when the fraction was not written.
std::optional<Working> ExplainConversion(const Conversion& conversion);

// A number as the working shows it, in decimal: in full up to limit digits,
// else its first and last digits around "…", "1234…6789", and the front end
// says its length.
struct ShownNumber {
    std::string text;
    std::size_t digits;
    bool shortened;
};
ShownNumber ShowNumber(const mpz_class& value, std::size_t limit = 40);

}  // namespace zunabi
