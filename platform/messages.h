// Every text the conversion code says, in each language it can say it in:
// the error messages and the notices. Callers pass what fills the blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi {

enum class MessageId : std::uint8_t {
    NotAnInteger,   // {0}: the text that was to be a 32-bit integer
    IntOverflow,
    RangeError,
    UnusableChar,   // {0}: the character that stopped reading
    UnusableBlank,  // a blank that stopped reading, where it is named
    MisplacedMark,  // a second recurring mark
    DigitLimit,     // {0}: the name of the cap's setting, {1}: the cap
    NotACount,      // {0}: the setting that takes a count, {1}: the text given
    CountTooLarge,  // {0}: the setting, {1}: its largest count, {2}: the text given
    ZeroDenominator,  // a value P/Q whose Q is 0
    OutOfMemory,      // a result too long for the memory there is

    // The working of a conversion, line by line; {k} as each says.
    WorkWhole,          // {0}: the whole part, {1}: the target radix
    WorkWholeStep,      // {0} = {1} × {2} + {3}: dividend, quotient, radix, remainder
    WorkWholeSkipped,   // {0}: divisions not shown
    WorkWholeRead,      // {0}: the digits, read from the last remainder to the first
    WorkReadFraction,   // {0}: the fraction as read, {1}: its radix
    WorkReadRecurring,  // ({0} − {1}) / ({2}^{3} × ({2}^{4} − 1)) = {5} / {6}
    WorkReadEnding,     // {0} / {1}^{2} = {3} / {4}
    WorkReadRatio,      // {0}/{1}: P/Q as read
    WorkReduced,        // {0}: the gcd, {1}/{2}: the reduced ratio
    WorkDivision,       // {0}/{1}: the fraction, {2}: the target radix
    WorkColumnRow,
    WorkColumnRemainder,
    WorkColumnTimes,    // {0}: the target radix
    WorkColumnDigit,
    WorkColumnNext,
    WorkRowsSkipped,    // {0}: rows not shown
    WorkRecurringStart,
    WorkRepeats,        // {0}: the remainder, {1}: the row it was first met at
    WorkEnds,
    WorkCut,            // {0}: the digits written
    WorkWhy,
    WorkSplit,          // {0}: q, {1}: its part made of the radix's primes, {2}: q′, {3}: the radix
    WorkNoRadixPrime,   // {0}: q, {1}: the radix
    WorkRestFactors,    // {0}: q′ as its primes
    WorkEndsBecause,    // {0}: the radix
    WorkPrePeriod,      // {0}: the length, {1}: the radix
    WorkPeriod,         // {0}: the length, {1}: the radix, {2}: q′
    WorkPeriodFound,    // {0}: the period the conversion found
    WorkDigitCount,     // {0}: how many digits a shortened number has
    WorkZeroFraction,
};

// The window and the command-line tool speak Japanese; English is for
// front ends that let their user choose.
enum class Language : std::uint8_t { Japanese, English };

// A text to be said: which one, and what fills its blanks, in order.
struct Message {
    MessageId id;
    std::vector<std::string> args;
    friend bool operator==(const Message&, const Message&) = default;
};

// The message's name for scripts, the same in every language and release:
// "unusable_character", "integer_overflow". Messages that say one thing in
// two ways share it.
std::string_view MessageCode(MessageId id);

// The message in the language, each {k} replaced by args[k].
std::string MessageText(const Message& message, Language language = Language::Japanese);

}  // namespace zunabi
