#include "cli/options.h"

#include "any_size/any_size_conversion.h"
#include "notation/int_text.h"
#include "window_model/window_conversion.h"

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

// "-5.3" and "-.5" are numbers: no option begins with a digit or a point.
bool IsNumber(const std::string& arg)
{
    return arg.empty() || arg[0] != '-' || (arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.'));
}

// An option as given: its name, and the value after "=" if it had one.
struct GivenOption {
    std::string name;
    std::optional<std::string> value;
};

GivenOption SplitOption(const std::string& arg)
{
    if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--"))
        return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

// The command line read argument by argument into the options, then checked
// as a whole; the first problem met is the one said.
class Parser {
public:
    Parser(const std::vector<std::string>& args, Language language) : args_(args) { options_.language = language; }

    Command Parse()
    {
        for (next_ = 0; next_ < args_.size();)
            if (std::optional<UsageError> problem = Take(args_[next_++])) return *problem;
        if (std::optional<UsageError> problem = CheckTogether()) return *problem;
        ChooseMode();
        FixRadices();
        // The plain lines show only the results; JSON and the working take the
        // digits read and the value too.
        options_.writing.keeping = options_.format == OutputFormat::Json || options_.explain != Explain::None
                                       ? Keeping::All
                                       : Keeping::Result;
        return options_;
    }

private:
    std::optional<UsageError> Take(const std::string& arg)
    {
        if (optionsEnded_ || IsNumber(arg)) {
            options_.numbers.push_back(arg);
            return std::nullopt;
        }
        if (arg == "--") {
            optionsEnded_ = true;
            return std::nullopt;
        }
        GivenOption option = SplitOption(arg);
        if (option.name == "--strict" || option.name == "--line-buffered" || option.name == "--json" ||
            option.name == "--ratio" || option.name == "--window" || option.name == "--unbounded")
            return TakeSwitch(option);
        if (option.name == "--explain") return TakeExplain(option);
        if (option.name == kMaxDigitsOption || option.name == kDigitsOption) return TakeCount(option);
        if (option.name == "--to" || option.name == "--from") return TakeRadix(option);
        return UsageError{"unknown option '" + arg + "'"};
    }

    // An option that takes no value.
    std::optional<UsageError> TakeSwitch(const GivenOption& option)
    {
        if (option.value) return UsageError{"option '" + option.name + "' takes no value"};
        if (option.name == "--strict") options_.notices = NoticeRule::Stop;
        if (option.name == "--line-buffered") options_.flushing = Flushing::EveryLine;
        if (option.name == "--json") options_.format = OutputFormat::Json;
        if (option.name == "--window") window_ = true;
        if (option.name == "--unbounded") unbounded_ = true;
        if (option.name == "--ratio") {
            if (options_.writing.form == ResultForm::FirstDigits) return UsageError{kRatioOrDigits};
            options_.writing.form = ResultForm::Ratio;
        }
        return std::nullopt;
    }

    std::optional<UsageError> TakeExplain(const GivenOption& option)
    {
        if (option.value && *option.value != "all") return UsageError{"option '--explain' takes 'all' or no value"};
        options_.explain = option.value ? Explain::All : Explain::Readable;
        return std::nullopt;
    }

    // The option's value: after "=", or the next argument.
    std::optional<std::string> ValueOf(const GivenOption& option)
    {
        if (option.value) return option.value;
        if (next_ == args_.size()) return std::nullopt;
        return args_[next_++];
    }

    std::optional<UsageError> TakeCount(const GivenOption& option)
    {
        const std::string quoted = "option '" + option.name + "'";
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return UsageError{quoted + " needs a count"};
        const Expected<std::uint64_t> count = CountFromText(*value, quoted);
        if (!count) return UsageError{MessageText(count.Error(), Language::English)};
        if (option.name == kMaxDigitsOption) {
            maxDigits_ = *count;
            return std::nullopt;
        }
        if (options_.writing.form == ResultForm::Ratio) return UsageError{kRatioOrDigits};
        options_.writing.form = ResultForm::FirstDigits;
        options_.writing.digits = *count;
        return std::nullopt;
    }

    std::optional<UsageError> TakeRadix(const GivenOption& option)
    {
        std::optional<GivenRadix>& given = option.name == "--to" ? options_.to : options_.from;
        if (given) return UsageError{"give " + option.name + " only once"};
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return UsageError{"option '" + option.name + "' needs a radix"};
        given = GivenRadix{*value, RadixFromText(*value)};
        return std::nullopt;
    }

    std::optional<UsageError> CheckTogether() const
    {
        if (!options_.from && !options_.to) return UsageError{"give --to N or --from N"};
        if (window_ && unbounded_) return UsageError{kWindowOrUnbounded};
        if (options_.explain != Explain::None && options_.writing.form == ResultForm::Ratio)
            return UsageError{kRatioOrExplain};
        // The window's own limits stop its fractions; no cap of ours applies.
        if (maxDigits_ && window_)
            return UsageError{std::string("option '") + kMaxDigitsOption + "' does not apply with --window"};
        return std::nullopt;
    }

    // Once, for every number of the run.
    void ChooseMode()
    {
        if (window_) {
            options_.mode = WindowMode();
            options_.limitsHint = LimitsHint::OnFirstStop;
        } else {
            options_.mode = AnySizeMode({maxDigits_.value_or(kDefaultMaxDigits), kMaxDigitsOption});
        }
    }

    void FixRadices()
    {
        // The radix that is no integer first stops every number, --from's before --to's.
        for (const std::optional<GivenRadix>* given : {&options_.from, &options_.to})
            if (*given && !(*given)->choice) {
                options_.radices = Unexpected{(*given)->choice.Error()};
                return;
            }
        options_.radices = RadixPair{options_.from ? options_.from->choice->radix : kDecimalRadix,
                                     options_.to ? options_.to->choice->radix : kDecimalRadix};
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    Options options_;
    bool optionsEnded_ = false;
    bool window_ = false;
    bool unbounded_ = false;
    std::optional<std::uint64_t> maxDigits_;
};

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
    return Parser(args, language).Parse();
}

}  // namespace zunabi::cli
