#include "text/working_texts.h"

#include <array>
#include <string_view>

namespace zunabi {

namespace {

struct Entry {
    WorkingLine line;
    std::string_view japanese;
    std::string_view english;
};

// In the order of WorkingLine.
constexpr std::array kLines{
    Entry{WorkingLine::Whole, "整数部 {0} を {1} で割っていきます:",
          "The whole part {0}, divided by {1} again and again:"},
    Entry{WorkingLine::WholeStep, "{0} = {1} × {2} + {3}", "{0} = {1} × {2} + {3}"},
    Entry{WorkingLine::WholeSkipped, "…（ほかに {0} 回の割り算）…", "… ({0} more divisions) …"},
    Entry{WorkingLine::WholeRead, "余りを最後から最初へ読むと {0}",
          "The remainders from the last to the first: {0}"},
    Entry{WorkingLine::ReadFraction, "{1} 進法の小数部 {0} を分数として読みます:",
          "Reading the fraction {0} in radix {1}:"},
    Entry{WorkingLine::ReadRecurring, "({0} − {1}) / ({2}^{3} × ({2}^{4} − 1)) = {5} / {6}",
          "({0} − {1}) / ({2}^{3} × ({2}^{4} − 1)) = {5} / {6}"},
    Entry{WorkingLine::ReadEnding, "{0} / {1}^{2} = {3} / {4}", "{0} / {1}^{2} = {3} / {4}"},
    Entry{WorkingLine::ReadRatio, "P/Q = {0}/{1} を読みます:", "Reading P/Q = {0}/{1}:"},
    Entry{WorkingLine::Reduced, "最大公約数 {0} で約すと {1}/{2}", "gcd = {0}, so it is {1}/{2} in lowest terms"},
    Entry{WorkingLine::Division, "小数部 {0}/{1} を {2} 進法で書きます（1 行に 1 桁）:",
          "Writing the fraction {0}/{1} in radix {2}, one digit a row:"},
    Entry{WorkingLine::ColumnRow, "行", "row"},
    Entry{WorkingLine::ColumnRemainder, "余り r", "remainder r"},
    Entry{WorkingLine::ColumnTimes, "r × {0}", "r × {0}"},
    Entry{WorkingLine::ColumnDigit, "桁", "digit"},
    Entry{WorkingLine::ColumnNext, "次の余り", "next remainder"},
    Entry{WorkingLine::RowsSkipped, "…（{0} 行を省略）…", "… ({0} rows not shown) …"},
    Entry{WorkingLine::RecurringStart, "ここから循環します", "the recurring digits start here"},
    Entry{WorkingLine::Repeats, "余り {0} は {1} 行目に出ています: {1} 行目からの桁が繰り返します",
          "remainder {0} first met at row {1}: the digits from row {1} on repeat"},
    Entry{WorkingLine::Ends, "余りが 0 になり、展開はここで終わります", "the remainder is 0: the expansion ends here"},
    Entry{WorkingLine::Cut, "最初の {0} 桁だけを書きます", "only the first {0} digits are written"},
    Entry{WorkingLine::Why, "終わるか循環するか、各部分の長さ:", "Why it ends or recurs, and how long each part is:"},
    Entry{WorkingLine::Split, "q = {0} = {1} × q′, q′ = {2}（{1} は {3} の素因数だけでできた部分）",
          "q = {0} = {1} × q′ with q′ = {2} ({1} is made of the primes of {3} only)"},
    Entry{WorkingLine::NoRadixPrime, "q = {0} には {1} の素因数がないので q′ = q = {0}",
          "q = {0} has no prime of {1}, so q′ = q = {0}"},
    Entry{WorkingLine::RestFactors, "q′ = {0}", "q′ = {0}"},
    Entry{WorkingLine::EndsBecause, "q′ = 1 なので、{0} 進法では展開が終わります",
          "q′ = 1, so the expansion ends in radix {0}"},
    Entry{WorkingLine::PrePeriod, "循環しない部分の長さ: {0}（{1} の素因数 p についての ⌈vₚ(q) / vₚ({1})⌉ の最大値）",
          "pre-period: {0}, the largest ⌈vₚ(q) / vₚ({1})⌉ over the primes p of {1}"},
    Entry{WorkingLine::Period, "循環節の長さ: {0}（q′ = {2} を法とする {1} の位数）",
          "period: {0}, the order of {1} modulo q′ = {2}"},
    Entry{WorkingLine::PeriodFound, "q′ はすぐには素因数分解できません。変換で見つかった循環節の長さ: {0}",
          "q′ cannot be factored quickly; the conversion found a period of {0}"},
    Entry{WorkingLine::PeriodUnknown, "q′ はすぐには素因数分解できず、書いた桁は循環節の終わりまで届きません",
          "q′ cannot be factored quickly, and the digits written do not reach the end of a period"},
    Entry{WorkingLine::DigitCount, "（{0} 桁）", " ({0} digits)"},
    Entry{WorkingLine::ZeroFraction, "小数部は 0 です", "The fraction is 0"},
    Entry{WorkingLine::CarriedOne, "小数部はちょうど 1 です。ウィンドウ版の規則では、1 を整数部に繰り上げずに、いちばん大きい数字 {0} の循環として書きます",
          "The fraction is exactly 1: the window's model writes it as its largest digit, {0}, recurring, instead of carrying 1 into the whole part"},
};

constexpr bool InLineOrder()
{
    for (std::size_t k = 0; k < kLines.size(); ++k)
        if (static_cast<std::size_t>(kLines[k].line) != k) return false;
    return true;
}
static_assert(InLineOrder());

}  // namespace

std::string WorkingText(WorkingLine line, const std::vector<std::string>& args, Language language)
{
    const Entry& entry = kLines.at(static_cast<std::size_t>(line));
    return FillBlanks(language == Language::English ? entry.english : entry.japanese, args);
}

}  // namespace zunabi
