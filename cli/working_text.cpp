#include "cli/working_text.h"

#include "notation/utf8.h"
#include "working/working_sentences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace zunabi::cli {

namespace {

using Json = nlohmann::ordered_json;

// Columns a terminal gives the text: two for a wide character.
std::size_t DisplayWidth(std::string_view text)
{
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

std::string PadLeft(const std::string& text, std::size_t width)
{
    const std::size_t shown = DisplayWidth(text);
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

class Lines {
public:
    void Add(int indent, const std::string& text) { lines_.push_back(std::string(2 * indent, ' ') + text); }
    // A part's heading, and its lines beneath it.
    void Add(const WorkingPart& part)
    {
        Add(1, part.heading);
        for (const std::string& line : part.lines) Add(2, line);
    }
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

std::vector<RowSpan> SpansShown(const LongDivision& d, Explain rows)
{
    if (rows == Explain::All) return {{1, d.Rows()}};
    return ReadableRows(d);
}

void AddDivision(const Working& w, const WorkingSentences& say, Explain shown, Lines& out)
{
    const LongDivision& d = *w.division;
    out.Add(1, say.DivisionHeading());

    // The table's cells first, for the columns' widths.
    std::vector<std::optional<DivisionCells>> table;  // nothing where rows are left out
    std::vector<std::string> notes;
    table.emplace_back(say.Columns());
    notes.emplace_back();
    std::uint64_t next = 1;
    for (const RowSpan& span : SpansShown(d, shown)) {
        if (span.first > next) {
            table.emplace_back();
            notes.push_back(say.RowsSkipped(span.first - next));
        }
        for (const DivisionRow& row : d.RowsFrom(span.first, span.count)) {
            table.push_back(say.Cells(row));
            std::string note;
            for (const std::string& said : say.RowNotes(row)) note += (note.empty() ? "" : "; ") + said;
            notes.push_back(note);
        }
        next = span.first + span.count;
    }
    std::array<std::size_t, kDivisionColumns> widths{};
    for (const std::optional<DivisionCells>& cells : table)
        if (cells)
            for (std::size_t k = 0; k < widths.size(); ++k) widths[k] = std::max(widths[k], DisplayWidth((*cells)[k]));
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i]) {
            out.Add(2, notes[i]);
            continue;
        }
        std::string line;
        for (std::size_t k = 0; k < widths.size(); ++k) line += (k ? "  " : "") + PadLeft((*table[i])[k], widths[k]);
        if (!notes[i].empty()) line += "  " + notes[i];
        out.Add(2, line);
    }
}

Json Steps(const std::vector<WholeStep>& steps)
{
    Json list = Json::array();
    for (const WholeStep& s : steps)
        list.push_back({{"dividend", s.dividend.get_str()}, {"quotient", s.quotient.get_str()},
                        {"digit", std::string(1, s.digit)}});
    return list;
}

Json Factors(const std::vector<PrimePower>& factors)
{
    Json list = Json::array();
    for (const PrimePower& f : factors) list.push_back({{"prime", f.prime.get_str()}, {"exponent", f.exponent}});
    return list;
}

// As the line around it is written: invalid UTF-8 as U+FFFD.
std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Whole(const WholeWorking& whole)
{
    return {{"value", whole.value.get_str()},
            {"steps", whole.steps},
            {"divisions", Steps(whole.first)},
            {"last_divisions", whole.last.empty() ? Json(nullptr) : Steps(whole.last)}};
}

Json Reading(const FractionReading& r)
{
    return {{"typed", r.typedRatio ? "ratio" : "fraction"},
            {"radix", r.radix},
            {"non_recurring", r.typedRatio ? Json(nullptr) : Json(r.nonRecurring)},
            {"recurring", r.typedRatio ? Json(nullptr) : Json(r.recurring)},
            {"numerator", r.numerator.get_str()},
            {"denominator", r.denominator.get_str()},
            {"gcd", r.gcd.get_str()},
            {"reduced_numerator", r.reducedNumerator.get_str()},
            {"reduced_denominator", r.reducedDenominator.get_str()}};
}

Json Lengths(const ExpansionLengths& l, const mpz_class& q)
{
    Json radixPrimes = Json::array();
    std::vector<PrimePower> ofQ;
    for (const auto& p : l.radixPrimes) {
        radixPrimes.push_back({{"prime", std::to_string(p.prime)}, {"in_q", p.inQ}, {"in_radix", p.inRadix}});
        if (p.inQ > 0) ofQ.push_back({mpz_class(p.prime), p.inQ});
    }
    if (l.restFactors) ofQ.insert(ofQ.end(), l.restFactors->begin(), l.restFactors->end());
    std::sort(ofQ.begin(), ofQ.end(), [](const PrimePower& a, const PrimePower& b) { return a.prime < b.prime; });
    return {{"q", q.get_str()},
            {"q_factors", l.restFactors ? Factors(ofQ) : Json(nullptr)},
            {"radix_primes", std::move(radixPrimes)},
            {"q_prime", l.rest.get_str()},
            {"pre_period", l.prePeriod},
            {"period", l.period ? Json(*l.period) : Json(nullptr)},
            {"period_found", l.periodFound}};
}

}  // namespace

std::vector<std::string> WorkingLines(const Working& working, Explain rows, Language language)
{
    const WorkingSentences say(working, language);
    Lines out;
    out.Add(say.Whole());
    out.Add(say.Reading());
    if (!working.division) {
        out.Add(1, say.Undivided());
        return out.Take();
    }
    AddDivision(working, say, rows, out);
    if (working.lengths) out.Add(say.Why());
    return out.Take();
}

WorkingJson::WorkingJson(const Working& w, Explain rows)
{
    const std::string start = "{\"whole\":" + Text(Whole(w.whole)) + ",\"reading\":" + Text(Reading(w.reading)) +
                              ",\"fraction\":";
    if (!w.division) {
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
    head_ = start + open.substr(0, open.size() - 1) + ",\"rows\":[";
    for (const RowSpan& span : SpansShown(d, rows)) spans_.emplace_back(d, span.first, span.count);
    tail_ = "]},\"lengths\":" + (w.lengths ? Text(Lengths(*w.lengths, d.Denominator())) : "null") + "}";
    digits_.resize(mpz_sizeinbase(d.Denominator().get_mpz_t(), 10) + 2);
}

void WorkingJson::Write(OutputBuffer& out)
{
    out.Write(head_);
    // A row's texts are digits only, which JSON writes as they are.
    const char* before = "{\"row\":";
    for (DivisionRows& span : spans_)
        while (const DivisionRow* row = span.Next()) {
            out.Write(before);
            before = ",{\"row\":";
            std::array<char, 20> number;  // the digits of any 64-bit count
            out.Write(std::string_view(number.data(), std::to_chars(number.begin(), number.end(), row->row).ptr));
            out.Write(",\"remainder\":\"");
            out.Write(mpz_get_str(digits_.data(), 10, row->remainder.get_mpz_t()));
            out.Write("\",\"digit\":\"");
            out.Write(row->digit);
            out.Write("\"}");
        }
    out.Write(tail_);
}

}  // namespace zunabi::cli
