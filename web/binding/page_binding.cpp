// The window's 32-bit model for the page: the two conversions over the five
// fields' texts, on the page's thread (zunabi_page_rows gives the rest).
#include "web/binding/journal.h"

#include "fields/conversion_commands.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

// The window's 32-bit model, writing as the request asks.
std::optional<NumberCommand> WindowModelFor(const PageRequest& request, Journal&)
{
    return WindowModel(request.writing);
}

// options as ReadRequest reads them.
emscripten::val Convert(const std::string& direction, const emscripten::val& texts, const emscripten::val& options,
                        const std::string& language)
{
    return ConvertRowOnPage(direction, texts, options, language, WindowModelFor);
}

// The exact value's field (P/Q in decimal digits) into the upper row.
emscripten::val ConvertValue(const std::string& value, const emscripten::val& texts, const emscripten::val& options,
                             const std::string& language)
{
    return ConvertValueOnPage(value, texts, options, language, WindowModelFor);
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_page)
{
    emscripten::function("convert", &Convert);
    emscripten::function("convertValue", &ConvertValue);
}

}  // namespace zunabi::web
