// What zunabi-cli says of itself, in each language: its help, its usage
// errors, its own lines on standard error and the labels of its reports,
// apart from the messages of the conversions so that the window and the
// page's conversions link none of them; the page's float panel, which says
// what --float says, takes its labels from here.
#pragma once

#include "text/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zunabi {

enum class ToolLine : std::uint8_t {
    Help,             // {0}, {1}: the radices' range, {2}: the default digit cap
    TryHelp,
    Version,          // {0}: the version, {1}: the licence
    UnknownOption,    // {0}: the option as given
    DidYouMean,       // {0}: the option meant
    TakesNoValue,     // {0}: the option
    NeedsCount,       // {0}: the option
    NeedsRadix,       // {0}: the option
    NeedsSize,        // {0}: the option
    NotASize,         // {0}: the option, {1}: the text given
    OnlyOnce,         // {0}: the option
    ToOrFrom,
    NotBoth,          // {0}, {1}: the two options
    ExplainValue,
    ExplainAllApart,  // "--explain all" given in two arguments
    NotWithWindow,    // {0}: the option
    RadixOutOfRange,  // {0}: the radix as given, {1}, {2}: the range
    RadixNotInteger,  // {0}: the radix as given
    RadixPutBack,     // {0}: the radix as given, {1}, {2}: the range, {3}: the radix used
    WindowLimits,
    MemoryExhausted,
    WriteError,       // {0}: why
    ReadError,        // {0}: why
    OfArgument,       // {0}: the argument's place among the numbers, {1}: what is said of it
    OptionNamed,      // {0}: the option, as a message names the setting
    NeedsFormat,      // {0}: the option, {1}: the formats
    NotAFormat,       // {0}: the text given, {1}: the formats
    NeedsRule,        // {0}: the option, {1}: the rules
    NotARule,         // {0}: the text given, {1}: the rules
    NeedsFloat,       // {0}: the option that only --float takes
    // The labels of a float's report (zunabi-cli --float).
    FloatAs,          // {0}: the number, {1}: the format
    FloatBitsOf,      // {0}: the bits, {1}: the format
    FloatLabelBits,
    FloatLabelFields,
    FloatLabelSign,
    FloatLabelExponent,
    FloatLabelSignificand,
    FloatLabelHexFloat,
    FloatLabelExact,
    FloatLabelError,
    FloatLabelShortest,
    FloatLabelBelow,
    FloatLabelAbove,
    FloatLabelWorking,
    FloatLabelReading,
    FloatLabelPayload,
    FloatBiased,      // {0}: the biased exponent
    FloatZero,
    FloatSubnormal,
    FloatNormal,
    FloatInfinity,
    FloatQuietNaN,
    FloatSignallingNaN,
    FloatInvalid,
    FloatLargestFinite,
    FloatRoundedUp,
    FloatRoundedDown,
    FloatExact,
    FloatOverflow,    // {0}: what it became
    FloatUnderflow,   // {0}: what it became
    FloatUlps,        // {0}: the error in units in the last place
    ListSeparator,
    // The page's panel of a float's report, beneath its result.
    FloatPanel,
    FloatFormatChoice,
    FloatBitsField,
    FloatBitsHint,
    FloatBitName,     // {0}: the field ("exponent"), {1}: the bit's place, from 0 at its low end
    GuessPanel,
};

// The line in the language, each {k} replaced by args[k].
std::string ToolText(ToolLine line, const std::vector<std::string>& args, Language language);
inline std::string ToolText(ToolLine line, Language language) { return ToolText(line, {}, language); }

}  // namespace zunabi
