#include "cli/line_writers.h"

#include "cli/working_text.h"
#include "notation/alphabet.h"
#include "notation/number_text.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zunabi::cli {

namespace {

// WHOLE.FRACTION, or "error: " and the error text; the notices on standard
// error, after the input line's number when it has one.
class PlainLines : public LineWriter {
public:
    PlainLines(Explain explain, Language language) : explain_(explain), language_(language) {}
    void Write(std::string_view, const NumberOutcome& outcome, long lineNumber, OutputBuffer& out,
               OutputBuffer& err) const override
    {
        // A notice that stopped its number is said once, as its error.
        if (outcome.stop != Stop::AtFirstNotice)
            for (const Message& notice : outcome.conversion.read.notices) {
                if (lineNumber > 0) {
                    err.Write(std::to_string(lineNumber));
                    err.Write(": ");
                }
                err.Write(MessageText(notice, language_));
                err.EndLine();
            }
        if (!outcome.HasResult()) {
            out.Write("error: ");
            out.Write(outcome.ErrorText(language_));
            return;
        }
        const WrittenNumber& written = outcome.conversion.written;
        if (written.ratio) {
            out.Write(*written.ratio);
            return;
        }
        out.Write(*written.whole);
        if (!outcome.WholeOnly()) {
            out.Write(kRadixPoint);
            for (std::string_view piece : FractionTextPieces(*written.fraction)) out.Write(piece);
        }
        if (outcome.working)
            for (const std::string& line : WorkingLines(*outcome.working, explain_, language_)) {
                out.EndLine();
                out.Write(line);
            }
    }

private:
    Explain explain_;
    Language language_;
};

// One JSON object on one line, for any input bytes: invalid UTF-8 becomes
// U+FFFD. Keys in a fixed order: input, result, whole, fraction,
// non_recurring, recurring, then cut with --digits, numerator, denominator,
// notices, error, then working with --explain. With --ratio the result is
// P/Q, and the parts are null. Each notice, and the error, is {"code", "text"}.
class JsonLines : public LineWriter {
    using Json = nlohmann::ordered_json;
    Json Saying(const Message& message, std::string text) const
    {
        return {{"code", MessageCode(message.id)}, {"text", std::move(text)}};
    }

public:
    JsonLines(bool sayCut, Explain explain, Language language) : sayCut_(sayCut), explain_(explain), language_(language) {}
    void Write(std::string_view input, const NumberOutcome& outcome, long, OutputBuffer& out,
               OutputBuffer&) const override
    {
        const bool result = outcome.HasResult();
        // What a stopped number had written is no result of it.
        const bool stopped = outcome.stop == Stop::AtFirstNotice;
        const WrittenNumber& written = outcome.conversion.written;
        const std::optional<std::string> whole = stopped ? std::nullopt : written.whole;
        const std::optional<WrittenFraction> fraction = stopped ? std::nullopt : written.fraction;
        const std::string fractionText = fraction ? FractionText(*fraction) : std::string();
        Json line;
        line["input"] = std::string(input);
        line["result"] = !result               ? Json(nullptr)
                         : written.ratio       ? Json(*written.ratio)
                         : outcome.WholeOnly() ? Json(*whole)
                                               : Json(JoinNumber(*whole, fractionText));
        line["whole"] = whole ? Json(*whole) : Json(nullptr);
        line["fraction"] = fraction ? Json(fractionText) : Json(nullptr);
        line["non_recurring"] = fraction ? Json(fraction->nonRecurring) : Json(nullptr);
        line["recurring"] = fraction ? Json(fraction->recurring) : Json(nullptr);
        if (sayCut_) line["cut"] = fraction ? Json(fraction->cut) : Json(nullptr);
        // Decimal digits of a long value cost more than the conversion
        // itself, so they are made only here.
        const std::optional<DecimalRatio> value =
            outcome.ValueIsTheNumbers() ? std::optional(outcome.conversion.value->LowestTerms()) : std::nullopt;
        line["numerator"] = value ? Json(value->numerator) : Json(nullptr);
        line["denominator"] = value ? Json(value->denominator) : Json(nullptr);
        Json& notices = line["notices"] = Json::array();
        const std::vector<Message>& read = outcome.conversion.read.notices;
        for (std::size_t k = 0; k < (stopped ? 1 : read.size()); ++k)
            notices.push_back(Saying(read[k], MessageText(read[k], language_)));
        const Message* error = outcome.Error();
        line["error"] = error ? Saying(*error, outcome.ErrorText(language_)) : Json(nullptr);
        if (explain_ != Explain::None)
            line["working"] = outcome.working ? WorkingJson(*outcome.working, explain_) : Json(nullptr);
        out.Write(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

private:
    bool sayCut_;
    Explain explain_;
    Language language_;
};

}  // namespace

std::unique_ptr<LineWriter> MakeLineWriter(const Options& options)
{
    switch (options.format) {
    case OutputFormat::Json:
        return std::make_unique<JsonLines>(options.writing.form == ResultForm::FirstDigits, options.explain,
                                           options.language);
    case OutputFormat::Plain:
        break;
    }
    return std::make_unique<PlainLines>(options.explain, options.language);
}

}  // namespace zunabi::cli
