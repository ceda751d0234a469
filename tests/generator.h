// Generated texts for the property tests, from fixed seeds.
#pragma once

#include "reference/reference.h"

#include <cstdint>
#include <random>
#include <string>

namespace zunabi::testing_support {

namespace ref = zunabi::reference;

// Raw engine output only, so the cases are the same with every standard library.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    int Radix() { return 2 + static_cast<int>(Below(35)); }

    // Digits of the radix, weighted towards its smallest and largest digits
    // (zeros and runs of the top digit are where the limits sit).
    std::string Digits(int radix, std::size_t count)
    {
        std::string digits;
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t pick = Below(8);
            const int digit = pick == 0 ? 0 : pick == 1 ? radix - 1 : static_cast<int>(Below(static_cast<std::uint32_t>(radix)));
            digits += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[digit];
        }
        return digits;
    }

    // The most digits one section can hold in the radix, and one more.
    static std::size_t SectionLimit(int radix)
    {
        std::size_t digits = 0;
        for (std::int64_t scale = radix; scale <= ref::kInt32Max; scale *= radix) ++digits;
        return digits;
    }

    std::string FractionText(int radix)
    {
        const std::size_t limit = SectionLimit(radix) + 1;
        std::string text = Digits(radix, Below(static_cast<std::uint32_t>(limit + 1)));
        if (Below(3) != 0) text += "'" + Digits(radix, Below(static_cast<std::uint32_t>(limit + 1)));
        return text;
    }

private:
    std::mt19937 engine_;
};

}  // namespace zunabi::testing_support
