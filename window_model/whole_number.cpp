#include "window_model/whole_number.h"

#include "window_model/checked.h"
#include "notation/alphabet.h"
#include "notation/scan.h"

#include <array>
#include <cstddef>
#include <utility>

namespace zunabi {

Expected<std::int32_t> BaseStrToInt(std::int32_t radix, std::string_view text, NoticeSink& notices)
{
    return WholeValue(radix, text, ScanWhole(radix, text, LetterCase::UpperOnly), notices);
}

Expected<std::int32_t> WholeValue(std::int32_t radix, std::string_view text, const WholeDigits& scan,
                                  NoticeSink& notices)
{
    std::int32_t value = 0;
    for (char c : scan.digits)
        if (!CheckedAppendDigit(value, radix, DigitValue(radix, c))) return Fail(MessageId::IntOverflow);
    // An overflow among the digits comes before the notice on what follows them.
    NoticeStop(scan.stop, text.substr(scan.digits.size()), notices);
    return value;
}

namespace {

// 31 binary digits at most.
using DigitBuffer = std::array<char, 32>;

// The digits of value end at the end of the buffer; where they start. One
// writer for each radix, so that each divides by a constant, which the
// compiler does with a multiply and a shift.
template <std::uint32_t Radix>
std::size_t WriteDigits(std::uint32_t value, DigitBuffer& digits)
{
    std::size_t start = digits.size();
    do {
        digits[--start] = DigitChars[value % Radix];
        value /= Radix;
    } while (value != 0);
    return start;
}

using DigitWriter = std::size_t (*)(std::uint32_t, DigitBuffer&);

template <std::size_t... Radix>
constexpr std::array<DigitWriter, sizeof...(Radix)> DigitWriters(std::index_sequence<Radix...>)
{
    return {&WriteDigits<static_cast<std::uint32_t>(Radix + kMinRadix)>...};
}

// Indexed by the radix less 2.
constexpr auto kDigitWriters = DigitWriters(std::make_index_sequence<kMaxRadix - kMinRadix + 1>());

}  // namespace

Expected<std::string> IntToBaseStr(std::int32_t radix, std::int32_t value)
{
    if (!IsRadix(radix) || value < 0) return Fail(MessageId::RangeError);
    DigitBuffer digits;
    const std::size_t start = kDigitWriters[static_cast<std::size_t>(radix - kMinRadix)](static_cast<std::uint32_t>(value), digits);
    return std::string(digits.data() + start, digits.size() - start);
}

Expected<std::string> WideToBaseStr(std::int32_t radix, std::uint64_t value)
{
    if (!IsRadix(radix)) return Fail(MessageId::RangeError);
    std::array<char, 64> digits;
    std::size_t start = digits.size();
    const auto n = static_cast<std::uint64_t>(radix);
    do {
        digits[--start] = DigitChars[value % n];
        value /= n;
    } while (value != 0);
    return std::string(digits.data() + start, digits.size() - start);
}

}  // namespace zunabi
