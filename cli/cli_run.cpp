#include "cli/cli_run.h"

#include "cli/fd_io.h"
#include "cli/line_writers.h"
#include "cli/number_outcome.h"
#include "cli/options.h"
#include "cli/version.h"
#include "notation/int_text.h"

#include <gmp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace zunabi::cli {

namespace {

constexpr int kFailedNumber = 1;
constexpr int kTrouble = 2;

// The results written so far, for the exit that GMP's want of memory forces.
OutputBuffer* resultsToSave = nullptr;

// A failed read or write, said once; where the reader has gone, there is
// nobody to tell.
int ReportTrouble(OutputBuffer& err, const char* what, int error)
{
    if (error != EPIPE) {
        err.Write(std::string("zunabi-cli: ") + what + ": " + std::strerror(error));
        err.EndLine();
    }
    return kTrouble;
}

Flushing OutputFlushing(const Options& options, int fd)
{
    return ::isatty(fd) ? Flushing::EveryLine : options.flushing;
}

class Run {
public:
    Run(const Options& options, int outFd, int errFd)
        : options_(options),
          out_(outFd, OutputFlushing(options, outFd)),
          err_(errFd, Flushing::EveryLine),
          writer_(MakeLineWriter(options))
    {
        resultsToSave = &out_;
    }
    ~Run() { resultsToSave = nullptr; }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // False once standard output has failed: nothing more can be said.
    bool Number(std::string_view number, long lineNumber)
    {
        const NumberOutcome outcome = ConvertLine(options_, number);
        if (const Message* error = outcome.Error()) {
            failed_ = true;
            SayWindowLimits(*error);
        }
        writer_->Write(number, outcome, lineNumber, out_, err_);
        out_.EndLine();
        return out_.Error() == 0;
    }

    // A failed write to standard error fails the run too, though it cannot
    // be said.
    int Finish()
    {
        out_.Flush();
        if (const int error = out_.Error()) return Trouble("write error", error);
        err_.Flush();
        if (err_.Error() != 0) return kTrouble;
        return failed_ ? kFailedNumber : 0;
    }

    // What was written stays; the number being converted is dropped.
    int MemoryExhausted()
    {
        out_.Flush();
        err_.Write(kMemoryExhausted);
        err_.EndLine();
        return kTrouble;
    }

    int Trouble(const char* what, int error) { return ReportTrouble(err_, what, error); }

    // Said once, before any number, as the window shows the radix it used.
    void SayRadixCorrected()
    {
        for (const std::optional<GivenRadix>* given : {&options_.from, &options_.to}) {
            if (!*given || !(*given)->choice || (*given)->choice->source != RadixSource::PutBack) continue;
            err_.Write("zunabi-cli: radix " + (*given)->text + " is not from " + IntToStr(kMinRadix) + " to " +
                       IntToStr(kMaxRadix) + "; using " + IntToStr((*given)->choice->radix));
            err_.EndLine();
        }
    }

private:
    // The window's model stops ordinary numbers; the first time in a run,
    // say why and what lifts it.
    void SayWindowLimits(const Message& error)
    {
        if (options_.limitsHint == LimitsHint::None || saidWindowLimits_) return;
        if (error.id != MessageId::IntOverflow && error.id != MessageId::RangeError) return;
        saidWindowLimits_ = true;
        err_.Write(kWindowLimits);
        err_.EndLine();
    }

    const Options& options_;
    OutputBuffer out_;
    OutputBuffer err_;
    std::unique_ptr<LineWriter> writer_;
    bool failed_ = false;
    bool saidWindowLimits_ = false;
};

int ConvertEach(const Options& options, Run& run, int in)
{
    run.SayRadixCorrected();
    if (!options.numbers.empty()) {
        for (const std::string& number : options.numbers)
            if (!run.Number(number, 0)) break;
        return run.Finish();
    }
    LineReader reader(in);
    std::string_view line;
    for (long lineNumber = 1; reader.Next(line); ++lineNumber) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!run.Number(line, lineNumber)) break;
    }
    const int status = run.Finish();
    if (status == kTrouble) return status;
    if (const int error = reader.Error()) return run.Trouble("read error", error);
    return status;
}

int ConvertNumbers(const Options& options, int in, int out, int err)
{
    Run run(options, out, err);
    try {
        return ConvertEach(options, run, in);
    } catch (const std::bad_alloc&) {
        return run.MemoryExhausted();
    }
}

int Say(const std::string& text, int out, int err)
{
    OutputBuffer buffer(out, Flushing::WhenFull);
    buffer.Write(text);
    buffer.Flush();
    if (buffer.Error() == 0) return 0;
    OutputBuffer report(err, Flushing::EveryLine);
    return ReportTrouble(report, "write error", buffer.Error());
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Language language, int in, int out, int err)
{
    const Command command = ParseCommandLine(args, language);
    if (std::holds_alternative<ShowHelp>(command)) return Say(HelpText(), out, err);
    if (std::holds_alternative<ShowVersion>(command))
        return Say(std::string("zunabi-cli ") + kVersion + "\nLicense: " + kLicence + "\n", out, err);
    if (const auto* usage = std::get_if<UsageError>(&command)) {
        OutputBuffer e(err, Flushing::WhenFull);
        e.Write("zunabi-cli: " + usage->problem + "\nTry 'zunabi-cli --help' for more information.\n");
        return kTrouble;
    }
    return ConvertNumbers(std::get<Options>(command), in, out, err);
}

namespace {

[[noreturn]] void NoMemoryForGmp()
{
    // Nothing allocated on the way out.
    if (resultsToSave) resultsToSave->Flush();
    const std::string_view text = kMemoryExhausted;
    if (::write(STDERR_FILENO, text.data(), text.size()) >= 0 && ::write(STDERR_FILENO, "\n", 1) >= 0) {
    }
    std::_Exit(kTrouble);
}

void* GmpAllocate(std::size_t size)
{
    void* block = std::malloc(size);
    if (!block) NoMemoryForGmp();
    return block;
}

void* GmpReallocate(void* block, std::size_t, std::size_t size)
{
    void* moved = std::realloc(block, size);
    if (!moved) NoMemoryForGmp();
    return moved;
}

void GmpFree(void* block, std::size_t) { std::free(block); }

}  // namespace

void EndWhenGmpFindsNoMemory() { mp_set_memory_functions(GmpAllocate, GmpReallocate, GmpFree); }

}  // namespace zunabi::cli
