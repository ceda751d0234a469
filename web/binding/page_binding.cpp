// The page's way into the window's core: the five fields, the two
// conversions over their texts, WHOLE.FRACTION for copy and paste, and the
// runs the length hint counts.
#include "web/binding/journal.h"

#include "arith/notation.h"
#include "converter/conversion_commands.h"
#include "converter/number_text.h"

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

// The radix a radix field's text stands for, as a conversion reads it (put
// back to fallback outside 2 to 36), or null while it is no integer: the
// page names a row by it.
emscripten::val RadixOf(const std::string& text, int fallback)
{
    const Expected<RadixChoice> choice = RadixFromText(text, fallback);
    return choice ? emscripten::val(choice->radix) : emscripten::val::null();
}

emscripten::val SplitRow(const std::string& text)
{
    const NumberParts parts = SplitNumber(text);
    emscripten::val row = emscripten::val::object();
    row.set("whole", std::string(parts.whole));
    row.set("fraction", std::string(parts.fraction));
    return row;
}

std::string JoinRow(const std::string& whole, const std::string& fraction)
{
    return JoinNumber(whole, fraction);
}

std::string LatexRow(const std::string& whole, const std::string& fraction)
{
    return LatexNumber(whole, fraction);
}

// A fraction's text cut at its recurring mark, for "循環節の前 … 桁、循環節 …
// 桁": the two runs, or only the first when there is no mark.
emscripten::val MarkRuns(const std::string& text)
{
    const MarkSplit split = SplitAtMark(text);
    emscripten::val runs = emscripten::val::object();
    runs.set("before", std::string(split.before));
    runs.set("marked", split.marked);
    runs.set("after", std::string(split.after));
    return runs;
}

// The five fields in the order convert() takes their texts, each with its
// name and its start-up text.
emscripten::val Fields()
{
    emscripten::val fields = emscripten::val::array();
    for (Field field : kAllFields) {
        emscripten::val entry = emscripten::val::object();
        entry.set("name", std::string(FieldName(field)));
        entry.set("startUp", StartUpText(field));
        fields.call<void>("push", entry);
    }
    return fields;
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_page)
{
    emscripten::function("fields", &Fields);
    emscripten::function("convert", &Convert);
    emscripten::function("convertValue", &ConvertValue);
    emscripten::function("splitRow", &SplitRow);
    emscripten::function("joinRow", &JoinRow);
    emscripten::function("latexRow", &LatexRow);
    emscripten::function("radixOf", &RadixOf);
    emscripten::function("markRuns", &MarkRuns);
}

}  // namespace zunabi::web
