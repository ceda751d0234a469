#include "cli/options.h"

#include <optional>

namespace zunabi::cli {

namespace {

// {0} and {1}: the radices' range.
constexpr std::string_view kHelpPattern =
    "usage: zunabi-cli (--to N | --from M | --from M --to N) [OPTION...] [NUMBER...]\n"
    "Converts numbers exactly between radices from {0} to {1}.\n"
    "\n"
    "  --to N           decimal to radix N (with --from M: radix M to radix N)\n"
    "  --from M         radix M to decimal\n"
    "  --ratio          write each result as P/Q in lowest terms\n"
    "  --digits N       write only the first N digits of each fraction, and an\n"
    "                   ellipsis after them when it goes on\n"
    "  --explain[=all]  show the working after each result: the whole part's\n"
    "                   divisions, the fraction read as a ratio, the long\n"
    "                   division (its first rows, the start of the cycle and\n"
    "                   the last rows; =all: every row) and why it ends or\n"
    "                   recurs\n"
    "  --strict         a notice stops its number as an error does\n"
    "  --json           one JSON object a line instead of the plain line, each\n"
    "                   notice and error with a stable code\n"
    "  --line-buffered  write out every line at once, for a coprocess\n"
    "  --max-digits N   at most N digits of fraction\n"
    "                   (1,000,000 unless given, at most 2^63 - 1)\n"
    "  --window         the window's 32-bit model: its limits, errors and\n"
    "                   reading, upper-case digits only and no sign\n"
    "  --unbounded      numbers of any size, the default\n"
    "  --help           show this text\n"
    "  --version        show the version and the licence\n"
    "  --               end the options, so that a NUMBER may begin with '-'\n"
    "\n"
    "NUMBER is WHOLE.FRACTION; an apostrophe marks the recurring digits of the\n"
    "fraction: 123456.48'428571 is 123456.48428571428571... A NUMBER holding\n"
    "'/' is the value P/Q: 1/7. A NUMBER without a point is answered without\n"
    "one, and -5.3 is a number, not an option. Numbers have any size and a\n"
    "sign; digits may be of either case or full width, and ' may be typed as\n"
    "\u2019; blanks around a number are ignored.\n"
    "Without NUMBER, numbers are read from standard input, one a line.\n"
    "Notices and errors are in Japanese when LC_ALL, LC_MESSAGES or LANG (the\n"
    "first one set) begins with \"ja\", in English otherwise.\n"
    "Exit status: 0 when every number converted, 1 when any stopped, 2 on a\n"
    "usage, read or write error or when memory runs out.\n";

}  // namespace

std::string HelpText() { return FillBlanks(kHelpPattern, {std::to_string(kMinRadix), std::to_string(kMaxRadix)}); }

namespace {

constexpr const char* kRatioOrDigits = "give --ratio or --digits, not both";
constexpr const char* kWindowOrUnbounded = "give --window or --unbounded, not both";
constexpr const char* kRatioOrExplain = "give --ratio or --explain, not both";

struct Flag {
    const char* name;
    bool Options::*member;
};
constexpr Flag kFlags[] = {{"--strict", &Options::strict}, {"--line-buffered", &Options::lineBuffered}};

// "-5.3" and "-.5" are numbers: no option begins with a digit or a point.
bool IsNumber(const std::string& arg)
{
    return arg.empty() || arg[0] != '-' || (arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.'));
}

}  // namespace

Language MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return std::string_view(value).starts_with("ja") ? Language::Japanese : Language::English;
    return Language::English;
}

Command ParseCommandLine(const std::vector<std::string>& args, Language language)
{
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return ShowHelp{};
        if (arg == "--version") return ShowVersion{};
    }

    Options options;
    options.language = language;
    bool haveMaxDigits = false, haveWindow = false, haveUnbounded = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || IsNumber(arg)) {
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
        if (name == "--json" || name == "--ratio" || name == "--window" || name == "--unbounded") {
            if (value) return UsageError{"option '" + name + "' takes no value"};
            if (name == "--json") options.format = OutputFormat::Json;
            if (name == "--window") haveWindow = true;
            if (name == "--unbounded") haveUnbounded = true;
            if (name == "--ratio") {
                if (options.writing.form == ResultForm::FirstDigits) return UsageError{kRatioOrDigits};
                options.writing.form = ResultForm::Ratio;
            }
            continue;
        }

        if (name == "--explain") {
            if (value && *value != "all") return UsageError{"option '--explain' takes 'all' or no value"};
            options.explain = value ? Explain::All : Explain::Readable;
            continue;
        }
        if (name == kMaxDigitsOption || name == kDigitsOption) {
            const std::string quoted = "option '" + name + "'";
            if (!value) {
                if (i + 1 == args.size()) return UsageError{quoted + " needs a count"};
                value = args[++i];
            }
            const Expected<std::uint64_t> count = CountFromText(*value, quoted);
            if (!count) return UsageError{MessageText(count.Error(), Language::English)};
            if (name == kMaxDigitsOption) {
                options.maxDigits.digits = *count;
                haveMaxDigits = true;
            } else {
                if (options.writing.form == ResultForm::Ratio) return UsageError{kRatioOrDigits};
                options.writing = {ResultForm::FirstDigits, *count};
            }
            continue;
        }
        if (name != "--to" && name != "--from") return UsageError{"unknown option '" + arg + "'"};
        std::optional<GivenRadix>& given = name == "--to" ? options.to : options.from;
        if (given) return UsageError{"give " + name + " only once"};
        if (!value) {
            if (i + 1 == args.size()) return UsageError{"option '" + name + "' needs a radix"};
            value = args[++i];
        }
        given = GivenRadix{*value, RadixFromText(*value)};
    }
    if (!options.from && !options.to) return UsageError{"give --to N or --from N"};
    if (haveWindow && haveUnbounded) return UsageError{kWindowOrUnbounded};
    if (options.explain != Explain::None && options.writing.form == ResultForm::Ratio)
        return UsageError{kRatioOrExplain};
    options.unbounded = !haveWindow;
    // The window's own limits stop its fractions; no cap of ours applies.
    if (haveMaxDigits && haveWindow)
        return UsageError{std::string("option '") + kMaxDigitsOption + "' does not apply with --window"};

    // The radix that is no integer first stops every number, --from's before --to's.
    for (const std::optional<GivenRadix>* given : {&options.from, &options.to})
        if (*given && !(*given)->choice) {
            options.radices = Unexpected{(*given)->choice.Error()};
            return options;
        }
    options.radices = RadixPair{options.from ? options.from->choice->radix : kDecimalRadix,
                                options.to ? options.to->choice->radix : kDecimalRadix};
    return options;
}

}  // namespace zunabi::cli
