// What zunabi-cli says of itself, in each language: its help, its usage
// errors and its own lines on standard error, apart from the messages of the
// conversions so that the window and the page link none of them.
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
};

// The line in the language, each {k} replaced by args[k].
std::string ToolText(ToolLine line, const std::vector<std::string>& args, Language language);
inline std::string ToolText(ToolLine line, Language language) { return ToolText(line, {}, language); }

}  // namespace zunabi
