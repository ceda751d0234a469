#include "cli/line_writers.h"

#include "cli/working_text.h"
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
    bool NeedsValue() const override { return false; }
    void Write(std::string_view, const NumberOutcome& outcome, long lineNumber, OutputBuffer& out,
               OutputBuffer& err) const override
    {
        // A notice that stopped its number is said once, as its error.
        if (!outcome.stoppedByNotice)
            for (const Said& notice : outcome.notices) {
                if (lineNumber > 0) {
                    err.Write(std::to_string(lineNumber));
                    err.Write(": ");
                }
                err.Write(notice.text);
                err.EndLine();
            }
        if (!outcome.HasResult()) {
            out.Write("error: ");
            if (outcome.error) out.Write(outcome.error->text);
            return;
        }
        if (outcome.ratio) {
            out.Write(*outcome.ratio);
            return;
        }
        out.Write(*outcome.whole);
        if (!outcome.WholeOnly()) {
            out.Write('.');
            for (std::string_view piece : FractionTextPieces(*outcome.fraction)) out.Write(piece);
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
    static Json Saying(const Said& said) { return {{"code", said.code}, {"text", said.text}}; }

public:
    JsonLines(bool sayCut, Explain explain) : sayCut_(sayCut), explain_(explain) {}
    bool NeedsValue() const override { return true; }
    void Write(std::string_view input, const NumberOutcome& outcome, long, OutputBuffer& out,
               OutputBuffer&) const override
    {
        const bool result = outcome.HasResult();
        const std::string fraction = outcome.fraction ? FractionText(*outcome.fraction) : std::string();
        Json line;
        line["input"] = std::string(input);
        line["result"] = !result               ? Json(nullptr)
                         : outcome.ratio       ? Json(*outcome.ratio)
                         : outcome.WholeOnly() ? Json(*outcome.whole)
                                               : Json(JoinNumber(*outcome.whole, fraction));
        line["whole"] = outcome.whole ? Json(*outcome.whole) : Json(nullptr);
        line["fraction"] = outcome.fraction ? Json(fraction) : Json(nullptr);
        line["non_recurring"] = outcome.fraction ? Json(outcome.fraction->nonRecurring) : Json(nullptr);
        line["recurring"] = outcome.fraction ? Json(outcome.fraction->recurring) : Json(nullptr);
        if (sayCut_) line["cut"] = outcome.fraction ? Json(outcome.fraction->cut) : Json(nullptr);
        line["numerator"] = outcome.value ? Json(outcome.value->numerator) : Json(nullptr);
        line["denominator"] = outcome.value ? Json(outcome.value->denominator) : Json(nullptr);
        Json& notices = line["notices"] = Json::array();
        for (const Said& notice : outcome.notices) notices.push_back(Saying(notice));
        line["error"] = outcome.error ? Saying(*outcome.error) : Json(nullptr);
        if (explain_ != Explain::None)
            line["working"] = outcome.working ? WorkingJson(*outcome.working, explain_) : Json(nullptr);
        out.Write(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

private:
    bool sayCut_;
    Explain explain_;
};

}  // namespace

std::unique_ptr<LineWriter> MakeLineWriter(const Options& options)
{
    switch (options.format) {
    case OutputFormat::Json:
        return std::make_unique<JsonLines>(options.writing.form == ResultForm::FirstDigits, options.explain);
    case OutputFormat::Plain:
        break;
    }
    return std::make_unique<PlainLines>(options.explain, options.language);
}

}  // namespace zunabi::cli
