/*
 * Reads a radix from text: a parse error is passed on, while an integer out of range, such as 37,
 * gives the fallback marked PutBack.
 */
#include "notation/radix.h"

#include "notation/int_text.h"

#include <utility>

namespace zunabi {

Expected<RadixChoice> RadixFromText(std::string_view text, std::int32_t fallback)
{
    Expected<std::int32_t> radix = StrToInt(text);
    if (!radix) return std::move(radix).TakeError();
    if (!IsRadix(*radix)) return RadixChoice{fallback, RadixSource::PutBack};
    return RadixChoice{*radix, RadixSource::AsTyped};
}

}  // namespace zunabi
