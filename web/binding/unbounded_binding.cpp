// The unbounded conversion for the page's worker: the window's flow over the
// fields, with numbers of any size under the page's digit cap.
#include "web/binding/journal.h"

#include "fields/conversion_commands.h"
#include "notation/int_text.h"
#include "any_size/big_conversion.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

// The any-size model as the fields' flow takes it, under the cap from the
// options: cap, the cap field's text, read as zunabi-cli reads
// --max-digits; capName, what the digit-limit error calls it; capSetting,
// what the error for a text that is no count calls it.
std::optional<NumberCommand> AnySize(const emscripten::val& options, const Writing& writing, Journal& journal)
{
    const Expected<std::uint64_t> count =
        CountFromText(options["cap"].as<std::string>(), options["capSetting"].as<std::string>());
    if (!count) {
        journal.Error(count.Error());
        return std::nullopt;
    }
    const DigitCap cap{*count, options["capName"].as<std::string>()};
    return [cap, writing](RadixPair radices, const NumberText& number, NoticeSink& notices) {
        return ForFields(ConvertBigNumber(radices, number, cap, notices, writing));
    };
}

emscripten::val Convert(const std::string& direction, const emscripten::val& texts, const emscripten::val& options,
                        const std::string& language)
{
    return ConvertRowOnPage(direction, texts, options, language,
                            [&options](const PageRequest& request, Journal& journal) {
                                return AnySize(options, request.writing, journal);
                            });
}

// The exact value's field (P/Q in decimal digits) into the upper row.
emscripten::val ConvertValue(const std::string& value, const emscripten::val& texts, const emscripten::val& options,
                             const std::string& language)
{
    return ConvertValueOnPage(value, texts, options, language,
                              [&options](const PageRequest& request, Journal& journal) {
                                  return AnySize(options, request.writing, journal);
                              });
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_unbounded)
{
    emscripten::function("convert", &Convert);
    emscripten::function("convertValue", &ConvertValue);
}

}  // namespace zunabi::web
