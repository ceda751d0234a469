// The window's 32-bit model for the page: the two conversions over the five
// fields' texts, on the page's thread (zunabi_page_rows gives the rest).
#include "web/binding/journal.h"
#include "web/binding/kept_conversion.h"
#include "web/binding/record_wire.h"

#include "window_model/window_conversion.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

std::optional<Mode> WindowModeFor(const emscripten::val&, Journal&) { return WindowMode(); }

// The window's values are all in words.
emscripten::val WindowValueOnWire(const ExactValue& value) { return WordsOnWire(*value.InWords()); }

// options as the journal reads them; {events, record}.
emscripten::val Convert(const std::string& direction, const emscripten::val& texts, const emscripten::val& options,
                        const std::string& language)
{
    Answer answer(WindowValueOnWire);
    return answer.Of(ConvertRowOnPage(direction, texts, options, language, WindowModeFor, answer.Keeper()));
}

// The exact value's field (P/Q in decimal digits) into the upper row.
emscripten::val ConvertValue(const std::string& value, const emscripten::val& texts, const emscripten::val& options,
                             const std::string& language)
{
    Answer answer(WindowValueOnWire);
    return answer.Of(ConvertValueOnPage(value, texts, options, language, WindowModeFor, answer.Keeper()));
}

// The exact value's field straight into the lower row's radix, for the
// working of P/Q as typed; {events, record}.
emscripten::val ConvertValueDown(const std::string& value, const emscripten::val& texts,
                                 const emscripten::val& options, const std::string& language)
{
    Answer answer(WindowValueOnWire);
    return answer.Of(ConvertValueDownOnPage(value, texts, options, language, WindowModeFor, answer.Keeper()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_page)
{
    BindKeptConversion();
    emscripten::function("convert", &Convert);
    emscripten::function("convertValue", &ConvertValue);
    emscripten::function("convertValueDown", &ConvertValueDown);
}

}  // namespace zunabi::web
