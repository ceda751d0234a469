#include "cli/cli_run.h"

#include "converter/conversion_commands.h"
#include "platform/errors.h"

#include <istream>
#include <optional>
#include <ostream>

namespace zunabi {

namespace {

constexpr const char* kUsage =
    "usage: zunabi-cli --to N [NUMBER...]     decimal to radix N (2 to 36)\n"
    "       zunabi-cli --from N [NUMBER...]   radix N to decimal\n"
    "\n"
    "NUMBER is WHOLE.FRACTION; an apostrophe marks the recurring digits of the\n"
    "fraction: 123456.48'428571 is 123456.48428571428571...\n"
    "Without NUMBER, numbers are read from standard input, one a line.\n"
    "'--' ends the options, so that a NUMBER may begin with '-'.\n";

struct Options {
    bool toRadix = true;
    std::string radix;
    std::vector<std::string> numbers;
    bool help = false;
};

// The options, or nothing after a usage error has been written to err.
std::optional<Options> ParseArgs(const std::vector<std::string>& args, std::ostream& err)
{
    Options options;
    bool haveDirection = false;
    bool optionsEnded = false;
    auto fail = [&err](const std::string& why) -> std::optional<Options> {
        err << "zunabi-cli: " << why << "\n" << kUsage;
        return std::nullopt;
    };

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
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        std::optional<std::string> value;
        std::string name = arg;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--to" && name != "--from") return fail("unknown option " + arg);
        if (haveDirection) return fail("give one of --to and --from, once");
        if (!value) {
            if (i + 1 == args.size()) return fail(name + " needs a radix");
            value = args[++i];
        }
        haveDirection = true;
        options.toRadix = name == "--to";
        options.radix = *value;
    }
    if (!haveDirection) return fail("give --to N or --from N");
    return options;
}

// Notices go to standard error, one a line, prefixed with the input line
// number when the numbers come from standard input.
class LineNotices : public NoticeSink {
public:
    explicit LineNotices(std::ostream& err) : err_(err) {}
    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    void ShowMessage(std::string_view text) noexcept override
    {
        err_ << prefix_ << text << '\n' << std::flush;
    }

private:
    std::ostream& err_;
    std::string prefix_;
};

// The texts of one conversion; a radix put back to 16 is said once a run.
class NumberFields : public MemoryFields {
public:
    NumberFields(std::ostream& err, bool& radixReported) : err_(err), radixReported_(radixReported) {}
    void SetText(Field field, const std::string& text) override
    {
        if (field == Field::EditBase && !radixReported_) {
            err_ << "zunabi-cli: radix " << Text(Field::EditBase) << " is not from 2 to 36; using " << text
                 << '\n' << std::flush;
            radixReported_ = true;
        }
        MemoryFields::SetText(field, text);
    }

private:
    std::ostream& err_;
    bool& radixReported_;
};

class Converter {
public:
    Converter(const Options& options, std::ostream& out, std::ostream& err)
        : options_(options), out_(out), err_(err), notices_(err) {}

    void Number(const std::string& number, std::string noticePrefix)
    {
        const auto point = number.find('.');
        const std::string whole = number.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
        const Field sourceWhole = options_.toRadix ? Field::Edit10Seisuu : Field::Edit16Seisuu;
        const Field sourceFraction = options_.toRadix ? Field::Edit10Syousuu : Field::Edit16Syousuu;
        const Field targetWhole = options_.toRadix ? Field::Edit16Seisuu : Field::Edit10Seisuu;
        const Field targetFraction = options_.toRadix ? Field::Edit16Syousuu : Field::Edit10Syousuu;

        NumberFields fields(err_, radixReported_);
        fields.MemoryFields::SetText(Field::EditBase, options_.radix);
        fields.MemoryFields::SetText(sourceWhole, whole);
        fields.MemoryFields::SetText(sourceFraction, fraction);
        notices_.SetPrefix(std::move(noticePrefix));
        try {
            if (options_.toRadix)
                Button10To16Click(fields, notices_);
            else
                Button16To10Click(fields, notices_);
            out_ << fields.Text(targetWhole) << '.' << fields.Text(targetFraction) << '\n';
        } catch (const Exception& e) {
            out_ << "error: " << ErrorReportText(e.Message()) << '\n';
            failed_ = true;
        }
        out_ << std::flush;
    }

    bool Failed() const { return failed_; }

private:
    const Options& options_;
    std::ostream& out_;
    std::ostream& err_;
    LineNotices notices_;
    bool radixReported_ = false;
    bool failed_ = false;
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::optional<Options> options = ParseArgs(args, err);
    if (!options) return 2;
    if (options->help) {
        out << kUsage;
        return 0;
    }

    Converter converter(*options, out, err);
    if (!options->numbers.empty()) {
        for (const std::string& number : options->numbers) converter.Number(number, "");
    } else {
        std::string line;
        for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            converter.Number(line, std::to_string(lineNumber) + ": ");
        }
    }
    return converter.Failed() ? 1 : 0;
}

}  // namespace zunabi
