// The working of the page's conversions, for the worker, which fetches this
// module when the working is first shown: each explained from its record,
// as the module that converted it put it on the wire, the long division's
// rows made as they are asked for.
#include "web/binding/big_wire.h"
#include "web/binding/journal.h"

#include "working/working.h"
#include "working/working_sentences.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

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
    shown.set("summary", say.Summary());
    if (const std::optional<WorkingPart> typed = say.WholeTyped()) shown.set("wholeTyped", Part(*typed));
    shown.set("whole", Part(say.Whole()));
    shown.set("reading", Part(say.Reading()));
    if (!working.division) {
        shown.set("undivided", say.Undivided());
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

// The working of the last conversion asked for, kept with its key, so
// that going to another row or another language explains nothing again.
class Explainer {
public:
    // The parts of the working of record (RecordOnWire's), which key names,
    // in the language, with the rows around row around (0 for none)
    // besides the first, the cycle's start and the last; null when the
    // conversion wrote no fraction to explain.
    emscripten::val WorkingOf(const std::string& key, const emscripten::val& record, double around,
                              const std::string& language)
    {
        if (key != key_) {
            key_ = key;
            working_ = ExplainConversion(RecordFromWire(record));
        }
        if (!working_) return emscripten::val::null();
        return Shown(*working_, around < 1 ? 0 : static_cast<std::uint64_t>(around), LanguageNamed(language));
    }

private:
    std::string key_;
    std::optional<Working> working_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_working)
{
    emscripten::class_<Explainer>("Explainer").constructor<>().function("working", &Explainer::WorkingOf);
}

}  // namespace zunabi::web
