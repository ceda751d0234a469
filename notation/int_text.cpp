/*
 * Converts text to integers and back, reporting bad input as an error value that quotes it.
 * StrToInt drops leading spaces, lets the prefix choose ParseHex or ParseDecimal, and turns a
 * failure of either into one error. CountFromText uses neither: it takes digits alone and tells a
 * count that is too large from text that is no count.
 */
#include "notation/int_text.h"

#include <optional>

namespace zunabi {

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        int d = HexDigitValue(c);
        if (d < 0) return std::nullopt;
        // Leading zeros are not counted, so "00000000FF" is 255, while a ninth significant digit
        // is refused before the shift could push bits out.
        if (pattern != 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
    }
    // The bits are kept as they are: FFFFFFFF becomes -1.
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The magnitude of INT32_MIN does not fit in int32, so gather it in 64 bits.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit magnitude from overflowing on long input.
        // "-2147483648" passes, "2147483648" does not.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

Expected<std::int32_t> StrToInt(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    std::optional<std::int32_t> value;
    // Only ParseDecimal takes a sign, so "-$10" is refused.
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        value = ParseHex(rest.substr(2));
    else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        value = ParseHex(rest.substr(1));
    else
        value = ParseDecimal(rest);

    if (!value) return Unexpected{{MessageId::NotAnInteger, {std::string(text)}}};
    return *value;
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

Expected<std::uint64_t> CountFromText(std::string_view text, std::string_view setting)
{
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (char c : text) {
        if (c < '0' || c > '9') return Unexpected{{MessageId::NotACount, {std::string(setting), std::string(text)}}};
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Dividing the limit avoids overflow in the test: after 922337203685477580, a 7 still fits
        // and an 8 does not. The loop then goes on, so a later non-digit is still reported as
        // NotACount.
        tooLarge = tooLarge || value > (kLargestCount - digit) / 10;
        if (!tooLarge) value = value * 10 + digit;
    }
    if (tooLarge)
        return Unexpected{
            {MessageId::CountTooLarge, {std::string(setting), std::to_string(kLargestCount), std::string(text)}}};
    // Empty text ends here too, as value is still 0.
    if (value == 0) return Unexpected{{MessageId::NotACount, {std::string(setting), std::string(text)}}};
    return value;
}

}  // namespace zunabi
