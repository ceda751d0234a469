#include "web/binding/journal.h"

#include "text/errors.h"
#include "notation/int_text.h"

#include <new>

namespace zunabi::web {

Language LanguageNamed(const std::string& name)
{
    return name == "en" ? Language::English : Language::Japanese;
}

Direction DirectionNamed(const std::string& name)
{
    return name == "up" ? Direction::RadixToDecimal : Direction::DecimalToRadix;
}

void Journal::Add(const char* kind, const std::string& text, const std::string* field)
{
    emscripten::val event = emscripten::val::object();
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

void Journal::Finish(const FieldsConversion& conversion)
{
    if (conversion.written.error) Error(*conversion.written.error);
    if (conversion.value)
        Add("value", conversion.value->numerator + kRatioMark + conversion.value->denominator);
}

std::optional<PageRequest> ReadRequest(const emscripten::val& options, Journal& journal)
{
    PageRequest request{kDecimalRadix, {}};
    const std::string upper = options["upperRadix"].as<std::string>();
    const Expected<RadixChoice> choice = RadixFromText(upper, kDecimalRadix);
    if (!choice) {
        journal.Error(choice.Error());
        return std::nullopt;
    }
    if (choice->source == RadixSource::PutBack) journal.Set("EditBaseM", IntToStr(choice->radix));
    request.upperRadix = choice->radix;

    const std::string digits = options["digits"].as<std::string>();
    if (digits.empty()) return request;
    const Expected<std::uint64_t> count = CountFromText(digits, options["digitsSetting"].as<std::string>());
    if (!count) {
        journal.Error(count.Error());
        return std::nullopt;
    }
    request.writing = {ResultForm::FirstDigits, *count};
    return request;
}

namespace {

// The flow over the fields for one conversion, given the model.
using FieldsFlow = std::function<FieldsConversion(ConverterFields&, Journal&, const NumberCommand&, std::int32_t)>;

emscripten::val RunOnFields(const emscripten::val& texts, const emscripten::val& options, const std::string& language,
                            const ModelFor& model, const FieldsFlow& flow)
{
    Journal journal(LanguageNamed(language));
    try {
        const std::optional<PageRequest> request = ReadRequest(options, journal);
        if (!request) return journal.Events();
        const std::optional<NumberCommand> command = model(*request, journal);
        if (!command) return journal.Events();
        JournalFields fields(texts, journal);
        journal.Finish(flow(fields, journal, *command, request->upperRadix));
    } catch (const std::bad_alloc&) {
        // A result longer than the page's memory (a first-digits setting of
        // 2^63 - 1, say): what was set stays, and the error says why it stopped.
        journal.Error({MessageId::OutOfMemory, {}});
    }
    return journal.Events();
}

}  // namespace

emscripten::val ConvertRowOnPage(const std::string& direction, const emscripten::val& texts,
                                 const emscripten::val& options, const std::string& language, const ModelFor& model)
{
    return RunOnFields(texts, options, language, model,
                       [&direction](ConverterFields& fields, Journal& journal, const NumberCommand& command,
                                    std::int32_t upperRadix) {
                           return ConvertFields(DirectionNamed(direction), fields, journal, command, upperRadix);
                       });
}

emscripten::val ConvertValueOnPage(const std::string& value, const emscripten::val& texts,
                                   const emscripten::val& options, const std::string& language, const ModelFor& model)
{
    return RunOnFields(texts, options, language, model,
                       [&value](ConverterFields& fields, Journal& journal, const NumberCommand& command,
                                std::int32_t upperRadix) {
                           return ConvertValueToUpperRow(value, fields, journal, command, upperRadix);
                       });
}

JournalFields::JournalFields(const emscripten::val& texts, Journal& journal) : journal_(journal)
{
    for (Field field : kAllFields) texts_[FieldIndex(field)] = texts[FieldIndex(field)].as<std::string>();
}

void JournalFields::SetText(Field field, const std::string& text)
{
    texts_[FieldIndex(field)] = text;
    journal_.Set(std::string(FieldName(field)), text);
}

}  // namespace zunabi::web
