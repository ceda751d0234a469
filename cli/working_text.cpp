#include "cli/working_text.h"

#include "arith/digits.h"
#include "arith/notation.h"
#include "arith/utf8.h"
#include "platform/working_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace zunabi::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kTimes = " \u00D7 ";

std::string Radix(std::int32_t radix) { return std::to_string(radix); }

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

// "14 (E)" where the digit is a letter.
std::string Remainder(char digit)
{
    const int value = DigitValue(kMaxRadix, digit);
    return value < 10 ? std::string(1, digit) : std::to_string(value) + " (" + digit + ")";
}

class Lines {
public:
    explicit Lines(Language language) : language_(language) {}

    std::string Say(WorkingLine line, const std::vector<std::string>& args = {}) const
    {
        return WorkingText(line, args, language_);
    }
    // A number in decimal, shortened with its length when long.
    std::string Number(const mpz_class& value) const
    {
        const ShownNumber shown = ShowNumber(value);
        if (!shown.shortened) return shown.text;
        return shown.text + Say(WorkingLine::DigitCount, {std::to_string(shown.digits)});
    }
    void Add(int indent, const std::string& text) { lines_.push_back(std::string(2 * indent, ' ') + text); }
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    Language language_;
    std::vector<std::string> lines_;
};

void AddWhole(const Working& w, Lines& out)
{
    const WholeWorking& whole = w.whole;
    out.Add(1, out.Say(WorkingLine::Whole, {out.Number(whole.value), Radix(w.radices.to)}));
    const auto step = [&](const WholeStep& s) {
        out.Add(2, out.Say(WorkingLine::WholeStep,
                           {out.Number(s.dividend), out.Number(s.quotient), Radix(w.radices.to), Remainder(s.digit)}));
    };
    for (const WholeStep& s : whole.first) step(s);
    if (!whole.last.empty()) {
        out.Add(2, out.Say(WorkingLine::WholeSkipped,
                           {std::to_string(whole.steps - whole.first.size() - whole.last.size())}));
        for (const WholeStep& s : whole.last) step(s);
    }
    std::string digits;
    for (auto s = whole.last.rbegin(); s != whole.last.rend(); ++s) digits += s->digit;
    if (!whole.last.empty()) digits += kGoesOn;
    for (auto s = whole.first.rbegin(); s != whole.first.rend(); ++s) digits += s->digit;
    out.Add(2, out.Say(WorkingLine::WholeRead, {digits}));
}

void AddReading(const Working& w, Lines& out)
{
    const FractionReading& r = w.reading;
    if (r.typedRatio) {
        out.Add(1, out.Say(WorkingLine::ReadRatio, {out.Number(r.numerator), out.Number(r.denominator)}));
    } else {
        const std::string typed = r.recurring.empty() ? r.nonRecurring : r.nonRecurring + "'" + r.recurring;
        out.Add(1, out.Say(WorkingLine::ReadFraction, {typed.empty() ? "0" : typed, Radix(r.radix)}));
        const std::string a = r.nonRecurring.empty() ? "0" : r.nonRecurring;
        if (r.recurring.empty())
            out.Add(2, out.Say(WorkingLine::ReadEnding, {a, Radix(r.radix), std::to_string(r.nonRecurring.size()),
                                                           out.Number(r.numerator), out.Number(r.denominator)}));
        else
            out.Add(2, out.Say(WorkingLine::ReadRecurring,
                               {r.nonRecurring + r.recurring, a, Radix(r.radix), std::to_string(r.nonRecurring.size()),
                                std::to_string(r.recurring.size()), out.Number(r.numerator), out.Number(r.denominator)}));
    }
    out.Add(2, out.Say(WorkingLine::Reduced,
                       {out.Number(r.gcd), out.Number(r.reducedNumerator), out.Number(r.reducedDenominator)}));
}

std::vector<RowSpan> SpansShown(const LongDivision& d, Explain rows)
{
    if (rows == Explain::All) return {{1, d.Rows()}};
    return ReadableRows(d);
}

void AddDivision(const Working& w, Explain shown, Lines& out)
{
    const LongDivision& d = *w.division;
    const std::string n = Radix(w.radices.to);
    out.Add(1, out.Say(WorkingLine::Division, {out.Number(d.Numerator()), out.Number(d.Denominator()), n}));

    // The table's cells first, for the columns' widths.
    using Cells = std::array<std::string, 5>;
    std::vector<std::optional<Cells>> table;  // nothing where rows are left out
    std::vector<std::string> notes;
    const Cells header{out.Say(WorkingLine::ColumnRow), out.Say(WorkingLine::ColumnRemainder),
                       out.Say(WorkingLine::ColumnTimes, {n}), out.Say(WorkingLine::ColumnDigit),
                       out.Say(WorkingLine::ColumnNext)};
    table.emplace_back(header);
    notes.emplace_back();
    std::uint64_t next = 1;
    for (const RowSpan& span : SpansShown(d, shown)) {
        if (span.first > next) {
            table.emplace_back();
            notes.push_back(out.Say(WorkingLine::RowsSkipped, {std::to_string(span.first - next)}));
        }
        for (const DivisionRow& row : d.RowsFrom(span.first, span.count)) {
            table.push_back(Cells{std::to_string(row.row), out.Number(row.remainder), out.Number(row.times),
                                  std::string(1, row.digit), out.Number(row.next)});
            std::string note;
            if (d.RecurringFrom() == row.row) note = out.Say(WorkingLine::RecurringStart);
            if (row.row == d.Rows()) {
                const std::string end = d.RecurringFrom() ? out.Say(WorkingLine::Repeats, {out.Number(row.next),
                                                                                              std::to_string(*d.RecurringFrom())})
                                        : row.next == 0 ? out.Say(WorkingLine::Ends)
                                                        : out.Say(WorkingLine::Cut, {std::to_string(d.Rows())});
                note = note.empty() ? end : note + "; " + end;
            }
            notes.push_back(note);
        }
        next = span.first + span.count;
    }
    std::array<std::size_t, 5> widths{};
    for (const std::optional<Cells>& cells : table)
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

std::string PowerText(const std::string& prime, std::uint64_t exponent)
{
    return exponent == 1 ? prime : prime + "^" + std::to_string(exponent);
}

void AddLengths(const Working& w, Lines& out)
{
    const ExpansionLengths& l = *w.lengths;
    const mpz_class& q = w.division->Denominator();
    const std::string n = Radix(w.radices.to);
    out.Add(1, out.Say(WorkingLine::Why));
    if (l.rest == q)
        out.Add(2, out.Say(WorkingLine::NoRadixPrime, {out.Number(q), n}));
    else
        out.Add(2, out.Say(WorkingLine::Split, {out.Number(q), out.Number(q / l.rest), out.Number(l.rest), n}));
    // q′ as its primes, where that says more than q′ itself.
    if (l.restFactors && (l.restFactors->size() > 1 || (l.restFactors->size() == 1 && l.restFactors->front().exponent > 1))) {
        std::string factors;
        for (const PrimePower& f : *l.restFactors)
            factors += (factors.empty() ? "" : std::string(kTimes)) + PowerText(out.Number(f.prime), f.exponent);
        out.Add(2, out.Say(WorkingLine::RestFactors, {factors}));
    }
    if (l.rest == 1) out.Add(2, out.Say(WorkingLine::EndsBecause, {n}));
    out.Add(2, out.Say(WorkingLine::PrePeriod, {std::to_string(l.prePeriod), n}));
    if (l.rest == 1) return;
    if (l.period)
        out.Add(2, out.Say(WorkingLine::Period, {std::to_string(*l.period), n, out.Number(l.rest)}));
    else
        out.Add(2, out.Say(WorkingLine::PeriodFound, {std::to_string(l.periodFound)}));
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

}  // namespace

std::vector<std::string> WorkingLines(const Working& working, Explain rows, Language language)
{
    Lines out(language);
    AddWhole(working, out);
    AddReading(working, out);
    if (!working.division) {
        out.Add(1, out.Say(WorkingLine::ZeroFraction));
        return out.Take();
    }
    AddDivision(working, rows, out);
    if (working.lengths) AddLengths(working, out);
    return out.Take();
}

Json WorkingJson(const Working& w, Explain rows)
{
    Json json;
    json["whole"] = {{"value", w.whole.value.get_str()}, {"steps", w.whole.steps}, {"divisions", Steps(w.whole.first)},
                     {"last_divisions", w.whole.last.empty() ? Json(nullptr) : Steps(w.whole.last)}};
    const FractionReading& r = w.reading;
    json["reading"] = {{"typed", r.typedRatio ? "ratio" : "fraction"},
                       {"radix", r.radix},
                       {"non_recurring", r.typedRatio ? Json(nullptr) : Json(r.nonRecurring)},
                       {"recurring", r.typedRatio ? Json(nullptr) : Json(r.recurring)},
                       {"numerator", r.numerator.get_str()},
                       {"denominator", r.denominator.get_str()},
                       {"gcd", r.gcd.get_str()},
                       {"reduced_numerator", r.reducedNumerator.get_str()},
                       {"reduced_denominator", r.reducedDenominator.get_str()}};
    if (!w.division) {
        json["fraction"] = nullptr;
        json["lengths"] = nullptr;
        return json;
    }
    const LongDivision& d = *w.division;
    Json list = Json::array();
    for (const RowSpan& span : SpansShown(d, rows))
        for (const DivisionRow& row : d.RowsFrom(span.first, span.count))
            list.push_back({{"row", row.row}, {"remainder", row.remainder.get_str()}, {"digit", std::string(1, row.digit)}});
    json["fraction"] = {{"numerator", d.Numerator().get_str()},
                        {"denominator", d.Denominator().get_str()},
                        {"rows_total", d.Rows()},
                        {"recurring_from", d.RecurringFrom() ? Json(*d.RecurringFrom()) : Json(nullptr)},
                        {"rows", std::move(list)}};
    if (!w.lengths) {
        json["lengths"] = nullptr;
        return json;
    }
    const ExpansionLengths& l = *w.lengths;
    Json radixPrimes = Json::array();
    std::vector<PrimePower> ofQ;
    for (const auto& p : l.radixPrimes) {
        radixPrimes.push_back({{"prime", p.prime}, {"in_q", p.inQ}, {"in_radix", p.inRadix}});
        if (p.inQ > 0) ofQ.push_back({mpz_class(p.prime), p.inQ});
    }
    if (l.restFactors) ofQ.insert(ofQ.end(), l.restFactors->begin(), l.restFactors->end());
    std::sort(ofQ.begin(), ofQ.end(), [](const PrimePower& a, const PrimePower& b) { return a.prime < b.prime; });
    json["lengths"] = {{"q", d.Denominator().get_str()},
                       {"q_factors", l.restFactors ? Factors(ofQ) : Json(nullptr)},
                       {"radix_primes", std::move(radixPrimes)},
                       {"q_prime", l.rest.get_str()},
                       {"pre_period", l.prePeriod},
                       {"period", l.period ? Json(*l.period) : Json(nullptr)},
                       {"period_found", l.periodFound}};
    return json;
}

}  // namespace zunabi::cli
