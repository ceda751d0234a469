// What the page's own thread asks of the core besides a conversion, in a
// module of its own (zunabi_page_rows), small so that the page is ready
// early while the worker loads the any-size model: the five fields,
// WHOLE.FRACTION for copy and paste, its LaTeX form, the radix a radix
// field stands for, the runs the length hint counts, the numbers in the
// page's sentences, and where the words a screen reader hears cut a long
// fraction.
#include "fields/converter_fields.h"
#include "notation/number_text.h"
#include "notation/radix.h"
#include "notation/scan.h"
#include "text/numerals.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

namespace zunabi::web {

namespace {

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

// A radix in full-width digits, as the window names its rows ("１６進法").
std::string FullWidthRadix(int radix)
{
    return FullWidthDigits(std::to_string(radix));
}

// A count of digits as the page's sentences write it ("39,450").
std::string CountText(double count)
{
    return GroupedCount(static_cast<std::uint64_t>(count));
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

EMSCRIPTEN_BINDINGS(zunabi_row_texts)
{
    emscripten::function("fields", &Fields);
    emscripten::function("splitRow", &SplitRow);
    emscripten::function("joinRow", &JoinRow);
    emscripten::function("latexRow", &LatexRow);
    emscripten::function("radixOf", &RadixOf);
    emscripten::function("markRuns", &MarkRuns);
    emscripten::function("fullWidthRadix", &FullWidthRadix);
    emscripten::function("countText", &CountText);
    // Where the words a screen reader hears cut a long fraction, as the window's.
    // The radices there are digits for, which the page's radix fields take.
    emscripten::constant("minRadix", static_cast<int>(kMinRadix));
    emscripten::constant("maxRadix", static_cast<int>(kMaxRadix));
    emscripten::constant("heardFractionDigits", static_cast<int>(kHeardFractionDigits));
}

}  // namespace zunabi::web
