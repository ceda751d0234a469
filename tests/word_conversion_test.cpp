// The any-size mode's machine-word path against its GMP path: the same
// notices, value as read, text and error for every number, at the edges of
// 64 bits and over generated numbers; and the cap that stops an expansion
// before its first digit.
#include "notation/alphabet.h"
#include "test_support.h"
#include "any_size/any_size_conversion.h"
#include "any_size/big_number.h"
#include "any_size/word_conversion.h"

#include <random>

namespace {

using zunabi::Conversion;
using zunabi::DigitCap;
using zunabi::NumberText;
using zunabi::RadixPair;
using zunabi::ResultForm;
using zunabi::Writing;

DigitCap Cap(std::uint64_t digits) { return {digits, "--max-digits"}; }

// A row's texts as P/Q or as WHOLE.FRACTION.
NumberText Typed(const std::string& first, const std::string& second, bool ratio)
{
    if (ratio) return zunabi::RatioText{first, second};
    return zunabi::PointText{first, second};
}

// Everything a conversion gave, on one line each, so that a difference shows
// where it is: the notices, the value as read (not in lowest terms), and
// what was written up to the error.
std::string Described(const Conversion& conversion)
{
    std::string text;
    for (const std::string& notice : ShownTexts(conversion.read.notices)) text += "notice: " + notice + "\n";
    if (conversion.value) {
        const zunabi::BigRatio value = zunabi::ToBigRatio(*conversion.value);
        text += "value: " + value.numerator.get_str() + "/" + value.denominator.get_str() + "\n";
    }
    const zunabi::WrittenNumber& written = conversion.written;
    if (written.whole) text += "whole: " + *written.whole + "\n";
    if (written.fraction)
        text += "fraction: " + written.fraction->nonRecurring + "'" + written.fraction->recurring +
                (written.fraction->cut ? " cut" : "") + "\n";
    if (written.ratio) text += "ratio: " + *written.ratio + "\n";
    if (conversion.error) text += "error: " + MessageText(*conversion.error) + "\n";
    return text;
}

// The result as the tool shows it: WHOLE.FRACTION, P/Q, or the error.
std::string Shown(const Conversion& conversion)
{
    const zunabi::WrittenNumber& written = conversion.written;
    if (conversion.error) return "error: " + MessageText(*conversion.error);
    if (written.ratio) return *written.ratio;
    if (written.whole && written.fraction) return *written.whole + "." + zunabi::FractionText(*written.fraction);
    return "nothing";
}

struct Paths {
    bool inWords = false;
    std::string words;  // empty when the word path declined
    std::string gmp;
    std::string combined;  // the mode's Convert, as the front ends call it
    std::string shown;
    std::vector<std::string> notices;  // those of the GMP path
};

Paths ConvertBothWays(RadixPair radices, const NumberText& number, const DigitCap& cap, const Writing& writing)
{
    Paths paths;
    const Conversion words = zunabi::ConvertAnySize(radices, number, cap, writing);
    // Read in words: its value is held in them.
    paths.inWords = words.value && words.value->InWords();
    if (paths.inWords) paths.words = Described(words);
    const Conversion gmp = zunabi::ConvertAnySize(radices, number, cap, writing, zunabi::Arithmetic::GmpOnly);
    paths.gmp = Described(gmp);
    paths.shown = Shown(gmp);
    paths.notices = ShownTexts(gmp.read.notices);
    paths.combined = Described(zunabi::Convert(zunabi::AnySizeMode(cap), radices, number, writing));
    return paths;
}

struct WordCase {
    const char* name;
    int from;
    int to;
    std::string whole;  // or P
    std::string fraction;  // or Q
    bool ratio;  // read as P/Q
    ResultForm form;
    std::uint64_t cap;
    bool inWords;  // read in machine words
    std::string shown;
    std::vector<std::string> notices;
};

void PrintTo(const WordCase& row, std::ostream* os) { *os << row.name; }

class WordPath : public testing::TestWithParam<WordCase> {};

TEST_P(WordPath, SameAsGmp)
{
    const WordCase& row = GetParam();
    const Writing writing{row.form, 0};
    const Paths paths = ConvertBothWays({row.from, row.to}, Typed(row.whole, row.fraction, row.ratio), Cap(row.cap), writing);
    EXPECT_EQ(paths.inWords, row.inWords);
    if (paths.inWords) {
        EXPECT_EQ(paths.words, paths.gmp);
    }
    EXPECT_EQ(paths.combined, paths.gmp);
    EXPECT_EQ(paths.shown, row.shown);
    EXPECT_EQ(paths.notices, row.notices);
}

constexpr ResultForm kExact = ResultForm::Exact;
constexpr ResultForm kRatio = ResultForm::Ratio;
constexpr std::uint64_t kCap = 1'000'000;

INSTANTIATE_TEST_SUITE_P(
    Edges, WordPath,
    testing::Values(
        WordCase{"below_2_32", 10, 16, "4294967295", "", false, kExact, kCap, true, "FFFFFFFF.0", {}},
        WordCase{"at_2_32", 10, 16, "4294967296", "", false, kExact, kCap, true, "100000000.0", {}},
        WordCase{"above_2_32", 10, 2, "4294967297", "", false, kExact, kCap, true, "100000000000000000000000000000001.0",
                 {}},
        WordCase{"below_2_63", 10, 16, "9223372036854775807", "", false, kExact, kCap, true, "7FFFFFFFFFFFFFFF.0", {}},
        WordCase{"at_2_63", 10, 16, "9223372036854775808", "", false, kExact, kCap, true, "8000000000000000.0", {}},
        WordCase{"largest_word", 10, 16, "18446744073709551615", "", false, kExact, kCap, true, "FFFFFFFFFFFFFFFF.0",
                 {}},
        WordCase{"at_2_64_goes_to_gmp", 10, 16, "18446744073709551616", "", false, kExact, kCap, false,
                 "10000000000000000.0", {}},
        WordCase{"largest_word_negative", 10, 16, "-18446744073709551615", "", false, kExact, kCap, true,
                 "-FFFFFFFFFFFFFFFF.0", {}},
        WordCase{"minus_2_64_goes_to_gmp", 10, 16, "-18446744073709551616", "", false, kExact, kCap, false,
                 "-10000000000000000.0", {}},
        // The whole part fits, but with the fraction's denominator it does not.
        WordCase{"whole_times_denominator_past_64_bits", 10, 16, "18446744073709551615", "5", false, kExact, kCap,
                 false, "FFFFFFFFFFFFFFFF.8", {}},
        WordCase{"radix_36_largest_twelve_digits", 36, 10, "ZZZZZZZZZZZZ", "", false, kExact, kCap, true,
                 "4738381338321616895.0", {}},
        WordCase{"radix_36_thirteen_digits_go_to_gmp", 36, 10, "zzzzzzzzzzzzz", "", false, kExact, kCap, false,
                 "170581728179578208255.0", {}},
        WordCase{"radix_36_largest_digit_recurring_carries", 36, 10, "Z", "z'Z", false, kExact, kCap, true, "36.0", {}},
        WordCase{"radix_36_written", 10, 36, "1295", "5", false, kExact, kCap, true, "ZZ.I", {}},
        WordCase{"negative_recurring", 10, 16, "-5", "3", false, kExact, kCap, true, "-5.4'C", {}},
        WordCase{"negative_zero", 10, 2, "-0", "", false, kExact, kCap, true, "0.0", {}},
        WordCase{"negative_fraction_only", 10, 16, "-", "5", false, kExact, kCap, true, "-0.8", {}},
        WordCase{"empty_parts", 10, 36, "", "", false, kExact, kCap, true, "0.0", {}},
        WordCase{"mark_without_digits", 10, 10, "0", "1'", false, kExact, kCap, true, "0.1", {}},
        WordCase{"recurring_third", 10, 16, "0", "'3", false, kExact, kCap, true, "0.'5", {}},
        WordCase{"start_up_values", 10, 16, "123456", "48'428571", false, kExact, kCap, true,
                 "1E240.7'BFA2608C6F2D593", {}},
        // 16 * (16^15 - 1) is past 64 bits.
        WordCase{"recurring_past_64_bits_goes_to_gmp", 16, 10, "1E240", "7'BFA2608C6F2D593", false, kExact, kCap, false,
                 "123456.48'428571", {}},
        WordCase{"bad_characters_stop_each_part", 10, 16, "12x4", "5y", false, kExact, kCap, false, "C.8",
                 {"x は使えません", "y は使えません"}},
        WordCase{"second_mark", 10, 16, "0", "12'34'5", false, kExact, kCap, false, "0.1'F9964A440F4EEB9",
                 {"' は循環節の直前にだけつけてください"}},
        WordCase{"sign_only_first", 10, 16, "--5", "", false, kExact, kCap, false, "0.0", {"- は使えません"}},
        WordCase{"full_width_digit_forgiven_by_gmp", 10, 16, "1\xEF\xBC\x91", "", false, kExact, kCap, false, "B.0", {}},
        WordCase{"blank_around_forgiven_by_gmp", 10, 16, " 12", "5 ", false, kExact, kCap, false, "C.8", {}},
        WordCase{"notices_then_gmp", 10, 16, "99999999999999999999x", "", false, kExact, kCap, false,
                 "56BC75E2D630FFFFF.0", {"x は使えません"}},
        WordCase{"ratio_read_unreduced", 10, 2, "-6", "4", true, kExact, kCap, true, "-1.1", {}},
        WordCase{"ratio_written_lowest_terms", 10, 16, "-6", "4", true, kRatio, kCap, true, "-3/2", {}},
        WordCase{"ratio_of_a_fraction", 10, 16, "-12", "5'3", false, kRatio, kCap, true, "-BC/F", {}},
        WordCase{"ratio_of_zero", 10, 16, "-0", "7", true, kRatio, kCap, true, "0/1", {}},
        WordCase{"zero_denominator", 10, 2, "5", "0x", true, kExact, kCap, false, "error: 分母が 0 です",
                 {"x は使えません"}},
        WordCase{"ratio_denominator_past_64_bits", 10, 10, "1", "18446744073709551616", true, kExact, kCap, false,
                 "0.0000000000000000000542101086242752217003726400434970855712890625", {}},
        WordCase{"cap_stops_the_period", 10, 10, "1", "7", true, kExact, 5, true,
                 "error: 小数部の桁数が --max-digits 5 を超えます", {}},
        WordCase{"cap_holds_the_period", 10, 10, "1", "7", true, kExact, 6, true, "0.'142857", {}},
        WordCase{"cap_stops_the_pre_period", 10, 2, "1", "1024", true, kExact, 9, true,
                 "error: 小数部の桁数が --max-digits 9 を超えます", {}},
        WordCase{"cap_zero", 10, 2, "0", "5", false, kExact, 0, true, "error: 小数部の桁数が --max-digits 0 を超えます",
                 {}},
        // 2^59 * 10 is below 2^63: one digit a block, each from the widest multiplier.
        WordCase{"widest_denominator_for_words", 10, 10, "1", "576460752303423488", true, kExact, kCap, true,
                 "0.00000000000000000173472347597680709441192448139190673828125", {}},
        // 2^60 * 10 is not: read in words, written by GMP.
        WordCase{"denominator_past_the_word_writer", 10, 10, "1", "1152921504606846976", true, kExact, kCap, true,
                 "0.000000000000000000867361737988403547205962240695953369140625", {}},
        // 10 has order 16 modulo 17 and 65536 modulo 65537: the second runs
        // past the word path's digits, and GMP writes it.
        WordCase{"period_within_the_words", 10, 10, "1", "17", true, kExact, kCap, true, "0.'0588235294117647", {}},
        WordCase{"radix_out_of_range", 10, 37, "5", "5", false, kExact, kCap, false, "error: 範囲チェックエラー", {}},
        WordCase{"radix_out_of_range_as_ratio", 10, 1, "5", "5", true, kRatio, kCap, false,
                 "error: 範囲チェックエラー", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A period longer than the word path's digits: read in words, written by GMP.
TEST(WordPathLongPeriod, WrittenByGmpAsGmpWritesIt)
{
    const Paths paths = ConvertBothWays({10, 10}, zunabi::RatioText{"1", "65537"}, Cap(kCap), {});
    EXPECT_TRUE(paths.inWords);
    EXPECT_EQ(paths.words, paths.gmp);
    EXPECT_EQ(paths.combined, paths.gmp);
    ASSERT_TRUE(paths.shown.starts_with("0.'000015258556"));
    EXPECT_EQ(paths.shown.size(), std::size_t{3 + 65536});
}

class Generator {
public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    std::uint64_t Word() { return (std::uint64_t{engine_()} << 32) | engine_(); }
    std::string Digits(int radix, std::size_t count)
    {
        std::string digits;
        for (std::size_t k = 0; k < count; ++k) {
            char c = zunabi::DigitChars[Below(static_cast<std::uint32_t>(radix))];
            if (c >= 'A' && Below(2) == 0) c = static_cast<char>(c - 'A' + 'a');
            digits += c;
        }
        return digits;
    }
    std::string MaybeStop()
    {
        static const char* const kStops[] = {"x", "'", "-", ".", " ", "\xEF\xBC\x91"};
        return Below(10) == 0 ? kStops[Below(6)] : "";
    }

private:
    std::mt19937 engine_;
};

std::string InRadix(int radix, std::uint64_t value) { return mpz_class(std::to_string(value)).get_str(radix); }

// Numbers of every shape near the limits of 64 bits, in every radix and
// both forms, some past those limits: the paths agree on every one, and
// both paths are taken often.
TEST(WordPathProperties, AgreesWithGmpOnGeneratedNumbers)
{
    Generator gen(22);
    int inWords = 0, declined = 0;
    for (int k = 0; k < 6000 && !HasFailure(); ++k) {
        const int from = 2 + static_cast<int>(gen.Below(35));
        const int to = 2 + static_cast<int>(gen.Below(35));
        std::string whole, fraction;
        bool ratio = false;
        switch (gen.Below(4)) {
        case 0:  // P/Q, each near any size up to 64 bits
            ratio = true;
            whole = (gen.Below(3) == 0 ? "-" : "") + InRadix(from, gen.Word() >> gen.Below(64)) + gen.MaybeStop();
            fraction = InRadix(from, gen.Word() >> gen.Below(64)) + gen.MaybeStop();
            break;
        case 1:  // a whole part near 2^64, up or down
        {
            const std::uint64_t near = ~std::uint64_t{0} - gen.Below(4);
            whole = (gen.Below(2) == 0 ? "-" : "") + InRadix(from, near) + (gen.Below(3) == 0 ? gen.Digits(from, 1) : "");
            fraction = gen.Below(2) == 0 ? "" : gen.Digits(from, gen.Below(3));
            break;
        }
        default:  // digits of any length, with or without a recurring part
            whole = (gen.Below(3) == 0 ? "-" : "") + gen.Digits(from, gen.Below(16)) + gen.MaybeStop();
            fraction = gen.Digits(from, gen.Below(10));
            if (gen.Below(2) == 0) fraction += "'" + gen.Digits(from, gen.Below(9));
            fraction += gen.MaybeStop() + gen.Digits(from, gen.Below(3));
            break;
        }
        const Writing writing{gen.Below(5) == 0 ? kRatio : kExact, 0};
        const std::uint64_t cap = gen.Below(3) == 0 ? gen.Below(60) : 5000;  // past the word path's digits
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + ": " + whole + (ratio ? "/" : ".") + fraction +
                     ", cap " + std::to_string(cap));
        const Paths paths = ConvertBothWays({from, to}, Typed(whole, fraction, ratio), Cap(cap), writing);
        if (paths.inWords) {
            ++inWords;
            EXPECT_EQ(paths.words, paths.gmp);
        } else {
            ++declined;
        }
        EXPECT_EQ(paths.combined, paths.gmp);
    }
    EXPECT_GT(inWords, 3000);
    EXPECT_GT(declined, 300);
}

// Denominators of up to 62 bits made of the target radix's primes and a
// small modulus of short period: long pre-periods and periods written in
// full by the word path's multiply and shift at every block width.
TEST(WordPathProperties, WideDenominatorsWrittenInFull)
{
    static const std::uint64_t kModuli[] = {1, 3, 7, 9, 11, 13, 21, 37, 41, 73, 99, 101, 271, 999, 9999};
    Generator gen(63);
    int written = 0;
    for (int k = 0; k < 3000 && !HasFailure(); ++k) {
        const int to = 2 + static_cast<int>(gen.Below(35));
        std::uint64_t q = kModuli[gen.Below(std::size(kModuli))];
        const std::uint64_t limit = std::uint64_t{1} << (20 + gen.Below(43));
        for (int prime : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
            if (to % prime == 0)
                while (q <= limit / static_cast<std::uint64_t>(prime) && gen.Below(8) != 0) q *= static_cast<std::uint64_t>(prime);
        std::uint64_t p = gen.Word() % q;
        if (q < std::uint64_t{1} << 50) p += q * gen.Below(1000);
        SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(q) + " to radix " + std::to_string(to));
        const std::string pText = std::to_string(p), qText = std::to_string(q);
        const Paths paths = ConvertBothWays({10, to}, zunabi::RatioText{pText, qText}, Cap(kCap), {});
        EXPECT_TRUE(paths.inWords);
        EXPECT_EQ(paths.words, paths.gmp);
        written += paths.shown.starts_with("error") ? 0 : 1;
    }
    EXPECT_EQ(written, 3000);
}

// A period known to pass the cap before any digit: the modulus 5^4 * 37 *
// 333667 is above 2^32, and the order of 36 modulo it, 41,708,250, is far
// past the cap. The whole part is written, the fraction is not.
TEST(CapStop, PeriodPastTheCapStopsWithTheDigitLimit)
{
    for (const zunabi::Arithmetic arithmetic : {zunabi::Arithmetic::WordsWhereTheyFit, zunabi::Arithmetic::GmpOnly}) {
        const NumberText number = zunabi::PointText{"", "9010'478655992"};
        const Conversion stopped = zunabi::ConvertAnySize({10, 36}, number, Cap(kCap), {}, arithmetic);
        EXPECT_TRUE(stopped.read.notices.empty());
        EXPECT_EQ(stopped.written.whole, "0");
        EXPECT_FALSE(stopped.written.fraction);
        ASSERT_TRUE(stopped.error);
        EXPECT_EQ(MessageText(*stopped.error), "小数部の桁数が --max-digits 1000000 を超えます");
    }
}

}  // namespace
