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
    // How a value was rounded to a float (zunabi-cli --float --explain);
    // a rule ({0} of the choices) is named as --rounding names it.
    FloatRoundingOf,     // {0}: the number, {1}: the format, {2}: its precision, {3}, {4}: its normal exponents
    FloatZeroValue,
    FloatNegative,       // the sign kept apart: what follows is of the magnitude
    FloatLeading,        // {0}: the leading 1's exponent, {1}: that + 1
    FloatKeepsNormal,    // {0}: the format, {1}: its precision, {2}: the last place kept
    FloatKeepsSubnormal, // {0}: the format, {1}: its least normal exponent, {2}: the last place kept, {3}: the bits kept
    FloatBits,           // {0}: the bits kept, {1}: the rounding bit, {2}: the sticky bits
    FloatBitsLegend,
    FloatNothingCut,
    FloatCutBelowHalf,   // {0}: half a unit's place
    FloatCutHalf,        // {0}: the same
    FloatCutAboveHalf,   // {0}: the same
    FloatNearerAbove,
    FloatNearerBelow,
    FloatTieLastOne,
    FloatTieLastZero,
    FloatTieAway,
    FloatUpPositive,
    FloatUpNegative,
    FloatDownNegative,
    FloatDownPositive,
    FloatTowardZero,
    FloatCarry,          // {0}: the leading 1's new exponent
    FloatStored,         // {0}: the significand in binary, {1}: its exponent, {2}: the hex float
    FloatFarAbove,       // {0}: the magnitude is at least 2^{0}, {1}: every finite float is below 2^{1}
    FloatFarBelow,       // {0}: the magnitude is below 2^{0}, {1}: the smallest subnormal's exponent
    FloatFarBelowZero,   // {0}: the rule
    FloatFarBelowSmallest,  // {0}: the rule, {1}: the smallest subnormal's exponent
    FloatOverflowInfinity,  // {0}: the rule, {1}: "-" for the negative one
    FloatOverflowLargest,   // {0}: the rule
    // How a bit pattern is read (zunabi-cli --float --bits --explain).
    FloatReadBits,       // {0}: the pattern, {1}: the format, {2}, {3}: the exponent's and the significand's widths
    FloatSignPlus,
    FloatSignMinus,
    FloatExponentNormal, // {0}: the exponent's bits, {1}: their value, {2}: the bias, {3}: the exponent
    FloatExponentZero,   // {0}: the least normal exponent
    FloatExponentOnes,
    FloatPseudoDenormal, // {0}: the least normal exponent
    FloatSignificandImplied,  // {0}: the significand's bits, {1}: with the leading 1 put before them
    FloatSignificandStored,   // {0}: the significand's bits, the integer bit first
    FloatInfinityBits,
    FloatNaNQuiet,
    FloatNaNSignalling,
    FloatInvalidBits,
    FloatValueIs,        // {0}: the significand with its point, {1}: the exponent, {2}: the value as p/q
};

// The line in the language, each {k} replaced by args[k].
std::string WorkingText(WorkingLine line, const std::vector<std::string>& args, Language language);
inline std::string WorkingText(WorkingLine line, Language language) { return WorkingText(line, {}, language); }

}  // namespace zunabi
