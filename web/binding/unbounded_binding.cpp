// The unbounded conversion for the page's worker, in the window's order of
// steps: the radix (put back to 16 outside 2 to 36), the source row read, the
// target's whole part written, then its fraction, an error ending it where
// it arises.
#include "web/binding/journal.h"

#include "converter/conversion_commands.h"
#include "platform/int_text.h"
#include "unbounded/big_number.h"

#include <emscripten/bind.h>

#include <cstddef>

namespace zunabi::web {

namespace {

emscripten::val Convert(const std::string& direction, const emscripten::val& texts, double capDigits,
                        const std::string& capName, const std::string& language)
{
    Journal journal(LanguageNamed(language));
    JournalFields fields(texts, journal);
    const Direction way = direction == "up" ? Direction::RadixToDecimal : Direction::DecimalToRadix;
    const Row& source = SourceRow(way);
    const Row& target = TargetRow(way);
    try {
        const RadixChoice choice = RadixFromText(fields.Text(Field::EditBase));
        if (choice.corrected) fields.SetText(Field::EditBase, IntToStr(choice.radix));
        const BigRatio value = ReadBigRatio(SourceRadix(way, choice.radix), fields.Text(source.whole),
                                             fields.Text(source.fraction), journal);
        BigNumberText text;
        try {
            WriteBigNumber(TargetRadix(way, choice.radix), value, {static_cast<std::size_t>(capDigits), capName}, text);
        } catch (const Exception&) {
            fields.SetText(target.whole, SignedWholeText(text));
            throw;
        }
        fields.SetText(target.whole, SignedWholeText(text));
        fields.SetText(target.fraction, FractionText(text.fraction));
    } catch (const std::exception& error) {
        journal.Error(error);
    }
    return journal.Events();
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_unbounded)
{
    emscripten::function("convert", &Convert);
}

}  // namespace zunabi::web
