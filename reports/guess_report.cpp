/*
 * Reads the number exactly, then widens it by half a unit of its last digit each way and picks the
 * simplest fraction in between. A number with no such digit place is its own guess. A failure in
 * reading or in writing the ratio ends the report, while one in writing the expansion is kept
 * inside it.
 */
#include "reports/guess_report.h"

#include "any_size/big_ratio.h"
#include "any_size/simplest_fraction.h"
#include "notation/literal.h"
#include "notation/typed_text.h"

namespace zunabi {

std::variant<GuessReport, ReportFailure> ReportGuess(const ReportQuery& query, std::string_view number)
{
    const TypedText typed(number);
    if (typed.Text().empty()) return ReportFailure{{MessageId::EmptyNumber, {}}, std::nullopt};
    Writing writing;
    writing.form = ResultForm::Ratio;
    writing.keeping = Keeping::All;
    const Conversion read = Convert(query.mode, query.radices, number, writing);
    if (read.error) return ReportFailure{*read.error, read.errorColumn};
    const BigRatio ratio = ToBigRatio(*read.value);
    mpq_class value(ratio.numerator, ratio.denominator);
    // GMP's rational arithmetic needs lowest terms, and the ratio as read may still hold common
    // factors.
    value.canonicalize();
    // What was read could be read again: the same text, the same reader.
    std::string buffer;
    const auto literal = ReadLiteral(number, typed, query.radices, buffer);
    if (const auto* error = std::get_if<LiteralError>(&literal)) return ReportFailure{error->message, error->column};
    const LiteralRead& digits = std::get<LiteralRead>(literal);
    GuessReport report;
    if (const std::optional<mpq_class> place = LastDigitPlace(digits.digits, digits.radix)) {
        // 20.83 in decimal has the place 1/100, so the interval runs from 20.825 to 20.835 and the
        // guess is 125/6.
        const mpq_class half = *place / 2;
        report.low = value - half;
        report.high = value + half;
        report.fraction = SimplestBetween(*report.low, *report.high);
    } else {
        report.fraction = value;
    }
    const auto ratioText = WrittenValue(query, report.fraction, ResultForm::Ratio);
    if (const auto* stopped = std::get_if<Message>(&ratioText)) return ReportFailure{*stopped, std::nullopt};
    report.ratio = std::get<std::string>(ratioText);
    report.expansion = WrittenValue(query, report.fraction, ResultForm::Exact);
    return report;
}

}  // namespace zunabi
