// The digits of numerator / 2^bits from the tree of cut values, against the
// exact product numerator * radix^count written by GMP: the digits and the
// remainder after them, on random values and on values whose digits hold
// long runs of zeros and of the highest digit, where a cut value leaves a
// digit in doubt and the exact integer must be written instead.
#include "test_support.h"
#include "any_size/dyadic_digits.h"

#include <random>
#include <string>

namespace {

using zunabi::WriteDyadicDigits;
using zunabi::WritePaddedDigits;

struct Expected {
    std::string digits;
    mpz_class rest;
};

Expected Direct(int radix, const mpz_class& numerator, unsigned long bits, std::size_t count)
{
    mpz_class product;
    mpz_ui_pow_ui(product.get_mpz_t(), static_cast<unsigned long>(radix), count);
    product *= numerator;
    Expected expected;
    mpz_tdiv_r_2exp(expected.rest.get_mpz_t(), product.get_mpz_t(), bits);
    product >>= bits;
    std::string digits = product.get_str(-radix);
    if (product == 0) digits.clear();
    expected.digits = std::string(count - digits.size(), '0') + digits;
    return expected;
}

void ExpectAsDirect(int radix, const mpz_class& numerator, unsigned long bits, std::size_t count)
{
    const Expected expected = Direct(radix, numerator, bits, count);
    std::string digits(count + 1, '?');
    mpz_class rest = numerator;
    WriteDyadicDigits(radix, rest, bits, count, digits.data());
    digits.resize(count);
    if (digits != expected.digits) {
        std::size_t at = 0;
        while (digits[at] == expected.digits[at]) ++at;
        ADD_FAILURE() << "radix " << radix << ", " << bits << " bits, " << count << " digits: first wrong digit at "
                      << at;
    }
    EXPECT_EQ(rest, expected.rest) << "radix " << radix << ", " << bits << " bits, " << count << " digits";
}

mpz_class PowerOfTwo(unsigned long exponent)
{
    mpz_class power = 1;
    power <<= exponent;
    return power;
}

// numerator / 2^bits just above digits / radix^|digits|: an expansion that
// begins with those digits.
mpz_class Approaching(int radix, const std::string& digits, unsigned long bits)
{
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), static_cast<unsigned long>(radix), digits.size());
    mpz_class numerator = mpz_class(digits, radix) << bits;
    mpz_cdiv_q(numerator.get_mpz_t(), numerator.get_mpz_t(), scale.get_mpz_t());
    return numerator;
}

struct DyadicCase {
    const char* name;
    int radix;
    unsigned long bits;
    std::size_t count;
    mpz_class (*numerator)(unsigned long bits);
};

void PrintTo(const DyadicCase& row, std::ostream* os) { *os << row.name; }

class DyadicDigits : public testing::TestWithParam<DyadicCase> {};

TEST_P(DyadicDigits, AsTheExactProduct)
{
    const DyadicCase& row = GetParam();
    ExpectAsDirect(row.radix, row.numerator(row.bits), row.bits, row.count);
}

mpz_class Random(unsigned long bits)
{
    gmp_randclass random(gmp_randinit_mt);
    random.seed(bits);
    return random.get_z_bits(bits);
}

mpz_class HalfAndALittle(unsigned long bits) { return PowerOfTwo(bits - 1) + 1; }
mpz_class HalfLessALittle(unsigned long bits) { return PowerOfTwo(bits - 1) - 1; }
mpz_class Smallest(unsigned long) { return 1; }
mpz_class Largest(unsigned long bits) { return PowerOfTwo(bits) - 1; }
mpz_class Zero(unsigned long) { return 0; }

// Decimal digits with runs of zeros and nines at many depths of the tree.
mpz_class DecimalRuns(unsigned long bits)
{
    std::string digits;
    for (int run = 0; digits.size() < 2000; ++run)
        digits += "1" + std::string(static_cast<std::size_t>(30 + 37 * run % 200), run % 2 == 0 ? '0' : '9');
    return Approaching(10, digits, bits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DyadicDigits,
    testing::Values(
        // Radix 10 loses a bit of denominator a digit: its expansion ends at the bits' count.
        DyadicCase{"decimal_whole_expansion", 10, 30'000, 30'000, Random},
        DyadicCase{"decimal_first_digits", 10, 30'000, 7'777, Random},
        DyadicCase{"decimal_past_its_end", 10, 5'000, 8'000, Random},
        DyadicCase{"decimal_one_digit", 10, 30'000, 1, Random},
        DyadicCase{"decimal_below_one_node", 10, 500, 500, Random},
        DyadicCase{"odd_radix_never_ends", 3, 20'000, 20'000, Random},
        DyadicCase{"odd_radix_35", 35, 9'000, 12'000, Random},
        DyadicCase{"radix_6", 6, 20'000, 20'000, Random},
        DyadicCase{"radix_12_two_bits_a_digit", 12, 20'000, 10'000, Random},
        DyadicCase{"radix_36", 36, 20'000, 10'001, Random},
        DyadicCase{"zeros_after_a_half", 10, 30'000, 30'000, HalfAndALittle},
        DyadicCase{"nines_before_a_half", 10, 30'000, 30'000, HalfLessALittle},
        DyadicCase{"zeros_after_a_half_radix_3", 3, 30'000, 30'000, HalfAndALittle},
        DyadicCase{"smallest", 10, 30'000, 30'000, Smallest},
        DyadicCase{"largest", 10, 30'000, 30'000, Largest},
        DyadicCase{"largest_radix_35", 35, 30'000, 9'000, Largest},
        DyadicCase{"zero", 10, 3'000, 3'000, Zero},
        DyadicCase{"decimal_runs_of_zeros_and_nines", 10, 20'000, 20'000, DecimalRuns}),
    [](const auto& row) { return std::string(row.param.name); });

// Random sizes and radices, with values whose digits run into the doubt a
// cut makes at every depth: runs of zeros and of the highest digit.
TEST(DyadicDigitsProperties, AsTheExactProductAtEverySize)
{
    std::mt19937 engine(20261216);
    auto below = [&](std::uint32_t n) { return static_cast<std::uint32_t>(engine() % n); };
    static const int kRadices[] = {3, 5, 6, 7, 10, 12, 14, 18, 20, 22, 24, 26, 28, 30, 33, 35, 36};
    for (int k = 0; k < 120; ++k) {
        const int radix = kRadices[below(std::size(kRadices))];
        const unsigned long bits = 1 + below(k % 4 == 0 ? 40'000 : 4'000);
        const auto count = static_cast<std::size_t>(1 + below(static_cast<std::uint32_t>(2 * bits)));
        mpz_class numerator;
        if (below(2) == 0) {
            gmp_randclass random(gmp_randinit_mt);
            random.seed(static_cast<unsigned long>(engine()));
            numerator = random.get_z_bits(bits);
        } else {
            const char high = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[radix - 1];
            std::string digits;
            while (digits.size() < count)
                digits += std::string(1 + below(8), "123456789"[below(9) % static_cast<std::uint32_t>(radix - 1)]) +
                          std::string(1 + below(120), below(2) == 0 ? '0' : high);
            numerator = Approaching(radix, digits, bits);
            if (numerator >= PowerOfTwo(bits)) numerator = PowerOfTwo(bits) - 1;
        }
        SCOPED_TRACE("case " + std::to_string(k));
        ExpectAsDirect(radix, numerator, bits, count);
        if (HasFailure()) return;
    }
}

TEST(PaddedDigits, ZerosInFrontUpToTheWidth)
{
    std::string place(6, '?');
    WritePaddedDigits(16, 0x2A, 5, place.data());
    EXPECT_EQ(place.substr(0, 5), "0002A");
    WritePaddedDigits(10, 0, 5, place.data());
    EXPECT_EQ(place.substr(0, 5), "00000");
    WritePaddedDigits(36, 35, 1, place.data());
    EXPECT_EQ(place.substr(0, 1), "Z");
}

}  // namespace
