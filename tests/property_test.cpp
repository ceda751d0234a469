// Properties over generated inputs (fixed seeds), checked against the
// independent model in reference/.
#include "window_model/recurring_fraction.h"
#include "window_model/whole_number.h"
#include "fields/conversion_commands.h"
#include "generator.h"
#include "memory_fields.h"
#include "reference/reference.h"
#include "test_support.h"

#include <cstdint>
#include <random>

namespace {

namespace ref = zunabi::reference;
using zunabi::BaseStrToFraction;
using zunabi::FractionToBaseStr;
using zunabi::testing_support::Generator;

// Reads each generated text with the code and with the model. They must agree in both directions:
// the same reduced fraction, or an overflow exactly where the model reports one.
TEST(Properties, FractionReaderMatchesTheModelExactly)
{
    Generator gen(1);
    int readable = 0, overflowing = 0;
    for (int k = 0; k < 20000; ++k) {
        const int radix = gen.Radix();
        const std::string text = gen.FractionText(radix);
        const ref::FractionRead expected = ref::ReadFraction(radix, text);
        RecordingNotices notices;
        const zunabi::Expected<zunabi::FractionValue> value = BaseStrToFraction(radix, text, notices);
        if (value) {
            ASSERT_FALSE(expected.overflow) << text << " in radix " << radix << " should overflow";
            ASSERT_EQ(value->numerator, expected.numerator) << text << " in radix " << radix;
            ASSERT_EQ(value->denominator, expected.denominator) << text << " in radix " << radix;
            ++readable;
        } else {
            ASSERT_EQ(MessageText(value.Error()), kOverflow) << text << " in radix " << radix;
            ASSERT_TRUE(expected.overflow) << text << " in radix " << radix << " should read";
            ++overflowing;
        }
        // A notice would mean that the reader stopped at a character, so the generated texts must
        // hold only what it can use.
        ASSERT_TRUE(notices.shown.empty());
    }
    // Both sides of the limits were reached.
    EXPECT_GT(readable, 5000);
    EXPECT_GT(overflowing, 2000);
}

// Has the model judge the writer's text, so the test needs no table of expected expansions.
TEST(Properties, WriterGivesShortestExactExpansion)
{
    Generator gen(2);
    // These six run in radix 10, as the loop below treats the first six entries apart. They take
    // in the longest expansion, 1/65447, and the largest denominator, 65536.
    std::vector<std::pair<std::int32_t, std::int32_t>> values{{1, 65447}, {1, 65536}, {65535, 65536},
                                                              {1, 65521}, {1, 3},     {2, 3}};
    for (int k = 0; k < 3000; ++k) {
        // Denominators of every size, a third of them near the table's end.
        const auto q = static_cast<std::int32_t>(k % 3 == 0 ? 60000 + gen.Below(5537) : 1 + gen.Below(65536));
        const auto p = static_cast<std::int32_t>(gen.Below(static_cast<std::uint32_t>(q)));
        // The writer is given fractions in lowest terms, the form the reader returns. A numerator
        // of 0 makes the divisor q itself and yields 0/1.
        const auto g = ref::Gcd(p, q);
        values.emplace_back(static_cast<std::int32_t>(p / g), static_cast<std::int32_t>(q / g));
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto [p, q] = values[k];
        // The remaining entries go round radixes 2 to 36. As 35 and 3 share no factor, each radix
        // meets both the large denominators and the mixed ones.
        const int radix = k < 6 ? 10 : 2 + static_cast<int>(k % 35);
        const std::string text = zunabi::FractionText(ValueOf(FractionToBaseStr(radix, p, q)));
        ASSERT_EQ(ref::ExpansionProblem(radix, p, q, text), "") << p << "/" << q << " in radix " << radix;
    }
}

// Decimal to radix n and back gives the value typed, wherever the text in
// radix n can be read again.
TEST(Properties, RoundTripThroughAnyRadixKeepsTheValue)
{
    Generator gen(3);
    int roundTrips = 0;
    for (int k = 0; k < 20000; ++k) {
        const int radix = gen.Radix();
        const std::string whole = gen.Digits(10, gen.Below(10));
        const std::string fraction = gen.FractionText(10);
        const ref::WholeRead wholeRead = ref::ReadWhole(10, whole);
        const ref::FractionRead fractionRead = ref::ReadFraction(10, fraction);
        // The writer refuses denominators above 65536, so such fractions cannot make the trip:
        // 0.12341 is 12341/100000 and is skipped.
        if (wholeRead.overflow || fractionRead.overflow || fractionRead.denominator > 65536) continue;

        MemoryFields fields;
        RecordingNotices notices;
        // The commands take their input from the fields, so all three must be set before the
        // click.
        fields.SetText(zunabi::Field::EditBase, std::to_string(radix));
        fields.SetText(zunabi::Field::Edit10Seisuu, whole);
        fields.SetText(zunabi::Field::Edit10Syousuu, fraction);
        zunabi::Button10To16Click(fields, notices);
        const std::string middle = fields.Text(zunabi::Field::Edit16Syousuu);
        // The text halfway is checked on its own. Otherwise two errors that cancel out, one in
        // each direction, would go unseen.
        ASSERT_EQ(ref::ExpansionProblem(radix, fractionRead.numerator, fractionRead.denominator, middle), "")
            << fraction << " to radix " << radix;
        ASSERT_EQ(fields.Text(zunabi::Field::Edit16Seisuu), ref::WholeDigits(radix, wholeRead.value));
        // Some expansions are too long to read back: 339/700 in radix 16 is 7'BFA2608C6F2D593, far
        // beyond 32 bits. The second click is left out for these.
        if (ref::ReadFraction(radix, middle).overflow) continue;

        // This works on the same fields, so its input is what the first click wrote.
        zunabi::Button16To10Click(fields, notices);
        const ref::FractionRead back = ref::ReadFraction(10, fields.Text(zunabi::Field::Edit10Syousuu));
        ASSERT_FALSE(back.overflow);
        // Values are compared and not texts, because the text may change on the way: 500 typed
        // comes back as 5.
        ASSERT_EQ(back.numerator, fractionRead.numerator) << fraction << " via radix " << radix << " " << middle;
        ASSERT_EQ(back.denominator, fractionRead.denominator);
        ASSERT_EQ(fields.Text(zunabi::Field::Edit10Seisuu), ref::WholeDigits(10, wholeRead.value));
        ASSERT_TRUE(notices.shown.empty());
        ++roundTrips;
    }
    // Guards against the two skips above leaving almost nothing tested.
    EXPECT_GT(roundTrips, 1000);
}

// The model itself, on the worked values, so that a fault in it cannot pass
// a fault in the code.
TEST(Properties, ModelAgreesWithWorkedValues)
{
    // Worked by hand: (48428571 - 48) / (10^8 - 10^2) = 48428523/99999900, and dividing both by
    // 142857 gives 339/700.
    const ref::FractionRead startUp = ref::ReadFraction(10, "48'428571");
    EXPECT_EQ(startUp.numerator, 339);
    EXPECT_EQ(startUp.denominator, 700);
    EXPECT_TRUE(ref::ReadFraction(10, "1'123456789").overflow);
    // 36^6 is past 32 bits, but the denominator is 36^6 - 36^5 = 2116316160, which still fits.
    EXPECT_FALSE(ref::ReadFraction(36, "ZZZZZ'Y").overflow);
    EXPECT_TRUE(ref::ReadWhole(10, "2147483647").overflow);
    // An empty result means that the expansion is right; anything else describes the problem. The
    // text must be exact, start its recurring part as early as possible and repeat the shortest
    // group, and a recurring zero is a problem too.
    EXPECT_EQ(ref::ExpansionProblem(16, 339, 700, "7'BFA2608C6F2D593"), "");
    EXPECT_NE(ref::ExpansionProblem(16, 339, 700, "7B'FA2608C6F2D593B"), "");  // starts late
    EXPECT_NE(ref::ExpansionProblem(10, 1, 3, "'33"), "");                      // not the shortest
    EXPECT_NE(ref::ExpansionProblem(10, 1, 3, "'4"), "");                       // wrong digit
    EXPECT_NE(ref::ExpansionProblem(10, 1, 4, "25'0"), "");
    EXPECT_EQ(ref::ParseIntText("$FFFFFFFF"), -1);
    EXPECT_EQ(ref::ParseIntText(" -16"), -16);
    EXPECT_EQ(ref::ParseIntText("16 "), std::nullopt);
}

}  // namespace
