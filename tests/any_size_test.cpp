// The unbounded mode's reader and writer: worked examples, the digit cap,
// and generated numbers of every size, sign and case against the model.
#include "reference/big_reference.h"
#include "test_support.h"
#include "any_size/any_size_conversion.h"
#include "any_size/big_number.h"
#include "any_size_support.h"
#include "any_size/fraction_expansion.h"

#include <random>

namespace {

namespace ref = zunabi::reference;
using zunabi::BigRatio;
using zunabi::DigitCap;
using zunabi::FractionText;
using zunabi::WrittenFraction;
using WrittenNumber = BigWritten;

// The cap as zunabi-cli sets it.
DigitCap Cap(std::size_t digits) { return {digits, "--max-digits"}; }

// A number written whole: its whole part with the sign, and its fraction.
struct BigNumberText {
    std::string whole;
    WrittenFraction fraction;
};

// What the writer wrote, failing the test where it stopped.
BigNumberText Completed(const WrittenNumber& written)
{
    if (!written.Complete()) {
        ADD_FAILURE() << "stopped: " << (written.error ? MessageText(*written.error) : std::string("nothing written"));
        return {};
    }
    return {*written.whole, *written.fraction};
}

// The text of the error that stopped the writer, empty when none did.
std::string StopText(const WrittenNumber& written) { return written.error ? MessageText(*written.error) : ""; }

// Writes value under the cap and checks it against the model: stopped
// exactly when the model's expansion is longer than the cap, and otherwise
// exact, shortest and of the model's length. The text, when it was written
// and holds.
std::optional<BigNumberText> WrittenAsTheModelSays(int to, const mpq_class& value, std::size_t cap)
{
    const std::optional<std::size_t> length = ref::ExpansionLength(to, value, cap);
    const WrittenNumber written = WriteBigNumber(to, value, Cap(cap));
    if (written.error) {
        EXPECT_EQ(StopText(written), "小数部の桁数が --max-digits " + std::to_string(cap) + " を超えます");
        if (length) ADD_FAILURE() << "stopped, though the expansion fits";
        return std::nullopt;
    }
    const BigNumberText text = Completed(written);
    if (!length) {
        ADD_FAILURE() << "no stop, though the expansion is longer than the cap";
        return std::nullopt;
    }
    EXPECT_EQ(ref::BigNumberProblem(to, value, text.whole, FractionText(text.fraction)), "");
    // A fraction of zero is written as the one digit 0, an expansion of none.
    if (FractionText(text.fraction) != "0")
        EXPECT_EQ(text.fraction.nonRecurring.size() + text.fraction.recurring.size(), *length);
    else
        EXPECT_EQ(*length, 0u);
    return text;
}

struct BigCase {
    const char* name;
    int from;
    int to;
    std::string whole;
    std::string fraction;
    std::string writtenWhole;  // with its sign
    std::string nonRecurring;
    std::string recurring;
    std::vector<std::string> notices;
};

void PrintTo(const BigCase& row, std::ostream* os) { *os << row.name; }

class BigNumbers : public testing::TestWithParam<BigCase> {};

TEST_P(BigNumbers, ReadAndWritten)
{
    const BigCase& row = GetParam();
    RecordingNotices notices;
    const mpq_class value = ReadBigNumber(row.from, row.whole, row.fraction, notices);
    EXPECT_EQ(notices.shown, row.notices);
    const BigNumberText text = Completed(WriteBigNumber(row.to, value, Cap(1'000'000)));
    EXPECT_EQ(text.whole, row.writtenWhole);
    EXPECT_EQ(text.fraction.nonRecurring, row.nonRecurring);
    EXPECT_EQ(text.fraction.recurring, row.recurring);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BigNumbers,
    testing::Values(
        BigCase{"past_64_bits", 10, 16, "18446744073709551615", "", "FFFFFFFFFFFFFFFF", "0", "", {}},
        BigCase{"negative_to_binary", 10, 2, "-5", "3", "-101", "0", "1001", {}},
        BigCase{"lower_case_digits", 16, 10, "ff", "8", "255", "5", "", {}},
        BigCase{"recurring_nines_carry", 10, 10, "0", "'9", "1", "0", "", {}},
        BigCase{"recurring_top_digit_carries_into_whole", 16, 10, "f", "F'F", "16", "0", "", {}},
        BigCase{"negative_zero_is_zero", 10, 2, "-0", "0", "0", "0", "", {}},
        BigCase{"negative_fraction_only", 10, 2, "-", "5", "-0", "1", "", {}},
        BigCase{"start_up_values", 10, 16, "123456", "48'428571", "1E240", "7", "BFA2608C6F2D593", {}},
        BigCase{"long_recurring_read_back", 16, 10, "1E240", "7'BFA2608C6F2D593", "123456", "48", "428571", {}},
        BigCase{"bad_characters_stop_each_part", 10, 10, "12x4", "5y", "12", "5", "", {"x は使えません", "y は使えません"}},
        BigCase{"second_mark", 10, 10, "0", "12'34'5", "0", "12", "34", {"' は循環節の直前にだけつけてください"}},
        BigCase{"sign_only_first", 10, 10, "--5", "", "0", "0", "", {"- は使えません"}},
        BigCase{"minus_in_fraction_is_a_character", 10, 10, "1", "-5", "1", "0", "", {"- は使えません"}},
        BigCase{"empty_parts", 10, 36, "", "", "0", "0", "", {}},
        BigCase{"mark_without_digits", 10, 10, "0", "1'", "0", "1", "", {}},
        // What keyboards type, forgiven; what cannot be seen, named.
        BigCase{"full_width_digits", 10, 16, "\uFF12\uFF15\uFF15", "\uFF15", "FF", "8", "", {}},
        BigCase{"full_width_letters_either_case", 16, 10, "\uFF26\uFF46", "\uFF18", "255", "5", "", {}},
        BigCase{"right_single_quote_is_the_mark", 10, 10, "0", "1\u20196", "0", "1", "6", {}},
        BigCase{"prime_is_the_mark", 10, 10, "0", "1\u20326", "0", "1", "6", {}},
        BigCase{"full_width_apostrophe_is_the_mark", 10, 10, "0", "1\uFF076", "0", "1", "6", {}},
        BigCase{"minus_sign_is_the_sign", 10, 2, "\u22125", "", "-101", "0", "", {}},
        BigCase{"blanks_around_each_part", 10, 16, " \t12\u00A0", "\u30005 ", "C", "8", "", {}},
        BigCase{"blank_inside_is_named", 10, 10, "1 2", "", "1", "0", "", {"空白は使えません"}},
        BigCase{"ideographic_space_inside_is_named", 10, 10, "1", "5\u30006", "1", "5", "", {"U+3000 は使えません"}},
        BigCase{"zero_width_space_is_named", 10, 10, "1\u200B2", "", "1", "0", "", {"U+200B は使えません"}},
        BigCase{"tab_inside_is_named", 10, 10, "1\t2", "", "1", "0", "", {"U+0009 は使えません"}},
        BigCase{"full_width_stop_named_as_typed", 10, 10, "1\uFF21", "", "1", "0", "", {"\uFF21 は使えません"}},
        BigCase{"lone_byte_a0_is_no_blank", 10, 10, "1", "5\xA0", "1", "5", "", {"\uFFFD は使えません"}},
        BigCase{"second_typographic_mark", 10, 10, "0", "1\u20192\u20193", "0", "1", "2",
                {"' は循環節の直前にだけつけてください"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BigNumberCap, CountsEveryDigitOfTheFraction)
{
    RecordingNotices notices;
    const mpq_class seventh(1, 7);
    EXPECT_EQ(Completed(WriteBigNumber(10, seventh, Cap(6))).fraction.recurring, "142857");
    const WrittenNumber five = WriteBigNumber(10, seventh, Cap(5));
    EXPECT_EQ(StopText(five), "小数部の桁数が --max-digits 5 を超えます");
    EXPECT_EQ(five.whole, "0");  // written before the fraction stopped
    EXPECT_FALSE(five.fraction);

    // A pre-period alone past the cap: 1/2^20 has 20 binary digits.
    EXPECT_EQ(StopText(WriteBigNumber(2, mpq_class(1, 1 << 20), Cap(19))), "小数部の桁数が --max-digits 19 を超えます");
}

// The conversion command: the value it read, what it wrote, and the whole
// part kept where the cap stopped the fraction.
TEST(BigConversion, ReadsWritesAndStopsAtTheCap)
{
    const zunabi::Conversion stopped = zunabi::ConvertAnySize({10, 2}, zunabi::PointText{"-5", "'3x"}, Cap(1), {});
    EXPECT_EQ(ShownTexts(stopped.read.notices), std::vector<std::string>{"x は使えません"});
    ASSERT_TRUE(stopped.value);
    const BigRatio ratio = zunabi::ToBigRatio(*stopped.value);
    mpq_class read(ratio.numerator, ratio.denominator);
    read.canonicalize();
    EXPECT_EQ(read, mpq_class(-16, 3));
    EXPECT_EQ(stopped.written.whole, "-101");
    EXPECT_FALSE(stopped.written.fraction);
    ASSERT_TRUE(stopped.error);
    EXPECT_EQ(MessageText(*stopped.error), "小数部の桁数が --max-digits 1 を超えます");

    const zunabi::Conversion whole = zunabi::ConvertAnySize({16, 36}, zunabi::PointText{"-ff", "8"}, Cap(10), {});
    ASSERT_TRUE(whole.Complete());
    EXPECT_EQ(whole.written.whole, "-73");
    EXPECT_EQ(FractionText(*whole.written.fraction), "I");  // 18 of 36
}

// An astronomically long period ends at the cap, not at the period.
TEST(BigNumberCap, HugePeriodStopsAtTheCap)
{
    RecordingNotices notices;
    const mpq_class value = ReadBigNumber(10, "0", "'314159265358979323846264338327", notices);
    EXPECT_EQ(StopText(WriteBigNumber(2, value, Cap(1'000'000))), "小数部の桁数が --max-digits 1000000 を超えます");
}

// Denominators on both sides of the machine-integer loop's limit (2^58).
TEST(BigNumberWriter, BothDigitLoopsAgreeWithTheModel)
{
    for (int shift : {50, 55, 56, 57, 58, 59, 64, 100}) {
        for (int odd : {1, 3, 7, 9, 11}) {
            mpz_class q = odd;
            q <<= shift;
            mpq_class value(q - 1, q * 5);
            value.canonicalize();
            for (int radix : {2, 10, 16, 36}) {
                const BigNumberText text = Completed(WriteBigNumber(radix, value, Cap(100'000)));
                const std::string fraction = FractionText(text.fraction);
                EXPECT_EQ(ref::BigNumberProblem(radix, value, text.whole, fraction), "")
                    << shift << " " << odd << " radix " << radix << ": " << fraction;
            }
        }
    }
}

// Long expansions where the digits come in blocks: a denominator that is a
// power of two (its division a shift) and radices that are powers of two
// (their digits read from the bits), beside ones that are neither.
TEST(BigNumberWriter, BlocksOfPowersOfTwoAgreeWithTheModel)
{
    for (unsigned long bits : {70ul, 1031ul, 5000ul}) {
        mpz_class q = 1;
        q <<= bits;
        for (const mpz_class& numerator : {mpz_class(1), mpz_class(q - 1), mpz_class(q / 3 | 1)}) {
            for (const mpz_class& denominator : {q, mpz_class(q * 3 + 2)}) {
                mpq_class value(numerator, denominator);
                value.canonicalize();
                for (int radix : {2, 4, 8, 10, 16, 32, 36}) {
                    SCOPED_TRACE(std::to_string(bits) + " bits, radix " + std::to_string(radix));
                    WrittenAsTheModelSays(radix, value, 20'000);
                }
            }
        }
    }
}

mpz_class PowerOf(unsigned long base, unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

std::string FractionOf(const BigNumberText& text) { return FractionText(text.fraction); }

// Fractions on both sides of each switch between the writer's algorithms,
// each written with a cap one below its length (the cap error), at it and
// one above.
struct SwitchCase {
    const char* name;
    int radix;
    mpq_class (*value)();
};

void PrintTo(const SwitchCase& row, std::ostream* os) { *os << row.name; }

class AlgorithmSwitches : public testing::TestWithParam<SwitchCase> {};

static_assert(zunabi::expansion::kLoopDigits == 1024 && zunabi::expansion::kLoopDenominatorBits == 58 &&
                  zunabi::expansion::kOrderModulusBits == 32 && zunabi::expansion::kOrderSearchBits == 256,
              "the rows below sit on these limits");

TEST_P(AlgorithmSwitches, CapOneBelowAtAndAboveTheLength)
{
    const SwitchCase& row = GetParam();
    mpq_class value = row.value();
    value.canonicalize();
    const std::optional<std::size_t> length = ref::ExpansionLength(row.radix, value, 200'000);
    ASSERT_TRUE(length);
    {
        const std::string message = "小数部の桁数が --max-digits " + std::to_string(*length - 1) + " を超えます";
        EXPECT_EQ(StopText(WriteBigNumber(row.radix, value, Cap(*length - 1))), message);
    }
    for (std::size_t cap : {*length, *length + 1}) {
        const BigNumberText text = Completed(WriteBigNumber(row.radix, value, Cap(cap)));
        EXPECT_EQ(ref::BigNumberProblem(row.radix, value, text.whole, FractionOf(text)), "") << "cap " << cap;
        EXPECT_EQ(text.fraction.nonRecurring.size() + text.fraction.recurring.size(), *length) << "cap " << cap;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, AlgorithmSwitches,
    testing::Values(
        SwitchCase{"words_short_period", 10, [] { return mpq_class(1, 7); }},
        // 1019 has order 1018 modulo both radices: 6 + 1018 digits in machine words, 7 + 1018 past them.
        SwitchCase{"words_at_their_digit_budget", 2, [] { return mpq_class(1, 64 * 1019); }},
        SwitchCase{"words_budget_passed_binary", 2, [] { return mpq_class(1, 128 * 1019); }},
        SwitchCase{"words_budget_passed_decimal", 10, [] { return mpq_class(3, 128 * 1019); }},
        SwitchCase{"words_widest_denominator", 2, [] { return mpq_class(1, PowerOf(2, 58) - 1); }},
        SwitchCase{"words_denominator_above_32_bits", 16, [] { return mpq_class(5, PowerOf(2, 40) - 1); }},
        SwitchCase{"words_odd_denominator_above_32_bits", 2, [] { return mpq_class(7, PowerOf(2, 33) + 1); }},
        SwitchCase{"big_past_the_widest_words", 2, [] { return mpq_class(1, PowerOf(2, 58) + 1); }},
        SwitchCase{"big_terminating", 10, [] { return mpq_class(3, PowerOf(2, 3000)); }},
        // The period's modulus just below 2^32 (order by factoring) and just above (search).
        SwitchCase{"order_widest_modulus", 2, [] { return mpq_class(1, PowerOf(2, 30) * (PowerOf(2, 32) - 1)); }},
        SwitchCase{"search_narrowest_modulus", 2, [] { return mpq_class(1, PowerOf(2, 30) * (PowerOf(2, 32) + 1)); }},
        // 616318177, a factor of 2^37 - 1, and 333667, one of 10^9 - 1: prime moduli of small order.
        SwitchCase{"order_prime_modulus", 2, [] { return mpq_class(1, PowerOf(2, 30) * 616'318'177); }},
        SwitchCase{"order_after_long_pre_period", 10, [] { return mpq_class(1, PowerOf(2, 60) * 333'667); }},
        // 109517 * 111149, above 2^32, where 10 has order 131 * 148: one
        // below the length, the test before any digit shows the period
        // past the cap; at it, the search finds it.
        SwitchCase{"order_test_modulus_above_32_bits", 10,
                   [] { return mpq_class(1, mpz_class(32) * 109'517 * 111'149); }},
        // 10^2000 + 1 has order 4000: the search needs more than its first block.
        // Periods past the machine words' first 1,024 digits: the order
        // found by factoring, then by the steps' first small search and by
        // their full one, the rest written by the loop.
        SwitchCase{"words_factored_order_past_the_first_run", 10, [] { return mpq_class(1, 1033); }},  // period 1,032
        SwitchCase{"words_order_by_the_first_steps", 10,
                   [] { return mpq_class(1, mpz_class(18041) * 27961 * 909091); }},  // 49 bits, period 1,540
        SwitchCase{"words_order_by_the_full_steps", 10,
                   [] { return mpq_class(3, mpz_class(157) * 2311 * 24179 * 286651); }},  // 52 bits, period 90,090
        SwitchCase{"words_binary_order_by_the_full_steps", 2,
                   [] { return mpq_class(1, mpz_class(331) * 8009 * 48049 * 51481); }},  // 53 bits, period 120,120
        // Past the words' denominators, a modulus of up to 64 bits steps in
        // machine words, a longer one with GMP; the period one block.
        SwitchCase{"big_order_by_word_steps", 10,
                   [] { return mpq_class(1, mpz_class(617) * 991 * 1053361 * 4142161); }},  // 62 bits, period 27,720
        SwitchCase{"big_order_by_word_steps_full_64_bits", 2,
                   [] { return mpq_class(5, mpz_class(11) * 113 * 24571 * 436801 * 870031); }},  // period 16,380
        SwitchCase{"big_order_by_gmp_steps", 10,
                   [] {
                       return mpq_class(1, mpz_class(859) * 2731 * 5237 * 216451 * 461917 * 1053361 * 3762091);
                   }},  // 112 bits, period 90,090
        SwitchCase{"big_binary_order_by_gmp_steps", 2,
                   [] { return mpq_class(1, PowerOf(2, 9) * 181 * 55441 * 388081 * 724153 * 3426853); }},
        SwitchCase{"search_past_its_first_block", 10, [] { return mpq_class(7, PowerOf(10, 2000) + 1); }},
        SwitchCase{"search_after_long_pre_period", 6,
                   [] { return mpq_class(5, PowerOf(2, 3000) * (PowerOf(6, 500) + 1)); }}),
    [](const auto& row) { return std::string(row.param.name); });

// A period far past the cap is known to be so before its digits, for a
// modulus in machine words and for one of up to 256 bits. The two safe
// primes, q = 2r + 1 with r prime, have 10 of order r or 2r, far above
// 10^8; the other two rows' orders were worked out apart, past their caps.
TEST(BigNumberCap, PeriodsPastTheCapStopBeforeTheirDigits)
{
    const struct {
        const char* name;
        int radix;
        mpz_class q;
        std::size_t cap;
    } rows[] = {
        {"words_57_bit_prime_power_of_two_radix", 16, (mpz_class(1) << 57) - 13, 1'000'000},
        {"prime_of_66_bits", 10, mpz_class("48741861471323539439"), 100'000'000},
        {"prime_of_128_bits", 10, mpz_class("252560070171322941619643842384404366659"), 100'000'000},
        {"mersenne_prime_127_bits_decimal", 10, (mpz_class(1) << 127) - 1, 10'000'000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // No period within the reference's reach, and the cap's error.
        EXPECT_FALSE(ref::ExpansionLength(row.radix, mpq_class(1, row.q), 100'000));
        EXPECT_EQ(StopText(WriteBigNumber(row.radix, mpq_class(1, row.q), Cap(row.cap))),
                  "小数部の桁数が --max-digits " + std::to_string(row.cap) + " を超えます");
    }
}

// Fractions read with common factors left in their recurring part, written
// as their lowest terms are: with caps that stop them before a digit, one
// below, at and above their length, and far above it.
struct RatioCase {
    const char* name;
    int from;
    std::string fraction;
    int to;
};

void PrintTo(const RatioCase& row, std::ostream* os) { *os << row.name; }

class UnreducedRatios : public testing::TestWithParam<RatioCase> {};

// Writes ratio under the cap as its lowest terms, value, are written.
void ExpectWrittenAsLowestTerms(int to, const BigRatio& ratio, const mpq_class& value, std::size_t cap)
{
    SCOPED_TRACE("cap " + std::to_string(cap));
    const std::optional<BigNumberText> expected = WrittenAsTheModelSays(to, value, cap);
    const WrittenNumber written = WriteBigNumber(to, ratio, Cap(cap));
    if (written.error) {
        EXPECT_FALSE(expected) << "stopped, though the lowest terms were written";
        return;
    }
    const BigNumberText text = Completed(written);
    ASSERT_TRUE(expected) << "written, though the lowest terms stopped";
    EXPECT_EQ(text.whole, expected->whole);
    EXPECT_EQ(text.fraction.nonRecurring, expected->fraction.nonRecurring);
    EXPECT_EQ(text.fraction.recurring, expected->fraction.recurring);
}

TEST_P(UnreducedRatios, WrittenAsTheirLowestTerms)
{
    const RatioCase& row = GetParam();
    RecordingNotices notices;
    const BigRatio ratio = ReadBigRatio(row.from, "0", row.fraction, notices);
    mpq_class value(ratio.numerator, ratio.denominator);
    value.canonicalize();
    ASSERT_EQ(value, ref::ReadBigText(row.from, "0", row.fraction).value);
    ASSERT_NE(ratio.denominator, value.get_den()) << "the row leaves no common factor";
    std::vector<std::size_t> caps{40, 60'000};
    if (const std::optional<std::size_t> length = ref::ExpansionLength(row.to, value, 60'000))
        caps.insert(caps.end(), {*length - 1, *length, *length + 1});
    for (std::size_t cap : caps) ExpectWrittenAsLowestTerms(row.to, ratio, value, cap);
}

std::string Repeated(const std::string& part, std::size_t times)
{
    std::string text;
    for (std::size_t k = 0; k < times; ++k) text += part;
    return text;
}

// k * (10^1500 - 1) in 3000 decimal digits: k / (10^1500 + 1), a modulus of
// 4984 bits, read over 10^3000 - 1.
std::string OverLongModulus()
{
    const std::string k = "7" + Repeated("31", 700);
    const mpz_class y = mpz_class(k) * (PowerOf(10, 1500) - 1);
    const std::string digits = y.get_str();
    return std::string(3000 - digits.size(), '0') + digits;
}

static_assert(zunabi::expansion::kReduceBits == 4096, "the period_twice rows sit on this limit");

INSTANTIATE_TEST_SUITE_P(
    CommonFactors, UnreducedRatios,
    testing::Values(
        RatioCase{"thirds_to_binary", 10, "'" + Repeated("3", 2000), 2},
        RatioCase{"recurring_zeros_end_it_in_binary", 10, "5'" + std::string(2000, '0'), 2},
        RatioCase{"sevenths_to_octal", 10, "'" + Repeated("142857", 400), 8},
        RatioCase{"period_twice_to_hex", 2, "'" + Repeated(std::string(4099, '0') + "1", 2), 16},
        // 1 / (2^k - 1) read as (2^k + 1) / (2^2k - 1): a numerator of k + 1 bits, reduced up to 4,096.
        RatioCase{"period_twice_reduced_below_the_limit", 2, "'" + Repeated(std::string(4094, '0') + "1", 2), 2},
        RatioCase{"period_twice_searched_above_the_limit", 2, "'" + Repeated(std::string(4095, '0') + "1", 2), 2},
        RatioCase{"long_modulus_to_decimal", 10, "'" + OverLongModulus(), 10},
        RatioCase{"long_modulus_to_binary", 10, "'" + OverLongModulus(), 2},
        RatioCase{"long_modulus_to_radix_6", 10, "'" + OverLongModulus(), 6},
        RatioCase{"pre_period_then_long_modulus_to_decimal", 10, "25'" + OverLongModulus(), 10},
        RatioCase{"pre_period_then_long_modulus_to_radix_4", 10, "25'" + OverLongModulus(), 4},
        RatioCase{"radix_primes_in_common", 10, "5" + std::string(2000, '0') + "'" + OverLongModulus(), 20}),
    [](const auto& row) { return std::string(row.param.name); });

class Generator {
public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    std::string Digits(int radix, std::size_t count)
    {
        std::string digits;
        for (std::size_t k = 0; k < count; ++k) {
            char c = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[Below(static_cast<std::uint32_t>(radix))];
            if (c >= 'A' && Below(2) == 0) c = static_cast<char>(c - 'A' + 'a');
            digits += c;
        }
        return digits;
    }
    // Now and then a character that stops the reading.
    std::string MaybeStop()
    {
        // Full-width 1, ’, U+3000 and U+200B besides ASCII: some are forgiven,
        // and blanks only at either end of a part.
        static const char* const kStops[] = {"x", "'", "-", ".", " ", "\xEF\xBC\x91", "\xE2\x80\x99", "\xE3\x80\x80",
                                             "\xE2\x80\x8B"};
        return Below(12) == 0 ? kStops[Below(std::size(kStops))] : "";
    }

private:
    std::mt19937 engine_;
};

TEST(BigNumberProperties, ReadExactlyWrittenShortestAndReadBack)
{
    constexpr std::size_t kCap = 2000;
    Generator gen(7);
    int written = 0, capped = 0;
    for (int k = 0; k < 3000; ++k) {
        const int from = 2 + static_cast<int>(gen.Below(35));
        const int to = 2 + static_cast<int>(gen.Below(35));
        const std::size_t wholeLength = gen.Below(4) == 0 ? gen.Below(400) : gen.Below(25);
        std::string whole = (gen.Below(3) == 0 ? "-" : "") + gen.Digits(from, wholeLength) + gen.MaybeStop();
        std::string fraction = gen.Digits(from, gen.Below(12));
        if (gen.Below(2) == 0) fraction += "'" + gen.Digits(from, gen.Below(7));
        fraction += gen.MaybeStop() + gen.Digits(from, gen.Below(3));
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + ": " + whole + "." + fraction);

        RecordingNotices notices;
        const mpq_class value = ReadBigNumber(from, whole, fraction, notices);
        const ref::BigRead model = ref::ReadBigText(from, whole, fraction);
        ASSERT_EQ(value, model.value);
        ASSERT_EQ(notices.shown.size(), model.notices);

        const std::optional<BigNumberText> text = WrittenAsTheModelSays(to, value, kCap);
        if (HasFailure()) return;
        RecordingNotices again;
        ExpectWrittenAsLowestTerms(to, ReadBigRatio(from, whole, fraction, again), value, kCap);
        if (HasFailure()) return;
        if (!text) {
            ++capped;
            continue;
        }
        ++written;

        RecordingNotices none;
        const std::string back = FractionOf(*text) == "0" ? "" : FractionOf(*text);
        EXPECT_EQ(ReadBigNumber(to, text->whole, back, none), value);
        EXPECT_TRUE(none.shown.empty());
    }
    EXPECT_GT(written, 1000);
    EXPECT_GT(capped, 100);
}

// Long denominators (recurring parts of thousands of digits) and long
// pre-periods: written to the radix they were read in or one of the same
// primes, the periods stay within reach of the cap; to any other radix they
// mostly run past it, often before a digit is worked out.
TEST(BigNumberProperties, LongDenominatorsAndPrePeriods)
{
    static const int kRelated[][2] = {{10, 10}, {2, 16}, {16, 2}, {3, 9}, {27, 3}, {6, 36}, {2, 10}, {32, 10},
                                      {10, 20}, {12, 18}, {5, 25}, {7, 7}};
    Generator gen(11);
    int written = 0, capped = 0;
    for (int k = 0; k < 90; ++k) {
        int from = 2 + static_cast<int>(gen.Below(35)), to = 2 + static_cast<int>(gen.Below(35));
        if (gen.Below(3) != 0) {
            const auto& pair = kRelated[gen.Below(std::size(kRelated))];
            from = pair[0];
            to = pair[1];
        }
        std::string fraction = gen.Digits(from, gen.Below(2) == 0 ? gen.Below(1500) : gen.Below(10));
        if (gen.Below(4) != 0) fraction += "'" + gen.Digits(from, 200 + gen.Below(2300));
        const std::size_t cap = gen.Below(3) == 0 ? 20 + gen.Below(500) : 2000 + gen.Below(6000);
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + ", cap " + std::to_string(cap) + ": " +
                     std::to_string(fraction.size()) + " characters");

        RecordingNotices notices;
        const mpq_class value = ReadBigNumber(from, "1", fraction, notices);
        ASSERT_EQ(value, ref::ReadBigText(from, "1", fraction).value);
        const std::optional<BigNumberText> text = WrittenAsTheModelSays(to, value, cap);
        if (HasFailure()) return;
        (text ? written : capped) += 1;
        RecordingNotices again;
        ExpectWrittenAsLowestTerms(to, ReadBigRatio(from, "1", fraction, again), value, cap);
        if (HasFailure()) return;
    }
    EXPECT_GT(written, 25);
    EXPECT_GT(capped, 15);
}

}  // namespace
