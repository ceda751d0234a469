// Runs both conversion commands over five field texts taken from the input
// (split at the first four newlines: the radix, the decimal row, the radix-n
// row) and checks every step against the independent model: which notices
// come and in what order, which texts are set, which error ends the command
// with which message, and that a written fraction is the exact and shortest
// expansion of the value read; and that the commands' way without
// exceptions does and returns the same as the way that throws.
#include "fields/conversion_commands.h"
#include "window_model/window_conversion.h"
#include "notation/alphabet.h"
#include "memory_fields.h"
#include "fields/window_errors.h"
#include "reference/reference.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

namespace ref = zunabi::reference;
using zunabi::Direction;
using zunabi::Field;

constexpr const char* kSecondMark = "' は循環節の直前にだけつけてください";

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// One thing a command did: a text set, or a notice shown.
struct Event {
    bool isNotice = false;
    Field field = Field::EditBase;
    std::string text;
};

// The texts in memory; every text set and every notice shown, in order.
class Recorder : public zunabi::NoticeSink {
public:
    void ShowMessage(const zunabi::Message& notice) noexcept override
    {
        events.push_back({true, Field::EditBase, MessageText(notice)});
    }
    std::vector<Event> events;
    MemoryFields memory;
    WatchedFields fields{memory, [this](Field field, const std::string& text) {
                                     events.push_back({false, field, text});
                                 }};
};

enum class Outcome { Done, ConvertError, Overflow, Range };

// What the model says the command must do, step by step.
struct Prediction {
    std::vector<Event> events;       // a notice's text is its stopping character's rest of text
    std::vector<bool> isCharNotice;  // parallel to events
    Outcome outcome = Outcome::Done;
    bool writesFraction = false;
    int targetRadix = 10;
    std::int64_t numerator = 0, denominator = 1;
};

Prediction Predict(const std::array<std::string, zunabi::kFieldCount>& texts, Direction direction)
{
    Prediction p;
    auto notice = [&p](std::string text, bool isChar) {
        p.events.push_back({true, Field::EditBase, std::move(text)});
        p.isCharNotice.push_back(isChar);
    };
    auto set = [&p](Field field, std::string text) {
        p.events.push_back({false, field, std::move(text)});
        p.isCharNotice.push_back(false);
    };

    const std::optional<std::int32_t> parsed = ref::ParseIntText(texts[0]);
    if (!parsed) {
        p.outcome = Outcome::ConvertError;
        return p;
    }
    int radix = *parsed;
    if (!zunabi::IsRadix(radix)) {
        radix = 16;
        set(Field::EditBase, "16");
    }
    const bool down = direction == Direction::DecimalToRadix;
    const int from = down ? 10 : radix;
    const int to = down ? radix : 10;
    const std::string& whole = texts[zunabi::FieldIndex(zunabi::SourceRow(direction).whole)];
    const std::string& fraction = texts[zunabi::FieldIndex(zunabi::SourceRow(direction).fraction)];

    const ref::WholeRead w = ref::ReadWhole(from, whole);
    if (w.stop == ref::Stop::BadChar) notice(whole.substr(w.stopAt), true);
    if (w.overflow) {
        p.outcome = Outcome::Overflow;
        return p;
    }
    const ref::FractionRead f = ref::ReadFraction(from, fraction);
    if (f.stop == ref::Stop::BadChar) notice(fraction.substr(f.stopAt), true);
    if (f.stop == ref::Stop::SecondMark) notice(kSecondMark, false);
    if (f.overflow) {
        p.outcome = Outcome::Overflow;
        return p;
    }
    set(zunabi::TargetRow(direction).whole, ref::WholeDigits(to, w.value));
    if (f.denominator > 65536) {
        p.outcome = Outcome::Range;
        return p;
    }
    p.writesFraction = true;
    p.targetRadix = to;
    p.numerator = f.numerator;
    p.denominator = f.denominator;
    return p;
}

void Check(const std::array<std::string, zunabi::kFieldCount>& texts, Direction direction)
{
    Recorder recorder;
    for (Field field : zunabi::kAllFields) recorder.memory.SetText(field, texts[zunabi::FieldIndex(field)]);

    Outcome outcome = Outcome::Done;
    std::string message;
    try {
        zunabi::ConvertRow(direction, recorder.fields, recorder);
    } catch (const zunabi::EConvertError& e) {
        outcome = Outcome::ConvertError;
        message = MessageText(e.Content());
    } catch (const zunabi::EIntOverflow& e) {
        outcome = Outcome::Overflow;
        message = MessageText(e.Content());
    } catch (const zunabi::ERangeError& e) {
        outcome = Outcome::Range;
        message = MessageText(e.Content());
    }
    // Anything else leaving the command is a finding: libFuzzer reports it.

    // The way without exceptions does the same, step for step, and returns
    // the error the other threw.
    Recorder returned;
    for (Field field : zunabi::kAllFields) returned.memory.SetText(field, texts[zunabi::FieldIndex(field)]);
    const std::optional<zunabi::Message> error =
        zunabi::ConvertFields(direction, returned.fields, returned, zunabi::WindowMode()).error;
    const Outcome returnedOutcome = !error                                            ? Outcome::Done
                                    : error->id == zunabi::MessageId::NotAnInteger ? Outcome::ConvertError
                                    : error->id == zunabi::MessageId::IntOverflow  ? Outcome::Overflow
                                    : error->id == zunabi::MessageId::RangeError   ? Outcome::Range
                                                                                   : Outcome::Done;
    if (returnedOutcome != outcome || (error && MessageText(*error) != message))
        Fail("the error returned is not the one thrown");
    if (returned.events.size() != recorder.events.size()) Fail("the two ways took different steps");
    for (std::size_t k = 0; k < returned.events.size(); ++k) {
        const Event& a = returned.events[k];
        const Event& b = recorder.events[k];
        if (a.isNotice != b.isNotice || a.field != b.field || a.text != b.text)
            Fail("the two ways differ at step " + std::to_string(k));
    }

    const Prediction p = Predict(texts, direction);
    if (outcome != p.outcome) Fail("the command ended otherwise than the model says");
    const std::string expectedMessage = outcome == Outcome::ConvertError ? "'" + texts[0] + "' は整数ではありません"
                                        : outcome == Outcome::Overflow   ? "整数のオーバーフロー"
                                        : outcome == Outcome::Range      ? "範囲チェックエラー"
                                                                         : "";
    if (message != expectedMessage) Fail("error message: " + message);

    const std::size_t fractionSet = p.writesFraction ? 1 : 0;
    if (recorder.events.size() != p.events.size() + fractionSet) Fail("number of steps");
    for (std::size_t k = 0; k < p.events.size(); ++k) {
        const Event& got = recorder.events[k];
        const Event& want = p.events[k];
        if (got.isNotice != want.isNotice) Fail("a notice where a text was set, or the other way");
        if (got.isNotice) {
            if (p.isCharNotice[k] ? !ref::IsNoticeFor(got.text, want.text) : got.text != want.text)
                Fail("notice: " + got.text.substr(0, 80));
        } else if (got.field != want.field || got.text != want.text) {
            Fail("text set: " + got.text.substr(0, 80));
        }
    }
    if (p.writesFraction) {
        const Event& last = recorder.events.back();
        if (last.isNotice || last.field != zunabi::TargetRow(direction).fraction)
            Fail("the fraction was not written last");
        const std::string problem = ref::ExpansionProblem(p.targetRadix, p.numerator, p.denominator, last.text);
        if (!problem.empty()) Fail("fraction " + last.text.substr(0, 80) + ": " + problem);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::array<std::string, zunabi::kFieldCount> texts;
    std::size_t start = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::size_t end = k + 1 < texts.size() ? input.find('\n', start) : std::string::npos;
        texts[k] = input.substr(std::min(start, input.size()), end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? input.size() : end + 1;
    }
    Check(texts, zunabi::Direction::DecimalToRadix);
    Check(texts, zunabi::Direction::RadixToDecimal);
    return 0;
}
