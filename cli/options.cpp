#include "cli/options.h"

#include <optional>

namespace zunabi::cli {

const char* const kHelpText =
    "usage: zunabi-cli (--to N | --from N) [OPTION...] [NUMBER...]\n"
    "Converts numbers exactly between decimal and radix N (2 to 36).\n"
    "\n"
    "  --to N           decimal to radix N\n"
    "  --from N         radix N to decimal\n"
    "  --strict         a notice stops its number as an error does\n"
    "  --json           one JSON object a line instead of the plain line\n"
    "  --line-buffered  write out every line at once, for a coprocess\n"
    "  --unbounded      numbers of any size, with a sign, digits of either case\n"
    "  --max-digits N   with --unbounded, at most N digits of fraction\n"
    "                   (1,000,000 unless given, at most 2^63 - 1)\n"
    "  --help           show this text\n"
    "  --version        show the version and the licence\n"
    "  --               end the options, so that a NUMBER may begin with '-'\n"
    "\n"
    "NUMBER is WHOLE.FRACTION; an apostrophe marks the recurring digits of the\n"
    "fraction: 123456.48'428571 is 123456.48428571428571...\n"
    "Without NUMBER, numbers are read from standard input, one a line.\n"
    "Exit status: 0 when every number converted, 1 when any stopped, 2 on a\n"
    "usage, read or write error or when memory runs out.\n";

namespace {

struct Flag {
    const char* name;
    bool Options::*member;
};
constexpr Flag kFlags[] = {{"--strict", &Options::strict},
                           {"--line-buffered", &Options::lineBuffered},
                           {"--unbounded", &Options::unbounded}};

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return ShowHelp{};
        if (arg == "--version") return ShowVersion{};
    }

    Options options;
    bool haveDirection = false;
    bool haveMaxDigits = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            options.numbers.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }

        bool isFlag = false;
        for (const Flag& flag : kFlags) {
            if (name != flag.name) continue;
            if (value) return UsageError{"option '" + name + "' takes no value"};
            options.*flag.member = true;
            isFlag = true;
        }
        if (isFlag) continue;
        if (name == "--json") {
            if (value) return UsageError{"option '" + name + "' takes no value"};
            options.format = OutputFormat::Json;
            continue;
        }

        if (name == kMaxDigitsOption) {
            const std::string quoted = std::string("option '") + kMaxDigitsOption + "'";
            if (!value) {
                if (i + 1 == args.size()) return UsageError{quoted + " needs a count"};
                value = args[++i];
            }
            const Expected<std::uint64_t> count = CountFromText(*value, quoted);
            if (!count) return UsageError{MessageText(count.Error(), Language::English)};
            options.maxDigits.digits = *count;
            haveMaxDigits = true;
            continue;
        }
        if (name != "--to" && name != "--from") return UsageError{"unknown option '" + arg + "'"};
        if (haveDirection) return UsageError{"give only one of --to and --from, once"};
        if (!value) {
            if (i + 1 == args.size()) return UsageError{"option '" + name + "' needs a radix"};
            value = args[++i];
        }
        haveDirection = true;
        options.direction = name == "--to" ? Direction::DecimalToRadix : Direction::RadixToDecimal;
        options.radixText = *value;
        options.radix = RadixFromText(*value);
    }
    if (!haveDirection) return UsageError{"give --to N or --from N"};
    if (haveMaxDigits && !options.unbounded)
        return UsageError{std::string("option '") + kMaxDigitsOption + "' needs --unbounded"};
    return options;
}

}  // namespace zunabi::cli
