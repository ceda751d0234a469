// What one conversion did, in order, for the page to replay: the notices it
// showed, the texts it set, the error that ended it and the value it read.
// The page shows a notice as a modal dialog and applies what followed once
// it is closed, so the order is the window's although the core never waits
// for the user.
#pragma once

#include "conversion/conversion.h"
#include "conversion/mode.h"
#include "fields/converter_fields.h"
#include "text/messages.h"
#include "text/notice_sink.h"

#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zunabi::web {

// "ja" or "en", as the page names them.
Language LanguageNamed(const std::string& name);

// "down", the down arrow (decimal to radix n), or "up".
Direction DirectionNamed(const std::string& name);

// Events as JavaScript objects: {set: field, text}, {notice: text},
// {error: text}, {value: "P/Q"}; a field is its name ("Edit16Seisuu", or
// "EditBaseM" for the upper row's radix, which is the page's own).
class Journal : public NoticeSink {
public:
    explicit Journal(Language language) : language_(language), events_(emscripten::val::array()) {}
    void Set(const std::string& field, const std::string& text);
    void ShowMessage(const Message& notice) noexcept override;
    void Error(const Message& error);
    // The error that ended a conversion, if one did, then the value it read,
    // if it read one.
    void Finish(const Conversion& conversion);
    emscripten::val Events() const { return events_; }

private:
    void Add(const char* kind, const std::string& text, const std::string* field = nullptr);
    Language language_;
    emscripten::val events_;
};

// What the page asks of a conversion besides its five fields, from its
// options object: upperRadix, the text of EditBaseM (fixed as the window
// fixes its radix, put back to 10); digits, empty for the exact form or a
// count for the first digits; digitsSetting, the name of that setting for
// its error.
struct PageRequest {
    std::int32_t upperRadix;
    Writing writing;
};

// The mode a module converts in for the page's options: nothing, with its
// error in the journal, when the options stop the conversion at once.
using ModeFor = std::function<std::optional<Mode>(const emscripten::val& options, Journal&)>;

// What a module keeps of a conversion that ran, besides its events.
using KeepConversion = std::function<void(Conversion&&)>;


// The page's two conversions over its five texts, in the mode the options
// ask of the module: a row converted away from (direction), or the exact
// value's field (P/Q in decimal digits) into the upper row. Their events;
// the record goes to keep, when there is one and the conversion ran.
emscripten::val ConvertRowOnPage(const std::string& direction, const emscripten::val& texts,
                                 const emscripten::val& options, const std::string& language, const ModeFor& modeFor,
                                 const KeepConversion& keep = {});
emscripten::val ConvertValueOnPage(const std::string& value, const emscripten::val& texts,
                                   const emscripten::val& options, const std::string& language,
                                   const ModeFor& modeFor, const KeepConversion& keep = {});
// The exact value's field converted straight into the lower row's radix,
// for its working: nothing written, the record to keep.
emscripten::val ConvertValueDownOnPage(const std::string& value, const emscripten::val& texts,
                                       const emscripten::val& options, const std::string& language,
                                       const ModeFor& modeFor, const KeepConversion& keep);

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
