#include "arith/recurring_fraction.h"

#include "arith/checked.h"
#include "arith/digits.h"
#include "arith/notation.h"
#include "platform/errors.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zunabi {

namespace {

// Digits read into one section of the notation: their value and the radix
// raised to their count.
struct Section {
    std::int32_t value = 0;
    std::int32_t scale = 1;
};

// Remainders met by the writer: the 1-based output position of the digit each
// produced, 0 for one not met. 16-bit entries keep the table at 128 KiB.
constexpr std::size_t kRemainderTableSize = 65536;
using RemainderTable = std::array<std::uint16_t, kRemainderTableSize>;

std::uint16_t& Entry(RemainderTable& table, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) throw ERangeError();
    return table[static_cast<std::size_t>(index)];
}

std::uint16_t CheckedPosition(std::size_t position)
{
    if (position > 0xFFFF) throw ERangeError();
    return static_cast<std::uint16_t>(position);
}

}  // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    while (b > 0) {
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

FractionValue BaseStrToFraction(std::int32_t radix, std::string_view text, NoticeSink& notices)
{
    const FractionDigits scan = ScanFraction(radix, text, LetterCase::UpperOnly);
    Section sections[2];
    for (int k = 0; k < 2; ++k) {
        Section& s = sections[k];
        for (char c : k == 0 ? scan.nonRecurring : scan.recurring) {
            s.value = CheckedAppendDigit(s.value, radix, DigitValue(radix, c));
            s.scale = CheckedMul(s.scale, radix);
        }
    }
    // The digits read overflow before the notice on where reading stopped,
    // and their combination after it.
    NoticeStop(scan.stop, text.substr(scan.stopAt), notices);

    const auto& [a1, b1] = sections[0];
    const auto& [a2, b2] = sections[1];
    std::int32_t numerator = a1;
    std::int32_t denominator = b1;
    if (b2 != 1) {
        // 0.x'y = (x * (n^|y| - 1) + y) / (n^|x| * (n^|y| - 1))
        const std::int32_t t = CheckedSub(b2, 1);
        numerator = CheckedAdd(CheckedMul(t, a1), a2);
        denominator = CheckedMul(t, b1);
    }
    const std::int32_t g = Gcd(numerator, denominator);
    return {numerator / g, denominator / g};
}

WrittenFraction FractionToBaseStr(std::int32_t radix, std::int32_t numerator, std::int32_t denominator)
{
    RequireRadix(radix);
    if (denominator < 1 || static_cast<std::size_t>(denominator) > kRemainderTableSize)
        throw ERangeError();
    if (numerator == denominator) return {{}, std::string(1, DigitChar(radix - 1))};

    // One table for every call, clear between calls. Clearing only the
    // remainders met, rather than every entry below the denominator, keeps a
    // short expansion of a large denominator as cheap as its digits.
    thread_local const auto tableOwner = std::make_unique<RemainderTable>();
    RemainderTable* const table = tableOwner.get();
    WrittenFraction written;
    std::string& output = written.nonRecurring;
    try {
        std::int32_t r = numerator;
        do {
            Entry(*table, r) = CheckedPosition(output.size() + 1);
            r = CheckedMul(r, radix);
            const std::int32_t digit = r / denominator;
            r %= denominator;
            // A digit at or past the radix means the value was not below 1.
            if (digit >= radix) throw ERangeError();
            output += DigitChar(digit);
        } while (r != 0 && Entry(*table, r) == 0);

        if (r != 0) {
            const std::size_t start = Entry(*table, r) - 1u;
            written.recurring = output.substr(start);
            output.resize(start);
        }
    } catch (...) {
        table->fill(0);
        throw;
    }
    // A long expansion met most remainders below the denominator: clearing
    // them all is the faster. A short one walks its remainders again, each
    // digit d having taken r to r * radix - d * q.
    const std::size_t digits = written.nonRecurring.size() + written.recurring.size();
    if (digits * 16 >= static_cast<std::size_t>(denominator)) {
        std::fill_n(table->begin(), denominator, std::uint16_t{0});
    } else {
        std::int32_t r = numerator;
        for (const std::string* run : {&written.nonRecurring, &written.recurring})
            for (char c : *run) {
                (*table)[static_cast<std::size_t>(r)] = 0;
                r = r * radix - DigitValue(radix, c) * denominator;
            }
    }
    return written;
}

}  // namespace zunabi
