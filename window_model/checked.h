// 32-bit signed arithmetic that says when a result does not fit instead of
// wrapping: each step gives false on overflow, and its result is then not to
// be used.
#pragma once

#include <cstdint>

namespace zunabi {

[[nodiscard]] inline bool CheckedAdd(std::int32_t a, std::int32_t b, std::int32_t& result)
{
    return !__builtin_add_overflow(a, b, &result);
}

[[nodiscard]] inline bool CheckedSub(std::int32_t a, std::int32_t b, std::int32_t& result)
{
    return !__builtin_sub_overflow(a, b, &result);
}

[[nodiscard]] inline bool CheckedMul(std::int32_t a, std::int32_t b, std::int32_t& result)
{
    return !__builtin_mul_overflow(a, b, &result);
}

// One more digit at the right of value: value * radix + digit, in three
// checked steps that add the 1-based alphabet position and take 1 back, so
// that a result of exactly 2,147,483,647 overflows on the way.
[[nodiscard]] inline bool CheckedAppendDigit(std::int32_t& value, std::int32_t radix, int digit)
{
    std::int32_t scaled, shifted;
    return CheckedMul(value, radix, scaled) && CheckedAdd(scaled, digit + 1, shifted) &&
           CheckedSub(shifted, 1, value);
}

}  // namespace zunabi
