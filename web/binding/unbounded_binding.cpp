// The unbounded conversion for the page's worker: the window's flow over the
// fields, with numbers of any size under the page's digit cap.
#include "web/binding/journal.h"

#include "converter/conversion_commands.h"
#include "platform/int_text.h"
#include "unbounded/big_conversion.h"

#include <emscripten/bind.h>

namespace zunabi::web {

namespace {

// capText is the cap field's text, read as zunabi-cli reads --max-digits;
// capName names the cap in the digit-limit error, capSetting in the error
// for a text that is no count.
emscripten::val Convert(const std::string& direction, const emscripten::val& texts, const std::string& capText,
                        const std::string& capName, const std::string& capSetting, const std::string& language)
{
    Journal journal(LanguageNamed(language));
    const Expected<std::uint64_t> count = CountFromText(capText, capSetting);
    if (!count) {
        journal.Error(count.Error());
        return journal.Events();
    }
    const DigitCap cap{*count, capName};
    JournalFields fields(texts, journal);
    const NumberCommand anySize = [&cap](RadixPair radices, std::string_view whole, std::string_view fraction,
                                         NoticeSink& notices) {
        return ConvertBigNumber(radices, {whole, fraction}, cap, notices).written;
    };
    if (const std::optional<Message> error = ConvertFields(DirectionNamed(direction), fields, journal, anySize))
        journal.Error(*error);
    return journal.Events();
}

}  // namespace

EMSCRIPTEN_BINDINGS(zunabi_unbounded)
{
    emscripten::function("convert", &Convert);
}

}  // namespace zunabi::web
