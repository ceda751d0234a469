// The page's panel "As a float", for its own worker, which fetches this
// module after the first result: the box's number (or a bit pattern) as a
// format stores it, its simplest fraction, and what the tool's lines call
// each part, in the page's language.
#include "web/binding/journal.h"
#include "web/binding/page_mode.h"

#include "floats/float_format.h"
#include "reports/float_fields.h"
#include "text/error_report.h"
#include "text/tool_texts.h"

#include <emscripten/bind.h>

#include <new>
#include <string>
#include <vector>

namespace zunabi::web {

namespace {

// The fields as JavaScript objects, by the keys of zunabi-cli --json.
class ValFields final : public FieldSink {
public:
    explicit ValFields(Language language) : language_(language), objects_{emscripten::val::object()} {}

    emscripten::val Object() const { return objects_.front(); }

    void Text(std::string_view key, std::string_view value) override { Set(key, emscripten::val(std::string(value))); }
    // An exponent, well inside a double's integers.
    void Integer(std::string_view key, std::int64_t value) override { Set(key, emscripten::val(static_cast<double>(value))); }
    void Flag(std::string_view key, bool value) override { Set(key, emscripten::val(value)); }
    void Null(std::string_view key) override { Set(key, emscripten::val::null()); }
    void Stopped(std::string_view key, const Message& message) override
    {
        emscripten::val said = emscripten::val::object();
        said.set("code", std::string(MessageCode(message.id)));
        said.set("text", MessageText(message, language_));
        Set(key, said);
    }
    void Open(std::string_view key) override
    {
        emscripten::val inner = emscripten::val::object();
        Set(key, inner);
        objects_.push_back(inner);
    }
    void Close() override { objects_.pop_back(); }

private:
    void Set(std::string_view key, const emscripten::val& value) { objects_.back().set(std::string(key), value); }

    Language language_;
    std::vector<emscripten::val> objects_;
};

emscripten::val Strings(const std::vector<std::string>& list)
{
    emscripten::val array = emscripten::val::array();
    for (const std::string& text : list) array.call<void>("push", text);
    return array;
}

// The names of a field's bits in its characters' order, each by its place
// from 0 at the field's low end: "exponent bit 10" … "exponent bit 0".
emscripten::val BitNames(ToolLine field, std::size_t count, Language language)
{
    std::vector<std::string> names;
    const std::string name = ToolText(field, language);
    for (std::size_t k = count; k-- > 0;) names.push_back(ToolText(ToolLine::FloatBitName, {name, std::to_string(k)}, language));
    return Strings(names);
}

// What the panel calls its parts, in the language, and the formats to
// choose from.
emscripten::val Labels(Language language)
{
    emscripten::val labels = emscripten::val::object();
    for (const auto& [key, line] : {std::pair{"panel", ToolLine::FloatPanel},
                                    {"format", ToolLine::FloatFormatChoice},
                                    {"bitsField", ToolLine::FloatBitsField},
                                    {"bitsHint", ToolLine::FloatBitsHint},
                                    {"guess", ToolLine::GuessPanel},
                                    {"bits", ToolLine::FloatLabelBits},
                                    {"fields", ToolLine::FloatLabelFields},
                                    {"sign", ToolLine::FloatLabelSign},
                                    {"exponent", ToolLine::FloatLabelExponent},
                                    {"significand", ToolLine::FloatLabelSignificand},
                                    {"hexFloat", ToolLine::FloatLabelHexFloat},
                                    {"exact", ToolLine::FloatLabelExact},
                                    {"error", ToolLine::FloatLabelError},
                                    {"shortest", ToolLine::FloatLabelShortest},
                                    {"below", ToolLine::FloatLabelBelow},
                                    {"above", ToolLine::FloatLabelAbove},
                                    {"payload", ToolLine::FloatLabelPayload}})
        labels.set(key, ToolText(line, language));
    std::vector<std::string> formats;
    for (const FloatFormat format : FloatFormats()) formats.emplace_back(ShapeOf(format).name);
    labels.set("formats", Strings(formats));
    return labels;
}

// What the tool's lines say of the report besides its fields.
emscripten::val Said(std::string_view input, const FloatRequest& request, const FloatReport& r, Language language)
{
    emscripten::val said = emscripten::val::object();
    said.set("headline", FloatHeadline(input, request, r, language));
    said.set("parts", FloatPartsSaid(r, language));
    const auto orNull = [](const std::optional<std::string>& text) {
        return text ? emscripten::val(*text) : emscripten::val::null();
    };
    said.set("ratio", orNull(FloatRatio(r)));
    said.set("error", orNull(FloatErrorSaid(r, language)));
    emscripten::val names = emscripten::val::object();
    names.set("sign", BitNames(ToolLine::FloatLabelSign, r.signField.size(), language));
    names.set("exponent", BitNames(ToolLine::FloatLabelExponent, r.exponentField.size(), language));
    names.set("significand", BitNames(ToolLine::FloatLabelSignificand, r.significandField.size(), language));
    said.set("bitNames", names);
    return said;
}

emscripten::val Failure(const ReportFailure& failure, Language language)
{
    emscripten::val said = emscripten::val::object();
    said.set("text", ErrorReportText(failure.message, language));
    said.set("column", failure.column ? emscripten::val(static_cast<double>(*failure.column)) : emscripten::val::null());
    return said;
}

// The query of the box's number, read in radix from and written in radix
// to under the cap; nothing, and the cap's error in the journal, when the
// cap is no count.
std::optional<ReportQuery> QueryOf(int from, int to, const emscripten::val& options, Language language,
                                   Journal& journal)
{
    const std::optional<Mode> mode = AnySizeModeFor(options, journal);
    if (!mode) return std::nullopt;
    ReportQuery query;
    query.mode = *mode;
    query.radices = {from, to, options["fromGiven"].as<bool>() ? RadixOrigin::Given : RadixOrigin::Default};
    query.language = language;
    return query;
}

// number read in radix from (or, with options.bits, a bit pattern) as
// options.format stores it, its exact value written in radix to.
// {labels, failure} or {labels, report, said}: report by the keys of
// zunabi-cli --json, said what its lines say besides.
emscripten::val Report(const std::string& number, int from, int to, const emscripten::val& options,
                       const std::string& language)
{
    const Language said = LanguageNamed(language);
    emscripten::val answer = emscripten::val::object();
    answer.set("labels", Labels(said));
    Journal journal(said);
    const std::optional<ReportQuery> query = QueryOf(from, to, options, said, journal);
    if (!query) {
        emscripten::val failure = emscripten::val::object();
        failure.set("text", journal.Events()[0]["text"]);
        failure.set("column", emscripten::val::null());
        answer.set("failure", failure);
        return answer;
    }
    FloatRequest request;
    request.format = FloatFormatNamed(options["format"].as<std::string>()).value_or(FloatFormat::Binary64);
    request.input = options["bits"].as<bool>() ? FloatInput::Bits : FloatInput::Value;
    try {
        const std::variant<FloatReport, ReportFailure> outcome = ReportFloat(*query, request, number);
        if (const auto* failure = std::get_if<ReportFailure>(&outcome)) {
            answer.set("failure", Failure(*failure, said));
            return answer;
        }
        const FloatReport& r = std::get<FloatReport>(outcome);
        ValFields fields(said);
        FloatFields(r, fields);
        answer.set("report", fields.Object());
        answer.set("said", Said(number, request, r, said));
    } catch (const std::bad_alloc&) {
        answer.set("failure", Failure({{MessageId::OutOfMemory, {}}, std::nullopt}, said));
    }
    return answer;
}

// The simplest fraction behind number as rounded at its last digit, a call
// of its own, since a long number's takes longer than its float: its
// --guess fields and said, the line zunabi-cli writes of it; null when
// there is none to show (an error, which the report says).
emscripten::val Guess(const std::string& number, int from, int to, const emscripten::val& options,
                      const std::string& language)
{
    const Language said = LanguageNamed(language);
    Journal journal(said);
    const std::optional<ReportQuery> query = QueryOf(from, to, options, said, journal);
    if (!query) return emscripten::val::null();
    try {
        const std::variant<GuessReport, ReportFailure> guess = ReportGuess(*query, number);
        const auto* found = std::get_if<GuessReport>(&guess);
        if (!found) return emscripten::val::null();
        ValFields guessed(said);
        GuessFields(*found, guessed);
        guessed.Object().set("said", GuessSaid(*found, said));
        return guessed.Object();
    } catch (const std::bad_alloc&) {
        return emscripten::val::null();
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_float)
{
    emscripten::function("report", &Report);
    emscripten::function("guess", &Guess);
}

}  // namespace zunabi::web
