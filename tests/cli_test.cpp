// zunabi-cli run as a user runs it: arguments, standard input, exit status.
#include "cli_process.h"
#include "generator.h"
#include "reference/reference.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <sstream>

namespace {

namespace ref = zunabi::reference;
using Json = nlohmann::json;

// Said once a run on the first overflow or range error under --window, in
// the tests' language.
constexpr const char* kWindowLimits =
    "zunabi-cli: --window ではウィンドウ版の 32 ビットの上限が残ります。つけなければどんな大きさの数も変換します";

// A locale that asks for English.
CliSetup English(std::string input = {})
{
    // RunCliProcess unsets the caller's LC_ALL, LC_MESSAGES and LANG first, so replacing the
    // default list by this one variable is enough to turn the messages from Japanese to English.
    // Tests that need another stream change the returned setup further.
    CliSetup setup;
    setup.input = std::move(input);
    setup.locale = {"LANG=C.UTF-8"};
    return setup;
}

// The second line of a usage error in English, after the line that names the problem. The Japanese
// wording is written out where CliLocale compares it.
constexpr const char* kTryHelp = "Try 'zunabi-cli --help' for more information.\n";

// One run and its complete outcome. The row is run with nothing but the standard input set, so the
// default Japanese locale applies and the expected messages are in Japanese. A field given as ""
// is compared as well: an empty err means that the tool must have stayed silent there.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    // A number that fails leaves its "error:" line here, in the place its result would have had,
    // so the lines of the output still match the numbers one to one.
    std::string out;
    // Notices about characters, a radix set back to 16 and the remark on the window's limits go
    // here, so they take no line among the results.
    std::string err;
    // 0 when the numbers converted, with notices or without; 1 when at least one of them ended in
    // an error line. Refused command lines, with status 2, have a table of their own in UsageCase.
    int status;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as a dump of the struct's bytes instead of by name.
void PrintTo(const CliCase& row, std::ostream* os) { *os << row.name; }

// The fixture holds no state: a row gets its own process and its own temporary directory, so the
// order in which rows run does not matter.
class Cli : public testing::TestWithParam<CliCase> {};

// The comparisons are EXPECT and not ASSERT, so that a row that goes wrong reports its output, its
// messages and its status together; the messages usually explain the other two.
TEST_P(Cli, OutputErrorsAndStatus)
{
    // The braces initialise CliSetup's first member, input, and leave the rest at their defaults.
    // Another member placed before input in that struct would change what this line means.
    const CliRun run = RunCliProcess(GetParam().args, {GetParam().input});
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, GetParam().status);
}

// 123456.48'428571 is 86419539/700, and 700 = 2^2 × 5^2 × 7. In radix 16 one digit clears 2^2 and
// the powers of 16 modulo 175 come round after 15, so one digit stands before a cycle of 15; in
// radix 2 it is 2 digits and a cycle of 60. Rows with --window expect the 32-bit limits and the
// window's way of reading. The function after the rows turns a row's name into part of the test's
// name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Uses, Cli,
    testing::Values(
        CliCase{"to_hex", {"--to", "16", "123456.48'428571"}, "", "1E240.7'BFA2608C6F2D593\n", "", 0},
        CliCase{"to_binary", {"--to", "2", "123456.48'428571"}, "",
                "11110001001000000.01'111011111110100010011000001000110001101111001011010101100100\n", "", 0},
        CliCase{"to_radix_36_with_equals", {"--to=36", "123456.48'428571"}, "", "2N9C.H'FMU18\n", "", 0},
        CliCase{"from_hex", {"--from", "16", "1E240.'5"}, "", "123456.'3\n", "", 0},
        CliCase{"several_numbers", {"--to", "2", "5", "0.5", ".25"}, "", "101\n0.1\n0.01\n", "", 0},
        CliCase{"overflow_is_one_line", {"--window", "--from", "16", "1E240.7'BFA2608C6F2D593", "1.8"}, "",
                "error: 1 番目の数: 整数のオーバーフロー.\n1.5\n", std::string(kWindowLimits) + "\n", 1},
        CliCase{"range_error_is_one_line", {"--window", "--to", "16", "1.12341", "1.12341"}, "",
                "error: 1 番目の数: 範囲チェックエラー.\nerror: 2 番目の数: 範囲チェックエラー.\n",
                std::string(kWindowLimits) + "\n", 1},
        CliCase{"radix_not_an_integer", {"--window", "--to", "abc", "1.5"}, "", "error: 'abc' は整数ではありません.\n", "",
                1},
        CliCase{"radix_corrected_said_once", {"--window", "--to", "37", "10.5", "11"}, "", "A.8\nB\n",
                "zunabi-cli: 基数 37 は 2 から 36 までではないので 16 を使います\n", 0},
        CliCase{"notices_in_window_order", {"--window", "--to", "10", "1x.2y"}, "", "1.2\n",
                "x は使えません\ny は使えません\n", 0},
        CliCase{"double_dash_allows_minus", {"--window", "--to", "16", "--", "-5.3"}, "", "0.4'C\n", "- は使えません\n", 0},
        CliCase{"negative_radix_value", {"--window", "--from", "-16", "FF"}, "", "255\n",
                "zunabi-cli: 基数 -16 は 2 から 36 までではないので 16 を使います\n", 0},
        CliCase{"filter_numbers_notices_by_line", {"--window", "--to", "16"}, "255.5\r\n1x.5\n\n10.1'6",
                "FF.8\n1.8\n0\nA.2'A\n", "2: x は使えません\n", 0},
        CliCase{"filter_notice_on_second_line", {"--window", "--from", "2"}, "1.1\n2\n", "1.5\n0\n", "2: 2 は使えません\n", 0},
        CliCase{"filter_million_digit_line", {"--window", "--to", "16"}, std::string(1'000'000, '0') + ".5\n", "0.8\n", "",
                0},
        CliCase{"filter_lines_across_reads", {"--window", "--to", "16"}, std::string(70'000, '0') + "1.5\n" + "2\n", "1.8\n2\n",
                "", 0},
        CliCase{"strict_bad_character_stops_that_number", {"--window", "--strict", "--from", "16", "ff", "1.8"}, "",
                "error: 1 番目の数: f は使えません\n1.5\n", "", 1},
        CliCase{"strict_second_apostrophe", {"--window", "--to", "16", "--strict", "0.1'2'3"}, "",
                "error: ' は循環節の直前にだけつけてください\n", "", 1},
        CliCase{"strict_first_notice_wins_over_later_error", {"--window", "--to", "16", "--strict", "5z.1234567890"}, "",
                "error: z は使えません\n", "", 1},
        CliCase{"strict_clean_numbers_as_before", {"--strict", "--to", "16", "255.5"}, "", "FF.8\n", "", 0},
        CliCase{"strict_filter", {"--window", "--from", "2", "--strict"}, "1.1\n2\n", "1.5\nerror: 2 は使えません\n", "", 1},
        CliCase{"options_after_numbers", {"255.5", "--to", "2", "--line-buffered"}, "", "11111111.1\n", "", 0},
        CliCase{"unbounded_past_64_bits", {"--to", "16", "18446744073709551615"}, "",
                "FFFFFFFFFFFFFFFF\n", "", 0},
        CliCase{"unbounded_sign", {"--unbounded", "--to", "2", "--", "-5.3", "-0.0"}, "", "-101.0'1001\n0.0\n", "", 0},
        CliCase{"unbounded_either_case", {"--from", "16", "ff.8"}, "", "255.5\n", "", 0},
        CliCase{"unbounded_recurring_top_digit_carries", {"--to", "10", "0.'9"}, "", "1.0\n", "", 0},
        CliCase{"unbounded_cap_names_itself", {"--max-digits", "5", "--to", "10", "0.'000000001", "1.5"},
                "", "error: 1 番目の数: 小数部の桁数が --max-digits 5 を超えます.\n1.5\n", "", 1},
        CliCase{"unbounded_cap_largest_with_leading_zeros",
                {"--unbounded", "--max-digits", "09223372036854775807", "--to", "10", "0.'3", "0.5"}, "", "0.'3\n0.5\n",
                "", 0},
        CliCase{"unbounded_cap_past_32_bits_names_itself", {"--max-digits=4294967297", "--to", "2", "0.5"},
                "", "0.1\n", "", 0},
        CliCase{"unbounded_unusable_is_an_error", {"--from", "16", "fx.8"}, "", "error: 2 文字目の x は使えません.\n", "",
                1},
        CliCase{"lenient_notice_then_goes_on", {"--lenient", "--from", "16", "fx.8"}, "", "15.5\n", "x は使えません\n", 0},
        CliCase{"lenient_strict", {"--lenient", "--strict", "--from", "16", "fx.8"}, "", "error: x は使えません\n", "", 1},
        CliCase{"lenient_notices_name_their_argument", {"--lenient", "--to", "16", "1x", "2y"}, "", "1\n2\n",
                "1 番目の数: x は使えません\n2 番目の数: y は使えません\n", 0},
        CliCase{"unbounded_filter", {"--unbounded", "--from", "2"}, "-1.1\n" + std::string(200, '1') + "\n",
                "-1.5\n1606938044258990275541962092341162602522202993782792835301375\n", "", 0},
        CliCase{"value_typed_as_p_over_q", {"--to", "4", "1/7"}, "", "0.'021\n", "", 0},
        CliCase{"p_over_q_notices_and_zero_denominator", {"--window", "--to", "10", "3x/4", "1/0", "5/"}, "",
                "0.75\nerror: 2 番目の数: 分母が 0 です.\nerror: 3 番目の数: 分母が 0 です.\n", "1 番目の数: x は使えません\n",
                1},
        CliCase{"p_over_q_past_32_bits", {"--window", "--to", "2", "2147483647/2"}, "", "error: 整数のオーバーフロー.\n",
                std::string(kWindowLimits) + "\n", 1},
        CliCase{"unbounded_negative_p_over_q", {"--from", "16", "--", "-ff/3", "1/7"}, "",
                "-85.0\n0.'142857\n", "", 0},
        CliCase{"hex_to_binary", {"--from", "16", "--to", "2", "FF.8"}, "", "11111111.1\n", "", 0},
        CliCase{"radix_5_to_7", {"--from", "5", "--to", "7", "2.3"}, "", "2.'4125\n", "", 0},
        CliCase{"each_radix_set_back", {"--window", "--to", "99", "--from", "1", "F"}, "", "F\n",
                "zunabi-cli: 基数 1 は 2 から 36 までではないので 16 を使います\n"
                "zunabi-cli: 基数 99 は 2 から 36 までではないので 16 を使います\n",
                0},
        CliCase{"ratio_out", {"--from", "12", "--ratio", "0.'7AB", "0.6"}, "", "1139/1727\n1/2\n", "", 0},
        CliCase{"ratio_out_in_the_target_radix", {"--to", "16", "--ratio", "123456.48'428571", "0.12341"}, "",
                "526A853/2BC\n3035/186A0\n", "", 0},
        CliCase{"unbounded_ratio_out_with_sign", {"--from", "10", "--to", "2", "--ratio", "--", "-6.4"},
                "", "-100000/101\n", "", 0},
        CliCase{"first_digits_unbounded", {"--to", "2", "--digits", "10", "0.1"}, "", "0.0001100110…\n",
                "", 0},
        CliCase{"first_digits_past_the_cap", {"--max-digits", "3", "--to", "10", "--digits=8", "0.'142857"},
                "", "0.14285714…\n", "", 0},
        CliCase{"first_digits_ending_within", {"--window", "--to", "2", "--digits", "10", "0.5", "0.75"}, "", "0.1\n0.11\n", "", 0},
        CliCase{"first_digits_most_on_an_ending_fraction", {"--to", "10", "--digits", "9223372036854775807",
                                                             "1/4", "0.4'9"},
                "", "0.25\n0.5\n", "", 0},
        CliCase{"first_digits_past_memory", {"--window", "--to", "10", "--max-memory", "1G", "--digits",
                                              "9223372036854775807", "1/4", "1/3"},
                "", "0.25\nerror: 2 番目の数: 小数部には、メモリ（--max-memory 1G）に収まる 134217728 桁より多くの桁が要ります.\n", "",
                1},
        CliCase{"unbounded_first_digits_past_memory",
                {"--unbounded", "--to", "10", "--max-memory=1G", "--digits", "9223372036854775807", "1/3"}, "",
                "error: 小数部には、メモリ（--max-memory 1G）に収まる 134217728 桁より多くの桁が要ります.\n", "", 1},
        // 1/1033 has a period of 1032 digits: within the cap, past the memory.
        CliCase{"exact_past_memory_is_the_cap_of_memory",
                {"--max-digits", "5000", "--max-memory", "8K", "--to", "10", "1/1033", "1/7"}, "",
                "error: 1 番目の数: 小数部には、メモリ（--max-memory 8K）に収まる 1024 桁より多くの桁が要ります.\n0.'142857\n", "", 1},
        CliCase{"first_digits_keep_the_window_errors", {"--window", "--to", "16", "--digits", "2", "1.12341"}, "",
                "error: 範囲チェックエラー.\n", std::string(kWindowLimits) + "\n", 1},
        CliCase{"minus_digit_is_a_number", {"--to", "2", "-5.3", "-.5"}, "", "-101.0'1001\n-0.1\n", "", 0},
        CliCase{"window_reads_minus_as_a_character", {"--window", "--to", "16", "-5.3"}, "", "0.4'C\n",
                "- は使えません\n", 0},
        CliCase{"window_limits_said_on_overflow_only", {"--window", "--to", "16", "1x", "2147483647", "3.14159"}, "",
                "1\nerror: 2 番目の数: 整数のオーバーフロー.\nerror: 3 番目の数: 範囲チェックエラー.\n",
                "1 番目の数: x は使えません\n" + std::string(kWindowLimits) + "\n", 1},
        CliCase{"typing_forgiven_by_default", {"--to", "16", "\uFF12\uFF15\uFF15.\uFF15", "0.1\u20196", " 12 "}, "",
                "FF.8\n0.2'A\nC\n", "", 0},
        CliCase{"full_width_point_and_solidus_split", {"--to", "16", "\uFF12\uFF15\uFF15\uFF0E\uFF15", "\uFF11\uFF0F\uFF17"},
                "", "FF.8\n0.'249\n", "", 0},
        CliCase{"window_reads_typing_as_it_is", {"--window", "--to", "16", "\uFF12\uFF15\uFF15", "0.1\u20196"}, "",
                "0\n0.1'9\n", "1 番目の数: \uFF12 は使えません\n2 番目の数: \u2019 は使えません\n", 0},
        CliCase{"unbounded_is_the_default_by_name", {"--unbounded", "--to", "16", "18446744073709551616"}, "",
                "10000000000000000\n", "", 0},
        // The forms programmers paste.
        CliCase{"prefixes_give_the_radix", {"--to", "10", "--", "0xFF", "0XfF", "0o17", "0b101.1", "-0x10"}, "",
                "255\n255\n15\n5.5\n-16\n", "", 0},
        CliCase{"prefix_agreeing_with_from", {"--from", "16", "0xff"}, "", "255\n", "", 0},
        CliCase{"prefix_against_from", {"--from", "10", "--to", "2", "0x1F"}, "",
                "error: 0x は 16 進法を表しますが、数は 10 進法で読みます.\n", "", 1},
        CliCase{"hexadecimal_floats", {"--to", "10", "0x1.8p3", "0x1.999999999999ap-4", "0x.8P+1"}, "",
                "12\n0.1000000000000000055511151231257827021181583404541015625\n1\n", "", 0},
        CliCase{"smallest_subnormal_exactly", {"--to", "16", "--", "-0x1p-1074"}, "",
                "-0." + std::string(268, '0') + "4\n", "", 0},
        CliCase{"decimal_exponents", {"--to", "10", "1.5e-3", "1.5E-7", "6.02e23", "0.'3e2", "1.25e1", "2e+0"}, "",
                "0.0015\n0.00000015\n602000000000000000000000\n33.'3\n12.5\n2\n", "", 0},
        CliCase{"exponent_into_hex", {"--to", "16", "1e3"}, "", "3E8\n", "", 0},
        CliCase{"exponents_past_the_cap_refused_at_once",
                {"--to", "10", "1e-400000000", "1e9999999999999999999999999999"}, "",
                "error: 1 番目の数: 指数 -400000000 では --max-digits 1000000 を超える桁数になります.\n"
                "error: 2 番目の数: 指数 9999999999999999999999999999 では --max-digits 1000000 を超える桁数になります.\n",
                "", 1},
        CliCase{"digit_groups", {"--to", "10", "1_000_000", "1\u2009000", "1\u202F000.000_1"}, "",
                "1000000\n1000\n1000.0001\n", "", 0},
        CliCase{"group_separator_between_digits_only", {"--to", "10", "1__0"}, "",
                "error: 2 文字目の _ は数字と数字の間にだけ置けます.\n", "", 1},
        CliCase{"comma_says_what_to_write", {"--to", "16", "1,000"}, "",
                "error: 2 文字目の , は使えません（小数点は .、桁の区切りは _ で書きます）.\n", "", 1},
        CliCase{"leading_plus", {"--to", "2", "+5", "+.5"}, "", "101\n0.1\n", "", 0},
        CliCase{"sign_on_either_part_of_p_over_q", {"--to", "16", "--", "1/-3", "-1/-3", "-1/3", "+1/+3"}, "",
                "-0.'5\n0.'5\n-0.'5\n0.'5\n", "", 0},
        CliCase{"zero_denominator_with_a_sign", {"--to", "16", "1/-0"}, "", "error: 分母が 0 です.\n", "", 1},
        CliCase{"unusable_character_named_with_its_column", {"--to", "16", "abc", "1\u200B2", "\u00e9"}, "",
                "error: 1 番目の数: 1 文字目の a は使えません.\n"
                "error: 2 番目の数: 2 文字目の U+200B は使えません.\n"
                "error: 3 番目の数: 1 文字目の \u00e9 は使えません.\n",
                "", 1},
        CliCase{"window_keeps_its_notices", {"--window", "--to", "16", "abc"}, "", "0\n", "a は使えません\n", 0},
        CliCase{"control_characters_named_not_written", {"--window", "--to", "16", "1\x1b[31m"}, "", "1\n",
                "U+001B は使えません\n", 0},
        CliCase{"filter_blank_line_and_byte_order_mark", {"--to", "2"}, "\xEF\xBB\xBF" "5\n\n \n7\n", "101\n\n\n111\n", "",
                0},
        CliCase{"window_filter_keeps_reading_a_blank_as_zero", {"--window", "--to", "2"}, "\xEF\xBB\xBF" "5\n\n7\n",
                "101\n0\n111\n", "", 0},
        CliCase{"first_digits_past_memory_one_line_each", {"--to", "2", "--max-memory", "1G", "--digits", "100000000000"},
                "0.5\n1/3\n0.25\n",
                "0.1\nerror: 小数部には、メモリ（--max-memory 1G）に収まる 134217728 桁より多くの桁が要ります.\n0.01\n", "", 1}),
    [](const auto& row) { return std::string(row.param.name); });

// A command line refused as a whole, unlike a CliCase, where a bad number costs its own line and
// the others go on. Status and output are not in the row, because the test demands 2 and an empty
// standard output throughout.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    // The text between "zunabi-cli: " and the end of the first line. The test adds the prefix, the
    // newline and the hint, so a row spells out just what differs.
    std::string problem;
};

// Names the row in a failure report, as the overload for CliCase does.
void PrintTo(const UsageCase& row, std::ostream* os) { *os << row.name; }

// A fixture apart from Cli, since a parameterised fixture has a single parameter type and these
// rows are UsageCase.
class CliUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, OneLineThenTheHintAndStatusTwo)
{
    // No input is set, so the file behind standard input is empty. A tool that wrongly went on to
    // read numbers would come to the end of it at once and fail the checks below, instead of
    // hanging the test.
    const CliRun run = RunCliProcess(GetParam().args, English());
    EXPECT_EQ(run.status, 2);
    // Many rows have a usable number such as 5 beside the mistake. It must not be converted: the
    // command line is judged before a result goes out.
    EXPECT_EQ(run.out, "");
    // The whole stream is compared, so a second complaint about the same command line fails the
    // row as much as a wrong one.
    EXPECT_EQ(run.err, "zunabi-cli: " + GetParam().problem + "\n" + kTryHelp);
}

// The rows for --max-digits mark the border: 9223372036854775807 is 2^63 − 1, which a row of Cli
// accepts even with a leading zero, and one more is refused here. The long count with zeros in
// front is too large even without them. Radix 37 is a mistake in these rows, whereas with --window
// the rows of Cli see it replaced by 16 and the run succeed.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CliUsage,
    testing::Values(UsageCase{"nothing", {}, "give --to N or --from N"},
                    UsageCase{"number_only", {"5.5"}, "give --to N or --from N"},
                    UsageCase{"radix_missing", {"--to"}, "option '--to' needs a radix"},
                    UsageCase{"radix_twice", {"--to", "16", "--to", "8"}, "give --to only once"},
                    UsageCase{"ratio_and_digits", {"--to", "16", "--ratio", "--digits", "3"}, "give --ratio or --digits, not both"},
                    UsageCase{"digits_of_zero", {"--to", "16", "--digits", "0"},
                              "option '--digits' needs a count of at least 1, not '0'"},
                    UsageCase{"unknown_option", {"--base", "16"}, "unknown option '--base'"},
                    UsageCase{"unknown_option_nearest_suggested", {"--to", "16", "--digts", "5"},
                              "unknown option '--digts'; did you mean --digits?"},
                    UsageCase{"option_begun_is_suggested", {"--to", "16", "--max-d=5"},
                              "unknown option '--max-d=5'; did you mean --max-digits?"},
                    UsageCase{"explain_all_apart", {"--to", "16", "--explain", "all", "5"},
                              "write --explain=all, with '=', for every row: 'all' apart from it is read as a NUMBER"},
                    UsageCase{"radix_past_the_range", {"--to", "37", "5"}, "radix 37 is not from 2 to 36"},
                    UsageCase{"radix_below_the_range", {"--from", "1", "5"}, "radix 1 is not from 2 to 36"},
                    UsageCase{"radix_not_an_integer", {"--from", "16", "--to", "zz", "1"}, "radix 'zz' is not an integer"},
                    UsageCase{"memory_not_a_size", {"--to", "16", "--max-memory", "lots"},
                              "option '--max-memory' needs a size such as 4G, 512M or a count of bytes, not 'lots'"},
                    UsageCase{"lenient_with_window", {"--to", "16", "--window", "--lenient"},
                              "option '--lenient' does not apply with --window"},
                    UsageCase{"minus_letter_is_an_option", {"--to", "16", "-f"}, "unknown option '-f'"},
                    UsageCase{"flag_with_value", {"--to", "16", "--json=yes"}, "option '--json' takes no value"},
                    UsageCase{"cap_with_window", {"--to", "16", "--max-digits", "5", "--window"},
                              "option '--max-digits' does not apply with --window"},
                    UsageCase{"explain_with_a_value", {"--to", "16", "--explain=some"},
                              "option '--explain' takes 'all' or no value"},
                    UsageCase{"explain_with_ratio", {"--to", "16", "--explain", "--ratio"},
                              "give --ratio or --explain, not both"},
                    UsageCase{"window_and_unbounded", {"--window", "--to", "16", "--unbounded"},
                              "give --window or --unbounded, not both"},
                    UsageCase{"cap_of_zero", {"--unbounded", "--to", "16", "--max-digits=0"},
                              "option '--max-digits' needs a count of at least 1, not '0'"},
                    UsageCase{"cap_missing", {"--unbounded", "--to", "16", "--max-digits"},
                              "option '--max-digits' needs a count"},
                    UsageCase{"cap_one_past_the_largest", {"--unbounded", "--to", "16", "--max-digits=9223372036854775808"},
                              "option '--max-digits' takes a count of at most 9223372036854775807, not "
                              "'9223372036854775808'"},
                    UsageCase{"cap_past_64_bits", {"--unbounded", "--max-digits", "000123456789012345678901", "--to", "2"},
                              "option '--max-digits' takes a count of at most 9223372036854775807, not "
                              "'000123456789012345678901'"},
                    UsageCase{"cap_not_digits", {"--unbounded", "--to", "16", "--max-digits=1e6"},
                              "option '--max-digits' needs a count of at least 1, not '1e6'"}),
    [](const auto& row) { return std::string(row.param.name); });

// The language of notices and errors comes from the locale's variables as
// their values say, whether or not such a locale is installed.
struct LocaleCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and keep to
    // letters, digits and underscores.
    const char* name;
    // Entries of the form NAME=value. They are the child's whole environment, since the test
    // empties the rest, so an empty list stands for a process with no locale set.
    std::vector<std::string> locale;
    // Which of the two languages is expected. English is the answer for the values that do not
    // begin with the language ja, C and POSIX included.
    bool japanese;
};

// Names the row in a failure report.
void PrintTo(const LocaleCase& row, std::ostream* os) { *os << row.name; }

class CliLocale : public testing::TestWithParam<LocaleCase> {};

// Three runs in one environment cover the three places where text comes from: messages about
// numbers, usage errors and the help.
TEST_P(CliLocale, MessagesInTheLocalesLanguage)
{
    CliSetup setup;
    // RunCliProcess unsets three variables only. Without this, others from the caller's shell
    // would still reach the tool, and the row would not say what decided the language.
    setup.emptyEnvironment = true;
    setup.locale = GetParam().locale;
    // 1x brings a notice on a character, 1/0 an error and "0.1 2" a notice on a blank. Reading
    // stops at what cannot be used, so the results are those of 1 and 0.1, the latter 0.1'9 in
    // radix 16. The zero denominator alone makes the status 1.
    const CliRun run = RunCliProcess({"--lenient", "--to", "16", "1x", "1/0", "0.1 2"}, setup);
    EXPECT_EQ(run.status, 1);
    // Without --window radix 37 is refused, which gives the usage error and its hint in the
    // language under test.
    const CliRun usage = RunCliProcess({"--to", "37", "5"}, setup);
    EXPECT_EQ(usage.status, 2);
    // Only the opening words of the help are compared below; the options it lists are the business
    // of HelpCompletionAndParserAgree.
    const CliRun help = RunCliProcess({"--help"}, setup);
    if (GetParam().japanese) {
        EXPECT_EQ(run.out, "1\nerror: 2 番目の数: 分母が 0 です.\n0.1'9\n");
        EXPECT_EQ(run.err, "1 番目の数: x は使えません\n3 番目の数: 空白は使えません\n");
        EXPECT_EQ(usage.err, "zunabi-cli: 基数 37 は 2 から 36 までではありません\n詳しくは 'zunabi-cli --help' を見てください。\n");
        EXPECT_TRUE(help.out.starts_with("使い方: zunabi-cli")) << help.out;
    } else {
        // The prefix "error:" is the same in both languages and only what follows it is
        // translated, so a script can look for it whatever the locale.
        EXPECT_EQ(run.out, "1\nerror: argument 2: The denominator is 0.\n0.1'9\n");
        EXPECT_EQ(run.err, "argument 1: x cannot be used\nargument 3: A blank cannot be used\n");
        EXPECT_EQ(usage.err, std::string("zunabi-cli: radix 37 is not from 2 to 36\n") + kTryHelp);
        EXPECT_TRUE(help.out.starts_with("usage: zunabi-cli")) << help.out;
    }
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides. So LC_ALL=C gives
// English although LC_MESSAGES asks for Japanese, while an empty LC_ALL is passed over and
// LANG=ja_JP.eucJP gives Japanese. That last row expects the same bytes as ja_JP.UTF-8 does: the
// encoding named in the value does not change the output.
INSTANTIATE_TEST_SUITE_P(
    Variables, CliLocale,
    testing::Values(LocaleCase{"none_set", {}, false},
                    LocaleCase{"c_utf8", {"LANG=C.UTF-8"}, false},
                    LocaleCase{"posix", {"LANG=POSIX"}, false},
                    LocaleCase{"japanese", {"LANG=ja_JP.UTF-8"}, true},
                    LocaleCase{"english_us", {"LANG=en_US.UTF-8"}, false},
                    LocaleCase{"language_alone", {"LANG=ja"}, true},
                    LocaleCase{"lc_all_over_lang", {"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8"}, false},
                    LocaleCase{"lc_messages_over_lang", {"LC_MESSAGES=ja_JP.UTF-8", "LANG=C.UTF-8"}, true},
                    LocaleCase{"lc_all_over_lc_messages", {"LC_ALL=C", "LC_MESSAGES=ja_JP.UTF-8"}, false},
                    LocaleCase{"empty_lc_all_is_unset", {"LC_ALL=", "LANG=ja_JP.eucJP"}, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Numbers that stop the window's model convert by default, and read back
// from the target radix as the value typed.
TEST(CliDefault, OrdinaryNumbersConvertAndReadBack)
{
    // Three hundred sevens, far past 32 or 64 bits. The two other numbers have the denominator
    // 100000, above the 65536 at which the window's model stops.
    const std::string big(300, '7');
    const CliRun there = RunCliProcess({"--to", "16", "3.14159", "0.12341", big});
    // An ASSERT, because the second run reads what the first wrote and would only repeat its
    // failure in a less readable form.
    ASSERT_EQ(there.status, 0) << there.err;
    EXPECT_EQ(there.err, "");
    // The three results become the standard input of the way back. With --from alone the output is
    // in radix 10, and --ratio shows the exact value instead of an expansion.
    const CliRun back = RunCliProcess({"--from", "16", "--ratio"}, {there.out});
    // Neither 314159 nor 12341 has a factor 2 or 5, so over 100000 they are already in lowest
    // terms and come back as typed. The integer comes back over 1.
    EXPECT_EQ(back.out, "314159/100000\n12341/100000\n" + big + "/1\n");
    EXPECT_EQ(back.status, 0);
}

// The options the shell completes, the ones --help lists and the ones the
// tool takes are the same, in both languages of the help.
TEST(CliInfo, HelpCompletionAndParserAgree)
{
    // The build supplies this path. If the file cannot be opened the script is an empty string,
    // which the ASSERT on the search below reports.
    std::ifstream file(ZUNABI_COMPLETION);
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The two hyphens in the search text pick the word list that holds options; a list of other
    // words, such as the formats offered after --float, does not begin with them.
    const std::size_t words = script.find("compgen -W \"--");
    ASSERT_NE(words, std::string::npos) << script;
    // 12 is the length of "compgen -W" with the blank and the quote after it. Adding it lands on
    // the first option's hyphens, which the search text includes and the list must keep. The list
    // ends at the next quote.
    std::istringstream list(script.substr(words + 12, script.find('"', words + 12) - words - 12));
    std::set<std::string> completed;
    for (std::string word; list >> word;) completed.insert(word);
    // Shows that the right list was found and split into words before anything is compared with
    // it.
    ASSERT_TRUE(completed.contains("--max-memory"));
    // English by its own setup, Japanese by the defaults of CliSetup. An option described in one
    // language and forgotten in the other fails one of the two rounds.
    for (const CliSetup& setup : {English(), CliSetup{}}) {
        // --to 16 stands in front to show that --help wins over a conversion already asked for,
        // and that it ends with status 0.
        const CliRun help = RunCliProcess({"--to", "16", "--help"}, setup);
        EXPECT_EQ(help.status, 0);
        std::set<std::string> listed;
        std::istringstream text(help.out);
        // A word counts if it is "--" alone or "--" followed by a letter, and it is cut at the
        // first bracket or comma, so "--name[=value]," would count as "--name". find_first_of
        // works byte by byte: the full-width bracket gives it three bytes to stop at, none of
        // which occurs in an ASCII option name. The cast keeps isalpha from getting a negative
        // value.
        for (std::string word; text >> word;)
            if (word == "--" || (word.starts_with("--") && std::isalpha(static_cast<unsigned char>(word[2]))))
                listed.insert(word.substr(0, word.find_first_of(")[,（")));
        // --explain=all is one option with a value and not an option of its own, so it is taken
        // out of both sets and whether either side spells it out does not matter.
        std::set<std::string> expected = completed;
        expected.erase("--explain=all");
        listed.erase("--explain=all");
        EXPECT_EQ(listed, expected);
    }
    // The option comes first and gets no value of its own, so a run may well fail: "--to --to 16
    // 5" is a mistake. Other complaints are accepted, because only the words "unknown option" show
    // that the parser lacks it.
    for (const std::string& option : completed) {
        const CliRun run = RunCliProcess({option, "--to", "16", "5"}, English());
        EXPECT_EQ(run.err.find("unknown option"), std::string::npos) << option << ": " << run.err;
    }
}

TEST(CliInfo, VersionIsTheProjectsWithTheLicence)
{
    const CliRun run = RunCliProcess({"--version"}, English());
    EXPECT_EQ(run.status, 0);
    // ZUNABI_VERSION is a string the build defines, so the test needs no change at a new version.
    // Of the two lines only the licence line is translated, as the next check shows.
    EXPECT_EQ(run.out, std::string("zunabi-cli ") + ZUNABI_VERSION + "\nLicense: MIT\n");
    EXPECT_EQ(RunCliProcess({"--version"}).out, std::string("zunabi-cli ") + ZUNABI_VERSION + "\nライセンス: MIT\n");
    EXPECT_EQ(run.err, "");
}

// Output that cannot be written is an error, said once; a reader that has
// gone ends the tool without a word.
TEST(CliTrouble, FullDiskIsAWriteError)
{
    // /dev/full lets itself be opened and refuses each write with ENOSPC. Both outputs are a few
    // bytes that may wait in a buffer until the tool ends, so a failure of the last flush has to
    // count as well.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--to", "16", "5.5"}, {"--version"}}) {
        CliSetup setup = English();
        setup.stdoutPath = "/dev/full";
        const CliRun run = RunCliProcess(args, setup);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "zunabi-cli: write error: No space left on device\n");
    }
}

// Notices that cannot be written fail the run as well; the results still go out.
TEST(CliTrouble, FullDiskOnStandardErrorIsStatusTwo)
{
    // Three ways to have something to say: x in a number under --window, a radix set back to 16,
    // and x under --lenient. In each case the number comes to 1.5 and the radix to 16, so the same
    // output, 1.8, is right for the three.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--window", "--to", "16", "1x.5"},
                                                                  {"--window", "--to", "37", "1.5"},
                                                                  {"--lenient", "--to", "16", "1x.5"}}) {
        CliSetup setup;
        // The messages go to the device and not to the file that run.err is read from, so the
        // status is the sole trace of the failure.
        setup.stderrPath = "/dev/full";
        const CliRun run = RunCliProcess(args, setup);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_EQ(run.out, "1.8\n") << args[1];
    }
    CliSetup quiet;
    quiet.stderrPath = "/dev/full";
    EXPECT_EQ(RunCliProcess({"--to", "16", "1.5"}, quiet).status, 0);  // nothing to say, nothing failed
}

// Memory that runs out for one number is that number's error line, in
// every mode, and the filter goes on: a line too long to hold, and a number
// whose conversion needs more than the budget. No signal ends the tool.
struct MemoryCase {
    const char* name;
    // Options only. The numbers come through standard input, which is what makes the tool work as
    // a filter.
    std::vector<std::string> args;
    std::string middle;    // the line between "1.5" and "2"
    std::size_t limitMiB;  // ulimit -v as well, 0 for none
    std::string lines;     // the three lines written
};

// Names the row in a failure report; a dump of this struct would hold nothing readable of the long
// line.
void PrintTo(const MemoryCase& row, std::ostream* os) { *os << row.name; }

class CliMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(CliMemory, OneErrorLineAndTheFilterGoesOn)
{
    CliSetup setup;
    // The result before the failing line shows that finished work is not lost. The one after it
    // shows that reading takes up at the next newline, and not in the middle of a line that was
    // too long.
    setup.input = "1.5\n" + GetParam().middle + "\n2\n";
    setup.memoryLimitMiB = GetParam().limitMiB;
    const CliRun run = RunCliProcess(GetParam().args, setup);
    // An allocation failure that nobody caught would end in abort and show here as SIGABRT, with
    // the status at -1.
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, GetParam().lines);
}

// GMP's temporaries of a number given up are freed with it: else each one
// would keep what it took, and the numbers after it would find no room.
TEST(CliMemoryLimit, NumbersGivenUpLeaveNothingBehind)
{
    // 10^900000 has about 2,990,000 bits, some 374 KB, and about 1.9 million digits in radix 3.
    // Two such lines fail before 10^300000, which fits into 4M only if what they took has been
    // released. The exponents stay below the default --max-digits of 1000000, so it is the memory
    // that stops them and not the cap.
    const CliRun run = RunCliProcess({"--max-memory", "4M", "--to", "3"}, {"1e900000\n1e900000\n1e300000\n"});
    EXPECT_EQ(run.status, 1);
    // Only the opening digits of the third result are compared, as 10^300000 has about 629,000
    // digits in radix 3. For the same reason a failure prints no more than 200 characters.
    EXPECT_TRUE(run.out.starts_with("error: メモリが足りません.\nerror: メモリが足りません.\n2221102212000112012011012111002020"))
        << run.out.substr(0, 200);
}

// Under a limit set from outside (ulimit -v), the budget is what it leaves.
TEST(CliMemoryLimit, LineTooLongUnderUlimit)
{
    CliSetup setup;
    // 100 << 20 ones are 104,857,600 bytes, more than the 67,108,864 bytes of address space
    // allowed below, so the line cannot be held whatever share of the memory a line may take.
    setup.input = "1.5\n" + std::string(100 << 20, '1') + "\n2\n";
    setup.memoryLimitMiB = 64;
    // No --max-memory here: the tool has to find out for itself that it runs under a limit.
    const CliRun run = RunCliProcess({"--to", "16"}, setup);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    // The number of bytes between these two pieces of the message is left open, since it depends
    // on how much of the limit remains once the program is loaded.
    EXPECT_TRUE(run.out.starts_with("1.8\nerror: 行が、メモリに収まる ")) << run.out.substr(0, 200);
    EXPECT_TRUE(run.out.ends_with(" バイトより長いです.\n2\n")) << run.out.substr(0, 200);
}

// 5 << 20 = 5,242,880 bytes. The rows that use it give --max-memory 16M, which is 16,777,216
// bytes, and the longest line held is a quarter of that, 4,194,304. Changing either number means
// working out the other and the message below again.
const std::string kLongLine(5 << 20, '1');
constexpr const char* kLineTooLong = "error: 行が、メモリに収まる 4194304 バイトより長いです.\n";

// The first three rows fail while the line is read, so there is no text to show and the JSON
// object has null even for its input. The last two fail in the arithmetic: 1e900000 is eight
// characters to read, but its digits do not fit into 2M. The neighbours 1.5 and 2 become 1.1 and
// 10 in radix 2, and 1.'1 and 2 in radix 3. limitMiB is 0 in these rows, so the budget is the one
// given on the command line.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, CliMemory,
    testing::Values(MemoryCase{"window_line_too_long", {"--window", "--max-memory", "16M", "--to", "16"}, kLongLine, 0,
                               std::string("1.8\n") + kLineTooLong + "2\n"},
                    MemoryCase{"any_size_line_too_long", {"--max-memory", "16M", "--to", "16"}, kLongLine, 0,
                               std::string("1.8\n") + kLineTooLong + "2\n"},
                    MemoryCase{"json_line_too_long", {"--json", "--max-memory", "16M", "--to", "16"}, kLongLine, 0,
                               R"({"input":"1.5","result":"1.8","whole":"1","fraction":"8","non_recurring":"8",)"
                               R"("recurring":"","numerator":"3","denominator":"2","notices":[],"error":null})"
                               "\n"
                               R"({"input":null,"result":null,"whole":null,"fraction":null,"non_recurring":null,)"
                               R"("recurring":null,"numerator":null,"denominator":null,"notices":[],)"
                               R"("error":{"code":"out_of_memory","text":"行が、メモリに収まる 4194304 バイトより長いです."}})"
                               "\n"
                               R"({"input":"2","result":"2","whole":"2","fraction":null,"non_recurring":null,)"
                               R"("recurring":null,"numerator":"2","denominator":"1","notices":[],"error":null})"
                               "\n"},
                    MemoryCase{"gmp_past_the_budget", {"--max-memory", "2M", "--to", "2"}, "1e900000", 0,
                               "1.1\nerror: メモリが足りません.\n10\n"},
                    MemoryCase{"strict_gmp_past_the_budget", {"--strict", "--max-memory", "2M", "--to", "3"}, "1e900000", 0,
                               "1.'1\nerror: メモリが足りません.\n2\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The counterpart of FullDiskIsAWriteError for output that is too long to wait for the end of the
// run.
TEST(CliTrouble, FullDiskStopsAFilterEarly)
{
    CliSetup setup = English();
    setup.stdoutPath = "/dev/full";
    // 200,000 results of four bytes are 800,000 bytes, so many blocks would have to go out. The
    // message must still appear just once, and not again for a later block or for the flush at the
    // end.
    for (int k = 0; k < 200000; ++k) setup.input += "1.5\n";
    const CliRun run = RunCliProcess({"--to", "2"}, setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zunabi-cli: write error: No space left on device\n");
}

// Covers both ways in which a reader that has gone reaches a program, as in a pipe to a command
// that stops early.
TEST(CliTrouble, ClosedPipeEndsQuietly)
{
    CliSetup setup;
    // RunCliProcess closes the reading end before it forks, so the first write already finds no
    // reader and the outcome does not depend on timing.
    setup.stdoutClosedPipe = true;
    const CliRun killed = RunCliProcess({"--to", "16", "5.5"}, setup);
    // With SIGPIPE at its default the kernel ends the tool inside write. CliRun then has -1 as its
    // status, and the signal is the field that tells.
    EXPECT_EQ(killed.signal, SIGPIPE);
    EXPECT_EQ(killed.err, "");

    // Now write returns EPIPE and the tool goes on running. It has to end by itself with 2, the
    // status of a write error, but unlike with the full disk it says nothing.
    setup.ignoreSigpipe = true;
    const CliRun ended = RunCliProcess({"--to", "16", "5.5"}, setup);
    EXPECT_EQ(ended.status, 2);
    EXPECT_EQ(ended.err, "");
}

TEST(CliTrouble, UnreadableInputIsAReadError)
{
    CliSetup setup = English();
    // A directory can be opened for reading but not read, so the child starts normally and the
    // tool's first read fails with EISDIR. That must not pass for the end of an empty input.
    setup.stdinPath = "/";
    const CliRun run = RunCliProcess({"--to", "16"}, setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zunabi-cli: read error: Is a directory\n");
}

// Output goes out in large blocks: at most one write per 4 KiB.
TEST(CliBuffering, FewWritesForManyLines)
{
    // The six X are replaced in place by mkstemp, which is why this is an array that can be
    // written to and not a string constant.
    char trace[] = "/tmp/zunabi-cli-trace-XXXXXX";
    const int fd = mkstemp(trace);
    ASSERT_GE(fd, 0);
    // Only the unique name is needed: strace opens the file again by itself.
    close(fd);
    const std::string out = std::string(trace) + ".out";
    // LeakSanitizer cannot work under ptrace.
    const std::string command = "seq 1 30000 | ASAN_OPTIONS=detect_leaks=0 strace -qq -e trace=write -o " +
                                std::string(trace) + " " ZUNABI_CLI " --to 16 > " + out;
    // The shell reports the status of the last command of the pipe, here strace, which passes on
    // the tool's own. On a machine without strace the test fails at this line.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream lines(trace);
    int writes = 0;
    // strace writes a line for a call, and "write(1," keeps those to standard output, so a message
    // on standard error would not be counted.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("write(1,")) ++writes;
    std::ifstream written(out, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    const auto bytes = static_cast<long>(text.size());
    std::remove(trace);
    std::remove(out.c_str());
    // The expected text has 15 lines of 2 bytes, 240 of 3, 3,840 of 4 and 25,905 of 5, in all
    // 145,635 bytes. That allows 145635 / 4096 + 1 = 36 writes for 30,000 lines. This lower bound
    // keeps the limit from being tried on an output that was cut short.
    ASSERT_GT(bytes, 100'000);
    // A trace in which no write was recognised would satisfy the upper limit, so at least one has
    // to be seen.
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, bytes / 4096 + 1);
    // Every line whole and in order, those that met a full buffer too.
    std::string expected;
    for (int k = 1; k <= 30000; ++k) {
        char line[16];
        // snprintf returns the length without the final zero, which is what append needs. The
        // longest line is 7530 with its newline, five characters, so the buffer of 16 is never
        // filled.
        expected.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "%X\n", k)));
    }
    // The comparison is made inside EXPECT_TRUE, so that a difference prints this one sentence and
    // not two texts of 145,635 bytes.
    EXPECT_TRUE(text == expected) << "the output differs from the 30,000 lines in hexadecimal";
}

// A coprocess gets each answer before it sends the next number.
TEST(CliBuffering, LineBufferedAnswersOneByOne)
{
    // toCli carries the numbers and fromCli the answers; index 0 is the end to read from and index
    // 1 the end to write to. RunCliProcess is no help here, as it gives the whole input beforehand
    // and reads the output after the end.
    int toCli[2], fromCli[2];
    ASSERT_EQ(pipe(toCli), 0);
    ASSERT_EQ(pipe(fromCli), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toCli[0], 0);
        dup2(fromCli[1], 1);
        // The child must give up its copy of the writing end. If it held one itself, it would
        // never see the end of its input after the parent has closed the other.
        close(toCli[1]);
        close(fromCli[0]);
        execl(ZUNABI_CLI, ZUNABI_CLI, "--to", "2", "--line-buffered", static_cast<char*>(nullptr));
        // If the exec fails the child ends here, its end of the pipe closes, and the parent's read
        // returns 0.
        _exit(127);
    }
    // The parent drops the ends that belong to the child. With its own copy of fromCli[1] left
    // open, a tool that died would not show as the end of the stream but only as the timeout
    // below.
    close(toCli[0]);
    close(fromCli[1]);
    // The next number is sent after the whole answer to the one before has arrived. 1.'3 is 4/3,
    // which is 1.'01 in radix 2, and a blank line is answered by a blank line, so that a coprocess
    // never waits in vain.
    for (const auto& [number, answer] : std::vector<std::pair<std::string, std::string>>{
             {"5.5\n", "101.1\n"}, {"1.'3\n", "1.'01\n"}, {"\n", "\n"}, {"0x1F\n", "11111\n"}}) {
        ASSERT_EQ(write(toCli[1], number.data(), number.size()), static_cast<ssize_t>(number.size()));
        std::string got;
        // A pipe may deliver an answer in pieces, so reading goes on until the newline is there.
        while (got.find('\n') == std::string::npos) {
            pollfd ready{fromCli[0], POLLIN, 0};
            // A tool that kept its answer in a buffer would wait for more input while the test
            // waits for output. Ten seconds turn that deadlock into a failure that names the
            // number.
            ASSERT_EQ(poll(&ready, 1, 10000), 1) << "no answer to " << number;
            char buffer[256];
            const ssize_t n = read(fromCli[0], buffer, sizeof buffer);
            // 0 is the end of the stream: the tool has ended without giving its answer.
            ASSERT_GT(n, 0);
            got.append(buffer, static_cast<std::size_t>(n));
        }
        // Equality with the one line also shows that nothing was sent beyond it.
        EXPECT_EQ(got, answer);
    }
    // The end of the input is what lets the tool finish. Waiting for it before this would wait for
    // ever.
    close(toCli[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(fromCli[0]);
}

// Parses output that has one object a line. Json::parse throws on text that is not JSON, invalid
// UTF-8 included, and GoogleTest turns the exception into a failure, so the callers need no check
// of their own. Keys lose their order here; tests that care about it compare the text or use
// ordered_json.
std::vector<Json> JsonLines(const std::string& out)
{
    std::vector<Json> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
    return lines;
}

TEST(CliJson, WorkedExamples)
{
    // The five numbers go through the possible outcomes in turn: a plain result, a result with a
    // notice, a byte that is not UTF-8, an error after a full reading and an error after a notice.
    const CliRun run =
        RunCliProcess({"--window", "--json", "--to", "16", "123456.48'428571", "1x.2", "\xff.5", "1.12341", "1x.12341"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string(kWindowLimits) + "\n");  // notices go into the objects only
    // Compared as text and not parsed, which also fixes the order of the keys and the escapes. The
    // byte 0xFF appears as the replacement character in both input and notice. Numerator and
    // denominator are strings, since they may be larger than the numbers of a JSON reader. 1.12341
    // fails because its denominator is 100000, above 65536.
    EXPECT_EQ(run.out,
              R"({"input":"123456.48'428571","result":"1E240.7'BFA2608C6F2D593","whole":"1E240",)"
              R"("fraction":"7'BFA2608C6F2D593","non_recurring":"7","recurring":"BFA2608C6F2D593",)"
              R"("numerator":"86419539","denominator":"700","notices":[],"error":null})"
              "\n"
              R"({"input":"1x.2","result":"1.'3","whole":"1","fraction":"'3","non_recurring":"",)"
              R"("recurring":"3","numerator":"6","denominator":"5",)"
              R"("notices":[{"code":"unusable_character","text":"x は使えません"}],"error":null})"
              "\n"
              R"({"input":"�.5","result":"0.8","whole":"0","fraction":"8","non_recurring":"8",)"
              R"("recurring":"","numerator":"1","denominator":"2",)"
              R"("notices":[{"code":"unusable_character","text":"� は使えません"}],"error":null})"
              "\n"
              // Read in full, so the error keeps the value; not after a notice.
              R"({"input":"1.12341","result":null,"whole":"1","fraction":null,"non_recurring":null,)"
              R"("recurring":null,"numerator":"112341","denominator":"100000","notices":[],)"
              R"("error":{"code":"range","text":"範囲チェックエラー."}})"
              "\n"
              R"({"input":"1x.12341","result":null,"whole":"1","fraction":null,"non_recurring":null,)"
              R"("recurring":null,"numerator":null,"denominator":null,)"
              R"("notices":[{"code":"unusable_character","text":"x は使えません"}],)"
              R"("error":{"code":"range","text":"範囲チェックエラー."}})"
              "\n");
}

// With --digits the object says whether the digits were cut; with --ratio
// the result is P/Q and the parts are null.
TEST(CliJson, CutDigitsAndRatios)
{
    // 0.'3 is cut after three digits: its text ends with "…", cut is true, and recurring is "" and
    // not null although the value recurs. 0.5 ends within the three digits, so cut is false. The
    // numerator and denominator are those of the exact value in both.
    const CliRun digits = RunCliProcess({"--json", "--digits", "3", "--to", "10", "0.'3", "0.5"});
    EXPECT_EQ(digits.status, 0);
    EXPECT_EQ(digits.out,
              R"({"input":"0.'3","result":"0.333…","whole":"0","fraction":"333…","non_recurring":"333",)"
              R"("recurring":"","cut":true,"numerator":"1","denominator":"3","notices":[],"error":null})"
              "\n"
              R"({"input":"0.5","result":"0.5","whole":"0","fraction":"5","non_recurring":"5",)"
              R"("recurring":"","cut":false,"numerator":"1","denominator":"2","notices":[],"error":null})"
              "\n");
    // In radix 12 the digits 7AB are 7 × 144 + 10 × 12 + 11 = 1139, and three recurring digits
    // stand over 12^3 − 1 = 1727. The key cut is absent, as it belongs to --digits.
    const CliRun ratio = RunCliProcess({"--json", "--ratio", "--from", "12", "0.'7AB"});
    EXPECT_EQ(ratio.out,
              R"({"input":"0.'7AB","result":"1139/1727","whole":null,"fraction":null,"non_recurring":null,)"
              R"("recurring":null,"numerator":"1139","denominator":"1727","notices":[],"error":null})"
              "\n");
}

// A number without a point has no fraction; a blank line of a filter is an
// "empty" object that fails nothing; an error at a character says its column.
TEST(CliJson, WholeNumbersBlankLinesAndColumns)
{
    // The status 1 comes from 1x alone. The last line of this test runs a blank line without it to
    // show that.
    const CliRun run = RunCliProcess({"--json", "--to", "2"}, {"5\n5.0\n\n1x\n"});
    EXPECT_EQ(run.status, 1);
    const std::vector<Json> lines = JsonLines(run.out);
    // An ASSERT, since the checks below go by position and would read past the end of a shorter
    // list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["result"], "101");
    // The first line, 5, was typed without a point, so its three keys are null. The second, 5.0,
    // was typed with one: its fraction and non_recurring are "0" and its recurring part is present
    // but empty.
    for (const char* key : {"fraction", "non_recurring", "recurring"}) {
        EXPECT_TRUE(lines[0][key].is_null()) << key;
        EXPECT_EQ(lines[1][key], std::string(key) == "recurring" ? "" : "0") << key;
    }
    EXPECT_EQ(lines[2]["error"]["code"], "empty");
    EXPECT_EQ(lines[2]["input"], "");
    // The column is counted from 1 and is a JSON number, kept beside the text so that a program
    // need not take it out of the sentence. The object is compared whole, so a further key would
    // fail too.
    EXPECT_EQ(lines[3]["error"], (Json{{"code", "unusable_character"}, {"text", "2 文字目の x は使えません."}, {"column", 2}}));
    // A blank line beside a good number leaves the status at 0, although its object has something
    // in error.
    EXPECT_EQ(RunCliProcess({"--json", "--to", "2"}, {"5\n\n"}).status, 0);
}

TEST(CliJson, StrictPutsTheNoticeInError)
{
    // The window reads capital letters as digits and not small ones, so the first f is already
    // unusable, and --strict makes that notice the number's error.
    const CliRun run = RunCliProcess({"--window", "--strict", "--json", "--from", "16", "ff.8"});
    EXPECT_EQ(run.status, 1);
    const std::vector<Json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json notice = {{"code", "unusable_character"}, {"text", "f は使えません"}};
    EXPECT_EQ(lines[0]["error"], notice);
    // The notice stays in its own list as well, and just once: the second f brings no other,
    // because the number was given up at the first.
    EXPECT_EQ(lines[0]["notices"], Json::array({notice}));
    EXPECT_TRUE(lines[0]["result"].is_null());
    EXPECT_TRUE(lines[0]["whole"].is_null());
}

TEST(CliJson, ValidForAnyBytes)
{
    std::string input;
    // One line for each byte value but the newline, with the byte both before and after the point.
    // The closing E3 81 is the start of a three-byte UTF-8 character cut short, so a line holds
    // invalid UTF-8 even where the byte itself is harmless.
    for (int b = 0; b < 256; ++b)
        if (b != '\n') input += std::string("1") + static_cast<char>(b) + "." + static_cast<char>(b) + "\xe3\x81\n";
    const CliRun run = RunCliProcess({"--json", "--from", "36"}, {input});
    const std::vector<Json> lines = JsonLines(run.out);
    // JsonLines has parsed the lines by now, which is the main check. The count, 256 − 1, shows
    // that no byte split a line in two or swallowed one.
    EXPECT_EQ(lines.size(), 255u);
}

// Brings a fraction to lowest terms so that two sides can be compared whether or not they were
// reduced. p and q must not both be 0, for then the gcd would be 0; with p = 0 alone the result is
// 0/1.
std::pair<std::uint64_t, std::uint64_t> Reduced(std::uint64_t p, std::uint64_t q)
{
    const std::uint64_t common = std::gcd(p, q);
    return {p / common, q / common};
}

// Takes the value from an object, where both integers are strings. It throws when they are null or
// need more than 64 bits, so it suits the objects of --window that kept their value and not those
// of the unbounded mode.
std::pair<std::uint64_t, std::uint64_t> Reduced(const Json& line)
{
    return Reduced(std::stoull(line["numerator"].get<std::string>()), std::stoull(line["denominator"].get<std::string>()));
}

// Every field of the objects against the independent model, for generated
// numbers in every radix.
TEST(CliJson, FieldsMatchTheModel)
{
    zunabi::testing_support::Generator gen(11);
    struct Number {
        // The radix written to. The text in whole and fraction is in radix 10, which is what the
        // model is told below.
        int radix;
        std::string whole, fraction;
    };
    std::vector<Number> numbers;
    std::string input;
    // One radix serves for the whole run, because --to holds for the process and not for a line.
    const int radix = 2 + static_cast<int>(gen.Below(35));
    for (int k = 0; k < 3000; ++k) {
        // A whole part of up to ten digits can go past 2147483647, so that the branch for an
        // overflow is reached as well as the ordinary one.
        Number n{radix, gen.Digits(10, gen.Below(11)), gen.FractionText(10)};
        input += n.whole + "." + n.fraction + "\n";
        numbers.push_back(n);
    }
    // One process converts the 3000 lines as a filter. Object k answers line k, which is how the
    // loop below pairs them.
    const CliRun run = RunCliProcess({"--window", "--json", "--to", std::to_string(radix)}, {input});
    const std::vector<Json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), numbers.size());
    int converted = 0;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const Number& n = numbers[k];
        const Json& line = lines[k];
        SCOPED_TRACE(n.whole + "." + n.fraction);
        EXPECT_EQ(line["input"], n.whole + "." + n.fraction);
        // The model reads the same two texts without the tool's help. A stop other than None means
        // that it broke off before the end, where the tool has to give a notice.
        const ref::WholeRead w = ref::ReadWhole(10, n.whole);
        const ref::FractionRead f = ref::ReadFraction(10, n.fraction);
        const bool readInFull = w.stop == ref::Stop::None && f.stop == ref::Stop::None;
        // An overflow in either part comes before the other checks and takes the whole number with
        // it: not even the whole part is given, in contrast to the range error further down.
        if (w.overflow || f.overflow) {
            EXPECT_EQ(line["error"], (Json{{"code", "integer_overflow"}, {"text", "整数のオーバーフロー."}}));
            EXPECT_TRUE(line["whole"].is_null());
            continue;
        }
        // From here on the whole part is good, and the object must carry it even when the fraction
        // then fails.
        EXPECT_EQ(line["whole"], ref::WholeDigits(radix, w.value));
        // 65536 is the largest denominator the window's model takes. A fraction beyond it is a
        // range error, as 1.12341 with its 100000 is in WorkedExamples.
        if (f.denominator > 65536) {
            EXPECT_EQ(line["error"], (Json{{"code", "range"}, {"text", "範囲チェックエラー."}}));
            EXPECT_TRUE(line["fraction"].is_null());
            // After a range error the value is kept only if both parts were read to their ends:
            // 1.12341 has 112341/100000, while 1x.12341 has null. The two sides are reduced first,
            // so that the terms in which they are written do not matter.
            if (readInFull)
                EXPECT_EQ(Reduced(line), Reduced(static_cast<std::uint64_t>(w.value * f.denominator + f.numerator),
                                                  static_cast<std::uint64_t>(f.denominator)));
            else
                EXPECT_TRUE(line["numerator"].is_null());
            continue;
        }
        ++converted;
        const std::string fraction = line["fraction"];
        // The model answers with a description of what is wrong with the digits, so the empty
        // string is the answer that passes, and a failure prints the problem itself.
        EXPECT_EQ(ref::ExpansionProblem(radix, f.numerator, f.denominator, fraction), "");
        // Puts the fraction together again from its parts. The apostrophe belongs in front of
        // recurring digits only, so "7" with "BFA2608C6F2D593" gives 7'BFA2608C6F2D593, while "8"
        // with "" gives 8 and no trailing mark.
        const std::string joined = line["recurring"].get<std::string>().empty()
                                       ? line["non_recurring"].get<std::string>()
                                       : line["non_recurring"].get<std::string>() + "'" +
                                             line["recurring"].get<std::string>();
        EXPECT_EQ(joined, fraction);
        EXPECT_EQ(line["result"], line["whole"].get<std::string>() + "." + fraction);
        // Compared as they stand and not through Reduced: for a number that converts, the tool
        // must arrive at the same terms as the model.
        EXPECT_EQ(line["numerator"], std::to_string(w.value * f.denominator + f.numerator));
        EXPECT_EQ(line["denominator"], std::to_string(f.denominator));
        EXPECT_TRUE(line["error"].is_null());
        // A reading that reached the end leaves no notice, and one that broke off leaves exactly
        // one.
        EXPECT_EQ(line["notices"].size(), readInFull ? 0u : 1u);
    }
    // Without this, a fault that turned nearly the whole run into errors would let the test pass
    // with the checks above hardly used. At least a tenth of the 3000 numbers must have been
    // converted.
    EXPECT_GT(converted, 300);
}

// The working's rows are written by hand and the rest by nlohmann: each
// line must be what nlohmann writes of its own parse of it, byte for byte,
// its keys in their order, and each row the long division's: r = p × n^(row
// − 1) mod q and the digit ⌊r × n / q⌋, in order, and all of them with =all.
TEST(CliJson, StreamedWorkingIsWhatTheLibraryWritesOfIt)
{
    using Ordered = nlohmann::ordered_json;
    using Keys = std::vector<std::string>;
    // ordered_json keeps the keys as they were written, while nlohmann::json would sort them and
    // hide a change of order.
    const auto keys = [](const Ordered& object) {
        Keys names;
        for (const auto& item : object.items()) names.push_back(item.key());
        return names;
    };
    struct Case {
        std::vector<std::string> args;
        std::string input;
        // Must be the radix given to --to in args, since the remainders and digits of the rows are
        // worked out again with it.
        unsigned radix;
        // How many objects must come out: one for each number, those that end in an error
        // included.
        int lines;
    };
    // 10^73 + 7, far past 64 bits, so that the rows hold remainders that only GMP can take.
    const std::string big = "1" + std::string(72, '0') + "7";
    for (const Case& c : std::vector<Case>{
             {{"--to", "10", "--explain", "1/67017728", "5", "1/0", "--", "-12.375"}, "", 10, 4},
             {{"--to", "10", "--explain=all", "7/2400", "2/65447"}, "", 10, 2},
             {{"--to", "36", "--explain=all", "1/37", "0.5"}, "", 36, 2},
             {{"--to", "3", "--digits", "12", "--explain", "1/7"}, "", 3, 1},
             {{"--to", "10", "--digits", "30", "--explain=all", "1/" + big}, "", 10, 1},
             {{"--window", "--to", "10", "--explain", "1.'9", "1/65447"}, "", 10, 2},
             {{"--lenient", "--to", "16", "--explain"}, "1.5\x01\n\xff.5\n0.\"3\"\n", 16, 3},
         }) {
        const bool all = std::find(c.args.begin(), c.args.end(), "--explain=all") != c.args.end();
        std::vector<std::string> args = c.args;
        // Goes to the front because one case has "--" among its arguments, and after that an
        // option would be read as a number.
        args.insert(args.begin(), "--json");
        const CliRun run = RunCliProcess(args, {c.input});
        std::istringstream text(run.out);
        int lines = 0;
        for (std::string line; std::getline(text, line); ++lines) {
            SCOPED_TRACE(line.substr(0, 300));
            const Ordered parsed = Ordered::parse(line);
            // The settings are those of the tool's lines: no indentation and characters outside
            // ASCII left as they are. Writing the parse out again must give the same bytes, which
            // a stray blank, another way of escaping or a key given twice would prevent.
            EXPECT_EQ(parsed.dump(-1, ' ', false, Ordered::error_handler_t::replace), line);
            const Ordered& working = parsed.at("working");
            // The case with 1/0 comes here: an error leaves no working, and the key is null
            // instead of missing, as at() above demands.
            if (working.is_null()) continue;
            EXPECT_EQ(keys(working), (Keys{"summary", "whole_typed", "whole", "reading", "fraction", "lengths"}));
            // The summary is the line's value and the lengths of what it wrote.
            const Ordered& summary = working.at("summary");
            EXPECT_EQ(summary.at("numerator"), parsed.at("numerator"));
            EXPECT_EQ(summary.at("denominator"), parsed.at("denominator"));
            // Without recurring digits to look at, as for a 5 typed without a point, the shape
            // cannot be told from the other keys and is not compared.
            if (!parsed.at("recurring").is_null()) {
                const std::string recurring = parsed.at("recurring");
                const bool cut = parsed.contains("cut") && parsed.at("cut") == true;
                // The order of the questions matters. Digits that were cut have an empty recurring
                // part too and would pass for a fraction that ends, and so would the fraction "0"
                // of a whole number.
                const std::string shape = cut                             ? "cut"
                                          : parsed.at("fraction") == "0" ? "whole"
                                          : recurring.empty()            ? "ends"
                                                                         : "recurs";
                EXPECT_EQ(summary.at("shape"), shape);
                if (shape == "ends" || shape == "recurs") {
                    // The summary gives the period as a count, the line gives the digits; for a
                    // fraction that ends both come to 0.
                    EXPECT_EQ(summary.at("recurring"), recurring.size());
                }
            }
            const Ordered& fraction = working.at("fraction");
            // Some numbers have a summary but no division to show, such as 1.'9 under --window,
            // whose fraction is worth 1.
            if (fraction.is_null()) continue;
            EXPECT_EQ(keys(fraction), (Keys{"numerator", "denominator", "rows_total", "recurring_from", "rows"}));
            const mpz_class p(fraction.at("numerator").get<std::string>());
            const mpz_class q(fraction.at("denominator").get<std::string>());
            const Ordered& rows = fraction.at("rows");
            ASSERT_FALSE(rows.empty());
            // Rows may be left out, but those given have to ascend. Starting from 0 also makes the
            // first row number at least 1, so that k − 1 below cannot wrap round.
            std::uint64_t before = 0;
            for (const Ordered& row : rows) {
                EXPECT_EQ(keys(row), (Keys{"row", "remainder", "digit"}));
                const std::uint64_t k = row.at("row");
                EXPECT_GT(k, before);
                before = k;
                mpz_class r;
                // The power modulo q gives the remainder of row k directly, so rows left out in
                // between are no obstacle. For 1/7 in radix 3, row 2 has 3^1 × 1 mod 7 = 3, and
                // its digit is 3 × 3 / 7 = 1, rounded down.
                mpz_powm_ui(r.get_mpz_t(), mpz_class(c.radix).get_mpz_t(), k - 1, q.get_mpz_t());
                r = r * p % q;
                EXPECT_EQ(row.at("remainder"), r.get_str()) << "row " << k;
                const mpz_class digit = r * c.radix / q;
                // r is below q, so r × n / q is below the radix n, which is at most 36: the index
                // stays within the 36 characters.
                EXPECT_EQ(row.at("digit"), std::string(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[digit.get_ui()]));
            }
            // The first and the last row must be there even when those between are left out, so
            // the reader sees where the division starts and how it ends.
            EXPECT_EQ(rows.front().at("row"), 1);
            EXPECT_EQ(rows.back().at("row"), fraction.at("rows_total"));
            if (all) {
                EXPECT_EQ(rows.size(), fraction.at("rows_total"));
            }
        }
        // The loop runs once a line, so objects that are missing would otherwise go unnoticed.
        EXPECT_EQ(lines, c.lines);
    }
}

// A result longer than the output buffer keeps its place among the lines.
TEST(CliUnbounded, LongResultBetweenShortOnes)
{
    // 0.'000000001 is 1/999999999, whose period in radix 2 has 667,332 digits. The results on
    // either side of it are a few characters long and would be the ones to change places.
    const CliRun run = RunCliProcess({"--unbounded", "--to", "2", "1.5", "0.'000000001", "2.25"});
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(run.out.starts_with("1.1\n0.'"));
    EXPECT_TRUE(run.out.ends_with("\n10.01\n"));
    // The short parts and the 667,332 digits together. A block lost or written twice inside the
    // long result leaves its beginning and its end as they are, but not the length.
    EXPECT_EQ(run.out.size(), std::string("1.1\n0.'\n10.01\n").size() + 667'332);
}

// Whatever the unbounded mode writes reads back as the same exact value.
TEST(CliUnbounded, ResultsReadBackToTheSameValue)
{
    zunabi::testing_support::Generator gen(5);
    const int radix = 2 + static_cast<int>(gen.Below(35));
    std::string input;
    for (int k = 0; k < 500; ++k) {
        // The whole parts may have dozens of digits, far more than 64 bits hold, and about half of
        // the numbers are meant to be negative.
        input += (gen.Below(2) ? "-" : "") + gen.Digits(10, gen.Below(60)) + "." + gen.Digits(10, gen.Below(6));
        // The apostrophe needs at least one digit after it, hence the 1 added to the draw.
        if (gen.Below(2)) input += "'" + gen.Digits(10, 1 + gen.Below(4));
        input += "\n";
    }
    const CliRun there = RunCliProcess({"--unbounded", "--json", "--to", std::to_string(radix)}, {input});
    EXPECT_EQ(there.status, 0) << there.out.substr(0, 500);
    std::string results;
    const std::vector<Json> first = JsonLines(there.out);
    // The results, one a line, are the input of the way back. A null result would throw here, so a
    // number that failed to convert cannot slip through.
    for (const Json& line : first) results += line["result"].get<std::string>() + "\n";
    // The same options with --from in place of --to, so the digits are now read in the radix they
    // were written in.
    const CliRun back = RunCliProcess({"--unbounded", "--json", "--from", std::to_string(radix)}, {results});
    const std::vector<Json> second = JsonLines(back.out);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Both runs give these integers in radix 10 whatever the radix of the digits, so the
        // strings can be compared directly. The typed texts could not: 0.50 and 0.5 are one value.
        EXPECT_EQ(second[k]["numerator"], first[k]["numerator"]) << first[k]["input"];
        EXPECT_EQ(second[k]["denominator"], first[k]["denominator"]) << first[k]["input"];
        EXPECT_TRUE(second[k]["notices"].empty());
    }
}

}  // namespace

namespace {

// The working as a person reads it: a worked example in full.
TEST(CliExplain, PlainWorkingOfASeventhInRadixFour)
{
    CliSetup english;
    english.locale = {"LANG=C.UTF-8"};
    const CliRun run = RunCliProcess({"--to", "4", "--explain", "1/7"}, english);
    EXPECT_EQ(run.status, 0);
    // The division goes 1 × 4 = 4, digit 0, remainder 4; 4 × 4 = 16, digit 2, remainder 2; 2 × 4 =
    // 8, digit 1, remainder 1, which is where it began, so 021 repeats. The output is compared
    // whole, so that a change of one blank in the table or of one word in the reasons shows.
    EXPECT_EQ(run.out,
              "0.'021\n"
              "  1/7 in radix 4: no digit before the cycle, then a cycle of 3 digits\n"
              "  The whole part 0, divided by 4 again and again:\n"
              "    0 = 0 \u00D7 4 + 0\n"
              "    The remainders from the last to the first: 0\n"
              "  Reading P/Q = 1/7:\n"
              "    gcd(1, 7) = 1, so 1/7 = 1/7 in lowest terms\n"
              "  Writing the fraction 1/7 in radix 4, one digit a row:\n"
              "    row  remainder r  r \u00D7 4  digit  next remainder\n"
              "      1            1      4      0               4  the recurring digits start here\n"
              "      2            4     16      2               2\n"
              "      3            2      8      1               1  remainder 1 first met at row 1: the digits from row 1 on "
              "repeat\n"
              "  Why it ends or recurs, and how long each part is:\n"
              "    q = 7 has no prime of 4, so q\u2032 = q = 7\n"
              "    q\u2032 = 7 is not 1, so the digits never end: a cycle of 3 digits repeats from the first digit\n"
              "    q = 7 has no prime of radix 4, so no digit comes before the cycle\n"
              "    4^3 = 64 = 9 \u00D7 7 + 1, and no smaller power of 4 leaves remainder 1 when divided by 7, so the "
              "cycle is 3 digits long\n");}

// Every row of 1/65447 as data: the digits are the result's, the rows follow
// from one another, and the last one closes the cycle at the marked row.
TEST(CliExplain, JsonRowsOfTheLongestWindowExpansion)
{
    // 65447 lies below the window's limit of 65536, so both modes can convert this number and must
    // give the same working.
    for (const char* mode : {"--window", "--unbounded"}) {
        SCOPED_TRACE(mode);
        const CliRun run = RunCliProcess({mode, "--to", "10", "--json", "--explain=all", "1/65447"});
        ASSERT_EQ(run.status, 0);
        const Json line = Json::parse(run.out);
        const Json& fraction = line["working"]["fraction"];
        const Json& lengths = line["working"]["lengths"];
        const Json& rows = fraction["rows"];
        ASSERT_EQ(rows.size(), 65'446u);
        EXPECT_EQ(fraction["rows_total"], 65'446);
        std::string digits;
        // The numerator is the first remainder. Each step multiplies it by 10, takes the digit and
        // keeps the rest of the division by 65447.
        std::uint64_t expected = 1;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k]["row"], k + 1);
            const std::uint64_t remainder = std::stoull(rows[k]["remainder"].get<std::string>());
            // The value expected comes from the row before it as the tool gave it. The ASSERT ends
            // the test at the first break in that chain, where thousands of rows could still
            // follow.
            ASSERT_EQ(remainder, expected) << "row " << k + 1;
            digits += rows[k]["digit"].get<std::string>();
            expected = remainder * 10 % 65'447;
        }
        // No digit comes before the cycle, so the digits of the rows are the recurring part and
        // nothing else.
        EXPECT_EQ(digits, line["recurring"]);
        EXPECT_EQ(lengths["pre_period"], 0);
        EXPECT_EQ(lengths["period"], 65'446);
        // Rows are counted from 1, so the cycle begins at the row after the digits that come
        // before it: 0 + 1.
        EXPECT_EQ(fraction["recurring_from"], lengths["pre_period"].get<int>() + 1);
        EXPECT_EQ(std::to_string(expected), rows[0]["remainder"]);  // one period on, the marked row's remainder
    }
}

// Without =all, the rows a reader can take in: the first, around the start
// of the cycle, the last; after an error there is nothing to explain.
TEST(CliExplain, ReadableRowsAndNoWorkingAfterAnError)
{
    // The cap of 100000 lies between the two long periods: the 65446 digits of 1/65447 pass, while
    // 1/1000003 needs more and becomes an error, hence the status 1.
    const CliRun run = RunCliProcess({"--to", "10", "--json", "--explain", "--max-digits", "100000", "1/65447",
                                      "1/1000003", "7/2400"});
    ASSERT_EQ(run.status, 1);
    const std::vector<Json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<int> shown;
    for (const Json& row : lines[0]["working"]["fraction"]["rows"]) shown.push_back(row["row"]);
    // Six rows from each end. The cycle starts at row 1 here, so the rows around its start are
    // already among the first six and no third group appears.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 65441, 65442, 65443, 65444, 65445, 65446}));
    EXPECT_EQ(lines[1]["error"]["code"], "digit_limit");
    EXPECT_TRUE(lines[1]["working"].is_null());
    // 7/2400 = 7 / (2^5 * 3 * 5^2): two digits before a cycle of one.
    const Json& lengths = lines[2]["working"]["lengths"];
    // A digit in radix 10 clears one factor 2 and one factor 5. So 2^5 takes five digits and 5^2
    // takes two, and the larger count, 5, is the length before the cycle. The 3 that is left
    // divides 10 − 1, which makes the period 1: 0.00291 and then 6 for ever.
    EXPECT_EQ(lengths["pre_period"], 5);
    EXPECT_EQ(lengths["period"], 1);
    EXPECT_EQ(lengths["q_prime"], "3");
    EXPECT_EQ(lengths["q_factors"], Json::parse(R"([{"prime":"2","exponent":5},{"prime":"3","exponent":1},)"
                                                R"({"prime":"5","exponent":2}])"));
    EXPECT_EQ(lines[2]["working"]["fraction"]["recurring_from"], 6);
    EXPECT_EQ(lines[2]["result"], "0.00291'6");
    // The number's own integers are strings, the counts numbers.
    EXPECT_EQ(lengths["radix_primes"], Json::parse(R"([{"prime":"2","in_q":5,"in_radix":1},)"
                                                   R"({"prime":"5","in_q":2,"in_radix":1}])"));
    EXPECT_TRUE(lines[2]["working"]["fraction"]["rows_total"].is_number());
}

// Where the period cannot be explained quickly, the working says which step
// was beyond the effort, and what the conversion's digits show instead.
TEST(CliExplain, UnexplainedPeriodSaysWhatWasBeyondTheEffort)
{
    CliSetup english;
    english.locale = {"LANG=C.UTF-8"};
    const struct {
        const char* name;
        std::string number;
        // How many digits to ask for with --digits, or null to have the expansion written to the
        // end of its period.
        const char* digits;
        // A part of the sentence looked for in the working. It names the step that was too much:
        // factoring q′, or finding the primes of p − 1 once q′ is factored.
        const char* said;
    } cases[] = {
        {"q_prime_of_two_primes_of_30_digits_first_digits_only",
         "1/10000000000000000000000000069800000000000000000000000120901",  // (10^29 + 319)(10^29 + 379)
         "5", "q\u2032 cannot be factored quickly, and the digits written do not reach the end of a period"},
        {"q_prime_whose_p_minus_1_resists_first_digits_only",
         // 2 × 453 × (10^60 + 7)(10^61 + 93) + 1, a prime
         "1/9060000000000000000000000000000000000000000000000000000000147678000000000000000000000000000000000000000000000000000000589807",
         "5",
         "q\u2032's primes are found, but the order of 10 modulo q\u2032 needs the primes of each p \u2212 1, and they cannot be "
         "found quickly; the digits written do not reach the end of a period"},
        {"q_prime_of_2000_digits_period_written", "0.'" + std::string(1999, '0') + "1", nullptr,
         "q\u2032 cannot be factored quickly; the conversion found a period of 2000"},
    };
    // With five digits the end of a period is not reached, so neither reasoning nor the digits
    // give its length, and the working has to say both. The last number is 1/(10^2000 − 1): its
    // 2000 digits are written out, so the length is known from the conversion although q′ is not
    // factored.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--to", "10", "--explain", c.number};
        if (c.digits) args.insert(args.begin(), {"--digits", c.digits});
        const CliRun run = RunCliProcess(args, english);
        EXPECT_EQ(run.status, 0) << c.name;
        // Looked for within the output and not compared whole, as the rest of the working is not
        // what these cases are about.
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.name << "\n" << run.out.substr(0, 2000);
    }
}

// The table's columns are as wide as their widest cells, whichever rows
// they are in, found before the rows go out: the table rebuilt here from the
// rows the JSON gives, right-aligned under the headers, is the start of each
// of the table's lines, a row's notes after it.
TEST(CliExplain, TableColumnsFitTheirWidestCells)
{
    const std::string big = "1" + std::string(72, '0') + "7";
    // The three cases have cells of one digit, of up to ten and of more than seventy, so in some
    // columns the header is the widest cell and in others a number. args[1] is used as the radix
    // below, so --to must come first.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--to", "4", "1/7"}, {"--to", "10", "1/67017728"}, {"--to", "16", "--digits", "30", "1/" + big}}) {
        SCOPED_TRACE(args.back());
        std::vector<std::string> json = args;
        // --explain without =all in both runs, so that the JSON and the plain table leave out the
        // same rows.
        json.insert(json.begin(), {"--json", "--explain"});
        const Json fraction = Json::parse(RunCliProcess(json).out)["working"]["fraction"];
        const mpz_class q(fraction["denominator"].get<std::string>());
        const unsigned radix = std::stoul(args[1]);
        using Cells = std::array<std::string, 5>;
        // The headers are the first row of the table, because a header may set the width: for 1/7
        // "next remainder" is far wider than the single digits below it.
        std::vector<Cells> table{{"row", "remainder r", "r \u00D7 " + args[1], "digit", "next remainder"}};
        for (const Json& row : fraction["rows"]) {
            const mpz_class r(row["remainder"].get<std::string>());
            // The JSON has the remainder and the digit only; the other two columns are worked out
            // here. For 1/7 in radix 4, row 2 has 4 × 4 = 16 and 16 mod 7 = 2.
            const mpz_class times = r * radix;
            const mpz_class next = times % q;
            table.push_back({std::to_string(row["row"].get<std::uint64_t>()), r.get_str(), times.get_str(),
                             row["digit"], next.get_str()});
        }
        // Columns a terminal gives: these texts have no wide characters.
        const auto columns = [](const std::string& text) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character. Leaving them out counts the
            // sign ×, two bytes long, as one column; with size() its header would come out a
            // column too narrow.
            return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        };
        std::array<long, 5> widths{};
        for (const Cells& cells : table)
            for (std::size_t k = 0; k < widths.size(); ++k) widths[k] = std::max(widths[k], columns(cells[k]));
        std::vector<std::string> plain = args;
        plain.insert(plain.begin(), "--explain");
        std::istringstream text(RunCliProcess(plain, English()).out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // The table: the lines after the division's heading, at its depth,
        // but for where rows are left out.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.starts_with("  Writing the fraction"); });
        ASSERT_NE(line, lines.end());
        std::vector<std::string> shown;
        // The lines of the table start with four blanks and the next heading with two, which ends
        // the loop. A line that starts with "…" stands for rows left out; the JSON has none for
        // it, so it would put the two lists out of step.
        for (++line; line != lines.end() && line->starts_with("    "); ++line)
            if (!line->starts_with("    \u2026")) shown.push_back(*line);
        // An ASSERT, because the loop below pairs the lines and rows by position.
        ASSERT_EQ(shown.size(), table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            std::string cells = "    ";
            // The padding goes before the text, which aligns the cells to the right, with two
            // blanks between columns and none before the first.
            for (std::size_t k = 0; k < widths.size(); ++k)
                cells += std::string(k ? 2 : 0, ' ') + std::string(widths[k] - columns(table[i][k]), ' ') + table[i][k];
            EXPECT_TRUE(shown[i].starts_with(cells)) << shown[i] << "\n" << cells;
            // After the cells a line either ends or has a note two blanks further on. Anything
            // else would mean that the last column is wider than its widest cell.
            EXPECT_TRUE(shown[i].size() == cells.size() || shown[i].substr(cells.size(), 2) == "  ") << shown[i];
        }
    }
}

// With --digits the rows stop where the digits asked for stop: the cycle's
// start is marked wherever the rows reach it, and the last row closes it
// only after whole periods.
TEST(CliExplain, FirstDigitsLastRowAndCycleStart)
{
    // The remainders of 1/7 in radix 3 are 1, 3, 2, 6, 4, 5 and then 1 again, a period of 6. Row 9
    // therefore repeats row 3: remainder 2, 2 × 3 = 6, digit 0, next remainder 6. That is the
    // middle of a period, so the note speaks of the nine digits asked for and not of a cycle that
    // closes.
    const CliRun nine = RunCliProcess({"--to", "3", "--digits", "9", "--explain", "1/7"}, English());
    EXPECT_NE(nine.out.find("      9            2      6      0               6  only the first 9 digits are written\n"),
              std::string::npos)
        << nine.out;
    EXPECT_EQ(nine.out.find("first met"), std::string::npos) << nine.out;
    // Even five digits, less than one period, include row 1, where the cycle starts, so the start
    // is marked for each of the three counts.
    for (const char* digits : {"5", "9", "12"}) {
        const CliRun run = RunCliProcess({"--to", "3", "--digits", digits, "--explain", "--json", "1/7"});
        EXPECT_EQ(Json::parse(run.out)["working"]["fraction"]["recurring_from"], 1) << digits;
    }
    // Twelve digits are two whole periods. The remainder after the last row is 1 again, so now the
    // closing note is due, which it was not after nine.
    const CliRun twelve = RunCliProcess({"--to", "3", "--digits", "12", "--explain", "1/7"}, English());
    EXPECT_NE(twelve.out.find("remainder 1 first met at row 1: the digits from row 1 on repeat"), std::string::npos)
        << twelve.out;
}

// The window writes a fraction worth 1 as its largest digit recurring: the
// working divides the whole part written and says the carry was not made.
TEST(CliExplain, WindowsFractionWorthOne)
{
    // 7.F'F in radix 16 is 7 + 15/16 + 1/16 = 8. The window's model leaves the whole part at 7 and
    // writes the fraction as 1 recurring, so the result reads 111.'1, while the summary names the
    // value itself, 8.
    const CliRun run = RunCliProcess({"--window", "--from", "16", "--to", "2", "--explain", "7.F'F"}, English());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("111.'1\n  8 in radix 2: no digit before the cycle, then a cycle of 1 digit\n"
                                    "  The whole part 7, divided by 2 again and again:\n"))
        << run.out;
    EXPECT_NE(run.out.find("The fraction is exactly 1: the window's model writes it as its largest digit, 1, recurring"),
              std::string::npos)
        << run.out;
    // The same for 1.'9 in radix 10: the whole part stays 1 where a carry would make it 2. A
    // fraction worth 1 has no division to show, so fraction and lengths are both null.
    const Json working = Json::parse(RunCliProcess({"--window", "--to", "10", "--explain", "--json", "1.'9"}).out)["working"];
    EXPECT_EQ(working["whole"]["value"], "1");
    EXPECT_TRUE(working["fraction"].is_null());
    EXPECT_TRUE(working["lengths"].is_null());
}

// What a learner asks of the working: each number read from the digits
// typed, why the digits end or recur in words with the numbers put in, and
// the carry of a recurring largest digit; every line in both languages.
TEST(CliExplain, EveryStepFromTheDigitsTyped)
{
    const struct {
        const char* name;
        // The number must come last: --explain is put in just before the last argument.
        std::vector<std::string> args;
        // Pieces that must appear somewhere in the working, in whatever order. Those that hold a
        // newline also fix where a line begins or ends.
        std::vector<std::string> english;
        // Fewer pieces than for English: mostly the formulas, which show that the same step is
        // there in Japanese too.
        std::vector<std::string> japanese;
    } rows[] = {
        {"hex_whole_part_by_horner_and_its_fraction_as_a_ratio",
         {"--from", "16", "--to", "2", "FF.8"},
         {"  511/2 in radix 2: 1 digit after the point, then it ends\n",
          "    the first digit: 15 (F)\n    15 \u00D7 16 + 15 (F) = 255\n", "gcd(8, 16) = 8, so 8/16 = 1/2 in lowest terms",
          "so it takes \u23081 / 1\u2309 = 1 digit to clear 2^1"},
         {"  511/2 \u3092 2 \u9032\u6CD5\u3067\u66F8\u304F\u3068", "15 \u00D7 16 + 15 (F) = 255"}},
        {"a tenth recurs in binary, and why",
         {"--to", "2", "0.1"},
         {"  1/10 in radix 2: 1 digit before the cycle, then a cycle of 4 digits\n",
          "q\u2032 = 5 is not 1, so the digits never end: after 1 digit, a cycle of 4 digits repeats",
          "q = 10 has 2^1 and radix 2 has 2^1: each digit clears 2^1",
          "2^4 = 16 = 3 \u00D7 5 + 1, and no smaller power of 2 leaves remainder 1 when divided by 5, so the cycle is 4 "
          "digits long"},
         {"2^4 = 16 = 3 \u00D7 5 + 1"}},
        {"recurring_largest_digit_carried",
         {"--to", "16", "0.'9"},
         {"1.0\n  1 in radix 16: a whole number, no digit after the point\n  The whole part 1,",
          "9/9 = 1: the fraction read is worth exactly 1, so it is carried into the whole part (0 + 1 = 1)"},
         {"9/9 = 1: "}},
        {"exponent_read_with_the_whole_value",
         {"--to", "10", "1.5e-3"},
         {"  Reading 1.5 \u00D7 10^-3 as a ratio: 3/2000\n", "Writing the fraction 3/2000 in radix 10"},
         {"1.5 \u00D7 10^-3"}},
        {"long_period_by_the_order_and_its_primes",
         {"--to", "10", "1/65447"},
         {"10^65446 leaves remainder 1 when divided by 65447, and 10^(65446/p) does not for any prime p of 65446 "
          "(2, 43, 761), so the cycle is 65446 digits long"},
         {"\uFF082, 43, 761\uFF09"}},
        {"long_hex_whole_part_shortened_between_its_ends",
         {"--from", "16", "--to", "10", "123456789ABCDEF0123"},
         {"    the first digit: 1\n", "    \u2026 (3 more digits) \u2026\n",
          "= 5373003642731685151011\n"},
         {"\u2026\uFF08\u307B\u304B\u306B 3 \u6841\uFF09\u2026"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        // The place before the number, so that "--explain" is never followed by a word it could be
        // confused with, and the row need not mention it.
        args.insert(args.end() - 1, "--explain");
        const std::string english = RunCliProcess(args, English()).out;
        for (const std::string& said : row.english) EXPECT_NE(english.find(said), std::string::npos) << said << "\n" << english;
        CliSetup japanese;
        japanese.locale = {"LANG=ja_JP.UTF-8"};
        const std::string inJapanese = RunCliProcess(args, japanese).out;
        for (const std::string& said : row.japanese)
            EXPECT_NE(inJapanese.find(said), std::string::npos) << said << "\n" << inJapanese;
    }
    // The same steps as data, with the same keys in either language.
    for (const char* lang : {"LANG=C.UTF-8", "LANG=ja_JP.UTF-8"}) {
        CliSetup setup;
        setup.locale = {lang};
        // FF.8 is 255 + 1/2 = 511/2, which ends after one digit in radix 2. The counts are numbers
        // and the integers of the value are strings, and none of it depends on the locale.
        const Json working =
            Json::parse(RunCliProcess({"--from", "16", "--to", "2", "--explain", "--json", "FF.8"}, setup).out)["working"];
        EXPECT_EQ(working["summary"], Json::parse(R"({"shape":"ends","numerator":"511","denominator":"2","radix":2,)"
                                                  R"("non_recurring":1,"recurring":0})"));
        // Step 0 is the first digit, 15. Step 1 multiplies by the radix and adds the next: 15 × 16
        // + 15 = 255, with the digit kept as it was typed.
        EXPECT_EQ(working["whole_typed"]["steps"][1], Json::parse(R"({"before":"15","digit":"F","value":"255"})"));
    }
}

TEST(CliExplain, JapaneseUnderAJapaneseLocale)
{
    const CliRun run = RunCliProcess({"--to", "2", "--explain", "0.5"});  // the tests' locale is Japanese
    EXPECT_NE(run.out.find("  小数部 1/2 を 2 進法で書きます（1 行に 1 桁）:\n"), std::string::npos) << run.out;
    // The division has a single row, 1 × 2 = 2 with digit 1 and remainder 0, so the sentence on
    // the end of the expansion must follow it.
    EXPECT_NE(run.out.find("余りが 0 になり、展開はここで終わります"), std::string::npos);
}

}  // namespace

namespace {

// Each number as a float: the JSON's keys against values worked out apart
// (the bits people know, Python's float.hex, exact fractions).
TEST(CliFloat, ReportsOfKnownValues)
{
    // 0.1 in binary64 is 3602879701896397 / 2^55, which is above 1/10 by 1/(5 × 2^55). An ulp
    // there is 2^-56, so the error is +0.4 ulp, and the biased exponent is 1023 − 4 = 1019. In
    // binary16 the largest finite float is 65504 and the next step would be 65536: 65520 is half
    // way and goes to infinity, 65519 stays. Between 2048 and 4096 the step is 2, so 2049 is a
    // tie, and 2049.5 becomes 2050, a quarter of an ulp away.
    const struct {
        const char* name;
        std::vector<std::string> args;
        // Only the keys listed are compared, so a row names what it is about and no more. A
        // nullptr asks for a JSON null, which is how the report says that a question does not
        // apply, such as the error of an infinity.
        std::vector<std::pair<std::string, Json>> keys;
    } cases[] = {
        {"a_tenth_as_a_double",
         {"--float", "binary64", "0.1"},
         {{"bits", "0x3FB999999999999A"},
          {"class", "normal"},
          {"exponent", -4},
          {"biased_exponent", 1019},
          {"hex_float", "0x1.999999999999ap-4"},
          {"exact", "0.1000000000000000055511151231257827021181583404541015625"},
          {"numerator", "3602879701896397"},
          {"denominator", "36028797018963968"},
          {"error", "+1/180143985094819840"},
          {"error_ulps", "+0.4"},
          {"rounded", "up"},
          {"shortest", "0.1"},
          {"below", "0x1.9999999999999p-4"},
          {"above", "0x1.999999999999bp-4"}}},
        {"half_tie_at_the_top_goes_to_infinity",
         {"--float", "half", "65520"},
         {{"bits", "0x7C00"}, {"class", "infinity"}, {"range", "overflow"}, {"rounded", "up"}, {"exact", nullptr}}},
        {"half_just_below_the_tie_is_the_largest", {"--float", "binary16", "65519"}, {{"bits", "0x7BFF"}, {"range", "within"}}},
        {"minus_zero_keeps_its_sign", {"--float", "double", "-0"}, {{"bits", "0x8000000000000000"}, {"class", "zero"}}},
        {"tiny_underflows_to_zero",
         {"--float", "double", "1e-400"},
         {{"bits", "0x0000000000000000"}, {"range", "underflow"}, {"rounded", "down"}}},
        {"tiny_rounded_up_is_the_smallest_subnormal",
         {"--float", "double", "--rounding", "up", "1e-400"},
         {{"bits", "0x0000000000000001"}, {"class", "subnormal"}, {"exponent", -1022}, {"shortest", "5e-324"}}},
        {"huge_toward_zero_is_the_largest",
         {"--float", "double", "--rounding", "zero", "1e400"},
         {{"bits", "0x7FEFFFFFFFFFFFFF"}, {"range", "overflow"}, {"shortest", "1.7976931348623157e+308"}}},
        {"tie_away_from_zero", {"--float", "half", "--rounding", "nearest-away", "2049"}, {{"exact", "2050"}}},
        {"tie_to_even", {"--float", "half", "2049"}, {{"exact", "2048"}, {"error", "-1"}, {"error_ulps", "-0.5"}}},
        {"ulps_exact_in_six_places", {"--float", "half", "2049.5"}, {{"error", "+1/2"}, {"error_ulps", "+0.25"}}},
        // Half a millionth of an ulp rounds up to one; a hair less, to none.
        {"ulps_half_a_millionth_rounds_up",
         {"--float", "half", "1.00000000048828125"},
         {{"error", "-1/2048000000"}, {"error_ulps", "\u2248-0.000001"}}},
        {"ulps_below_half_a_millionth_round_to_nothing",
         {"--float", "half", "1.00000000048828124"},
         {{"error_ulps", "\u2248-0"}}},
        {"hex_float_literal_is_exact",
         {"--float", "double", "--", "-0x1.999999999999ap-4"},
         {{"bits", "0xBFB999999999999A"}, {"rounded", "exact"}, {"error", "0"}}},
        {"read_in_radix_2", {"--float", "double", "--from", "2", "0.1"}, {{"bits", "0x3FE0000000000000"}, {"exact", "0.5"}}},
        {"a_third_in_lowest_terms", {"--float", "single", "1/3"}, {{"bits", "0x3EAAAAAB"}, {"shortest", "0.33333334"}}},
        {"exact_value_in_radix_16", {"--float", "binary32", "--to", "16", "0.1"}, {{"exact", "0.199999A"}}},
        // In radix 3 a binary fraction recurs with a period far past the cap.
        {"exact_value_past_the_cap_in_radix_3",
         {"--float", "binary32", "--to", "3", "0.1"},
         {{"exact", nullptr},
          {"exact_error", {{"code", "digit_limit"}, {"text", "The fraction has more digits than --max-digits 1000000"}}},
          {"bits", "0x3DCCCCCD"}}},
        {"bfloat16_of_a_tenth", {"--float", "bfloat16", "0.1"}, {{"bits", "0x3DCD"}}},
        {"quad_of_a_tenth", {"--float", "quad", "0.1"}, {{"bits", "0x3FFB999999999999999999999999999A"}}},
        {"x87_one_from_its_bits",
         {"--float", "x87", "--bits", "0x3FFF8000000000000000"},
         {{"exact", "1"}, {"class", "normal"}, {"rounded", nullptr}, {"error", nullptr}}},
        {"quiet_nan_from_hex_digits",
         {"--float", "binary64", "--bits", "7FF8000000000000"},
         {{"class", "nan"}, {"quiet", true}, {"exact", nullptr}}},
        {"signalling_nan_from_binary_digits",
         {"--float", "binary16", "--bits", "0b0111110000000001"},
         {{"class", "nan"}, {"quiet", false}}},
        {"x87_unnormal_refused",
         {"--float", "x87", "--bits", "3FFF0000000000000000"},
         {{"class", "invalid"}, {"hex_float", nullptr}, {"exact", nullptr}}},
        // Exponents past the digit cap, decided without the power.
        {"exponent_past_the_cap_is_infinity",
         {"--float", "double", "1e9999999999999999999999"},
         {{"bits", "0x7FF0000000000000"}, {"range", "overflow"}, {"rounded", "up"}, {"error", nullptr}}},
        {"negative_exponent_past_the_cap_rounded_up",
         {"--float", "double", "--rounding", "up", "1e-9999999999999999999999"},
         {{"bits", "0x0000000000000001"}, {"range", "underflow"}}},
        {"minus_zero_is_written_with_its_sign", {"--float", "double", "--", "-0"}, {{"exact", "-0"}, {"shortest", "-0"}}},
        {"nan_payload_below_the_quiet_bit",
         {"--float", "binary64", "--bits", "0x7FF8000000000005"},
         {{"quiet", true}, {"payload", "0x5"}, {"range", nullptr}, {"rounded", nullptr}}},
        {"x87_nan_payload_below_its_quiet_bit",
         {"--float", "x87", "--bits", "0x7FFF8000000000000003"},
         {{"quiet", false}, {"payload", "0x3"}}},
        {"infinity_has_the_largest_below", {"--float", "half", "1e10"}, {{"below", "0x1.ffcp+15"}, {"above", nullptr}}},
        {"minus_infinity_has_the_largest_above", {"--float", "half", "--", "-1e10"},
         {{"above", "-0x1.ffcp+15"}, {"below", nullptr}}},
        // Past a small --max-digits, the exponent is still read: far out
        // from the lengths, nearer by forming the power the format bounds.
        {"small_cap_exponent_far_above", {"--float", "double", "--max-digits", "100", "1e400"},
         {{"class", "infinity"}, {"range", "overflow"}}},
        {"small_cap_exponent_within_the_range",
         {"--float", "double", "--max-digits", "5", "1e-300"},
         {{"bits", "0x01A56E1FC2F8F359"}, {"exact", nullptr}, {"shortest", "1e-300"}}},
        {"minus_zero_with_an_exponent_past_the_cap",
         {"--float", "double", "--", "-0e9999999999999999999999"},
         {{"bits", "0x8000000000000000"}, {"rounded", "exact"}, {"range", "within"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // At the front, because some rows have "--" before a negative number and an option after
        // that would be taken for a number.
        args.insert(args.begin(), "--json");
        const CliRun run = RunCliProcess(args, English());
        // Infinity, zero, NaN and even a pattern the x87 refuses are answers and not failures, so
        // the status is 0 for the whole table.
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        const std::vector<Json> lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << c.name << "\n" << run.out;
        for (const auto& [key, value] : c.keys) EXPECT_EQ(lines[0][key], value) << c.name << " " << key;
    }
}

// What stops a number, and what is a mistake in the command line.
TEST(CliFloat, FailuresAndUsageErrors)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        // 1 for a number that fails and 2 for a command line that is refused. The value also
        // decides where the test looks for the text in said.
        int status;
        const char* said;  // in the JSON's failure code, or on standard error
    } cases[] = {
        {"not_a_bit_pattern", {"--json", "--float", "binary64", "--bits", "12"}, 1, "not_a_bit_pattern"},
        {"pattern_past_the_width", {"--json", "--float", "binary16", "--bits", "0x10000"}, 1, "not_a_bit_pattern"},
        {"zero_denominator", {"--json", "--float", "binary64", "1/0"}, 1, "zero_denominator"},
        {"unusable_character", {"--json", "--float", "binary64", "1.5x"}, 1, "unusable_character"},
        {"unknown_format", {"--float", "binary80", "1"}, 2, "no format 'binary80': binary16, bfloat16, binary32, binary64"},
        {"unknown_rule", {"--float", "double", "--rounding", "sideways", "1"}, 2, "no rounding rule 'sideways'"},
        {"rounding_alone", {"--rounding", "up", "--to", "2", "1"}, 2, "option '--rounding' needs --float"},
        {"bits_alone", {"--bits", "--to", "2", "1"}, 2, "option '--bits' needs --float"},
        {"not_with_the_window", {"--float", "double", "--window", "1"}, 2, "give --float or --window, not both"},
        {"not_with_digits", {"--float", "double", "--digits", "5", "1"}, 2, "give --float or --digits, not both"},
        {"bits_are_not_read_in_a_radix", {"--float", "double", "--bits", "--from", "2", "0b1"}, 2,
         "give --bits or --from, not both"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCliProcess(c.args, English());
        EXPECT_EQ(run.status, c.status) << c.name;
        // The rows with status 1 ask for --json, so that the failure can be checked by its code,
        // which does not change with the language. A refused command line gives no object, and its
        // text is looked for on standard error.
        if (c.status == 1) {
            const std::vector<Json> lines = JsonLines(run.out);
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0]["failure"]["code"], c.said) << c.name;
        } else {
            // Looked for as a part of the message: for an unknown format, the list of names
            // continues after the piece given here.
            EXPECT_NE(run.err.find(c.said), std::string::npos) << c.name << "\n" << run.err;
        }
    }
    // A filter: a blank line for a blank line, and nothing fails.
    const CliRun filter = RunCliProcess({"--float", "double"}, English("0.5\n\n2\n"));
    EXPECT_EQ(filter.status, 0);
    EXPECT_NE(filter.out.find("\n\n2 as binary64: 2 (normal, exact)\n"), std::string::npos) << filter.out;
    // An error is said as a conversion's is, and a line too long for
    // memory is the report's own failure.
    const CliRun bad = RunCliProcess({"--float", "double", "1x"}, English());
    EXPECT_EQ(bad.out, "error: x cannot be used at column 2.\n");
    // 0x13C00 needs 17 bits, one more than binary16 has. The pattern is refused and not cut to
    // 0x3C00, which would be the float 1.
    const CliRun wide = RunCliProcess({"--float", "half", "--bits", "0x13C00"}, English());
    EXPECT_EQ(wide.out, "error: 0x13C00 is wider than the 16 bits of binary16.\n");
    // The format named after "of", which reads for x87 as for the others.
    const CliRun notOne = RunCliProcess({"--float", "x87", "--bits", "12"}, English());
    EXPECT_EQ(notOne.out,
              "error: 12 is not a bit pattern of x87: begin it with 0x or 0b, or write its 20 hexadecimal digits.\n");
    // The line of 40,000 digits is too long for a budget of 100K, yet it still gets an object that
    // names the format, and the 0.5 after it is reported as usual.
    const CliRun tooLong =
        RunCliProcess({"--json", "--float", "double", "--max-memory", "100K"}, English(std::string(40000, '1') + "\n0.5\n"));
    const std::vector<Json> lines = JsonLines(tooLong.out);
    ASSERT_EQ(lines.size(), 2u) << tooLong.out;
    EXPECT_EQ(lines[0]["failure"]["code"], "out_of_memory");  // the code a line too long has everywhere
    EXPECT_EQ(lines[0]["format"], "binary64");
    EXPECT_EQ(lines[1]["bits"], "0x3FE0000000000000");
    // What the headline says of an overflow kept finite, and of a NaN in
    // Japanese.
    const CliRun kept = RunCliProcess({"--float", "half", "--rounding", "down", "65536"}, English());
    EXPECT_NE(kept.out.find("(normal, rounded down, overflow to the largest finite float)"), std::string::npos) << kept.out;
    // The exponent bits are all 1, the first bit after them is 0 and the last is 1: a NaN, and a
    // signalling one.
    const CliRun nan = RunCliProcess({"--float", "double", "--bits", "0x7FF0000000000001"});
    EXPECT_NE(nan.out.find(": nan (信号を出す NaN)\n"), std::string::npos) << nan.out;
}

// Decimals of every size rounded as the machine's strtod and strtof read
// them, to nearest and upward, through the filter.
TEST(CliFloat, DecimalsAsTheMachineReadsThem)
{
    zunabi::testing_support::Generator gen(31);
    std::string input;
    std::vector<std::string> numbers;
    for (int k = 0; k < 600; ++k) {
        std::string digits = gen.Digits(10, 1 + gen.Below(25));
        // Meant to run from -350 to 349. The finite floats of binary64 lie between about 5e-324
        // and 1.8e308 in magnitude, so overflow and underflow can occur at both formats' ends as
        // well as ordinary rounding.
        const long exponent = static_cast<long>(gen.Below(700)) - 350;
        numbers.push_back((gen.Below(2) ? "-" : "") + digits + "e" + std::to_string(exponent));
        input += numbers.back() + "\n";
    }
    const struct {
        const char* format;
        const char* rule;
        // The direction of <cfenv> that corresponds to rule; the two must agree in each row, as
        // one steers the tool and the other the C library.
        int mode;
    } runs[] = {{"binary64", "nearest-even", FE_TONEAREST}, {"binary64", "up", FE_UPWARD},
                {"binary32", "nearest-even", FE_TONEAREST}, {"binary32", "down", FE_DOWNWARD}};
    for (const auto& r : runs) {
        // The input goes through once for each of the four pairs. Both signs are among the
        // numbers, so up and down each have values to enlarge and values to cut.
        const CliRun run = RunCliProcess({"--json", "--float", r.format, "--rounding", r.rule}, English(input));
        EXPECT_EQ(run.status, 0) << r.format << " " << r.rule;
        const std::vector<Json> lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), numbers.size());
        // strtod and strtof follow the rounding direction of this process. It is set after the
        // last ASSERT of the round, so that an early return cannot leave it changed, and put back
        // below before the next round and the tests that follow.
        std::fesetround(r.mode);
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            char bits[32];
            if (std::string(r.format) == "binary64") {
                const double d = std::strtod(numbers[k].c_str(), nullptr);
                std::uint64_t raw;
                // memcpy takes the bits without breaking the aliasing rules. Sixteen digits with
                // leading zeros match the tool, which writes the full width of the format.
                std::memcpy(&raw, &d, sizeof raw);
                std::snprintf(bits, sizeof bits, "0x%016llX", static_cast<unsigned long long>(raw));
            } else {
                // strtof and not strtod with a conversion to float, which would round twice and
                // could differ from the right answer in the last bit.
                const float f = std::strtof(numbers[k].c_str(), nullptr);
                std::uint32_t raw;
                std::memcpy(&raw, &f, sizeof raw);
                std::snprintf(bits, sizeof bits, "0x%08X", static_cast<unsigned>(raw));
            }
            EXPECT_EQ(lines[k]["bits"], bits) << r.format << " " << r.rule << " " << numbers[k];
        }
        std::fesetround(FE_TONEAREST);
    }
}

}  // namespace

namespace {

// Every format the completion offers after --float is one the tool takes,
// under its own name.
TEST(CliFloat, CompletedFormatsAreTaken)
{
    std::ifstream file(ZUNABI_COMPLETION);
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The search starts at the branch of the script that handles --float, since other word lists
    // come before or after it.
    const std::size_t at = script.find("--float)");
    ASSERT_NE(at, std::string::npos);
    // As in HelpCompletionAndParserAgree, 12 characters take the position past "compgen -W", a
    // blank and the opening quote, to the first word.
    const std::size_t words = script.find("compgen -W \"", at) + 12;
    std::istringstream list(script.substr(words, script.find('"', words) - words));
    // The names the tool itself uses in its reports. Other names for a format, such as half or
    // double, are reported under one of these.
    const std::set<std::string> canonical = {"binary16", "bfloat16", "binary32", "binary64", "binary128", "x87"};
    std::set<std::string> named;
    for (std::string word; list >> word;) {
        const CliRun run = RunCliProcess({"--json", "--float", word, "1"}, English());
        EXPECT_EQ(run.status, 0) << word << ": " << run.err;
        const std::vector<Json> lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << word;
        // Collects what the report calls the format and not the word offered, so several words for
        // one format fall together.
        named.insert(lines[0]["format"].get<std::string>());
    }
    // Fails when the completion leaves a format out, and also when the tool reports one that is
    // not in the list above.
    EXPECT_EQ(named, canonical);
}

}  // namespace

namespace {

// A number taken as rounded at its last digit: the simplest fraction that
// rounds to it, with its expansion, as people check them by hand.
TEST(CliGuess, SimplestFractionsBehindRoundedNumbers)
{
    // A number stands for what would round to it: 0.3333 for the values between 0.33325 and
    // 0.33335, where 1/3 has the smallest denominator. For 0.2 the limits are 0.15 and 0.25; 1/4
    // lies on a limit, which is excluded, so the answer is 1/5. With an exponent the last place
    // moves along: 6.667e-1 is judged as 0.6667. Recurring digits and P/Q are taken as exact, so
    // 2/14 is only reduced.
    const struct {
        const char* name;
        std::vector<std::string> args;
        // The complete output without its newline: the fraction, and after the equals sign its
        // expansion in the target radix. An integer has neither a denominator nor an expansion.
        const char* line;
    } cases[] = {
        {"a_sixth_past_twenty", {"20.8333333"}, "125/6 = 20.8'3"},
        {"a_seventh", {"0.142857"}, "1/7 = 0.'142857"},
        {"a_third", {"0.3333"}, "1/3 = 0.'3"},
        {"an_integer_is_itself", {"5"}, "5"},
        {"ends_excluded_so_0_2_is_a_fifth", {"0.2"}, "1/5 = 0.2"},
        {"negative", {"--", "-0.6667"}, "-2/3 = -0.'6"},
        {"recurring_as_typed_is_exact", {"0.'3"}, "1/3 = 0.'3"},
        {"p_over_q_is_exact_in_lowest_terms", {"2/14"}, "1/7 = 0.'142857"},
        {"read_in_radix_16_written_in_decimal", {"--from", "16", "0.5555"}, "1/3 = 0.'3"},
        {"written_in_radix_16", {"--to", "16", "0.6667"}, "2/3 = 0.'A"},
        {"exponent_moves_the_last_place", {"6.667e-1"}, "2/3 = 0.'6"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // In front of the row's own arguments, because one row begins with "--".
        args.insert(args.begin(), "--guess");
        const CliRun run = RunCliProcess(args, English());
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out, std::string(c.line) + "\n") << c.name;
    }
    // 3.14159 stands for values between 3.141585 and 3.141595. 22/7 = 3.1428… lies outside and
    // 355/113 = 3.14159292… inside. Only the start of its long expansion is compared.
    const CliRun pi = RunCliProcess({"--guess", "3.14159"}, English());
    EXPECT_TRUE(pi.out.starts_with("355/113 = 3.'14159292035398230088495575221238938053097345132743362831858407079646017699115044247787610619469026548672566"))
        << pi.out;
}

TEST(CliGuess, JsonGivesTheFractionAndTheInterval)
{
    const CliRun run = RunCliProcess({"--guess", "--json", "20.8333333", "0.'3", "1y"}, English());
    EXPECT_EQ(run.status, 1);
    const std::vector<Json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // The limits are half a unit of the seventh decimal away: 20.83333325 = 83333333/4000000 and
    // 20.83333335 = 416666667/20000000, both in lowest terms. The list of pairs becomes a JSON
    // object because each pair begins with a string.
    EXPECT_EQ(lines[0]["guess"], Json({{"p", "125"},
                                       {"q", "6"},
                                       {"low", "83333333/4000000"},
                                       {"high", "416666667/20000000"},
                                       {"ratio", "125/6"},
                                       {"expansion", "20.8'3"}}));
    // 0.'3 is exact as typed, so there is no interval and low is null, while the fraction is given
    // as for the others.
    EXPECT_EQ(lines[1]["guess"]["low"], nullptr);
    EXPECT_EQ(lines[1]["guess"]["p"], "1");
    EXPECT_EQ(lines[2]["failure"]["code"], "unusable_character");
    EXPECT_EQ(lines[2]["failure"]["column"], 2);
}

TEST(CliGuess, FiltersAndMistakes)
{
    const CliRun filter = RunCliProcess({"--guess"}, English("0.5\n\nx\n1.5\n"));
    EXPECT_EQ(filter.status, 1);
    // The blank line stays blank and the error takes the line of x, so the answers keep in step
    // with the input, and the 1.5 after the error is still answered.
    EXPECT_EQ(filter.out, "1/2 = 0.5\n\nerror: x cannot be used at column 1.\n3/2 = 1.5\n");
    // The options are lists and not single words because some of them need a value, without which
    // the message would be about that instead.
    for (const auto& [option, said] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--float", "double"}, "give --guess or --float, not both"},
             {{"--window"}, "give --guess or --window, not both"},
             {{"--ratio"}, "give --guess or --ratio, not both"},
             {{"--digits", "3"}, "give --guess or --digits, not both"},
         }) {
        std::vector<std::string> args = option;
        args.insert(args.begin(), "--guess");
        args.push_back("0.5");
        const CliRun run = RunCliProcess(args, English());
        EXPECT_EQ(run.status, 2) << said;
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    }
}

}  // namespace

namespace {

// The working of a rounding: the facts it states, for a case of each
// choice the rules make, and the sentence that states that choice.
TEST(CliFloatWorking, EachChoiceOfTheRules)
{
    // 0.1 has its leading 1 at 2^-4, and binary64 keeps 52 bits after it, down to 2^-56. 2049 and
    // 2051 have 12 bits where binary16 keeps 11, and the bit cut off is 1, so both are ties: the
    // first ends in 0 and stays at 2048, the second ends in 1 and goes up to 2052. In 65520 the
    // bits kept are eleven ones, so adding 1 carries out of the top. 3e-7 starts at 2^-22 and a
    // subnormal ends at 2^-24, which leaves three bits.
    const struct {
        const char* name;
        std::vector<std::string> args;
        Json facts;         // the keys of "working" checked
        const char* choice;  // a line of the working
    } cases[] = {
        {"a_tenth_above_half_goes_up",
         {"--float", "double", "0.1"},
         {{"decided", "bits"}, {"leading", -4}, {"last", -56}, {"kept", "1.1001100110011001100110011001100110011001100110011001"},
          {"rounding_bit", 1}, {"sticky", "00110011…"}, {"sticky_set", true}, {"incremented", true}, {"carried", false}},
         "nearest-even: the float above is the nearer, so 1 is added to the bits kept"},
        {"tie_with_last_bit_zero_stays",
         {"--float", "half", "2049"},
         {{"kept", "1.0000000000"}, {"rounding_bit", 1}, {"sticky_set", false}, {"incremented", false}},
         "nearest-even: a tie goes to the float whose last bit is 0; the last bit kept is 0, so the bits stay as they are"},
        {"tie_with_last_bit_one_goes_up",
         {"--float", "half", "2051"},
         {{"kept", "1.0000000001"}, {"incremented", true}},
         "nearest-even: a tie goes to the float whose last bit is 0; the last bit kept is 1, so 1 is added"},
        {"tie_away", {"--float", "half", "--rounding", "nearest-away", "2049"}, {{"incremented", true}},
         "nearest-away: a tie goes away from zero, so 1 is added"},
        {"below_half_stays", {"--float", "half", "65504.5"}, {{"rounding_bit", 0}, {"incremented", false}},
         "The rounding bit is 0, so what is cut off is less than half a unit in the last place (2^4)"},
        {"carry_past_the_largest_is_infinity",
         {"--float", "half", "65520"},
         {{"kept", "1.1111111111"}, {"incremented", true}, {"carried", true}},
         "nearest-even: past the largest finite float, it becomes ∞ (an overflow)"},
        {"toward_zero_cuts_a_tie_at_the_top", {"--float", "half", "--rounding", "zero", "65520"}, {{"incremented", false}},
         "zero: toward zero, so the value is cut and the bits stay as they are"},
        {"down_adds_to_a_negative_magnitude", {"--float", "double", "--rounding", "down", "--", "-0.1"},
         {{"incremented", true}}, "down: toward −∞; the value is negative, so 1 is added to its magnitude"},
        {"up_cuts_a_negative_magnitude", {"--float", "double", "--rounding", "up", "--", "-0.1"},
         {{"incremented", false}},
         "up: toward +∞; the value is negative, so its magnitude is cut and the bits stay as they are"},
        {"exact_cuts_nothing", {"--float", "double", "0.5"}, {{"decided", "exact"}, {"kept", "1." + std::string(52, '0')}},
         "Every bit below them is 0, so the value is held exactly"},
        {"subnormal_keeps_fewer_bits", {"--float", "half", "3e-7"}, {{"decided", "bits"}, {"leading", -22}, {"last", -24}},
         "binary16 has no exponent below -14, so it keeps the bits down to 2^-24 only, 3 of them (a subnormal):"},
        {"far_below_is_decided_from_the_lengths", {"--float", "double", "1e-400"},
         {{"decided", "far_below"}, {"kept", nullptr}},
         "nearest-even: it becomes the zero of its sign (an underflow)"},
        {"far_above_is_decided_from_the_lengths", {"--float", "double", "--rounding", "zero", "1e400"},
         {{"decided", "far_above"}}, "zero: past the largest finite float, which this rule keeps (an overflow)"},
        {"zero", {"--float", "double", "0"}, {{"decided", "zero"}, {"leading", nullptr}},
         "The value is 0: it is stored as the zero of its sign"},
        {"bits_of_a_tenth_read", {"--float", "double", "--bits", "3FB999999999999A"}, Json::object(),
         "The exponent bits 01111111011 are 1019; less the bias 1023, the exponent is -4"},
        {"bits_of_a_subnormal_read", {"--float", "half", "--bits", "0x0001"}, Json::object(),
         "The value is 0.0000000001 × 2^-14 = 1/16777216"},
        {"bits_of_a_signalling_nan_read", {"--float", "half", "--bits", "0x7C01"}, Json::object(),
         "The significand bits after the leading one are not all 0: a NaN, and the first of them is 0: a signalling NaN"},
        // The x87's integer bit is no bit of the fraction: its quiet bit is the next.
        {"x87_infinity_read", {"--float", "x87", "--bits", "0x7FFF8000000000000000"}, Json::object(),
         "The significand bits after the leading one are all 0: an infinity"},
        {"x87_signalling_nan_read", {"--float", "x87", "--bits", "0x7FFF8000000000000001"}, Json::object(),
         "The significand bits after the leading one are not all 0: a NaN, and the first of them is 0: a signalling NaN"},
        {"x87_quiet_nan_read", {"--float", "x87", "--bits", "0x7FFFC000000000000000"}, Json::object(),
         "The significand bits after the leading one are not all 0: a NaN, and the first of them is 1: a quiet NaN"},
        {"x87_pseudo_denormal_read", {"--float", "x87", "--bits", "0x00008000000000000000"}, Json::object(),
         "The exponent bits are all 0 but the integer bit is 1: the x87 reads it as a normal of exponent -16382 (a pseudo-denormal)"},
        // A negative value: its magnitude is rounded, and the working says so.
        {"negative_said_of_the_magnitude", {"--float", "double", "--", "-0.1"}, {{"incremented", true}},
         "The value is negative: its sign is kept apart, and what follows is said of its magnitude"},
        {"negative_overflow_is_minus_infinity", {"--float", "half", "--", "-1e10"}, {{"decided", "far_above"}},
         "nearest-even: past the largest finite float, it becomes -∞ (an overflow)"},
        {"far_values_give_a_bound_not_a_leading_bit", {"--float", "half", "1e-10"},
         {{"decided", "far_below"}, {"leading", nullptr}, {"bound", -32}},
         "nearest-even: it becomes the zero of its sign (an underflow)"},
        {"subnormal_carried_into_the_normals", {"--float", "half", "0x1.ffdp-15"},
         {{"incremented", true}, {"carried", true}}, "Adding 1 carries out of the top: the leading 1 moves up to 2^-14"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // At the front, since several rows have "--" before a negative number.
        args.insert(args.begin(), {"--json", "--explain"});
        const CliRun run = RunCliProcess(args, English());
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        const std::vector<Json> lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        const Json& working = lines[0]["working"];
        // Rows that read a bit pattern have an empty object here, so this loop checks nothing for
        // them and they rest on their sentence alone. Nothing is rounded in those, and the steps
        // of a rounding do not apply.
        for (const auto& [key, value] : c.facts.items()) EXPECT_EQ(working[key], value) << c.name << " " << key;
        const Json& said = working["lines"];
        // find compares whole strings, so choice has to be a complete line of the working. On
        // failure the message lists the lines there are.
        EXPECT_NE(std::find(said.begin(), said.end(), Json(c.choice)), said.end()) << c.name << "\n" << said.dump(1);
        // The plain lines say the same, under their label.
        std::vector<std::string> plain = c.args;
        plain.insert(plain.begin(), "--explain");
        const CliRun text = RunCliProcess(plain, English());
        // The newline and four blanks before the text and the newline after it make this a whole
        // line again, at the depth of the working, and not a part of a longer one.
        EXPECT_NE(text.out.find(std::string("\n    ") + c.choice + "\n"), std::string::npos) << c.name << "\n" << text.out;
    }
    // The same working in Japanese, the default locale of CliSetup, with its heading and the
    // sentence of the choice.
    const CliRun japanese = RunCliProcess({"--float", "double", "--explain", "0.1"});
    EXPECT_NE(japanese.out.find("  丸めの過程:\n    0.1 を binary64（仮数 53 ビット、正規化数の指数 -1022 から 1023）に丸めます:\n"),
              std::string::npos)
        << japanese.out;
    EXPECT_NE(japanese.out.find("    nearest-even: 近いのは上の数なので、残すビットに 1 を足します\n"), std::string::npos);
}

// Over decimals of every size, the working's bits and choice agree with
// the float stored, which agrees with strtod: the kept bits plus what the
// rule added are its significand, and to nearest it added one exactly
// when the rounding bit was set and a sticky bit or the last bit was.
TEST(CliFloatWorking, AgreesWithTheStoredFloat)
{
    zunabi::testing_support::Generator gen(1217);
    std::string input;
    for (int k = 0; k < 400; ++k) {
        // One draw after the other, so that every compiler tests the same numbers.
        const std::string digits = gen.Digits(10, 1 + gen.Below(20));
        // Meant to run from -340 to 319, beyond both ends of the two formats. Values far outside
        // are decided without looking at bits and are passed over below; binary16 has many more of
        // them than binary64.
        const long exponent = static_cast<long>(gen.Below(660)) - 340;
        input += digits + "e" + std::to_string(exponent) + "\n";
    }
    for (const char* format : {"binary64", "binary16"}) {
        const CliRun run = RunCliProcess({"--json", "--explain", "--float", format}, English(input));
        ASSERT_EQ(run.status, 0);
        for (const Json& line : JsonLines(run.out)) {
            const Json& w = line["working"];
            // Only these two outcomes come with bits. For the others, such as far_below, kept is
            // null and the conversion to a string would throw.
            if (w["decided"] != "bits" && w["decided"] != "exact") continue;
            std::string kept = w["kept"];
            kept.erase(1, 1);  // the point
            // The kept bits, without their point, are read as an integer in radix 2. The
            // significand is hexadecimal with 0x in front, which GMP does not accept when the
            // radix is given as 16, so it is cut off.
            const mpz_class bits(kept, 2), significand(line["significand"].get<std::string>().substr(2), 16);
            const bool added = w["incremented"];
            // In binary16 eleven ones are 2047, and adding 1 gives 2048, which is stored as 1024
            // with the exponent one higher: hence the factor 2. For a subnormal the exponent does
            // not move, and the sum is the significand itself.
            if (w["carried"] == true) {
                // Into the next binade, whose significand is half; or from
                // the subnormals up a place.
                EXPECT_TRUE(bits + 1 == significand * 2 || bits + 1 == significand) << line["input"];
            } else if (line["class"] != "infinity") {
                // Without a carry the significand is the bits kept, or one more if the rule added
                // it. An infinity has no such significand and is left out.
                EXPECT_EQ(bits + (added ? 1 : 0), significand) << line["input"];
            }
            const bool odd = kept.back() == '1';
            // Round half to even in one line. A rounding bit of 1 with something set after it is
            // more than half; with nothing after it, it is a tie, and the last bit kept decides: 1
            // goes up, 0 stays. With a rounding bit of 0 nothing is added.
            EXPECT_EQ(added, w["rounding_bit"] == 1 && (w["sticky_set"] == true || odd)) << line["input"];
            // The working and the report are two statements about one rounding, so they have to
            // call the same numbers exact.
            EXPECT_EQ(w["decided"] == "exact", line["rounded"] == "exact") << line["input"];
        }
    }
}

}  // namespace
