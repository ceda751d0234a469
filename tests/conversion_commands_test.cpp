/*
 * Runs the radix conversion commands against in-memory fields and checks what they set, show and
 * throw, and in which order. The button commands and `ConvertRow` report an error by throwing,
 * `ConvertFields` and `Convert` by returning it in a `Conversion` record, and the two forms are
 * compared on the same texts. Tests over fields put their input in a `FieldLog`, pass that object
 * as both field store and notice sink, then compare its journal. The expected journals fix the
 * order of a command: radix first, then whole part and fraction read, then whole part and fraction
 * written. The last tests cover an upper row in its own radix, an exact value as input, and LaTeX
 * output.
 */
#include "fields/conversion_commands.h"
#include "fields/window_errors.h"
#include "window_model/window_conversion.h"
#include "notation/number_text.h"
#include "memory_fields.h"
#include "test_support.h"

#include <map>
#include <memory>
#include <optional>
#include <typeinfo>

namespace {

using zunabi::Button10To16Click;
using zunabi::Button16To10Click;
using zunabi::EConvertError;
using zunabi::EIntOverflow;
using zunabi::ERangeError;
using zunabi::Field;

// Fields and notices that write one log, so a test sees what was set and
// shown, and in which order. Put sets a text without writing it down.
class FieldLog : public zunabi::ConverterFields, public zunabi::NoticeSink {
public:
    std::string Text(Field field) const override { return watched_.Text(field); }
    // Goes through `watched_`, so a text set by a command reaches the journal; test input goes to
    // `memory_` directly and leaves the journal empty until the command runs.
    void SetText(Field field, const std::string& text) override { watched_.SetText(field, text); }
    void ShowMessage(const zunabi::Message& notice) noexcept override
    {
        // Shares one list with the field writes, which is what makes the order of a notice against
        // a write testable.
        entries.push_back("notice " + MessageText(notice));
    }
    void Put(Field field, const std::string& text) { memory_.SetText(field, text); }

    // One line for each event, either "Field := text" or "notice text". Public so that a test can
    // clear it between two commands.
    std::vector<std::string> entries;

private:
    // Must stay declared before `watched_`: members are initialised in order of declaration, and
    // `watched_` is built from this one.
    MemoryFields memory_;
    // The callback captures `this`, so a copied or moved `FieldLog` would go on writing into the
    // journal of the first object. The tests build each log in place and pass it by reference.
    WatchedFields watched_{memory_, [this](Field field, const std::string& text) {
                                       entries.push_back(std::string(zunabi::FieldName(field)) + " := " + text);
                                   }};
};

using Command = void (*)(zunabi::ConverterFields&, zunabi::NoticeSink&);

struct CommandCase {
    // Also becomes the suffix of the test's name, so it has to be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    Command command;
    // An empty map runs the command on the start-up texts: radix 16, whole part 123456, fraction
    // 48'428571, where the digits after the mark recur.
    std::map<Field, std::string> texts;  // put over the start-up texts
    std::vector<std::string> journal;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing row instead
// of the bytes of the struct.
void PrintTo(const CommandCase& row, std::ostream* os) { *os << row.name; }

class Commands : public testing::TestWithParam<CommandCase> {};

TEST_P(Commands, SetAndShowInOrder)
{
    FieldLog j;
    for (const auto& [field, text] : GetParam().texts) j.Put(field, text);
    // The same object serves as fields and as sink, so writes and notices interleave in one
    // journal.
    GetParam().command(j, j);
    // Compares the whole list: an extra, missing or misplaced event fails the row.
    EXPECT_EQ(j.entries, GetParam().journal);
}

// The start-up fraction 0.48 428571... is 339/700. In radix 16 the first step gives 339 * 16 =
// 5424 = 7 * 700 + 524, hence the digit 7 before the mark. Radices 2 and 36 are accepted, while 1
// and 37 are reset to 16, and that reset is written before anything is read. A bad character ends
// the reading of its part: 12x34 counts as 12, giving C. A fraction worth one, such as 9'9, is not
// carried into the whole part but written as the highest digit recurring, 'F.
INSTANTIATE_TEST_SUITE_P(
    Conversions, Commands,
    testing::Values(
        CommandCase{"down_start_up_hex", Button10To16Click, {},
                    {"Edit16Seisuu := 1E240", "Edit16Syousuu := 7'BFA2608C6F2D593"}},
        CommandCase{"down_start_up_binary", Button10To16Click, {{Field::EditBase, "2"}},
                    {"Edit16Seisuu := 11110001001000000",
                     "Edit16Syousuu := 01'111011111110100010011000001000110001101111001011010101100100"}},
        CommandCase{"down_start_up_radix_36", Button10To16Click, {{Field::EditBase, "36"}},
                    {"Edit16Seisuu := 2N9C", "Edit16Syousuu := H'FMU18"}},
        CommandCase{"up_hex", Button16To10Click,
                    {{Field::Edit16Seisuu, "1E240"}, {Field::Edit16Syousuu, "'5"}},
                    {"Edit10Seisuu := 123456", "Edit10Syousuu := '3"}},
        CommandCase{"radix_in_hex_notation", Button10To16Click, {{Field::EditBase, "$24"}},
                    {"Edit16Seisuu := 2N9C", "Edit16Syousuu := H'FMU18"}},
        CommandCase{"radix_1_falls_back", Button10To16Click, {{Field::EditBase, "1"}},
                    {"EditBase := 16", "Edit16Seisuu := 1E240", "Edit16Syousuu := 7'BFA2608C6F2D593"}},
        CommandCase{"radix_0_falls_back", Button10To16Click, {{Field::EditBase, "0"}},
                    {"EditBase := 16", "Edit16Seisuu := 1E240", "Edit16Syousuu := 7'BFA2608C6F2D593"}},
        CommandCase{"radix_37_falls_back", Button10To16Click, {{Field::EditBase, "37"}},
                    {"EditBase := 16", "Edit16Seisuu := 1E240", "Edit16Syousuu := 7'BFA2608C6F2D593"}},
        CommandCase{"radix_minus_16_falls_back", Button16To10Click,
                    {{Field::EditBase, "-16"}, {Field::Edit16Seisuu, "FF"}, {Field::Edit16Syousuu, "8"}},
                    {"EditBase := 16", "Edit10Seisuu := 255", "Edit10Syousuu := 5"}},
        CommandCase{"notices_whole_before_fraction_after_reset", Button10To16Click,
                    {{Field::EditBase, "99"}, {Field::Edit10Seisuu, "12x34"}, {Field::Edit10Syousuu, "12y4"}},
                    {"EditBase := 16", "notice x は使えません", "notice y は使えません", "Edit16Seisuu := C",
                     "Edit16Syousuu := '1EB85"}},
        CommandCase{"empty_fields_read_as_zero", Button16To10Click,
                    {{Field::Edit16Seisuu, ""}, {Field::Edit16Syousuu, ""}},
                    {"Edit10Seisuu := 0", "Edit10Syousuu := 0"}},
        CommandCase{"fraction_worth_one_keeps_whole_part", Button10To16Click,
                    {{Field::Edit10Seisuu, "7"}, {Field::Edit10Syousuu, "9'9"}},
                    {"Edit16Seisuu := 7", "Edit16Syousuu := 'F"}},
        CommandCase{"fraction_worth_one_back_to_decimal", Button16To10Click,
                    {{Field::EditBase, "2"}, {Field::Edit16Seisuu, "1"}, {Field::Edit16Syousuu, "'1"}},
                    {"Edit10Seisuu := 1", "Edit10Syousuu := '9"}}),
    [](const auto& row) { return std::string(row.param.name); });

// An error ends the command at its step: what was set before stays, the rest
// is never touched.
TEST(CommandErrors, RadixNotAnIntegerChangesNothing)
{
    // A trailing space, a sign without digits and full-width digits are all refused. The empty
    // text is an error here too, although an empty number field reads as zero.
    for (const char* radix : {"abc", "", "16 ", " -", "１６"}) {
        FieldLog j;
        j.Put(Field::EditBase, radix);
        EXPECT_THROW_MSG(Button10To16Click(j, j), EConvertError,
                         std::string("'") + radix + "' は整数ではありません");
        EXPECT_THROW_MSG(Button16To10Click(j, j), EConvertError,
                         std::string("'") + radix + "' は整数ではありません");
        // Both commands ran on this one log, so an empty journal shows that neither direction set
        // a field or showed a notice.
        EXPECT_TRUE(j.entries.empty()) << radix;
    }
}

TEST(CommandErrors, OverflowWhileReadingKeepsOnlyTheRadixReset)
{
    FieldLog j;
    j.Put(Field::EditBase, "40");
    // The largest signed 32-bit value already ends the reading in an overflow. The radix 40 was
    // replaced before that, so its reset is the one event left.
    j.Put(Field::Edit10Seisuu, "2147483647");
    EXPECT_THROW_MSG(Button10To16Click(j, j), EIntOverflow, kOverflow);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"EditBase := 16"}));
}

TEST(CommandErrors, OverflowInFractionAfterWholeNotice)
{
    FieldLog j;
    j.Put(Field::Edit10Seisuu, "5z");
    // Ten decimal digits stand over 10^10, beyond 32 bits.
    j.Put(Field::Edit10Syousuu, "1234567890");
    EXPECT_THROW_MSG(Button10To16Click(j, j), EIntOverflow, kOverflow);
    // The whole part 5 was read successfully but is not written, because both parts are read
    // before either is set.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"notice z は使えません"}));
}

TEST(CommandErrors, ConvertingTheStartUpResultBackOverflowsAndLeavesDecimalRow)
{
    FieldLog j;
    // Fills the lower row with 1E240 and 7'BFA2608C6F2D593. The recurring part has 15 hex digits,
    // and 16^15 = 2^60 does not fit in 32 bits, so the way back must fail.
    Button10To16Click(j, j);
    // Drops the events of the first command, leaving the journal to the second one.
    j.entries.clear();
    EXPECT_THROW_MSG(Button16To10Click(j, j), EIntOverflow, kOverflow);
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(j.Text(Field::Edit10Seisuu), "123456");
    EXPECT_EQ(j.Text(Field::Edit10Syousuu), "48'428571");
}

TEST(CommandErrors, LargeDenominatorWritesWholePartOnly)
{
    FieldLog j;
    // 12341/100000 is already in lowest terms, so its denominator stays at 100000 and the fraction
    // cannot be written.
    j.Put(Field::Edit10Syousuu, "12341");
    EXPECT_THROW_MSG(Button10To16Click(j, j), ERangeError, kRange);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"Edit16Seisuu := 1E240"}));
    // The start-up text, left alone because the error came after the whole part and before the
    // fraction was set.
    EXPECT_EQ(j.Text(Field::Edit16Syousuu), "0");

    FieldLog k;
    // Just as many digits, but 12345/100000 reduces to 2469/20000, a denominator small enough to
    // write.
    k.Put(Field::Edit10Syousuu, "12345");
    EXPECT_NO_THROW(Button10To16Click(k, k));
    // Only the beginning is compared: 20000 = 2^5 * 625 gives two fixed digits, 1F, and then a
    // period of 125 digits.
    EXPECT_EQ(k.Text(Field::Edit16Syousuu).substr(0, 4), "1F'9");
}

// The command's two ways to report an error: ConvertFields returns it,
// ConvertRow (and so each button) throws it. Run on the same texts, both set
// and show the same things in the same order, the error returned is the one
// thrown, of the class its message names, and what the fields show is what
// the value command wrote.
struct BothWaysCase {
    const char* name;
    zunabi::Direction direction;
    std::map<Field, std::string> texts;  // put over the start-up texts
    // Empty when the command is to complete; otherwise the id that both ways must report.
    std::optional<zunabi::MessageId> error;
};

void PrintTo(const BothWaysCase& row, std::ostream* os) { *os << row.name; }

class BothWays : public testing::TestWithParam<BothWaysCase> {};

TEST_P(BothWays, SameEffectsAndError)
{
    const BothWaysCase& row = GetParam();
    // Two separate logs with equal input, so that neither run can see what the other has set.
    FieldLog thrown;
    FieldLog returned;
    for (const auto& [field, text] : row.texts) {
        thrown.Put(field, text);
        returned.Put(field, text);
    }

    // Stays empty if nothing is thrown, which then has to match an empty returned error.
    std::optional<zunabi::Message> thrownError;
    try {
        zunabi::ConvertRow(row.direction, thrown, thrown);
    } catch (const zunabi::Exception& e) {
        thrownError = e.Content();
        // The exception is caught by reference and keeps its dynamic class, so `typeid` tells the
        // exact class thrown. An id other than the first two is expected to come as `ERangeError`.
        const std::type_info& expected = e.Content().id == zunabi::MessageId::NotAnInteger ? typeid(EConvertError)
                                         : e.Content().id == zunabi::MessageId::IntOverflow ? typeid(EIntOverflow)
                                                                                              : typeid(ERangeError);
        EXPECT_EQ(typeid(e), expected);
    }
    const zunabi::Conversion result = zunabi::ConvertFields(row.direction, returned, returned, zunabi::WindowMode());
    const std::optional<zunabi::Message>& error = result.error;

    EXPECT_EQ(returned.entries, thrown.entries);
    EXPECT_EQ(error, thrownError);
    EXPECT_EQ(error ? std::optional(error->id) : std::nullopt, row.error);
    const zunabi::WrittenNumber& written = result.written;
    const zunabi::Row& target = zunabi::TargetRow(row.direction);
    // Checked even when there is an error: after a range error the whole part is written and the
    // fraction is not.
    if (written.whole) {
        EXPECT_EQ(returned.Text(target.whole), *written.whole);
    }
    if (written.fraction) {
        EXPECT_EQ(returned.Text(target.fraction), FractionText(*written.fraction));
    }
    EXPECT_EQ(result.Complete(), !error);
    // The radix is read before the numbers, so at this error there can be no value, no written
    // part and no notice from reading.
    if (error && error->id == zunabi::MessageId::NotAnInteger) {
        EXPECT_FALSE(written.whole || written.fraction || result.value || !result.read.notices.empty())
            << "only the radix stops the command before the conversion";
    }
}

using zunabi::Direction;
using zunabi::MessageId;

// In 12345'67890'1 the fixed part needs 10^5 and the recurring part 99999. Each fits in 32 bits,
// but their product 9999900000 does not, which is the combined overflow. In the last row radix 0
// becomes 16, and the odd numerator 1234567 over 16^7 cannot be reduced, so the denominator stays
// too large.
INSTANTIATE_TEST_SUITE_P(
    Conversions, BothWays,
    testing::Values(
        BothWaysCase{"down_start_up", Direction::DecimalToRadix, {}, std::nullopt},
        BothWaysCase{"up_hex", Direction::RadixToDecimal,
                     {{Field::Edit16Seisuu, "1E240"}, {Field::Edit16Syousuu, "'5"}}, std::nullopt},
        BothWaysCase{"radix_reset_and_notices", Direction::DecimalToRadix,
                     {{Field::EditBase, "99"}, {Field::Edit10Seisuu, "12x34"}, {Field::Edit10Syousuu, "12'3'4"}},
                     std::nullopt},
        BothWaysCase{"fraction_worth_one", Direction::RadixToDecimal,
                     {{Field::EditBase, "2"}, {Field::Edit16Seisuu, "1"}, {Field::Edit16Syousuu, "'1"}},
                     std::nullopt},
        BothWaysCase{"radix_not_an_integer", Direction::DecimalToRadix, {{Field::EditBase, "abc"}},
                     MessageId::NotAnInteger},
        BothWaysCase{"radix_empty", Direction::RadixToDecimal, {{Field::EditBase, ""}}, MessageId::NotAnInteger},
        BothWaysCase{"whole_overflow_after_radix_reset", Direction::DecimalToRadix,
                     {{Field::EditBase, "40"}, {Field::Edit10Seisuu, "2147483647"}}, MessageId::IntOverflow},
        BothWaysCase{"fraction_overflow_after_whole_notice", Direction::DecimalToRadix,
                     {{Field::Edit10Seisuu, "5z"}, {Field::Edit10Syousuu, "1234567890"}}, MessageId::IntOverflow},
        BothWaysCase{"combined_denominator_overflow_after_mark_notice", Direction::DecimalToRadix,
                     {{Field::Edit10Syousuu, "12345'67890'1"}}, MessageId::IntOverflow},
        BothWaysCase{"recurring_part_too_long_back", Direction::RadixToDecimal,
                     {{Field::Edit16Seisuu, "1E240"}, {Field::Edit16Syousuu, "7'BFA2608C6F2D593"}},
                     MessageId::IntOverflow},
        BothWaysCase{"range_error_after_whole_part", Direction::DecimalToRadix, {{Field::Edit10Syousuu, "12341"}},
                     MessageId::RangeError},
        BothWaysCase{"range_error_up_after_reset", Direction::RadixToDecimal,
                     {{Field::EditBase, "0"}, {Field::Edit16Seisuu, "FFx"}, {Field::Edit16Syousuu, "1234567"}},
                     MessageId::RangeError}),
    [](const auto& row) { return std::string(row.param.name); });

// The value command alone: what it wrote, the value it read and the error,
// for any pair of radices; an error keeps what was written before it.
struct NumberCase {
    const char* name;
    zunabi::RadixPair radices;
    std::string whole;
    std::string fraction;
    // Empty when the error came before anything was written.
    std::optional<std::string> writtenWhole;
    // The fixed digits, then the recurring ones: {"1", ""} ends after one digit, {"", "4125"}
    // recurs from the first.
    std::optional<zunabi::WrittenFraction> writtenFraction;
    // Whole part and fraction in lowest terms. Present once both parts are read, even if writing
    // then fails.
    std::optional<zunabi::NumberValue> value;
    std::optional<MessageId> error;
    std::vector<std::string> notices;
};

void PrintTo(const NumberCase& row, std::ostream* os) { *os << row.name; }

class ValueCommand : public testing::TestWithParam<NumberCase> {};

TEST_P(ValueCommand, WritesReadsAndStops)
{
    const NumberCase& row = GetParam();
    const zunabi::Conversion result =
        zunabi::Convert(zunabi::WindowMode(), row.radices, zunabi::PointText{row.whole, row.fraction});
    EXPECT_EQ(result.written.whole, row.writtenWhole);
    EXPECT_EQ(result.written.fraction, row.writtenFraction);
    // Both sides are turned into words first, so that like is compared with like.
    EXPECT_EQ(result.value ? std::optional(*result.value->InWords()) : std::nullopt,
              row.value ? std::optional(zunabi::AsWords(*row.value)) : std::nullopt);
    EXPECT_EQ(result.error ? std::optional(result.error->id) : std::nullopt, row.error);
    EXPECT_EQ(ShownTexts(result.read.notices), row.notices);
}

// For 2.3 from radix 5 to 7 the fraction is 3/5. Multiplying the remainder by 7 gives 21 = 4 * 5 +
// 1, 7 = 1 * 5 + 2, 14 = 2 * 5 + 4 and 28 = 5 * 5 + 3; the remainder 3 is back, so 4125 recurs. An
// overflow in the fraction leaves no value at all, though the whole part 5 had been read.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ValueCommand,
    testing::Values(
        NumberCase{"start_up_to_16", {10, 16}, "123456", "48'428571", "1E240", zunabi::WrittenFraction{"7", "BFA2608C6F2D593"},
                   zunabi::NumberValue{123456, {339, 700}}, std::nullopt, {}},
        NumberCase{"radix_5_to_7", {5, 7}, "2", "3", "2", zunabi::WrittenFraction{"", "4125"},
                   zunabi::NumberValue{2, {3, 5}}, std::nullopt, {}},
        NumberCase{"hex_to_binary", {16, 2}, "FF", "8", "11111111", zunabi::WrittenFraction{"1", ""},
                   zunabi::NumberValue{255, {1, 2}}, std::nullopt, {}},
        NumberCase{"read_up_to_notice", {10, 16}, "12x34", "5", "C", zunabi::WrittenFraction{"8", ""},
                   zunabi::NumberValue{12, {1, 2}}, std::nullopt, {"x は使えません"}},
        NumberCase{"range_error_keeps_whole", {10, 16}, "3", "12341", "3", std::nullopt,
                   zunabi::NumberValue{3, {12341, 100000}}, MessageId::RangeError, {}},
        NumberCase{"whole_overflow_writes_nothing", {10, 16}, "2147483647", "5", std::nullopt, std::nullopt,
                   std::nullopt, MessageId::IntOverflow, {}},
        NumberCase{"fraction_overflow_after_notice", {10, 2}, "5z", "1234567890", std::nullopt, std::nullopt,
                   std::nullopt, MessageId::IntOverflow, {"z は使えません"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The page's additions to the flow over the fields: an upper row in a radix
// of its own, and the exact value written into the upper row.
TEST(PageFlow, UpperRowInItsOwnRadix)
{
    FieldLog down;
    down.Put(Field::EditBase, "2");
    down.Put(Field::Edit10Seisuu, "B");
    down.Put(Field::Edit10Syousuu, "6");
    // The last argument is the radix of the upper row: B.6 in radix 12 is 11 + 6/12 = 23/2, in
    // binary 1011.1.
    const zunabi::Conversion there =
        zunabi::ConvertFields(zunabi::Direction::DecimalToRadix, down, down, zunabi::WindowMode(), {}, 12);
    EXPECT_EQ(down.entries, (std::vector<std::string>{"Edit16Seisuu := 1011", "Edit16Syousuu := 1"}));
    EXPECT_EQ(there.value->LowestTerms(), (zunabi::DecimalRatio{"23", "2"}));

    FieldLog up;
    up.Put(Field::Edit16Seisuu, "FF");
    up.Put(Field::Edit16Syousuu, "8");
    // The other way: 255 = 1 * 144 + 9 * 12 + 3 gives 193, and 8/16 = 6/12 gives 6.
    zunabi::ConvertFields(zunabi::Direction::RadixToDecimal, up, up, zunabi::WindowMode(), {}, 12);
    EXPECT_EQ(up.entries, (std::vector<std::string>{"Edit10Seisuu := 193", "Edit10Syousuu := 6"}));
}

TEST(PageFlow, ExactValueIntoTheUpperRow)
{
    FieldLog start;
    // 86419539 = 123456 * 700 + 339, so the quotient brings back the start-up texts of the upper
    // row.
    const zunabi::Conversion value =
        zunabi::ConvertValueToUpperRow("86419539/700", start, start, zunabi::WindowMode(), {}, 10);
    EXPECT_EQ(start.entries, (std::vector<std::string>{"Edit10Seisuu := 123456", "Edit10Syousuu := 48'428571"}));
    EXPECT_EQ(value.value->LowestTerms(), (zunabi::DecimalRatio{"86419539", "700"}));

    FieldLog third;
    // A third ends after one digit in radix 3, so no recurring mark is written.
    zunabi::ConvertValueToUpperRow("1/3", third, third, zunabi::WindowMode(), {}, 3);
    EXPECT_EQ(third.entries, (std::vector<std::string>{"Edit10Seisuu := 0", "Edit10Syousuu := 1"}));

    FieldLog zero;
    const zunabi::Conversion stopped = zunabi::ConvertValueToUpperRow("1/0", zero, zero, zunabi::WindowMode(), {}, 10);
    EXPECT_TRUE(zero.entries.empty());
    // Must be an assertion that stops the test, since the next line dereferences the error.
    ASSERT_TRUE(stopped.error);
    EXPECT_EQ(MessageText(*stopped.error), "分母が 0 です");
    EXPECT_FALSE(stopped.value);

    FieldLog range;
    zunabi::ConvertValueToUpperRow("1/65537", range, range, zunabi::WindowMode(), {}, 10);
    EXPECT_EQ(range.entries, (std::vector<std::string>{"Edit10Seisuu := 0"}));  // the range error then
}

TEST(NumberText, LatexAsWrittenByHand)
{
    // The digits after the mark go under an overline. A fraction of "0" or an empty one drops the
    // point as well, and a trailing ellipsis becomes \ldots.
    EXPECT_EQ(zunabi::LatexNumber("1E240", "7'BFA2608C6F2D593"), "1E240.7\\overline{BFA2608C6F2D593}");
    EXPECT_EQ(zunabi::LatexNumber("0", "'3"), "0.\\overline{3}");
    EXPECT_EQ(zunabi::LatexNumber("-101", "0'1001"), "-101.0\\overline{1001}");
    EXPECT_EQ(zunabi::LatexNumber("FF", "8"), "FF.8");
    EXPECT_EQ(zunabi::LatexNumber("FF", "0"), "FF");
    EXPECT_EQ(zunabi::LatexNumber("12", ""), "12");
    EXPECT_EQ(zunabi::LatexNumber("0", "333…"), "0.333\\ldots");
}

}  // namespace
