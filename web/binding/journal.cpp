#include "web/binding/journal.h"

#include "platform/errors.h"

namespace zunabi::web {

Language LanguageNamed(const std::string& name)
{
    return name == "en" ? Language::English : Language::Japanese;
}

Direction DirectionNamed(const std::string& name)
{
    return name == "up" ? Direction::RadixToDecimal : Direction::DecimalToRadix;
}

void Journal::Add(const char* kind, const std::string& text, const char* field)
{
    emscripten::val event = emscripten::val::object();
    event.set(kind, field ? emscripten::val(std::string(field)) : emscripten::val(true));
    event.set("text", text);
    events_.call<void>("push", event);
}

void Journal::Set(Field field, const std::string& text)
{
    Add("set", text, std::string(FieldName(field)).c_str());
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

JournalFields::JournalFields(const emscripten::val& texts, Journal& journal) : journal_(journal)
{
    for (Field field : kAllFields) texts_[FieldIndex(field)] = texts[FieldIndex(field)].as<std::string>();
}

void JournalFields::SetText(Field field, const std::string& text)
{
    texts_[FieldIndex(field)] = text;
    journal_.Set(field, text);
}

}  // namespace zunabi::web
