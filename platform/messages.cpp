/*
 * Holds the wording of each message in Japanese and English in one constant table and fills in the
 * arguments when the text is asked for. An id is cast straight to an index into the table, so the
 * rows have to stand in the order of the enum, which is checked at compile time. MessageCode takes
 * the language-independent name from a row; MessageText picks one of its two patterns and expands
 * the blanks in a single pass.
 */
#include "platform/messages.h"

#include <array>
#include <string_view>

namespace zunabi {

namespace {

// One row of the table. The views point at string literals, so they stay valid for the whole run.
// Both patterns number their blanks by the same args, whatever order each language puts them in.
struct Entry {
    MessageId id;
    // Not unique: UnusableChar and UnusableBlank share "unusable_character", so a code cannot be
    // turned back into one id.
    std::string_view code;
    std::string_view japanese;
    std::string_view english;
};

// In the order of MessageId.
constexpr std::array kCatalogue{
    Entry{MessageId::NotAnInteger, "not_an_integer", "'{0}' は整数ではありません", "'{0}' is not an integer"},
    Entry{MessageId::IntOverflow, "integer_overflow", "整数のオーバーフロー", "Integer overflow"},
    Entry{MessageId::RangeError, "range", "範囲チェックエラー", "Range check error"},
    Entry{MessageId::UnusableChar, "unusable_character", "{0} は使えません", "{0} cannot be used"},
    Entry{MessageId::UnusableBlank, "unusable_character", "空白は使えません", "A blank cannot be used"},
    Entry{MessageId::MisplacedMark, "misplaced_mark", "' は循環節の直前にだけつけてください",
          "Put ' only just before the recurring digits"},
    Entry{MessageId::DigitLimit, "digit_limit", "小数部の桁数が {0} {1} を超えます", "The fraction has more digits than {0} {1}"},
    Entry{MessageId::NotACount, "not_a_count", "{0} には 1 以上の整数を指定してください（'{1}' は使えません）",
          "{0} needs a count of at least 1, not '{1}'"},
    Entry{MessageId::CountTooLarge, "count_too_large", "{0} には {1} 以下の整数を指定してください（'{2}' は使えません）",
          "{0} takes a count of at most {1}, not '{2}'"},
    Entry{MessageId::ZeroDenominator, "zero_denominator", "分母が 0 です", "The denominator is 0"},
    Entry{MessageId::OutOfMemory, "out_of_memory", "メモリが足りません", "Out of memory"},
    Entry{MessageId::WorkWhole, "work_whole", "整数部 {0} を {1} で割っていきます:",
          "The whole part {0}, divided by {1} again and again:"},
    Entry{MessageId::WorkWholeStep, "work_whole_step", "{0} = {1} × {2} + {3}", "{0} = {1} × {2} + {3}"},
    Entry{MessageId::WorkWholeSkipped, "work_whole_skipped", "…（ほかに {0} 回の割り算）…", "… ({0} more divisions) …"},
    Entry{MessageId::WorkWholeRead, "work_whole_read", "余りを最後から最初へ読むと {0}",
          "The remainders from the last to the first: {0}"},
    Entry{MessageId::WorkReadFraction, "work_read_fraction", "{1} 進法の小数部 {0} を分数として読みます:",
          "Reading the fraction {0} in radix {1}:"},
    Entry{MessageId::WorkReadRecurring, "work_read_recurring", "({0} − {1}) / ({2}^{3} × ({2}^{4} − 1)) = {5} / {6}",
          "({0} − {1}) / ({2}^{3} × ({2}^{4} − 1)) = {5} / {6}"},
    Entry{MessageId::WorkReadEnding, "work_read_ending", "{0} / {1}^{2} = {3} / {4}", "{0} / {1}^{2} = {3} / {4}"},
    Entry{MessageId::WorkReadRatio, "work_read_ratio", "P/Q = {0}/{1} を読みます:", "Reading P/Q = {0}/{1}:"},
    Entry{MessageId::WorkReduced, "work_reduced", "最大公約数 {0} で約すと {1}/{2}", "gcd = {0}, so it is {1}/{2} in lowest terms"},
    Entry{MessageId::WorkDivision, "work_division", "小数部 {0}/{1} を {2} 進法で書きます（1 行に 1 桁）:",
          "Writing the fraction {0}/{1} in radix {2}, one digit a row:"},
    Entry{MessageId::WorkColumnRow, "work_column_row", "行", "row"},
    Entry{MessageId::WorkColumnRemainder, "work_column_remainder", "余り r", "remainder r"},
    Entry{MessageId::WorkColumnTimes, "work_column_times", "r × {0}", "r × {0}"},
    Entry{MessageId::WorkColumnDigit, "work_column_digit", "桁", "digit"},
    Entry{MessageId::WorkColumnNext, "work_column_next", "次の余り", "next remainder"},
    Entry{MessageId::WorkRowsSkipped, "work_rows_skipped", "…（{0} 行を省略）…", "… ({0} rows not shown) …"},
    Entry{MessageId::WorkRecurringStart, "work_recurring_start", "ここから循環します", "the recurring digits start here"},
    Entry{MessageId::WorkRepeats, "work_repeats", "余り {0} は {1} 行目に出ています: {1} 行目からの桁が繰り返します",
          "remainder {0} first met at row {1}: the digits from row {1} on repeat"},
    Entry{MessageId::WorkEnds, "work_ends", "余りが 0 になり、展開はここで終わります", "the remainder is 0: the expansion ends here"},
    Entry{MessageId::WorkCut, "work_cut", "最初の {0} 桁だけを書きます", "only the first {0} digits are written"},
    Entry{MessageId::WorkWhy, "work_why", "終わるか循環するか、各部分の長さ:", "Why it ends or recurs, and how long each part is:"},
    Entry{MessageId::WorkSplit, "work_split", "q = {0} = {1} × q′, q′ = {2}（{1} は {3} の素因数だけでできた部分）",
          "q = {0} = {1} × q′ with q′ = {2} ({1} is made of the primes of {3} only)"},
    Entry{MessageId::WorkNoRadixPrime, "work_no_radix_prime", "q = {0} には {1} の素因数がないので q′ = q = {0}",
          "q = {0} has no prime of {1}, so q′ = q = {0}"},
    Entry{MessageId::WorkRestFactors, "work_rest_factors", "q′ = {0}", "q′ = {0}"},
    Entry{MessageId::WorkEndsBecause, "work_ends_because", "q′ = 1 なので、{0} 進法では展開が終わります",
          "q′ = 1, so the expansion ends in radix {0}"},
    Entry{MessageId::WorkPrePeriod, "work_pre_period",
          "循環しない部分の長さ: {0}（{1} の素因数 p についての ⌈vₚ(q) / vₚ({1})⌉ の最大値）",
          "pre-period: {0}, the largest ⌈vₚ(q) / vₚ({1})⌉ over the primes p of {1}"},
    Entry{MessageId::WorkPeriod, "work_period", "循環節の長さ: {0}（q′ = {2} を法とする {1} の位数）",
          "period: {0}, the order of {1} modulo q′ = {2}"},
    Entry{MessageId::WorkPeriodFound, "work_period_found",
          "q′ はすぐには素因数分解できません。変換で見つかった循環節の長さ: {0}",
          "q′ cannot be factored quickly; the conversion found a period of {0}"},
    Entry{MessageId::WorkDigitCount, "work_digit_count", "（{0} 桁）", " ({0} digits)"},
    Entry{MessageId::WorkZeroFraction, "work_zero_fraction", "小数部は 0 です", "The fraction is 0"},
};

// Compares each row's id with its position, which works because the enumerators count up from 0
// without gaps.
constexpr bool InIdOrder()
{
    for (std::size_t k = 0; k < kCatalogue.size(); ++k)
        if (static_cast<std::size_t>(kCatalogue[k].id) != k) return false;
    return true;
}
// Stops the build when a row is misplaced or missing in the middle. An id added at the end of the
// enum without a row still compiles, and at() then throws std::out_of_range when that message is
// used.
static_assert(InIdOrder());

}  // namespace

std::string_view MessageCode(MessageId id) { return kCatalogue.at(static_cast<std::size_t>(id)).code; }

// Copies the pattern piece by piece, putting args[k] where {k} stands: DigitLimit in English with
// "--max-digits" and "1000" ends in "than --max-digits 1000". A blank may occur twice, as in
// WorkRepeats, or out of order, as in the Japanese WorkReadFraction.
std::string MessageText(const Message& message, Language language)
{
    const Entry& entry = kCatalogue.at(static_cast<std::size_t>(message.id));
    const std::string_view pattern = language == Language::English ? entry.english : entry.japanese;
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        // A blank is "{" digit "}"; the catalogue has no other braces.
        const std::size_t brace = pattern.find('{', i);
        // No blank is left, so the rest is plain text. Searching by bytes works in UTF-8, where no
        // byte of a multi-byte character equals '{'.
        if (brace == std::string_view::npos) {
            text += pattern.substr(i);
            break;
        }
        text += pattern.substr(i, brace - i);
        // The length test covers both bytes after the brace. Only one digit fits between the
        // braces, so blanks run from {0} to {9}.
        if (brace + 2 < pattern.size() && pattern[brace + 2] == '}') {
            const auto k = static_cast<std::size_t>(pattern[brace + 1] - '0');
            // A blank without an argument becomes nothing. The argument goes to the result, not
            // the pattern, so a "{1}" inside a quoted text is not expanded again.
            if (k < message.args.size()) text += message.args[k];
            i = brace + 3;
        } else {
            // A lone brace is kept as text, and stepping past it keeps the loop moving.
            text += '{';
            i = brace + 1;
        }
    }
    return text;
}

}  // namespace zunabi
