/*
 * Runs one conversion over texts passed in from the page and returns the events it caused. The
 * three entry points differ in the flow they give RunOnFields, which reads the options, gets the
 * mode, wraps the texts in JournalFields, runs the flow and records its outcome. Field changes,
 * notices and errors are appended to one Journal, so the list keeps the order in which they
 * happened. A request or mode that cannot be had ends the run early with the events so far.
 */
#include "web/binding/journal.h"

#include "fields/conversion_commands.h"
#include "notation/int_text.h"
#include "notation/radix.h"
#include "text/error_report.h"

#include <new>

namespace zunabi::web {

Language LanguageNamed(const std::string& name)
{
    // A name other than "en" falls back to Japanese instead of failing.
    return name == "en" ? Language::English : Language::Japanese;
}

Direction DirectionNamed(const std::string& name)
{
    // Likewise, whatever is not exactly "up" converts down.
    return name == "up" ? Direction::RadixToDecimal : Direction::DecimalToRadix;
}

void Journal::Add(const char* kind, const std::string& text, const std::string* field)
{
    emscripten::val event = emscripten::val::object();
    // The kind's key holds the field's name, or true where no field is concerned: {set:
    // "Edit16Seisuu", text: "FF"} but {notice: true, text: ...}.
    event.set(kind, field ? emscripten::val(*field) : emscripten::val(true));
    event.set("text", text);
    events_.call<void>("push", event);
}

void Journal::Set(const std::string& field, const std::string& text)
{
    Add("set", text, &field);
}

void Journal::ShowMessage(const Message& notice) noexcept
{
    // Making the text or the event can throw, and an exception leaving a noexcept function would
    // terminate the program, so a notice that fails is dropped.
    try {
        Add("notice", MessageText(notice, language_));
    } catch (...) {
        // A notice never ends the command.
    }
}

void Journal::Error(const Message& error)
{
    Add("error", ErrorReportText(error, language_));
}

void Journal::Finish(const Conversion& conversion)
{
    if (conversion.error) Error(*conversion.error);
    // Not an alternative to the error: a conversion that read its number and then failed to write
    // it reports both.
    if (conversion.value) {
        // A value of 6/4 is reported as 3 and 2 with the ratio mark between them.
        const DecimalRatio value = conversion.value->LowestTerms();
        Add("value", value.numerator + kRatioMark + value.denominator);
    }
}

namespace {

// The request, or nothing when one of its texts ends the conversion at
// once; its error, or the radix put back, is in the journal.
std::optional<PageRequest> ReadRequest(const emscripten::val& options, Journal& journal)
{
    PageRequest request{kDecimalRadix, {}};
    const std::string upper = options["upperRadix"].as<std::string>();
    const Expected<RadixChoice> choice = RadixFromText(upper, kDecimalRadix);
    if (!choice) {
        journal.Error(choice.Error());
        return std::nullopt;
    }
    // EditBaseM is not one of the converter's fields, so the change is journalled here directly
    // for the page to show the radix really used.
    if (choice->source == RadixSource::PutBack) journal.Set("EditBaseM", IntToStr(choice->radix));
    request.upperRadix = choice->radix;

    const std::string digits = options["digits"].as<std::string>();
    // No count leaves writing as initialized, which is the exact form.
    if (digits.empty()) return request;
    const Expected<std::uint64_t> count = CountFromText(digits, options["digitsSetting"].as<std::string>());
    if (!count) {
        journal.Error(count.Error());
        return std::nullopt;
    }
    request.writing = {ResultForm::FirstDigits, *count};
    return request;
}

// The flow over the fields for one conversion, in the mode.
using FieldsFlow = std::function<Conversion(ConverterFields&, Journal&, const Mode&, const PageRequest&)>;

emscripten::val RunOnFields(const emscripten::val& texts, const emscripten::val& options, const std::string& language,
                            const ModeFor& modeFor, const FieldsFlow& flow, const KeepConversion& keep)
{
    // Declared outside the try, so events recorded before memory ran out survive and the error can
    // still be added behind them.
    Journal journal(LanguageNamed(language));
    try {
        // Read before the mode, so an error in the radix or the count is the one reported when
        // both would fail.
        const std::optional<PageRequest> request = ReadRequest(options, journal);
        if (!request) return journal.Events();
        const std::optional<Mode> mode = modeFor(options, journal);
        if (!mode) return journal.Events();
        JournalFields fields(texts, journal);
        Conversion conversion = flow(fields, journal, *mode, *request);
        // Finish must come before keep, which takes the conversion by move.
        journal.Finish(conversion);
        // An empty keep drops the record. Early returns above never reach it, so it sees only
        // conversions whose flow returned.
        if (keep) keep(std::move(conversion));
    } catch (const std::bad_alloc&) {
        // A result longer than the page's memory (a first-digits setting of
        // 2^63 - 1, say): what was set stays, and the error says why it stopped.
        journal.Error({MessageId::OutOfMemory, {}});
    }
    return journal.Events();
}

}  // namespace

emscripten::val ConvertRowOnPage(const std::string& direction, const emscripten::val& texts,
                                 const emscripten::val& options, const std::string& language, const ModeFor& modeFor,
                                 const KeepConversion& keep)
{
    // Capturing by reference is enough here and below, because RunOnFields calls the flow before
    // it returns.
    return RunOnFields(texts, options, language, modeFor,
                       [&direction](ConverterFields& fields, Journal& journal, const Mode& mode,
                                    const PageRequest& request) {
                           return ConvertFields(DirectionNamed(direction), fields, journal, mode, request.writing,
                                                request.upperRadix);
                       },
                       keep);
}

emscripten::val ConvertValueOnPage(const std::string& value, const emscripten::val& texts,
                                   const emscripten::val& options, const std::string& language,
                                   const ModeFor& modeFor, const KeepConversion& keep)
{
    return RunOnFields(texts, options, language, modeFor,
                       [&value](ConverterFields& fields, Journal& journal, const Mode& mode,
                                const PageRequest& request) {
                           return ConvertValueToUpperRow(value, fields, journal, mode, request.writing,
                                                         request.upperRadix);
                       },
                       keep);
}

emscripten::val ConvertValueDownOnPage(const std::string& value, const emscripten::val& texts,
                                       const emscripten::val& options, const std::string& language,
                                       const ModeFor& modeFor, const KeepConversion& keep)
{
    return RunOnFields(texts, options, language, modeFor,
                       [&value](ConverterFields& fields, Journal&, const Mode& mode, const PageRequest& request) {
                           // The flow passes on neither the journal nor the upper radix; events
                           // still come from reading the options, from the mode, from fields set
                           // and from Finish.
                           return ConvertValueToLowerRadix(value, fields, mode, request.writing);
                       },
                       keep);
}

JournalFields::JournalFields(const emscripten::val& texts, Journal& journal) : journal_(journal)
{
    // The texts are copied up front, so Text never goes back to the page's array, whose indexes
    // must match FieldIndex.
    for (Field field : kAllFields) texts_[FieldIndex(field)] = texts[FieldIndex(field)].as<std::string>();
}

void JournalFields::SetText(Field field, const std::string& text)
{
    // Stored as well as journalled, so a later Text in the same command reads the new text.
    // Setting an equal text still adds an event.
    texts_[FieldIndex(field)] = text;
    journal_.Set(std::string(FieldName(field)), text);
}

}  // namespace zunabi::web
