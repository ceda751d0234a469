// The simplest fraction in an interval against a search of every
// denominator in turn, and the place of a number's last digit as typed.
#include "any_size/simplest_fraction.h"
#include "notation/literal.h"
#include "notation/typed_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace zunabi;

// The first q with a p strictly between, and of its p the least in
// magnitude: the definition, searched.
mpq_class SearchedSimplest(const mpq_class& low, const mpq_class& high)
{
    for (long q = 1;; ++q) {
        mpz_class first;  // the least p with p/q > low
        const mpq_class scaled = low * q;
        mpz_fdiv_q(first.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
        first += 1;
        std::optional<mpz_class> best;
        for (mpz_class p = first; mpq_class(p, q) < high; ++p)
            if (!best || abs(p) < abs(*best)) best = p;
        if (best) {
            mpq_class found(*best, q);
            found.canonicalize();
            return found;
        }
    }
}

// Every decimal of up to three places from -3 to 3, taken as rounded:
// the interval half a unit of its last place either way.
TEST(SimplestBetween, AgreesWithTheSearchAroundEveryShortDecimal)
{
    for (int places = 0; places <= 3; ++places) {
        long unit = 1;
        for (int i = 0; i < places; ++i) unit *= 10;
        for (long n = -3 * unit; n <= 3 * unit; ++n) {
            const mpq_class value(n, unit);
            const mpq_class half(1, 2 * unit);
            const mpq_class low = value - half, high = value + half;
            ASSERT_EQ(SimplestBetween(low, high), SearchedSimplest(low, high)) << n << "/" << unit;
        }
    }
}

// Ends of every kind: integers, fractions whose continued fractions agree
// for several terms, intervals about zero, either side of it.
TEST(SimplestBetween, AgreesWithTheSearchBetweenRandomEnds)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<long> numerator(-400, 400), denominator(1, 60);
    for (int i = 0; i < 20000; ++i) {
        mpq_class a(numerator(random), denominator(random)), b(numerator(random), denominator(random));
        a.canonicalize();
        b.canonicalize();
        if (a == b) continue;
        if (b < a) std::swap(a, b);
        ASSERT_EQ(SimplestBetween(a, b), SearchedSimplest(a, b)) << a.get_str() << " .. " << b.get_str();
    }
}

TEST(SimplestBetween, KnownFractionsBehindRoundedDecimals)
{
    struct Case {
        const char* name;
        mpq_class low, high, simplest;
    };
    const Case cases[] = {
        {"pi_to_five_places_is_355_113", mpq_class("3141585/1000000"), mpq_class("3141595/1000000"), mpq_class(355, 113)},
        {"a_sixth_past_twenty", mpq_class("208333325/10000000"), mpq_class("208333335/10000000"), mpq_class(125, 6)},
        {"ends_excluded_so_0_2_is_a_fifth", mpq_class(3, 20), mpq_class(1, 4), mpq_class(1, 5)},
        {"about_zero_is_zero", mpq_class(-1, 2), mpq_class(1, 2), mpq_class(0)},
        {"below_zero_mirrors", mpq_class(-1, 4), mpq_class(-3, 20), mpq_class(-1, 5)},
        {"an_integer_low_end_is_not_taken", mpq_class(1), mpq_class(3, 2), mpq_class(4, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(SimplestBetween(c.low, c.high), c.simplest) << c.name;
}

TEST(LastDigitPlace, OfEachFormAsTyped)
{
    struct Case {
        const char* name;
        const char* text;
        std::int32_t from;
        std::optional<mpq_class> place;
    };
    const Case cases[] = {
        {"seven_places", "20.8333333", 10, mpq_class(1, 10000000)},
        {"an_integer_is_rounded_at_its_units", "500", 10, mpq_class(1)},
        {"a_point_and_no_digits_after", "5.", 10, mpq_class(1)},
        {"a_decimal_exponent_moves_the_place", "1.5e-3", 10, mpq_class(1, 10000)},
        {"a_positive_exponent", "2.5e2", 10, mpq_class(10)},
        {"hexadecimal_digits_and_a_binary_exponent", "0x1.8p3", 10, mpq_class(1, 2)},
        {"places_in_radix_sixteen", "0.55", 16, mpq_class(1, 256)},
        {"a_recurring_part_is_exact", "0.'3", 10, std::nullopt},
        {"p_over_q_is_exact", "1/7", 10, std::nullopt},
    };
    for (const Case& c : cases) {
        const TypedText typed(c.text);
        std::string buffer;
        const RadixOrigin origin = c.from == kDecimalRadix ? RadixOrigin::Default : RadixOrigin::Given;
        const auto read = ReadLiteral(c.text, typed, RadixPair{c.from, kDecimalRadix, origin}, buffer);
        const auto* literal = std::get_if<LiteralRead>(&read);
        ASSERT_NE(literal, nullptr) << c.name;
        EXPECT_EQ(LastDigitPlace(literal->digits, literal->radix), c.place) << c.name;
    }
}

}  // namespace
