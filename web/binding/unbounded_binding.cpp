// The page's conversions for its worker: numbers of any size under the
// page's digit cap, as the page starts.
#include "web/binding/big_wire.h"
#include "web/binding/journal.h"
#include "web/binding/kept_conversion.h"

#include "any_size/any_size_conversion.h"
#include "notation/int_text.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

// cap, the cap field's text, read as zunabi-cli reads --max-digits; capName,
// what the digit-limit error calls it; capSetting, what the error for a
// text that is no count calls it.
std::optional<Mode> AnySizeModeFor(const emscripten::val& options, Journal& journal)
{
    const Expected<std::uint64_t> count =
        CountFromText(options["cap"].as<std::string>(), options["capSetting"].as<std::string>());
    if (!count) {
        journal.Error(count.Error());
        return std::nullopt;
    }
    return AnySizeMode({*count, options["capName"].as<std::string>()});
}

// options as the journal and the mode read them; {events, record}.
emscripten::val Convert(const std::string& direction, const emscripten::val& texts, const emscripten::val& options,
                        const std::string& language)
{
    Answer answer(ValueOnWire);
    return answer.Of(ConvertRowOnPage(direction, texts, options, language, AnySizeModeFor, answer.Keeper()));
}

// The exact value's field (P/Q in decimal digits) into the upper row.
emscripten::val ConvertValue(const std::string& value, const emscripten::val& texts, const emscripten::val& options,
                             const std::string& language)
{
    Answer answer(ValueOnWire);
    return answer.Of(ConvertValueOnPage(value, texts, options, language, AnySizeModeFor, answer.Keeper()));
}

// The exact value's field straight into the lower row's radix, for the
// working of P/Q as typed; {events, record}.
emscripten::val ConvertValueDown(const std::string& value, const emscripten::val& texts,
                                 const emscripten::val& options, const std::string& language)
{
    Answer answer(ValueOnWire);
    return answer.Of(ConvertValueDownOnPage(value, texts, options, language, AnySizeModeFor, answer.Keeper()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_unbounded)
{
    BindKeptConversion();
    emscripten::function("convert", &Convert);
    emscripten::function("convertValue", &ConvertValue);
    emscripten::function("convertValueDown", &ConvertValueDown);
}

}  // namespace zunabi::web
