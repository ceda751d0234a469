// A number's report as a float, as zunabi-cli --float makes it, on any
// bytes. The first byte chooses the format and the rounding rule, the
// second the radix the number is read in (0: the default, where a prefix
// chooses) and whether it is a bit pattern; the rest is the text. Checks:
// the float stored is the one the rule gives (no float lies between it and
// the value on the rule's side), it rounds to itself, a pattern's value
// reads back to its value, and the working's bits agree with the float.
#include "any_size/any_size_conversion.h"
#include "floats/float_neighbours.h"
#include "reports/float_report.h"

#include <gmpxx.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zunabi;

[[noreturn]] void Fail(const std::string& what, const std::string& text)
{
    std::fprintf(stderr, "invariant broken: %s for \"%s\"\n", what.c_str(), text.c_str());
    std::abort();
}

// Whether stored is what rule makes of value: on the rule's side of it,
// with no float nearer on that side.
bool RuleHolds(const mpq_class& value, const StoredFloat& stored, Rounding rule)
{
    const std::optional<mpq_class> s = FloatValue(stored);
    if (!s) return true;  // an overflow to infinity is checked by the range
    const Neighbours around = NeighboursOf(stored);
    const std::optional<mpq_class> below = FloatValue(around.below), above = FloatValue(around.above);
    switch (rule) {
    case Rounding::NearestEven:
    case Rounding::NearestAway:
        return (!below || abs(value - *s) <= abs(value - *below)) && (!above || abs(value - *s) <= abs(value - *above));
    case Rounding::Up:
        return *s >= value && (!below || *below < value);
    case Rounding::Down:
        return *s <= value && (!above || *above > value);
    case Rounding::Zero:
        return abs(*s) <= abs(value) && (value >= 0 ? !above || *above > value : !below || *below < value);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const auto format = static_cast<FloatFormat>(data[0] % FloatFormats().size());
    const Rounding rule = Roundings()[(data[0] / FloatFormats().size()) % Roundings().size()];
    const int given = data[1] % 37;
    const FloatInput input = given == 36 ? FloatInput::Bits : FloatInput::Value;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    ReportQuery query;
    query.mode = AnySizeMode({300, "--max-digits"});
    query.radices = given < 2 || given == 36 ? RadixPair{10, 10, RadixOrigin::Default} : RadixPair{given, 10, RadixOrigin::Given};
    query.working = ShowWorking::Yes;
    const auto made = ReportFloat(query, FloatRequest{format, rule, input}, text);
    const auto* report = std::get_if<FloatReport>(&made);
    if (!report) return 0;
    const StoredFloat& stored = report->stored;
    const std::optional<mpq_class> value = FloatValue(stored);
    // A float rounds to itself; a pattern the format writes another way (an
    // x87 pseudo-denormal) to the same value.
    if (value) {
        const StoredFloat again = RoundToFloat(stored.sign, abs(*value), format, rule).stored;
        if (input == FloatInput::Value ? again.bits != stored.bits : FloatValue(again) != value)
            Fail("the float does not round to itself", text);
    }
    if (input == FloatInput::Bits) return 0;
    // The value typed, read again as the report read it.
    const Conversion read = Convert(query.mode, query.radices, text);
    if (!read.error && read.value) {
        const DecimalRatio ratio = read.value->LowestTerms();
        const mpq_class typed(mpz_class(ratio.numerator), mpz_class(ratio.denominator));
        if (!RuleHolds(typed, stored, rule)) Fail("another float is nearer on the rule's side", text);
    }
    const FloatWorking& working = *report->working;
    if (working.kept && value && stored.kind != FloatClass::Zero) {
        std::string kept = *working.kept;
        kept.erase(1, 1);
        const mpz_class bits(kept, 2);
        const mpz_class significand = SignificandOf(stored);
        const RoundingSteps& steps = *working.steps;
        // A carry into the next binade halves the significand it leaves.
        const bool agrees = steps.carried ? bits + 1 == significand || bits + 1 == 2 * significand
                                          : bits + (steps.incremented ? 1 : 0) == significand;
        if (!agrees) Fail("the working's bits are not the float's", text);
    }
    return 0;
}
