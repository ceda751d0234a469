/*
 * Computes in 64 bits what readers confined to 32 bits must return, and flags overflow at the
 * points where their arithmetic would pass the limit. Both number readers build their values
 * through the same digit step, and the fraction reader then joins its fixed and recurring sections
 * into one reduced fraction. The expansion check derives the two section lengths from the
 * denominator first, and only then compares digits by long division. Those digits are upper case
 * only, and their radix must lie between 2 and 36.
 */
#include "reference/reference.h"

#include <charconv>
#include <vector>

namespace zunabi::reference {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int DigitOf(int radix, char c)
{
    const auto at = kDigits.find(c);
    return at != std::string_view::npos && static_cast<int>(at) < radix ? static_cast<int>(at) : -1;
}

// value * radix + digit, as the reader computes it: the 1-based alphabet
// position is added before 1 is taken back, so the sum may not pass 2^31 - 1.
bool AppendDigit(std::int64_t& value, int radix, int digit)
{
    // The largest value that can be stored is therefore 2147483646: in radix 10 its last step
    // gives a sum of 2147483647, while a final 7 gives 2147483648 and is refused. A refused digit
    // leaves value as it was.
    const std::int64_t sum = value * radix + digit + 1;
    if (sum > kInt32Max) return false;
    value = sum - 1;
    return true;
}

}  // namespace

std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

WholeRead ReadWhole(int radix, std::string_view text)
{
    WholeRead read;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = DigitOf(radix, text[i]);
        if (digit < 0) {
            read.stop = Stop::BadChar;
            read.stopAt = i;
            return read;
        }
        if (!AppendDigit(read.value, radix, digit)) {
            read.overflow = true;
            return read;
        }
    }
    return read;
}

FractionRead ReadFraction(int radix, std::string_view text)
{
    FractionRead read;
    std::int64_t value[2] = {0, 0};
    std::int64_t scale[2] = {1, 1};
    int section = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            // Stops reading but not the calculation: the digits before the second mark still make
            // the result, as they do before a bad character.
            if (section == 1) {
                read.stop = Stop::SecondMark;
                read.stopAt = i;
                break;
            }
            section = 1;
            continue;
        }
        const int digit = DigitOf(radix, text[i]);
        if (digit < 0) {
            read.stop = Stop::BadChar;
            read.stopAt = i;
            break;
        }
        // The scale is limited as well as the value, so zeros count too: in radix 10 a section
        // holds nine digits, and a tenth overflows even if all are 0.
        if (!AppendDigit(value[section], radix, digit) || scale[section] * radix > kInt32Max) {
            read.overflow = true;
            return read;
        }
        scale[section] *= radix;
    }
    std::int64_t numerator = value[0];
    std::int64_t denominator = scale[0];
    // A mark with no digits after it leaves this scale at 1 and adds nothing. For "1'6" in radix
    // 10, t is 9, giving (9 * 1 + 6) / (9 * 10) = 15/90, reduced below to 1/6.
    if (scale[1] != 1) {
        const std::int64_t t = scale[1] - 1;
        // Each product and the sum must fit 32 bits, as the reader checks them.
        if (t * value[0] > kInt32Max || t * value[0] + value[1] > kInt32Max || t * scale[0] > kInt32Max) {
            read.overflow = true;
            return read;
        }
        numerator = t * value[0] + value[1];
        denominator = t * scale[0];
    }
    // With a numerator of 0 the gcd is the denominator, so zero comes out as 0/1.
    const std::int64_t g = Gcd(numerator, denominator);
    read.numerator = numerator / g;
    read.denominator = denominator / g;
    return read;
}

std::optional<std::int32_t> ParseIntText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::string_view hex;
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            hex = text.substr(prefix.size());
            if (hex.empty()) return std::nullopt;
            std::uint64_t pattern = 0;
            auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), pattern, 16);
            // from_chars takes no sign and no prefix, and reads every digit.
            if (ec != std::errc{} || end != hex.data() + hex.size() || hex.front() == '-' || hex.front() == '+' ||
                pattern > 0xFFFFFFFFu)
                return std::nullopt;
            // The pattern is taken as 32 bits in two's complement, so "$FFFFFFFF" is -1.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
        }
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign has been taken off already. from_chars accepts a minus of its own, so without this
    // test "--5" would be read as 5.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    std::int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, 10);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < -kInt32Max - 1 || value > kInt32Max) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string WholeDigits(int radix, std::int64_t value)
{
    // Room for the longest case, 64 binary digits and a sign.
    char buffer[80];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, radix);
    std::string digits(buffer, end);
    for (char& c : digits)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return digits;
}

std::string ExpansionProblem(int radix, std::int64_t numerator, std::int64_t denominator, std::string_view text)
{
    // Assumes a reduced fraction from 0 to 1. The value 1 is written as the highest digit
    // recurring, such as "'9" in radix 10.
    if (numerator == denominator) {
        const std::string one{'\'', kDigits[static_cast<std::size_t>(radix - 1)]};
        return text == one ? "" : "a value of 1 should be " + one;
    }
    if (numerator == 0) return text == "0" ? "" : "zero should be 0";

    // Pre-period: the radix's prime factors divided out of the denominator,
    // one gcd at a time. Period: the order of the radix modulo what is left.
    std::int64_t rest = denominator;
    std::size_t prePeriod = 0;
    // Each gcd removes what one more digit can clear, so the number of rounds is the pre-period: a
    // denominator of 12 in radix 10 goes to 6, then 3, in two rounds.
    for (std::int64_t g = Gcd(rest, radix); g > 1; g = Gcd(rest, radix)) {
        rest /= g;
        ++prePeriod;
    }
    std::size_t period = 0;
    // Modulo 1 the power would stay 0 and the loop below would never end; a fraction that ends
    // keeps period 0.
    if (rest > 1) {
        std::int64_t power = radix % rest;
        period = 1;
        while (power != 1) {
            power = power * radix % rest;
            ++period;
        }
    }

    const auto mark = text.find('\'');
    const std::string_view fixed = text.substr(0, mark);
    const std::string_view recurring = mark == std::string_view::npos ? "" : text.substr(mark + 1);
    if (mark != std::string_view::npos && recurring.empty()) return "a mark with no recurring digits";
    if (recurring.find('\'') != std::string_view::npos) return "two marks";
    if (fixed.size() != prePeriod)
        return "recurring part starts after " + std::to_string(fixed.size()) + " digits, not " +
               std::to_string(prePeriod);
    if (recurring.size() != period)
        return "recurring part of " + std::to_string(recurring.size()) + " digits, not " + std::to_string(period);

    // The digits by definition: each is the whole part of the remainder times
    // the radix over the denominator.
    std::int64_t r = numerator;
    std::int64_t atRecurringStart = 0;
    const std::string digits = std::string(fixed) + std::string(recurring);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The remainder here must come back after the last digit, or the marked digits would not
        // repeat. For 1/6 as "1'6" it is 4 both times. With no recurring part the final remainder
        // must be 0 instead.
        if (i == fixed.size()) atRecurringStart = r;
        r *= radix;
        const std::int64_t digit = r / denominator;
        r %= denominator;
        if (digits[i] != kDigits[static_cast<std::size_t>(digit)])
            return "digit " + std::to_string(i + 1) + " should be " + kDigits[static_cast<std::size_t>(digit)];
    }
    if (period == 0 ? r != 0 : r != atRecurringStart) return "the digits do not repeat as marked";
    return "";
}

bool IsNoticeFor(std::string_view notice, std::string_view rest)
{
    constexpr std::string_view kTail = " は使えません";
    if (!notice.ends_with(kTail) || rest.empty()) return false;
    const std::string_view shown = notice.substr(0, notice.size() - kTail.size());
    // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without this
    // cast.
    const auto lead = static_cast<unsigned char>(rest.front());
    if (lead < 0x80) return shown == rest.substr(0, 1);
    // A multi-byte character: shown whole, or as U+FFFD when it is no valid
    // sequence. Which of the two is right is checked where it matters, in the
    // readers' own tests; here the notice must be one of them.
    if (shown == "\xEF\xBF\xBD") return true;
    return shown.size() >= 2 && shown.size() <= 4 && rest.starts_with(shown);
}

}  // namespace zunabi::reference
