/*
 * Writes an exact value by sending its text back through the converter, then joins the parts of
 * the result into one string.
 */
#include "reports/report_query.h"

#include "notation/written_fraction.h"

namespace zunabi {

std::variant<std::string, Message> WrittenValue(const ReportQuery& query, const mpq_class& value, ResultForm form)
{
    Writing writing;
    writing.form = form;
    writing.keeping = Keeping::Result;
    writing.room = query.room;
    // get_str gives base ten, "5" or "125/6", so the source radix is decimal whatever radix the
    // query reads in.
    const Conversion c =
        Convert(query.mode, RadixPair{kDecimalRadix, query.radices.to, RadixOrigin::Given}, value.get_str(), writing);
    if (c.error) return *c.error;
    const WrittenNumber& written = c.written;
    if (written.ratio) return *written.ratio;
    // An integer is written without a point, as it was given.
    if (c.read.Form() == NumberForm::Point && FractionText(*written.fraction) == "0") return *written.whole;
    return *written.whole + "." + FractionText(*written.fraction);
}

}  // namespace zunabi
