// The working of the page's last conversion, for the worker, which fetches
// this module when the working is first shown; the long division's rows
// made as they are asked for. It needs no second conversion: the fields'
// flow runs again on the same texts for the radices and the number as the
// model took them, and the result is the one the page shows.
#include "web/binding/journal.h"

#include "notation/scan.h"
#include "working/working.h"
#include "working/working_sentences.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

// The last working, with the call it was made for (as the worker names it),
// so that going to another row or another language explains nothing again.
struct KeptWorking {
    std::string call;
    std::optional<Working> working;
};
KeptWorking kept;

emscripten::val Strings(const std::vector<std::string>& list)
{
    emscripten::val array = emscripten::val::array();
    for (const std::string& text : list) array.call<void>("push", text);
    return array;
}

emscripten::val Part(const WorkingPart& part)
{
    emscripten::val shown = emscripten::val::object();
    shown.set("heading", part.heading);
    shown.set("lines", Strings(part.lines));
    return shown;
}

// The long division's rows shown: spans of rows, and between them what is
// left out. Each row: its number, its cells in the columns' order, what is
// said beside it, and whether the recurring digits start there or it is
// the last row.
emscripten::val DivisionRows(const LongDivision& division, const WorkingSentences& say, std::uint64_t around)
{
    emscripten::val items = emscripten::val::array();
    std::uint64_t next = 1;
    for (const RowSpan& span : ReadableRows(division, 6, around)) {
        if (span.first > next) {
            emscripten::val gap = emscripten::val::object();
            gap.set("skipped", say.RowsSkipped(span.first - next));
            items.call<void>("push", gap);
        }
        for (const DivisionRow& row : division.RowsFrom(span.first, span.count)) {
            const DivisionCells cells = say.Cells(row);
            emscripten::val item = emscripten::val::object();
            item.set("row", static_cast<double>(row.row));
            item.set("cells", Strings({cells.begin(), cells.end()}));
            item.set("notes", Strings(say.RowNotes(row)));
            items.call<void>("push", item);
        }
        next = span.first + span.count;
    }
    return items;
}

// The parts of a working, in the language, with the rows around row around
// (0 for none) besides the first, the cycle's start and the last.
emscripten::val Shown(const Working& working, std::uint64_t around, Language language)
{
    const WorkingSentences say(working, language);
    emscripten::val shown = emscripten::val::object();
    shown.set("whole", Part(say.Whole()));
    shown.set("reading", Part(say.Reading()));
    if (!working.division) {
        shown.set("zero", say.ZeroFraction());
        return shown;
    }
    const LongDivision& d = *working.division;
    emscripten::val division = emscripten::val::object();
    division.set("heading", say.DivisionHeading());
    const DivisionCells columns = say.Columns();
    division.set("columns", Strings({columns.begin(), columns.end()}));
    division.set("rows", static_cast<double>(d.Rows()));
    division.set("recurringFrom", d.RecurringFrom() ? emscripten::val(static_cast<double>(*d.RecurringFrom()))
                                                    : emscripten::val::null());
    division.set("shown", DivisionRows(d, say, around));
    shown.set("division", division);
    if (working.lengths) shown.set("why", Part(say.Why()));
    return shown;
}

// The model for the page's last conversion again: what it read (the value
// in decimal digits, "P/Q") and wrote (the target row's two texts), taken
// from the page, explained as zunabi-cli --explain takes the mode's
// conversion; nothing is converted.
NumberCommand Explaining(const emscripten::val& result, Typing typing, std::optional<Working>& working)
{
    return [&result, typing, &working](RadixPair radices, const NumberText& number, NoticeSink&) {
        const std::string value = result["value"].as<std::string>();
        const std::size_t mark = value.find(kRatioMark);
        FieldsConversion shown;
        shown.value = DecimalRatio{value.substr(0, mark), value.substr(mark + 1)};
        shown.written.whole = result["whole"].as<std::string>();
        shown.written.fraction = FractionFromText(result["fraction"].as<std::string>());
        working = ExplainConversion(radices, number, typing, RatioFromDecimal(*shown.value), shown.written);
        return shown;
    };
}

// The working of the page's call ({direction, windowRules, texts, options}
// as its conversion took them, and result: {whole, fraction, value}, what
// it wrote and read), which the worker names by key; null when the
// conversion wrote no fraction to explain.
emscripten::val WorkingOf(const emscripten::val& call, const std::string& key, double around,
                          const std::string& language)
{
    if (kept.call != key) {
        kept = {key, std::nullopt};
        const emscripten::val result = call["result"];
        const Typing typing = call["windowRules"].as<bool>() ? Typing::AsIs : Typing::Forgiven;
        ConvertRowOnPage(call["direction"].as<std::string>(), call["texts"], call["options"], language,
                         [&](const PageRequest&, Journal&) -> std::optional<NumberCommand> {
                             return Explaining(result, typing, kept.working);
                         });
    }
    if (!kept.working) return emscripten::val::null();
    return Shown(*kept.working, around < 1 ? 0 : static_cast<std::uint64_t>(around), LanguageNamed(language));
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_working)
{
    emscripten::function("working", &WorkingOf);
}

}  // namespace zunabi::web
