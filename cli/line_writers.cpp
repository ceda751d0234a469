#include "cli/line_writers.h"

#include "cli/working_text.h"
#include "notation/alphabet.h"
#include "notation/number_text.h"
#include "text/tool_texts.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zunabi::cli {

namespace {

// A text for a terminal: its control characters (C0, DEL and C1, which a
// number's notice may quote as the window does) named as U+XXXX, so that
// no input moves the cursor or changes colours.
std::string Printable(std::string text)
{
    const auto control = [](std::string_view rest) -> std::size_t {
        const auto c = static_cast<unsigned char>(rest[0]);
        if (c < 0x20 || c == 0x7F) return 1;
        if (c == 0xC2 && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x80 &&
            static_cast<unsigned char>(rest[1]) <= 0x9F)
            return 2;
        return 0;
    };
    std::string shown;
    for (std::size_t k = 0; k < text.size();) {
        const std::size_t length = control(std::string_view(text).substr(k));
        if (length == 0) {
            shown += text[k++];
            continue;
        }
        const unsigned code = length == 1 ? static_cast<unsigned char>(text[k]) : static_cast<unsigned char>(text[k + 1]);
        char name[sizeof "U+0000"];
        std::snprintf(name, sizeof name, "U+%04X", code);
        shown += name;
        k += length;
    }
    return shown;
}

// WHOLE.FRACTION, or "error: " and the error text; nothing for a blank
// line of standard input. The notices on standard error, after the input
// line's number or the argument's place when there are several.
class PlainLines : public LineWriter {
public:
    PlainLines(Explain explain, Language language) : explain_(explain), language_(language) {}
    void Write(std::string_view, const NumberOutcome& outcome, NumberPlace place, OutputBuffer& out,
               OutputBuffer& err) const override
    {
        if (outcome.BlankLine(place.line)) return;
        std::vector<std::string> notices;
        // A notice that stopped its number is said once, as its error.
        if (outcome.stop != Stop::AtFirstNotice)
            for (const Message& notice : outcome.conversion.read.notices)
                notices.push_back(Placed(place, Printable(MessageText(notice, language_)), PlaceIn::Notice));
        std::optional<WorkingLines> working;
        if (outcome.working && outcome.HasResult()) working.emplace(*outcome.working, explain_, language_);
        for (const std::string& notice : notices) {
            err.Write(notice);
            err.EndLine();
        }
        if (!outcome.HasResult()) {
            out.Write("error: ");
            out.Write(Placed(place, Printable(outcome.ErrorText(language_)), PlaceIn::Error));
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
        if (working) working->Write(out);
    }

private:
    enum class PlaceIn : std::uint8_t { Notice, Error };

    // A line's number goes before its notices only: its error stands in its
    // own line's place.
    std::string Placed(NumberPlace place, std::string text, PlaceIn in) const
    {
        if (place.argument > 0) return ToolText(ToolLine::OfArgument, {std::to_string(place.argument), text}, language_);
        if (place.line > 0 && in == PlaceIn::Notice) return std::to_string(place.line) + ": " + text;
        return text;
    }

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
    // An error says where in the input it is, when it is at a character.
    Json Saying(const Message& message, std::string text, std::optional<std::size_t> column) const
    {
        Json said = Saying(message, std::move(text));
        if (column) said["column"] = *column;
        return said;
    }

public:
    JsonLines(bool sayCut, Explain explain, Language language) : sayCut_(sayCut), explain_(explain), language_(language) {}
    void Write(std::string_view input, const NumberOutcome& outcome, NumberPlace, OutputBuffer& out,
               OutputBuffer&) const override
    {
        const bool result = outcome.HasResult();
        // What a stopped number had written is no result of it.
        const bool stopped = outcome.stop == Stop::AtFirstNotice;
        const WrittenNumber& written = outcome.conversion.written;
        const std::optional<std::string> whole = stopped ? std::nullopt : written.whole;
        // A number written without a point has no fraction to show.
        const std::optional<WrittenFraction> fraction =
            stopped || outcome.WholeOnly() ? std::nullopt : written.fraction;
        const std::string fractionText = fraction ? FractionText(*fraction) : std::string();
        Json line;
        // A line too long to hold is not there to show.
        const Message* error = outcome.Error();
        line["input"] = error && error->id == MessageId::LineTooLong ? Json(nullptr) : Json(std::string(input));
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
        line["error"] = !error ? Json(nullptr)
                        : outcome.stop == Stop::AtError
                            ? Saying(*error, outcome.ErrorText(language_), outcome.conversion.errorColumn)
                            : Saying(*error, outcome.ErrorText(language_));
        std::optional<WorkingJson> working;
        if (explain_ != Explain::None) {
            if (outcome.working)
                working.emplace(*outcome.working, explain_);
            else
                line["working"] = nullptr;
        }
        std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (!working) {
            out.Write(text);
            return;
        }
        // The working goes last, straight out, the line's object left open for it.
        text.back() = ',';
        out.Write(text);
        out.Write("\"working\":");
        working->Write(out);
        out.Write('}');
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
