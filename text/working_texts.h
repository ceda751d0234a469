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
    Reduced,        // {0}: the gcd, {1}/{2}: the reduced ratio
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
    PrePeriod,      // {0}: the length, {1}: the radix
    Period,         // {0}: the length, {1}: the radix, {2}: q′
    PeriodFound,
    PeriodUnknown,    // {0}: the period the conversion found
    DigitCount,     // {0}: how many digits a shortened number has
    ZeroFraction,
    CarriedOne,     // {0}: the radix's largest digit
};

// The line in the language, each {k} replaced by args[k].
std::string WorkingText(WorkingLine line, const std::vector<std::string>& args, Language language);
inline std::string WorkingText(WorkingLine line, Language language) { return WorkingText(line, {}, language); }

}  // namespace zunabi
