// 32-bit signed arithmetic that raises EIntOverflow instead of wrapping.
#pragma once

#include "platform/errors.h"

#include <cstdint>

namespace zunabi {

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result)) throw EIntOverflow();
    return result;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result)) throw EIntOverflow();
    return result;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result)) throw EIntOverflow();
    return result;
}

// One more digit at the right of value: value * radix + digit, in three
// checked steps that add the 1-based alphabet position and take 1 back, so
// that a result of exactly 2,147,483,647 overflows on the way.
inline std::int32_t CheckedAppendDigit(std::int32_t value, std::int32_t radix, int digit)
{
    return CheckedSub(CheckedAdd(CheckedMul(value, radix), digit + 1), 1);
}

}  // namespace zunabi
