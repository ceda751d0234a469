/*
 * Converts whole parts by repeated multiplication when reading and repeated division when writing.
 */
#include "arith/whole_number.h"

#include "arith/checked.h"
#include "arith/digits.h"
#include "arith/notation.h"

#include <algorithm>

namespace zunabi {

std::int32_t BaseStrToInt(std::int32_t radix, std::string_view text, NoticeSink& notices)
{
    const WholeDigits scan = ScanWhole(radix, text, LetterCase::UpperOnly);
    std::int32_t value = 0;
    // Leading zeros keep the value at 0, so a text's length alone never overflows.
    for (char c : scan.digits) value = CheckedAppendDigit(value, radix, DigitValue(radix, c));
    // An overflow among the digits comes before the notice on what follows them.
    NoticeStop(scan.stop, text.substr(scan.digits.size()), notices);
    return value;
}

std::string IntToBaseStr(std::int32_t radix, std::int32_t value)
{
    RequireRadix(radix);
    std::string digits;
    // Testing after the first pass lets 0 come out as "0".
    do {
        // The lowest digit comes first: 254 in radix 16 gives "EF", reversed below to "FE".
        digits += DigitChar(value % radix);
        value /= radix;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace zunabi
