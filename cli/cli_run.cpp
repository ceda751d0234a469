#include "cli/cli_run.h"

#include "cli/fd_io.h"
#include "cli/float_lines.h"
#include "reports/float_report.h"
#include "cli/guess_lines.h"
#include "reports/guess_report.h"
#include "cli/line_writers.h"
#include "cli/memory_budget.h"
#include "cli/number_outcome.h"
#include "cli/options.h"
#include "cli/version.h"
#include "notation/typed_text.h"
#include "text/tool_texts.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace zunabi::cli {

namespace {

constexpr int kFailedNumber = 1;
constexpr int kTrouble = 2;

// What a number may take of the budget, as measured: a digit of a plain
// line takes up to 5 bytes on the way (the digits made, GMP's text, the
// written fraction), of a JSON line 14 (its three texts of the fraction,
// each copied into the object and then into the line); a line is read into
// one buffer and converted into others.
constexpr std::uint64_t BytesADigit(OutputFormat format) { return format == OutputFormat::Json ? 16 : 8; }
constexpr std::uint64_t kLineShare = 4;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ToolLineText(ToolLine line, const std::vector<std::string>& args, Language language)
{
    return "zunabi-cli: " + ToolText(line, args, language);
}

// A failed read or write, said once; where the reader has gone, there is
// nobody to tell.
int ReportTrouble(OutputBuffer& err, ToolLine what, int error, Language language)
{
    if (error != EPIPE) {
        err.Write(ToolLineText(what, {std::strerror(error)}, language));
        err.EndLine();
    }
    return kTrouble;
}

Flushing OutputFlushing(const Options& options, int fd)
{
    return ::isatty(fd) ? Flushing::EveryLine : options.flushing;
}

// What each number's report (--float, --guess) is asked with.
ReportQuery QueryOf(const Options& options)
{
    ReportQuery query;
    query.mode = options.mode;
    if (options.radices) query.radices = *options.radices;
    query.room = options.writing.room;
    query.working = options.explain == Explain::None ? ShowWorking::No : ShowWorking::Yes;
    query.language = options.language;
    return query;
}

// The options with the memory they may use: the room for digits in it.
Options WithinMemory(Options options, std::uint64_t budget)
{
    options.writing.room =
        MemoryRoom{budget / BytesADigit(options.format), kMaxMemoryOption, options.memoryText.value_or(SizeText(budget))};
    return options;
}

class Run {
public:
    Run(const Options& options, std::uint64_t budget, int outFd, int errFd)
        : options_(WithinMemory(options, budget)),
          longestLine_(budget / kLineShare),
          out_(outFd, OutputFlushing(options, outFd)),
          err_(errFd, Flushing::EveryLine),
          writer_(MakeLineWriter(options_)),
          query_(QueryOf(options_))
    {
    }

    // False once standard output has failed: nothing more can be said.
    bool Number(std::string_view number, NumberPlace place)
    {
        if (options_.task == Task::Float)
            return Reported(
                number, place, [this](std::string_view n) { return ReportFloat(query_, *options_.floating, n); },
                WriteFloatReport);
        if (options_.task == Task::Guess)
            return Reported(
                number, place, [this](std::string_view n) { return ReportGuess(query_, n); }, WriteGuess);
        {
            NumberMemory memory;
            try {
                // A blank line of a filter is answered with a blank, not read.
                Write(number,
                      place.line > 0 && options_.mode.model != Model::Window && TypedText(number).Text().empty()
                          ? StoppedOutcome({MessageId::EmptyNumber, {}})
                          : ConvertLine(options_, number),
                      place);
                return out_.Error() == 0;
            } catch (const std::bad_alloc&) {
                // Every object of the number is gone; GMP's own temporaries
                // are what is left.
                memory.Abandon();
            }
        }
        Write(number, StoppedOutcome({MessageId::OutOfMemory, {}}), place);
        return out_.Error() == 0;
    }

    // A number's report of its own (as a float, --float; its simplest
    // fraction, --guess), or what stopped it: report(number) makes it, write(input, report, options, argument, out) says it.
    template <typename Report, typename Write>
    bool Reported(std::string_view number, NumberPlace place, Report report, Write write)
    {
        // A blank line of a filter is answered with a blank, and fails nothing.
        if (place.line > 0 && TypedText(number).Text().empty()) {
            if (options_.format == OutputFormat::Json)
                write(number, ReportFailure{{MessageId::EmptyNumber, {}}, std::nullopt}, options_, 0, out_);
            out_.EndLine();
            return out_.Error() == 0;
        }
        try {
            const auto made = report(number);
            if (std::holds_alternative<ReportFailure>(made)) failed_ = true;
            write(number, made, options_, place.argument, out_);
        } catch (const std::bad_alloc&) {
            failed_ = true;
            write(number, ReportFailure{{MessageId::OutOfMemory, {}}, std::nullopt}, options_, place.argument, out_);
        }
        out_.EndLine();
        return out_.Error() == 0;
    }

    bool TooLongLine(long line)
    {
        const Message tooLong{MessageId::LineTooLong, {std::to_string(longestLine_)}};
        // A report's failure, in the report's own shape.
        if (options_.task != Task::Convert) {
            failed_ = true;
            if (options_.task == Task::Float)
                WriteFloatReport({}, ReportFailure{tooLong, std::nullopt}, options_, 0, out_);
            else
                WriteGuess({}, ReportFailure{tooLong, std::nullopt}, options_, 0, out_);
            out_.EndLine();
            return out_.Error() == 0;
        }
        Write({}, StoppedOutcome({MessageId::LineTooLong, {std::to_string(longestLine_)}}), {line, 0});
        return out_.Error() == 0;
    }

    std::size_t LongestLine() const { return longestLine_; }

    // A failed write to standard error fails the run too, though it cannot
    // be said.
    int Finish()
    {
        out_.Flush();
        if (const int error = out_.Error()) return Trouble(ToolLine::WriteError, error);
        err_.Flush();
        if (err_.Error() != 0) return kTrouble;
        return failed_ ? kFailedNumber : 0;
    }

    // Out of memory outside any number: what was written stays.
    int MemoryExhausted()
    {
        out_.Flush();
        err_.Write(ToolLineText(ToolLine::MemoryExhausted, {}, options_.language));
        err_.EndLine();
        return kTrouble;
    }

    int Trouble(ToolLine what, int error) { return ReportTrouble(err_, what, error, options_.language); }

    // Said once, before any number, as the window shows the radix it used.
    void SayRadixCorrected()
    {
        for (const std::optional<GivenRadix>* given : {&options_.from, &options_.to}) {
            if (!*given || !(*given)->choice || (*given)->choice->source != RadixSource::PutBack) continue;
            err_.Write(ToolLineText(ToolLine::RadixPutBack,
                                    {(*given)->text, std::to_string(kMinRadix), std::to_string(kMaxRadix),
                                     std::to_string((*given)->choice->radix)},
                                    options_.language));
            err_.EndLine();
        }
    }

private:
    void Write(std::string_view number, const NumberOutcome& outcome, NumberPlace place)
    {
        if (const Message* error = outcome.Error(); error && !outcome.BlankLine(place.line)) {
            failed_ = true;
            SayWindowLimits(*error);
        }
        writer_->Write(number, outcome, place, out_, err_);
        out_.EndLine();
    }

    // The window's model stops ordinary numbers; the first time in a run,
    // say why and what lifts it.
    void SayWindowLimits(const Message& error)
    {
        if (options_.limitsHint == LimitsHint::None || saidWindowLimits_) return;
        if (error.id != MessageId::IntOverflow && error.id != MessageId::RangeError) return;
        saidWindowLimits_ = true;
        err_.Write(ToolLineText(ToolLine::WindowLimits, {}, options_.language));
        err_.EndLine();
    }

    const Options options_;
    std::size_t longestLine_;
    OutputBuffer out_;
    OutputBuffer err_;
    std::unique_ptr<LineWriter> writer_;
    ReportQuery query_;
    bool failed_ = false;
    bool saidWindowLimits_ = false;
};

int ConvertEach(const Options& options, Run& run, int in)
{
    run.SayRadixCorrected();
    if (!options.numbers.empty()) {
        const std::size_t count = options.numbers.size();
        for (std::size_t k = 0; k < count; ++k)
            if (!run.Number(options.numbers[k], {0, count > 1 ? k + 1 : 0})) break;
        return run.Finish();
    }
    LineReader reader(in, run.LongestLine());
    std::string_view line;
    for (long lineNumber = 1;; ++lineNumber) {
        const LineRead read = reader.Next(line);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            if (!run.TooLongLine(lineNumber)) break;
            continue;
        }
        // A byte-order mark is the file's, not its first number's.
        if (lineNumber == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!run.Number(line, {lineNumber, 0})) break;
    }
    const int status = run.Finish();
    if (status == kTrouble) return status;
    if (const int error = reader.Error()) return run.Trouble(ToolLine::ReadError, error);
    return status;
}

int ConvertNumbers(const Options& options, int in, int out, int err)
{
    const std::uint64_t budget = options.memory.value_or(DefaultMemoryBudget());
    KeepWithinMemory(budget);
    std::optional<Run> run;
    try {
        run.emplace(options, budget, out, err);
    } catch (const std::bad_alloc&) {
        // Not even the buffers: said straight to the descriptor.
        const std::string line = ToolLineText(ToolLine::MemoryExhausted, {}, options.language) + "\n";
        if (::write(err, line.data(), line.size()) < 0) return kTrouble;
        return kTrouble;
    }
    try {
        return ConvertEach(options, *run, in);
    } catch (const std::bad_alloc&) {
        return run->MemoryExhausted();
    }
}

int Say(const std::string& text, int out, int err, Language language)
{
    OutputBuffer buffer(out, Flushing::WhenFull);
    buffer.Write(text);
    buffer.Flush();
    if (buffer.Error() == 0) return 0;
    OutputBuffer report(err, Flushing::EveryLine);
    return ReportTrouble(report, ToolLine::WriteError, buffer.Error(), language);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Language language, int in, int out, int err)
{
    const Command command = ParseCommandLine(args, language);
    if (std::holds_alternative<ShowHelp>(command)) return Say(HelpText(language), out, err, language);
    if (std::holds_alternative<ShowVersion>(command))
        return Say(ToolText(ToolLine::Version, {kVersion, kLicence}, language), out, err, language);
    if (const auto* usage = std::get_if<UsageError>(&command)) {
        OutputBuffer e(err, Flushing::WhenFull);
        e.Write("zunabi-cli: " + usage->problem + "\n" + ToolText(ToolLine::TryHelp, language) + "\n");
        return kTrouble;
    }
    return ConvertNumbers(std::get<Options>(command), in, out, err);
}

}  // namespace zunabi::cli
