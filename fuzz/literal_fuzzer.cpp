// The reading of a number in one text, as zunabi-cli takes it, on any bytes.
// The first byte chooses the radix the number is read in (0: the default,
// where a prefix chooses), and the second the one it is written in; the
// rest is the text. Checks: an error's column is within the text; a number
// read is written exactly, and what was written reads back to the same
// value; a number without a point is answered without one.
#include "any_size/any_size_conversion.h"
#include "notation/alphabet.h"
#include "notation/number_text.h"

#include <gmpxx.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& text)
{
    std::fprintf(stderr, "invariant broken: %s for \"%s\"\n", what.c_str(), text.c_str());
    std::abort();
}

mpq_class Value(const zunabi::Conversion& c)
{
    const zunabi::DecimalRatio ratio = c.value->LowestTerms();
    return mpq_class(mpz_class(ratio.numerator), mpz_class(ratio.denominator));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const int given = data[0] % 36;
    const int to = 2 + data[1] % 35;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const zunabi::RadixPair radices = given < 2 ? zunabi::RadixPair{10, to, zunabi::RadixOrigin::Default}
                                                : zunabi::RadixPair{given, to, zunabi::RadixOrigin::Given};
    const zunabi::Mode mode = zunabi::AnySizeMode({300, "--max-digits"});
    const zunabi::Conversion c = zunabi::Convert(mode, radices, text);
    if (c.error) {
        if (c.errorColumn && *c.errorColumn > zunabi::CharacterCount(text) + 1) Fail("a column past the text", text);
        if (c.error->id == zunabi::MessageId::DigitLimit && !c.value) Fail("the cap's error without the value", text);
        return 0;
    }
    if (!c.value || !c.written.Complete()) Fail("no error, yet nothing written", text);
    if (!c.read.notices.empty()) Fail("a notice in the strict reading", text);
    const std::string& whole = *c.written.whole;
    const std::string fraction = zunabi::FractionText(*c.written.fraction);
    const bool pointless = c.read.point == zunabi::RadixPointIn::None;
    if (pointless && c.read.Form() == zunabi::NumberForm::Point && fraction != "0")
        Fail("a number without a point has a fraction", text);
    const std::string written = whole + (pointless && fraction == "0" ? "" : "." + fraction);
    const zunabi::Conversion back = zunabi::Convert(mode, {to, to}, written);
    if (back.error || !back.value) Fail("what was written (" + written + ") does not read back", text);
    if (Value(back) != Value(c)) Fail("what was written (" + written + ") reads back to another value", text);
    return 0;
}
