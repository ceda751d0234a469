#include "arith/whole_number.h"

#include "arith/checked.h"
#include "arith/digits.h"

#include <algorithm>

namespace zunabi {

std::int32_t BaseStrToInt(std::int32_t radix, std::string_view text, NoticeSink& notices)
{
    std::int32_t value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = DigitValue(radix, text[i]);
        if (digit < 0) {
            NoticeUnusableChar(text.substr(i), notices);
            break;
        }
        // The steps and their order are those of the original reader: it
        // added the 1-based alphabet position and took 1 back, so a value of
        // exactly 2,147,483,647 overflows on the way.
        value = CheckedSub(CheckedAdd(CheckedMul(value, radix), digit + 1), 1);
    }
    return value;
}

std::string IntToBaseStr(std::int32_t radix, std::int32_t value)
{
    RequireRadix(radix);
    std::string digits;
    do {
        digits += DigitChar(value % radix);
        value /= radix;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace zunabi
