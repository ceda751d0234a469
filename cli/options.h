// zunabi-cli's command line.
#pragma once

#include "cli/fd_io.h"
#include "cli/working_text.h"
#include "conversion/mode.h"
#include "floats/float_format.h"
#include "floats/float_rounding.h"
#include "reports/float_report.h"
#include "notation/radix.h"
#include "notation/written_number.h"
#include "text/expected.h"
#include "text/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zunabi::cli {

inline constexpr std::uint64_t kDefaultMaxDigits = 1'000'000;
inline constexpr const char* kMaxDigitsOption = "--max-digits";
inline constexpr const char* kDigitsOption = "--digits";
inline constexpr const char* kMaxMemoryOption = "--max-memory";

// What each number's line looks like.
enum class OutputFormat : std::uint8_t { Plain, Json };

// What a notice does to its number: nothing more, or stop it as an error
// (--strict).
enum class NoticeRule : std::uint8_t { GoOn, Stop };

// Whether the first overflow or range error of a run says what lifts the
// window's limits: with --window.
enum class LimitsHint : std::uint8_t { None, OnFirstStop };

// A radix as given with --to or --from, fixed as the window fixes its own:
// put back to 16 outside kMinRadix to kMaxRadix; a text that is no integer
// is every number's error.
struct GivenRadix {
    std::string text;
    Expected<RadixChoice> choice{RadixChoice{}};
};

// What is done with each number: converted, shown as a float stores it
// (--float), or taken as rounded and given the simplest fraction that
// rounds to it (--guess).
enum class Task : std::uint8_t { Convert, Float, Guess };

struct Options {
    Task task = Task::Convert;
    // --to N alone converts decimal to N, --from M alone M to decimal, both
    // together M to N.
    std::optional<GivenRadix> from;
    std::optional<GivenRadix> to;
    Expected<RadixPair> radices{RadixPair{kDecimalRadix, kDecimalRadix}};  // fixed once, from the two
    std::vector<std::string> numbers;  // none: read standard input
    NoticeRule notices = NoticeRule::GoOn;
    OutputFormat format = OutputFormat::Plain;
    Flushing flushing = Flushing::WhenFull;  // every line with --line-buffered
    // Any size under --max-digits, or with --window the window's 32 bits.
    Mode mode;
    LimitsHint limitsHint = LimitsHint::None;
    Writing writing;                         // exact, the first --digits N, or --ratio
    Language language = Language::English;  // of the notices and errors
    Explain explain = Explain::None;        // the working after each result
    // The process's memory budget in bytes (--max-memory); none: half of
    // physical memory.
    std::optional<std::uint64_t> memory;
    std::optional<std::string> memoryText;  // as given, for the messages
    std::optional<FloatRequest> floating;   // of Task::Float
};

// The language of the messages, as command-line tools choose it: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty; Japanese when
// it begins with "ja", English otherwise. From the value alone, so that it
// holds where no locale is installed.
Language MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// What was asked for instead of a conversion.
struct ShowHelp {};
struct ShowVersion {};
// A mistake in the command line, said in one line.
struct UsageError {
    std::string problem;
};

using Command = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

// Options may come in any order and between numbers; an argument that
// begins with "-" and then a digit or "." is a number, and "--" ends the
// options so that any number may begin with "-". --help and --version win
// over everything.
Command ParseCommandLine(const std::vector<std::string>& args, Language language = Language::English);

// A size in bytes as --max-memory takes it: a count, or a count followed by
// K, M, G or T (powers of 1024); nothing for any other text or a size past
// 64 bits.
std::optional<std::uint64_t> SizeFromText(std::string_view text);

// A size in bytes as people read it: "512M", "11.6G", "1000".
std::string SizeText(std::uint64_t bytes);

// What --help says, in the language.
std::string HelpText(Language language);

}  // namespace zunabi::cli
