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
    PastMemory,       // {0}: the digits memory holds, {1}: the budget's setting, {2}: the budget
    LineTooLong,      // {0}: the longest line memory holds, in bytes
    // Where a number of the any-size mode cannot be read as typed; {k}
    // "column" is the character's place in the text, from 1.
    UnusableAt,         // {0}: the character, {1}: its column
    CommaAt,            // {0}: the column
    MisplacedMarkAt,    // {0}: the column of the second mark
    MisplacedSeparator, // {0}: the separator, {1}: its column
    NoDigits,           // {0}: what stands where digits were to follow
    NoDigitsBefore,     // {0}: the mark digits were to stand before, {1}: its column
    PrefixConflict,     // {0}: the prefix, {1}: the radix it means, {2}: the radix the number is read in
    ExponentTooLarge,   // {0}: the exponent, {1}: the cap's setting, {2}: the cap
    EmptyNumber,        // a text with no number in it
    NotABitPattern,     // {0}: the text, {1}: the format, {2}: the format's hexadecimal digits
    PatternTooWide,     // {0}: the text, {1}: the format, {2}: its bits
};

// The window speaks Japanese; zunabi-cli and the page choose by their user's
// language.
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

// pattern with each {k} replaced by args[k], for the catalogues.
std::string FillBlanks(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace zunabi
