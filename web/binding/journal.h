// What one conversion did, in order, for the page to replay: the texts it
// set, the notices it showed and the error that ended it. The page shows a
// notice as a modal dialog and applies what followed once it is closed, so
// the order is the window's although the core never waits for the user.
#pragma once

#include "converter/converter_fields.h"
#include "platform/messages.h"
#include "platform/notice_sink.h"

#include <emscripten/val.h>

#include <array>
#include <string>

namespace zunabi::web {

// "ja" or "en", as the page names them.
Language LanguageNamed(const std::string& name);

// "down", the down arrow (decimal to radix n), or "up".
Direction DirectionNamed(const std::string& name);

// Events as JavaScript objects: {set: field, text}, {notice: text},
// {error: text}; a field is its name ("Edit16Seisuu").
class Journal : public NoticeSink {
public:
    explicit Journal(Language language) : language_(language), events_(emscripten::val::array()) {}
    void Set(Field field, const std::string& text);
    void ShowMessage(const Message& notice) noexcept override;
    void Error(const Message& error);
    emscripten::val Events() const { return events_; }

private:
    void Add(const char* kind, const std::string& text, const char* field = nullptr);
    Language language_;
    emscripten::val events_;
};

// The five texts as the page passes them, in the order of kAllFields;
// every text set is journalled.
class JournalFields final : public ConverterFields {
public:
    JournalFields(const emscripten::val& texts, Journal& journal);
    std::string Text(Field field) const override { return texts_[FieldIndex(field)]; }
    void SetText(Field field, const std::string& text) override;

private:
    std::array<std::string, kFieldCount> texts_;
    Journal& journal_;
};

}  // namespace zunabi::web
