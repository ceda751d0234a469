// The lines of a conversion's working in each language, apart from the
// messages so that a program that never explains links none of them.
#pragma once

#include "text/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zunabi {

enum class WorkingLine : std::uint8_t {
    Whole,          // {0}: the whole part, {1}: the target radix
    WholeStep,      // {0} = {1} × {2} + {3}: dividend, quotient, radix, remainder
    WholeSkipped,   // {0}: divisions not shown
    WholeRead,      // {0}: the digits, read from the last remainder to the first
    ReadFraction,   // {0}: the fraction as read, {1}: its radix
    ReadRecurring,  // ({0} − {1}) / ({2}^{3} × ({2}^{4} − 1)) = {5} / {6}
    ReadEnding,     // {0} / {1}^{2} = {3} / {4}
    ReadRatio,      // {0}/{1}: P/Q as read
    Reduced,        // {0}/{1}: the ratio read, {2}: their gcd, {3}/{4}: the reduced ratio
    Division,       // {0}/{1}: the fraction, {2}: the target radix
    ColumnRow,
    ColumnRemainder,
    ColumnTimes,    // {0}: the target radix
    ColumnDigit,
    ColumnNext,
    RowsSkipped,    // {0}: rows not shown
    RecurringStart,
    Repeats,        // {0}: the remainder, {1}: the row it was first met at
    Ends,
    Cut,            // {0}: the digits written
    Why,
    Split,          // {0}: q, {1}: its part made of the radix's primes, {2}: q′, {3}: the radix
    NoRadixPrime,   // {0}: q, {1}: the radix
    RestFactors,    // {0}: q′ as its primes
    EndsBecause,    // {0}: the radix
    PeriodFound,    // {0}: the period the conversion found
    PeriodUnknown,
    // q′'s primes known, the order not: {0}: the radix, {1}: the period found.
    OrderFound,
    OrderUnknown,   // {0}: the radix
    DigitCount,     // {0}: how many digits a shortened number has
    ZeroFraction,
    CarriedOne,     // {0}: the radix's largest digit
    // The answer's shape, said first: {0}: the value, {1}: the target radix,
    // {2}, {3}: counts of digits (NoDigit, OneDigit, ManyDigits).
    SummaryWhole,
    SummaryEnds,
    SummaryRecurs,
    SummaryCut,
    NoDigit,
    OneDigit,
    ManyDigits,     // {0}: the count
    // The whole part typed in a radix other than ten, by Horner's rule.
    ReadWhole,      // {0}: the digits, {1}: their radix
    ReadWholeFirst, // {0}: the first digit's value
    ReadWholeStep,  // {0} × {1} + {2} = {3}: the value so far, the radix, the next digit, the new value
    ReadWholeSkipped,  // {0}: steps not shown
    // A number typed with an exponent: {0}: its digits, {1}^{2}: the power, {3}/{4}: the value.
    ReadScaled,
    // A recurring part worth exactly 1 (0.'9): {0}/{1}: the ratio read,
    // {2}: the whole part typed, {3}: the whole part after the carry.
    CarriedIntoWhole,
    RecursBecause,  // {0}: q′, {1}: the digits before the cycle, {2}: the period (counts)
    RecursAtOnce,   // {0}: q′, {1}: the period (a count)
    Recurs,         // {0}: q′
    // {0}: q, {1}: a prime of the radix, {2}: its power in q, {3}: the
    // radix, {4}: its power in the radix, {5}: the digits it needs (a count).
    PrePeriodPrime,
    PrePeriodNone,  // {0}: q, {1}: the radix
    PrePeriodTotal, // {0}: the pre-period (a count), {1}: the radix
    // {0}^{1} = {2} = {3} × {4} + 1: the radix, the period, the power, the
    // quotient, q′; {5}: the period (a count).
    PeriodByPower,
    // {0}^{1} ≡ 1 mod {2}; {3}: the primes of the period; {4}: the period (a count).
    PeriodByOrder,
};

// The line in the language, each {k} replaced by args[k].
std::string WorkingText(WorkingLine line, const std::vector<std::string>& args, Language language);
inline std::string WorkingText(WorkingLine line, Language language) { return WorkingText(line, {}, language); }

}  // namespace zunabi
