/*
 * Turns a finished working into indented terminal lines or one JSON object. In both forms the
 * constructor builds the fixed text before and after the division's rows, and SpansShown picks
 * which rows are shown, kept as spans that make one row at a time. Write then sends the leading
 * text, walks the spans and ends with the trailing text. The walk uses the spans up, which is why
 * Write may be called once.
 */
#include "cli/working_text.h"

#include "notation/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace zunabi::cli {

namespace {

using Json = nlohmann::ordered_json;

// Columns a terminal gives the text: two for a wide character.
std::size_t DisplayWidth(std::string_view text)
{
    // A byte that does not start a readable character counts as one column and is dropped alone,
    // so the loop still moves on and ends. For example "Q" followed by U+4F59 gives 1 + 2 = 3.
    std::size_t width = 0;
    while (!text.empty()) {
        const std::optional<Utf8Char> c = LeadingUtf8(text);
        const char32_t code = c ? c->code : 0;
        const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                          (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                          (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                          (code >= 0xFFE0 && code <= 0xFFE6);
        width += wide ? 2 : 1;
        text.remove_prefix(c ? c->length : 1);
    }
    return width;
}

// Indentation is two spaces a level.
constexpr std::size_t kIndent = 2;

// The loop leaves a count no larger than the constant's length, so the last substr stays in range
// and writes nothing for zero.
void Spaces(std::size_t count, OutputBuffer& out)
{
    constexpr std::string_view kSpaces = "                ";
    for (; count > kSpaces.size(); count -= kSpaces.size()) out.Write(kSpaces);
    out.Write(kSpaces.substr(0, count));
}

// Gathers lines in order until Take hands them over.
class Lines {
public:
    // Level 1 puts two spaces before the text and level 2 four.
    void Add(int indent, const std::string& text) { lines_.push_back(std::string(kIndent * indent, ' ') + text); }
    // A part's heading, and its lines beneath it.
    void Add(const WorkingPart& part)
    {
        Add(1, part.heading);
        for (const std::string& line : part.lines) Add(2, line);
    }
    // The exchange leaves the list empty for certain, so the same object can go on to gather the
    // lines that follow the table.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

// Rows count from 1, so All is a single span from row 1 over all of d.Rows(). Every other value,
// None included, gives the readable rows.
std::vector<RowSpan> SpansShown(const LongDivision& d, Explain rows)
{
    if (rows == Explain::All) return {{1, d.Rows()}};
    return ReadableRows(d);
}

// The numbers may be of any size, so they go out as strings, which a JSON reader cannot round. The
// digit is made a string as well, since the library would write a bare char as its numeric code.
Json Steps(const std::vector<WholeStep>& steps)
{
    Json list = Json::array();
    for (const WholeStep& s : steps)
        list.push_back({{"dividend", s.dividend.get_str()}, {"quotient", s.quotient.get_str()},
                        {"digit", std::string(1, s.digit)}});
    return list;
}

// The prime is a string because it may be of any size; the exponent stays a JSON number.
Json Factors(const std::vector<PrimePower>& factors)
{
    Json list = Json::array();
    for (const PrimePower& f : factors) list.push_back({{"prime", f.prime.get_str()}, {"exponent", f.exponent}});
    return list;
}

// A count's decimal digits, in room.
std::string_view Decimal(std::uint64_t count, std::string& room)
{
    // The room must already hold at least 20 characters, the length of the largest 64-bit count.
    // The view returned points into it, so the next use of the same room overwrites the text.
    return {room.data(), std::to_chars(room.data(), room.data() + room.size(), count).ptr};
}

// As the line around it is written: invalid UTF-8 as U+FFFD.
std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Where there are no last steps, last_divisions is null and not an empty list.
Json Whole(const WholeWorking& whole)
{
    return {{"value", whole.value.get_str()},
            {"steps", whole.steps},
            {"divisions", Steps(whole.first)},
            {"last_divisions", whole.last.empty() ? Json(nullptr) : Steps(whole.last)}};
}

// The answer's shape, as the working's first line says it.
Json Summary(const Working& w)
{
    const WrittenShape& shape = w.shape;
    // The order of the tests matters: cut comes before the test for no recurring digits, so an
    // expansion stopped early is not said to end. One digit that does not recur and none that do,
    // uncut, gives "ends"; none and one gives "recurs".
    const char* form = shape.nonRecurring + shape.recurring == 0 ? "whole"
                       : shape.cut                                 ? "cut"
                       : shape.recurring == 0                      ? "ends"
                                                                   : "recurs";
    return {{"shape", form},
            {"numerator", (w.negative ? "-" : "") + w.valueNumerator.get_str()},
            {"denominator", w.valueDenominator.get_str()},
            {"radix", w.radices.to},
            {"non_recurring", shape.nonRecurring},
            {"recurring", shape.recurring}};
}

Json ReadingSteps(const std::vector<ReadingStep>& steps)
{
    Json list = Json::array();
    for (const ReadingStep& s : steps)
        list.push_back({{"before", s.before.get_str()}, {"digit", std::string(1, s.digit)}, {"value", s.value.get_str()}});
    return list;
}

// The whole part typed in another radix than ten, digit by digit.
Json WholeTyped(const std::optional<WholeReading>& typed)
{
    // A null here says that no such reading was made.
    if (!typed) return nullptr;
    return {{"radix", typed->radix},
            {"digits", typed->digits},
            {"steps", ReadingSteps(typed->first)},
            {"last_steps", typed->last.empty() ? Json(nullptr) : ReadingSteps(typed->last)}};
}

Json Reading(const FractionReading& r)
{
    // The lengths before and after the recurring mark mean something for a plain fraction alone,
    // so a ratio or a number with an exponent gets null for both.
    const bool point = !r.typedRatio && !r.exponent;
    return {{"typed", r.typedRatio ? "ratio" : r.exponent ? "exponent" : "fraction"},
            {"exponent", r.exponent ? Json{{"digits", r.exponent->digits},
                                           {"base", r.exponent->base},
                                           {"exponent", r.exponent->exponent}}
                                    : Json(nullptr)},
            {"radix", r.radix},
            {"non_recurring", point ? Json(r.nonRecurring) : Json(nullptr)},
            {"recurring", point ? Json(r.recurring) : Json(nullptr)},
            {"numerator", r.numerator.get_str()},
            {"denominator", r.denominator.get_str()},
            {"gcd", r.gcd.get_str()},
            {"reduced_numerator", r.reducedNumerator.get_str()},
            {"reduced_denominator", r.reducedDenominator.get_str()}};
}

// The factors of q come from two lists, the primes of the radix and the factors of the rest, and
// are joined here into one.
Json Lengths(const ExpansionLengths& l, const mpz_class& q)
{
    Json radixPrimes = Json::array();
    std::vector<PrimePower> ofQ;
    for (const auto& p : l.radixPrimes) {
        radixPrimes.push_back({{"prime", std::to_string(p.prime)}, {"in_q", p.inQ}, {"in_radix", p.inRadix}});
        // A prime of the radix that does not divide q is still listed in radix_primes, with in_q
        // 0, but is no factor of q. For q = 12 in radix 10, 2 goes in with exponent 2 and 5 stays
        // out.
        if (p.inQ > 0) ofQ.push_back({mpz_class(p.prime), p.inQ});
    }
    if (l.restFactors) ofQ.insert(ofQ.end(), l.restFactors->begin(), l.restFactors->end());
    // The joined lists can be out of order: q = 15 in radix 10 gives 5 from the radix first, then
    // 3 from the rest.
    std::sort(ofQ.begin(), ofQ.end(), [](const PrimePower& a, const PrimePower& b) { return a.prime < b.prime; });
    // Without the rest's factors the joined list would be incomplete, so q_factors is then null
    // and not a partial product.
    return {{"q", q.get_str()},
            {"q_factors", l.restFactors ? Factors(ofQ) : Json(nullptr)},
            {"radix_primes", std::move(radixPrimes)},
            {"q_prime", l.rest.get_str()},
            {"pre_period", l.prePeriod},
            {"period", l.period ? Json(*l.period) : Json(nullptr)},
            {"period_found", l.periodFound}};
}

}  // namespace

// Builds every line but the table's rows. Without a division it returns early with columns_ unset
// and no spans, and Write then gives the lines of before_ alone.
WorkingLines::WorkingLines(const Working& working, Explain rows, Language language) : say_(working, language)
{
    Lines lines;
    lines.Add(1, say_.Summary());
    if (const std::optional<WorkingPart> typed = say_.WholeTyped()) lines.Add(*typed);
    lines.Add(say_.Whole());
    lines.Add(say_.Reading());
    if (!working.division) {
        lines.Add(1, say_.Undivided());
        before_ = lines.Take();
        return;
    }
    const LongDivision& d = *working.division;
    lines.Add(1, say_.DivisionHeading());
    // The first row not yet accounted for, from which the gap before each span is measured.
    std::uint64_t next = 1;
    for (const RowSpan& span : SpansShown(d, rows)) {
        // With spans of rows 1 to 5 and 20 to 22, next is 6 at the second span, so its line speaks
        // of 20 - 6 = 14 rows skipped. A span that starts at next gets an empty text, which Write
        // passes over.
        spans_.push_back({span.first > next ? std::string(2 * kIndent, ' ') + say_.RowsSkipped(span.first - next) : "",
                          DivisionRows(d, span.first, span.count)});
        next = span.first + span.count;
    }
    // A cell is the wider the larger its number, so the widest cells are
    // those of the largest numbers: one pass over the rows for them.
    DivisionRow largest{0, 0, 0, '0', 0};
    // Copies a big number only when it is larger than the one kept.
    const auto keepLarger = [](mpz_class& kept, const mpz_class& n) {
        if (n > kept) kept = n;
    };
    // The walk is over a copy of the span's rows, so the span itself is still at its start when
    // Write comes to it.
    for (const Span& span : spans_)
        for (DivisionRows shown = span.rows; const DivisionRow* row = shown.Next();) {
            largest.row = std::max(largest.row, row->row);
            keepLarger(largest.remainder, row->remainder);
            keepLarger(largest.times, row->times);
            keepLarger(largest.next, row->next);
        }
    columns_ = say_.Columns();
    // The largest values may come from different rows, so this need not be a row of the division;
    // it serves for measuring alone.
    const DivisionCells widest = say_.Cells(largest);
    for (std::size_t k = 0; k < widths_.size(); ++k)
        widths_[k] = std::max(DisplayWidth((*columns_)[k]), DisplayWidth(widest[k]));
    before_ = lines.Take();
    // The reasons for the lengths follow the table, so they are taken apart from the lines before
    // it.
    if (working.lengths) lines.Add(say_.Why());
    after_ = lines.Take();
}

void WorkingLines::Write(OutputBuffer& out)
{
    // The line end goes before the text: the first call ends the line already there, and the last
    // line stays open for the caller.
    const auto line = [&out](const std::string& text) {
        out.EndLine();
        out.Write(text);
    };
    for (const std::string& text : before_) line(text);
    if (columns_) WriteCells(*columns_, out);
    for (Span& span : spans_) {
        if (!span.skipped.empty()) line(span.skipped);
        while (const DivisionRow* row = span.rows.Next()) {
            WriteCells(say_.Cells(*row), out);
            WriteNotes(*row, out);
        }
    }
    for (const std::string& text : after_) line(text);
}

void WorkingLines::WriteCells(const DivisionCells& cells, OutputBuffer& out) const
{
    out.EndLine();
    Spaces(2 * kIndent, out);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::size_t shown = DisplayWidth(cells[k]);
        // The padding goes before the cell, which aligns it right, and each column after the first
        // has a gap of two. A cell 3 wide in a later column of width 5 gets 2 + 2 = 4 spaces. The
        // comparison keeps the unsigned subtraction from wrapping if a cell is wider than its
        // column.
        Spaces((k ? 2 : 0) + (widths_[k] > shown ? widths_[k] - shown : 0), out);
        out.Write(cells[k]);
    }
}

// No line is ended here, so the notes stay on the row's own line, two spaces after its cells and
// parted by semicolons.
void WorkingLines::WriteNotes(const DivisionRow& row, OutputBuffer& out) const
{
    const std::vector<std::string> notes = say_.RowNotes(row);
    for (std::size_t k = 0; k < notes.size(); ++k) {
        out.Write(k ? "; " : "  ");
        out.Write(notes[k]);
    }
}

// The outer object is joined by hand from separately written pieces, so that the rows can be
// streamed into its middle without being held as JSON.
WorkingJson::WorkingJson(const Working& w, Explain rows)
{
    const std::string start = "{\"summary\":" + Text(Summary(w)) + ",\"whole_typed\":" + Text(WholeTyped(w.wholeTyped)) +
                              ",\"whole\":" + Text(Whole(w.whole)) + ",\"reading\":" + Text(Reading(w.reading)) +
                              ",\"fraction\":";
    if (!w.division) {
        // The object is complete here; with no spans and an empty tail_, Write sends just this
        // text.
        head_ = start + "null,\"lengths\":null}";
        return;
    }
    const LongDivision& d = *w.division;
    const Json fraction = {{"numerator", d.Numerator().get_str()},
                           {"denominator", d.Denominator().get_str()},
                           {"rows_total", d.Rows()},
                           {"recurring_from", d.RecurringFrom() ? Json(*d.RecurringFrom()) : Json(nullptr)}};
    // The fraction's rows go last in it, its text left open for them.
    const std::string open = Text(fraction);
    // Dropping the closing brace leaves the fraction's object open for its rows; the "]}" that
    // begins tail_ closes the list and then the object.
    head_ = start + open.substr(0, open.size() - 1) + ",\"rows\":[";
    for (const RowSpan& span : SpansShown(d, rows)) spans_.emplace_back(d, span.first, span.count);
    tail_ = "]},\"lengths\":" + (w.lengths ? Text(Lengths(*w.lengths, d.Denominator())) : "null") + "}";
    // Room for the longer of two texts: a 64-bit row number, 19 + 1 = 20 digits, or a remainder,
    // which stays below the denominator. The 2 more are for the sign and the ending null that
    // mpz_get_str asks for.
    digits_.resize(std::max<std::size_t>(std::numeric_limits<std::uint64_t>::digits10 + 1,
                                         mpz_sizeinbase(d.Denominator().get_mpz_t(), 10) + 2));
}

void WorkingJson::Write(OutputBuffer& out)
{
    out.Write(head_);
    // A row's texts are digits only, which JSON writes as they are.
    const char* before = "{\"row\":";
    for (DivisionRows& span : spans_)
        while (const DivisionRow* row = span.Next()) {
            out.Write(before);
            // Set outside the loop over spans, so the comma also parts the last row of one span
            // from the first of the next.
            before = ",{\"row\":";
            // The row number and the remainder share digits_, so each is written out before the
            // next is formed.
            out.Write(Decimal(row->row, digits_));
            out.Write(",\"remainder\":\"");
            // GMP's conversion costs many times more than a word's.
            out.Write(row->remainder.fits_ulong_p() ? Decimal(row->remainder.get_ui(), digits_)
                                                    : mpz_get_str(digits_.data(), 10, row->remainder.get_mpz_t()));
            out.Write("\",\"digit\":\"");
            out.Write(row->digit);
            out.Write("\"}");
        }
    out.Write(tail_);
}

}  // namespace zunabi::cli
