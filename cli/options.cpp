/*
 * Turns the arguments into one Command: filled Options, a request for help or version, or a usage
 * error. ParseCommandLine looks for help and version first, then gives the arguments to a Parser
 * meant for a single run. The Parser reads them left to right through Take, whose handlers write
 * to options_ or, where the meaning depends on an option that may still follow, to private
 * members. CheckTogether then refuses bad combinations, and ChooseMode and FixRadices rely on that
 * when they settle the mode and the radices. A handler returns nothing on success, and the first
 * UsageError ends the parse.
 */
#include "cli/options.h"

#include "any_size/any_size_conversion.h"
#include "notation/int_text.h"
#include "notation/typed_text.h"
#include "text/tool_texts.h"
#include "window_model/window_conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace zunabi::cli {

namespace {

// What an option takes after it.
enum class Takes : std::uint8_t { Nothing, Count, Radix, Size, AllOrNothing, Format, Rule };

// The names view string literals, so the view NearestOption returns stays valid after the search.
struct OptionName {
    std::string_view name;
    Takes takes;
};

// Every option, for reading them and for the nearest one to a mistake.
constexpr std::array kOptions{
    OptionName{"--to", Takes::Radix},           OptionName{"--from", Takes::Radix},
    OptionName{"--ratio", Takes::Nothing},      OptionName{kDigitsOption, Takes::Count},
    OptionName{"--explain", Takes::AllOrNothing}, OptionName{"--strict", Takes::Nothing},
    OptionName{"--lenient", Takes::Nothing},    OptionName{"--json", Takes::Nothing},
    OptionName{"--line-buffered", Takes::Nothing}, OptionName{kMaxDigitsOption, Takes::Count},
    OptionName{kMaxMemoryOption, Takes::Size},  OptionName{"--window", Takes::Nothing},
    OptionName{"--unbounded", Takes::Nothing},  OptionName{"--float", Takes::Format},
    OptionName{"--rounding", Takes::Rule},      OptionName{"--bits", Takes::Nothing},
    OptionName{"--guess", Takes::Nothing},
    OptionName{"--help", Takes::Nothing},       OptionName{"--version", Takes::Nothing},
};

std::string FormatList()
{
    std::string list;
    // The separator is chosen before the name is added, so the first name gets none; the
    // std::string makes the + a concatenation.
    for (const FloatFormat format : FloatFormats()) list += (list.empty() ? "" : ", ") + std::string(ShapeOf(format).name);
    return list;
}

std::string RuleList()
{
    std::string list;
    for (const Rounding rule : Roundings()) list += (list.empty() ? "" : ", ") + std::string(RoundingName(rule));
    return list;
}

// "-5.3" and "-.5" are numbers: no option begins with a digit or a point.
bool IsNumber(const std::string& arg)
{
    // An empty argument counts as a number, while "-" alone does not and goes on to be looked up
    // as an option.
    return arg.empty() || arg[0] != '-' || (arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.'));
}

// An option as given: its name, and the value after "=" if it had one.
struct GivenOption {
    std::string name;
    std::optional<std::string> value;
};

GivenOption SplitOption(const std::string& arg)
{
    // Only the first "=" splits: "--to=16" gives "--to" and "16". "--to=" gives an empty value,
    // which differs from none: ValueOf then leaves the next argument alone.
    if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--"))
        return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

// Edits from a to b: insertions, deletions, changes and swaps of two
// neighbours.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the cost of turning the first i characters of a into the first j of b; the extra
    // row and column stand for the empty prefixes.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1] ? 1 : 0)});
            // A swap costs one edit instead of two changes: for "--ot" and "--to", d[4][4] becomes
            // d[2][2] + 1 = 1. The tests on i and j keep the indexes two back in range.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The option a mistake most likely meant: the one it begins, or the nearest
// within two edits; nothing when none is near.
std::optional<std::string_view> NearestOption(std::string_view given)
{
    std::optional<std::string_view> nearest;
    // One more than the two edits allowed, because the comparison below is strict; on a tie the
    // option earlier in kOptions stays.
    std::size_t best = 3;
    for (const OptionName& option : kOptions) {
        // A prefix wins at once over any nearer name, in table order: "--r" gives "--ratio", not
        // "--rounding". The length test keeps a bare "--" from matching the whole table.
        if (given.size() > 2 && option.name.starts_with(given)) return option.name;
        const std::size_t distance = EditDistance(given, option.name);
        if (distance < best) {
            best = distance;
            nearest = option.name;
        }
    }
    return nearest;
}

// The command line read argument by argument into the options, then checked
// as a whole; the first problem met is the one said, in the language.
class Parser {
public:
    Parser(const std::vector<std::string>& args, Language language) : args_(args) { options_.language = language; }

    Command Parse()
    {
        // The index moves past the option before Take runs, so a handler finds its value at next_
        // and may move further; that is why the loop header has no increment.
        for (next_ = 0; next_ < args_.size();)
            if (std::optional<UsageError> problem = Take(args_[next_++])) return *problem;
        // This comes before the mode is chosen: --float and --guess have refused --window and
        // --lenient by then, so they go on with the strict any-size mode.
        if (std::optional<UsageError> problem = CheckTogether()) return *problem;
        ChooseMode();
        if (std::optional<UsageError> problem = FixRadices()) return *problem;
        // The plain lines show only the results; JSON and the working take the
        // digits read and the value too.
        options_.writing.keeping = options_.format == OutputFormat::Json || options_.explain != Explain::None
                                       ? Keeping::All
                                       : Keeping::Result;
        return options_;
    }

private:
    UsageError Problem(ToolLine line, std::vector<std::string> args = {}) const
    {
        return {ToolText(line, args, options_.language)};
    }

    std::optional<UsageError> Take(const std::string& arg)
    {
        // optionsEnded_ is tested first, so after one "--" even a second "--" is taken as a
        // number.
        if (optionsEnded_ || IsNumber(arg)) {
            options_.numbers.push_back(arg);
            return std::nullopt;
        }
        if (arg == "--") {
            optionsEnded_ = true;
            return std::nullopt;
        }
        const GivenOption option = SplitOption(arg);
        const auto known = std::find_if(kOptions.begin(), kOptions.end(),
                                        [&](const OptionName& o) { return o.name == option.name; });
        if (known == kOptions.end()) {
            // The message repeats the whole argument, but the search uses the name alone: in
            // "--digts=5" the "=5" would add two edits to the one that leads to "--digits".
            std::string problem = ToolText(ToolLine::UnknownOption, {arg}, options_.language);
            if (const std::optional<std::string_view> meant = NearestOption(option.name))
                problem += "; " + ToolText(ToolLine::DidYouMean, {std::string(*meant)}, options_.language);
            return UsageError{problem};
        }
        switch (known->takes) {
        case Takes::Nothing:
            return TakeSwitch(option);
        case Takes::AllOrNothing:
            return TakeExplain(option);
        case Takes::Count:
            return TakeCount(option);
        case Takes::Radix:
            return TakeRadix(option);
        case Takes::Size:
            return TakeSize(option);
        case Takes::Format:
            return TakeFormat(option);
        case Takes::Rule:
            return TakeRule(option);
        }
        return std::nullopt;
    }

    // An option that takes no value.
    std::optional<UsageError> TakeSwitch(const GivenOption& option)
    {
        // Refuses forms such as "--json=1", and also "--help=x", which ParseCommandLine does not
        // recognise as a request for help.
        if (option.value) return Problem(ToolLine::TakesNoValue, {option.name});
        if (option.name == "--strict") options_.notices = NoticeRule::Stop;
        if (option.name == "--line-buffered") options_.flushing = Flushing::EveryLine;
        if (option.name == "--json") options_.format = OutputFormat::Json;
        if (option.name == "--window") window_ = true;
        if (option.name == "--unbounded") unbounded_ = true;
        if (option.name == "--lenient") lenient_ = true;
        if (option.name == "--bits") bits_ = true;
        if (option.name == "--guess") guess_ = true;
        if (option.name == "--ratio") {
            // --ratio and --digits share writing.form, so the second would overwrite the first
            // unseen. The clash is caught as it happens, here for --ratio coming second and in
            // TakeCount for --digits.
            if (options_.writing.form == ResultForm::FirstDigits) return Problem(ToolLine::NotBoth, {"--ratio", kDigitsOption});
            options_.writing.form = ResultForm::Ratio;
        }
        return std::nullopt;
    }

    std::optional<UsageError> TakeExplain(const GivenOption& option)
    {
        // Only "all" is accepted after "=", so "--explain=" with an empty value is refused too.
        if (option.value && *option.value != "all") return Problem(ToolLine::ExplainValue);
        // "--explain all": the blank for "=" makes "all" a number, which
        // nobody typing it means.
        if (!option.value && next_ < args_.size() && args_[next_] == "all") return Problem(ToolLine::ExplainAllApart);
        // A repeated --explain is accepted, and the last one decides.
        options_.explain = option.value ? Explain::All : Explain::Readable;
        return std::nullopt;
    }

    // The option's value: after "=", or the next argument.
    std::optional<std::string> ValueOf(const GivenOption& option)
    {
        if (option.value) return option.value;
        // Nothing is returned only when the arguments have run out. Whatever comes next is taken,
        // even if it looks like an option: "--from --to" makes "--to" the radix text.
        if (next_ == args_.size()) return std::nullopt;
        // Moving next_ keeps Parse from reading the value again as a number.
        return args_[next_++];
    }

    std::optional<UsageError> TakeCount(const GivenOption& option)
    {
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return Problem(ToolLine::NeedsCount, {option.name});
        const Expected<std::uint64_t> count =
            CountFromText(*value, ToolText(ToolLine::OptionNamed, {option.name}, options_.language));
        if (!count) return UsageError{MessageText(count.Error(), options_.language)};
        if (option.name == kMaxDigitsOption) {
            // Held until ChooseMode, because a later --window makes this option an error. A
            // repeated count replaces the earlier one.
            maxDigits_ = *count;
            return std::nullopt;
        }
        if (options_.writing.form == ResultForm::Ratio) return Problem(ToolLine::NotBoth, {"--ratio", kDigitsOption});
        options_.writing.form = ResultForm::FirstDigits;
        options_.writing.digits = *count;
        return std::nullopt;
    }

    std::optional<UsageError> TakeSize(const GivenOption& option)
    {
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return Problem(ToolLine::NeedsSize, {option.name});
        const std::optional<std::uint64_t> bytes = SizeFromText(*value);
        if (!bytes) return Problem(ToolLine::NotASize, {option.name, *value});
        // The count is for the budget and the text for messages; both are set together, so a
        // repeated option leaves them in step.
        options_.memory = *bytes;
        options_.memoryText = *value;
        return std::nullopt;
    }

    std::optional<UsageError> TakeFormat(const GivenOption& option)
    {
        // A second --float is refused before its value is read, even if it names the same format.
        if (format_) return Problem(ToolLine::OnlyOnce, {option.name});
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return Problem(ToolLine::NeedsFormat, {option.name, FormatList()});
        format_ = FloatFormatNamed(*value);
        if (!format_) return Problem(ToolLine::NotAFormat, {*value, FormatList()});
        return std::nullopt;
    }

    std::optional<UsageError> TakeRule(const GivenOption& option)
    {
        // Whether --float is there cannot be judged yet, since it may follow; CheckTogether does
        // that.
        if (rule_) return Problem(ToolLine::OnlyOnce, {option.name});
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return Problem(ToolLine::NeedsRule, {option.name, RuleList()});
        rule_ = RoundingNamed(*value);
        if (!rule_) return Problem(ToolLine::NotARule, {*value, RuleList()});
        return std::nullopt;
    }

    std::optional<UsageError> TakeRadix(const GivenOption& option)
    {
        // A reference to the field itself lets one body serve both options, with the repeat check
        // made for each separately.
        std::optional<GivenRadix>& given = option.name == "--to" ? options_.to : options_.from;
        if (given) return Problem(ToolLine::OnlyOnce, {option.name});
        const std::optional<std::string> value = ValueOf(option);
        if (!value) return Problem(ToolLine::NeedsRadix, {option.name});
        // The choice is only a placeholder until FixRadices, because how the text is read depends
        // on --window, which may come later.
        given = GivenRadix{*value, RadixChoice{}};
        return std::nullopt;
    }

    std::optional<UsageError> CheckTogether()
    {
        // The order of these tests decides which of several mistakes is reported.
        if (rule_ && !format_) return Problem(ToolLine::NeedsFloat, {"--rounding"});
        if (bits_ && !format_) return Problem(ToolLine::NeedsFloat, {"--bits"});
        // A pattern is written in hexadecimal or binary, as its prefix says.
        if (bits_ && options_.from) return Problem(ToolLine::NotBoth, {"--bits", "--from"});
        // --rounding and --bits need no entry in this list: without --float they were refused
        // above, and with it the pair of --guess and --float is.
        if (guess_) {
            // The guess is written as P/Q and in full; the reading is the any-size one.
            for (const auto& [given, name] : {std::pair{format_.has_value(), "--float"}, std::pair{window_, "--window"},
                                              std::pair{lenient_, "--lenient"},
                                              std::pair{options_.writing.form == ResultForm::Ratio, "--ratio"},
                                              std::pair{options_.writing.form == ResultForm::FirstDigits, kDigitsOption},
                                              std::pair{options_.explain != Explain::None, "--explain"}})
                if (given) return Problem(ToolLine::NotBoth, {"--guess", name});
            // Returning here skips the demand for --to or --from, which a guess can do without.
            options_.task = Task::Guess;
            return std::nullopt;
        }
        if (format_) {
            // A float's report has its own lines; the value is written exactly.
            for (const auto& [given, name] : {std::pair{window_, "--window"}, std::pair{lenient_, "--lenient"},
                                              std::pair{options_.writing.form == ResultForm::Ratio, "--ratio"},
                                              std::pair{options_.writing.form == ResultForm::FirstDigits, kDigitsOption}})
                if (given) return Problem(ToolLine::NotBoth, {"--float", name});
            options_.task = Task::Float;
            // Built only now, when the format, the rule and --bits are all known in whatever order
            // they came; without --rounding the rule is NearestEven.
            options_.floating = FloatRequest{*format_, rule_.value_or(Rounding::NearestEven),
                                             bits_ ? FloatInput::Bits : FloatInput::Value};
            return std::nullopt;
        }
        // Only a plain conversion gets this far, and it needs at least one radix, the other being
        // decimal.
        if (!options_.from && !options_.to) return Problem(ToolLine::ToOrFrom);
        if (window_ && unbounded_) return Problem(ToolLine::NotBoth, {"--window", "--unbounded"});
        if (options_.explain != Explain::None && options_.writing.form == ResultForm::Ratio)
            return Problem(ToolLine::NotBoth, {"--ratio", "--explain"});
        // The window's own limits stop its fractions; no cap of ours applies.
        if (maxDigits_ && window_) return Problem(ToolLine::NotWithWindow, {kMaxDigitsOption});
        if (lenient_ && window_) return Problem(ToolLine::NotWithWindow, {"--lenient"});
        return std::nullopt;
    }

    // Once, for every number of the run.
    void ChooseMode()
    {
        if (window_) {
            options_.mode = WindowMode();
            options_.limitsHint = LimitsHint::OnFirstStop;
        } else {
            // Reached by default as well as with --unbounded; the digit cap is kDefaultMaxDigits
            // unless --max-digits gave one.
            options_.mode = AnySizeMode({maxDigits_.value_or(kDefaultMaxDigits), kMaxDigitsOption},
                                        lenient_ ? Unusable::Notice : Unusable::Error);
        }
    }

    // The window reads its radix field as typed and puts a radix outside the
    // range back to 16; a text that is no integer stops every number. Any
    // size forgives what keyboards type, and a radix outside the range, or
    // no integer, is a mistake in the command line.
    std::optional<UsageError> FixRadices()
    {
        for (std::optional<GivenRadix>* given : {&options_.from, &options_.to}) {
            if (!*given) continue;
            GivenRadix& radix = **given;
            if (window_) {
                // The choice may hold an error here; it is left in place for the loop below
                // instead of ending the parse.
                radix.choice = RadixFromText(radix.text);
                continue;
            }
            const TypedText typed(radix.text);
            const Expected<std::int32_t> value = StrToInt(typed.Text());
            if (!value) return Problem(ToolLine::RadixNotInteger, {radix.text});
            if (!IsRadix(*value))
                return Problem(ToolLine::RadixOutOfRange,
                               {radix.text, std::to_string(kMinRadix), std::to_string(kMaxRadix)});
            radix.choice = RadixChoice{*value, RadixSource::AsTyped};
        }
        // The radix that is no integer first stops every number, --from's before --to's.
        for (const std::optional<GivenRadix>* given : {&options_.from, &options_.to})
            if (*given && !(*given)->choice) {
                // The parse still succeeds: the error travels in radices in place of the pair, so
                // it belongs to the numbers and not to the command line.
                options_.radices = Unexpected{(*given)->choice.Error()};
                return std::nullopt;
            }
        // Both choices hold values by now. A side not given is decimal, so "--to 16" reads decimal
        // and writes 16, with the source radix marked as Default.
        options_.radices = RadixPair{options_.from ? options_.from->choice->radix : kDecimalRadix,
                                     options_.to ? options_.to->choice->radix : kDecimalRadix,
                                     options_.from ? RadixOrigin::Given : RadixOrigin::Default};
        return std::nullopt;
    }

    // A reference, so the argument list must outlive the Parser.
    const std::vector<std::string>& args_;
    // Index of the first argument not yet read, shared by Parse, TakeExplain and ValueOf.
    std::size_t next_ = 0;
    Options options_;
    bool optionsEnded_ = false;
    bool window_ = false;
    // Only serves to refuse the pair with --window, since any size is what ChooseMode picks
    // anyway.
    bool unbounded_ = false;
    bool lenient_ = false;
    bool bits_ = false;
    bool guess_ = false;
    std::optional<FloatFormat> format_;
    std::optional<Rounding> rule_;
    std::optional<std::uint64_t> maxDigits_;
};

}  // namespace

std::optional<std::uint64_t> SizeFromText(std::string_view text)
{
    std::uint64_t scale = 1;
    if (!text.empty()) {
        const char unit = text.back();
        const std::string_view units = "KMGT";
        // Clearing bit 0x20 turns an ASCII small letter into its capital, so "k" works as "K"; a
        // digit becomes a control character and matches no unit.
        if (const std::size_t k = units.find(static_cast<char>(unit & ~0x20)); k != std::string_view::npos) {
            // Each unit is ten bits above the last: K at index 0 gives 2^10, and T at index 3
            // gives 2^40.
            scale = std::uint64_t{1} << (10 * (k + 1));
            text.remove_suffix(1);
        }
    }
    const Expected<std::uint64_t> count = CountFromText(text, {});
    // Dividing the limit instead of multiplying the count finds a product that is too large before
    // it can wrap around.
    if (!count || *count > kLargestCount / scale) return std::nullopt;
    return *count * scale;
}

std::string SizeText(std::uint64_t bytes)
{
    constexpr std::string_view units = "KMGT";
    // Goes from T down to K, so the largest unit that fits is used; testing before the decrement
    // lets the unsigned index stop after 0.
    for (std::size_t k = units.size(); k-- > 0;) {
        const std::uint64_t unit = std::uint64_t{1} << (10 * (k + 1));
        if (bytes < unit) continue;
        // A whole multiple is written without a decimal: 536870912 gives "512M".
        if (bytes % unit == 0) return std::to_string(bytes / unit) + units[k];
        // One decimal, rounded down: never more than there is.
        const std::uint64_t tenths = bytes / (unit / 10);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + units[k];
    }
    return std::to_string(bytes);
}

Language MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang)
{
    // Null and empty values are passed over, but the first other value decides even if it is not
    // Japanese: "C" in lcAll gives English whatever lang holds.
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return std::string_view(value).starts_with("ja") ? Language::Japanese : Language::English;
    return Language::English;
}

Command ParseCommandLine(const std::vector<std::string>& args, Language language)
{
    // Done before any parsing, so help is shown even when an earlier argument is a mistake. "-h"
    // is known only here, not in kOptions.
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return ShowHelp{};
        if (arg == "--version") return ShowVersion{};
    }
    return Parser(args, language).Parse();
}

std::string HelpText(Language language)
{
    // The last argument has the value of kDefaultMaxDigits but is not derived from it, so the two
    // must be changed together.
    return ToolText(ToolLine::Help, {std::to_string(kMinRadix), std::to_string(kMaxRadix), "1,000,000"}, language);
}

}  // namespace zunabi::cli
