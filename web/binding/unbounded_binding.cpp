// The page's conversions for its worker: numbers of any size under the
// page's digit cap, as the page starts; and the box's first, short one, for
// the page's own thread.
#include "web/binding/big_wire.h"
#include "web/binding/journal.h"
#include "web/binding/kept_conversion.h"
#include "web/binding/page_mode.h"

#include "any_size/any_size_conversion.h"
#include "notation/alphabet.h"
#include "notation/int_text.h"
#include "notation/number_text.h"
#include "text/error_report.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <new>
#include <optional>

namespace zunabi::web {

namespace {

// options as the journal and the mode read them; {events, record}.
emscripten::val Convert(const std::string& direction, const emscripten::val& texts, const emscripten::val& options,
                        const std::string& language)
{
    Answer answer(ValueOnWire);
    return answer.Of(ConvertRowOnPage(direction, texts, options, language, AnySizeModeFor, answer.Keeper()));
}

// The exact value's field (P/Q in decimal digits) into the upper row.
emscripten::val ConvertValue(const std::string& value, const emscripten::val& texts, const emscripten::val& options,
                             const std::string& language)
{
    Answer answer(ValueOnWire);
    return answer.Of(ConvertValueOnPage(value, texts, options, language, AnySizeModeFor, answer.Keeper()));
}

// The exact value's field straight into the lower row's radix, for the
// working of P/Q as typed; {events, record}.
emscripten::val ConvertValueDown(const std::string& value, const emscripten::val& texts,
                                 const emscripten::val& options, const std::string& language)
{
    Answer answer(ValueOnWire);
    return answer.Of(ConvertValueDownOnPage(value, texts, options, language, AnySizeModeFor, answer.Keeper()));
}

// What the one box shows of a conversion that wrote its result: the result
// as written (without a point when the number had none, as zunabi-cli
// answers it), its two parts, its LaTeX with the radix as a subscript, the
// exact value as p/q and the lengths of the fraction's two runs.
emscripten::val Shown(const Conversion& conversion)
{
    const WrittenFraction& fraction = *conversion.written.fraction;
    const std::string whole = *conversion.written.whole;
    const std::string fractionText = FractionText(fraction);
    const bool wholeOnly = conversion.read.point == RadixPointIn::None &&
                           conversion.read.Form() == NumberForm::Point && fractionText == "0";
    emscripten::val shown = emscripten::val::object();
    shown.set("text", wholeOnly ? whole : JoinNumber(whole, fractionText));
    shown.set("whole", whole);
    shown.set("fraction", fractionText);
    shown.set("latex", "$" + LatexNumber(whole, fractionText) + "_{" + std::to_string(conversion.radices.to) + "}$");
    const DecimalRatio value = conversion.value->LowestTerms();
    shown.set("value", value.numerator + kRatioMark + value.denominator);
    shown.set("from", conversion.radices.from);
    shown.set("to", conversion.radices.to);
    shown.set("before", static_cast<double>(fraction.nonRecurring.size()));
    shown.set("recurring", static_cast<double>(fraction.recurring.size()));
    shown.set("cut", fraction.cut);
    return shown;
}

emscripten::val BoxError(const std::string& text, std::optional<std::size_t> column)
{
    emscripten::val error = emscripten::val::object();
    error.set("text", text);
    error.set("column", column ? emscripten::val(static_cast<double>(*column)) : emscripten::val::null());
    return error;
}

// The most digits a conversion made on the page's own thread reads or
// writes (convertBoxShort): a few milliseconds' work, as the page cannot
// cancel what its thread does.
constexpr std::uint64_t kShortDigits = 10000;

// The errors of a conversion that needs more digits, or memory, than its cap.
bool NeedsMoreThanCap(MessageId id)
{
    return id == MessageId::DigitLimit || id == MessageId::ExponentTooLarge || id == MessageId::PastMemory ||
           id == MessageId::OutOfMemory;
}

// The box's conversion under the cap, or under bound digits where that is
// less; {longer: true} when the bound stopped it.
emscripten::val BoxConversion(const std::string& number, int from, int to, const emscripten::val& options,
                              const std::string& language, std::optional<std::uint64_t> bound)
{
    const Language said = LanguageNamed(language);
    Answer answer(ValueOnWire);
    const KeepConversion keep = answer.Keeper();
    emscripten::val shown = emscripten::val::null();
    emscripten::val error = emscripten::val::null();
    Journal journal(said);
    std::optional<Mode> mode = AnySizeModeFor(options, journal);
    Writing writing;
    const std::string digits = options["digits"].as<std::string>();
    const Expected<std::uint64_t> count =
        digits.empty() ? Expected<std::uint64_t>(0) : CountFromText(digits, options["digitsSetting"].as<std::string>());
    const bool bounded = mode && bound && *bound < mode->cap.digits;
    if (bounded) mode->cap.digits = *bound;
    bool longer = false;
    if (bound && number.size() > *bound) {
        longer = true;
    } else if (!mode) {
        error = BoxError(journal.Events()[0]["text"].as<std::string>(), std::nullopt);
    } else if (!count) {
        error = BoxError(ErrorReportText(count.Error(), said), std::nullopt);
    } else {
        if (!digits.empty()) writing = {ResultForm::FirstDigits, *count};
        const RadixPair radices{from, to,
                                options["fromGiven"].as<bool>() ? RadixOrigin::Given : RadixOrigin::Default};
        try {
            Conversion conversion = Convert(*mode, radices, number, writing);
            if (conversion.error && bounded && NeedsMoreThanCap(conversion.error->id)) {
                longer = true;
            } else if (conversion.error) {
                error = BoxError(ErrorReportText(*conversion.error, said), conversion.errorColumn);
            } else {
                shown = Shown(conversion);
                keep(std::move(conversion));
            }
        } catch (const std::bad_alloc&) {
            if (bound) longer = true;
            else error = BoxError(ErrorReportText({MessageId::OutOfMemory, {}}, said), std::nullopt);
        }
    }
    emscripten::val result = answer.Of(emscripten::val::array());
    result.set("shown", shown);
    result.set("error", error);
    result.set("longer", longer);
    return result;
}

// The page's one box: the number as typed, in every form zunabi-cli
// --unbounded reads (WHOLE.FRACTION with its recurring mark, P/Q,
// prefixes, exponents, full-width forms, groups), read in radix from and
// written in radix to under the cap. fromGiven: whether from was chosen,
// or is the start's 10, for which a prefix may stand. {record, shown} or
// {record, error: {text, column}}; the column, from 1, of the character
// the error names, else null.
emscripten::val ConvertBox(const std::string& number, int from, int to, const emscripten::val& options,
                           const std::string& language)
{
    return BoxConversion(number, from, to, options, language, std::nullopt);
}

// The same for the page's own thread, which converts the box's first number
// while its worker starts: the same answer for a number of at most
// kShortDigits characters whose conversion needs no more digits than that;
// {longer: true} for any other, which the worker converts.
emscripten::val ConvertBoxShort(const std::string& number, int from, int to, const emscripten::val& options,
                                const std::string& language)
{
    return BoxConversion(number, from, to, options, language, kShortDigits);
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_unbounded)
{
    BindKeptConversion();
    emscripten::function("convert", &Convert);
    emscripten::function("convertValue", &ConvertValue);
    emscripten::function("convertValueDown", &ConvertValueDown);
    emscripten::function("convertBox", &ConvertBox);
    emscripten::function("convertBoxShort", &ConvertBoxShort);
}

}  // namespace zunabi::web
