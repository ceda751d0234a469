/*
 * Forms the output line of one outcome, plain or as JSON, both going by HasResult to decide
 * whether there is a number to show. The plain form shows either the number or the error. The JSON
 * form keeps the same keys in every case, so a whole part or a fraction can still appear beside an
 * error while the result is null.
 */
#include "cli/number_lines.h"

#include "converter/number_text.h"

#include <nlohmann/json.hpp>

namespace zunabi::cli {

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

bool HasResult(const NumberOutcome& outcome)
{
    // An error outweighs the parts: even with whole and fraction both set, there is then no
    // result.
    return !outcome.error && outcome.whole && outcome.fraction;
}

}  // namespace

void WritePlainLine(const NumberOutcome& outcome, OutputBuffer& out)
{
    if (!HasResult(outcome)) {
        out.Write("error: ");
        out.Write(outcome.error.value_or(""));
        return;
    }
    out.Write(*outcome.whole);
    out.Write('.');
    out.Write(*outcome.fraction);
}

std::string JsonLine(std::string_view input, const NumberOutcome& outcome)
{
    // ordered_json keeps keys as they are first assigned, so the order of these statements is the
    // order in the line.
    Json line;
    line["input"] = std::string(input);
    line["result"] = HasResult(outcome) ? Json(JoinNumber(*outcome.whole, *outcome.fraction)) : Json(nullptr);
    line["whole"] = TextOrNull(outcome.whole);
    line["fraction"] = TextOrNull(outcome.fraction);
    if (outcome.fraction) {
        const FractionParts parts = SplitFraction(*outcome.fraction);
        line["non_recurring"] = std::string(parts.nonRecurring);
        line["recurring"] = std::string(parts.recurring);
    } else {
        line["non_recurring"] = nullptr;
        line["recurring"] = nullptr;
    }
    // An error makes these null too, even when a value was worked out.
    const bool haveValue = outcome.value && HasResult(outcome);
    line["numerator"] = haveValue ? Json(outcome.value->numerator) : Json(nullptr);
    line["denominator"] = haveValue ? Json(outcome.value->denominator) : Json(nullptr);
    line["notices"] = outcome.notices;
    line["error"] = TextOrNull(outcome.error);
    // With the default handler, dump would throw on invalid UTF-8 in the input.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zunabi::cli
