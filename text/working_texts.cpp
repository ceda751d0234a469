/*
 * Supplies the sentences of a worked explanation: the divisions of the whole part, the fraction
 * read as a ratio and reduced, the long division row by row, and the reason an expansion ends or
 * recurs. It holds wording only. The numbers arrive as strings already written out, and nothing
 * here checks that the equation in a sentence is true. WorkingText finds a row by the enumerator's
 * value, chooses the language and leaves the filling to FillBlanks, with the row order proved at
 * build time.
 */
#include "text/working_texts.h"

#include <array>
#include <string_view>

namespace zunabi {

namespace {

// The longest argument list is that of ReadRecurring, whose blanks run from {0} to {6}. FillBlanks
// reads one digit per blank, so a row can number its blanks up to {9} and no further.
struct Entry {
    WorkingLine line;
    // The order of the blanks may differ from the English: ReadFraction names the radix {1} before
    // the digits {0} here and after them there. The numbers, not the positions, tie the two
    // together.
    std::string_view japanese;
    // The summaries carry no unit after their digit counts, so the argument must bring it. English
    // needs this for its plural: OneDigit gives "1 digit", and ManyDigits with "6" gives "6
    // digits", which completes "then a cycle of {3}".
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
    Entry{WorkingLine::Reduced, "最大公約数 gcd({0}, {1}) = {2} で約すと {0}/{1} = {3}/{4}",
          "gcd({0}, {1}) = {2}, so {0}/{1} = {3}/{4} in lowest terms"},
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
    Entry{WorkingLine::PeriodFound, "q′ はすぐには素因数分解できません。変換で見つかった循環節の長さ: {0}",
          "q′ cannot be factored quickly; the conversion found a period of {0}"},
    Entry{WorkingLine::PeriodUnknown, "q′ はすぐには素因数分解できず、書いた桁は循環節の終わりまで届きません",
          "q′ cannot be factored quickly, and the digits written do not reach the end of a period"},
    Entry{WorkingLine::OrderFound,
          "q′ の素因数は分かりましたが、q′ を法とする {0} の位数には各素因数 p の p − 1 の素因数分解が要り、それがすぐにはできません。変換で見つかった循環節の長さ: {1}",
          "q′'s primes are found, but the order of {0} modulo q′ needs the primes of each p − 1, and they cannot be found quickly; the conversion found a period of {1}"},
    Entry{WorkingLine::OrderUnknown,
          "q′ の素因数は分かりましたが、q′ を法とする {0} の位数には各素因数 p の p − 1 の素因数分解が要り、それがすぐにはできず、書いた桁は循環節の終わりまで届きません",
          "q′'s primes are found, but the order of {0} modulo q′ needs the primes of each p − 1, and they cannot be found quickly; the digits written do not reach the end of a period"},
    Entry{WorkingLine::DigitCount, "（{0} 桁）", " ({0} digits)"},
    Entry{WorkingLine::ZeroFraction, "小数部は 0 です", "The fraction is 0"},
    Entry{WorkingLine::CarriedOne, "小数部はちょうど 1 です。ウィンドウ版の規則では、1 を整数部に繰り上げずに、いちばん大きい数字 {0} の循環として書きます",
          "The fraction is exactly 1: the window's model writes it as its largest digit, {0}, recurring, instead of carrying 1 into the whole part"},
    Entry{WorkingLine::SummaryWhole, "{0} を {1} 進法で書くと: 整数です（小数点の後に桁はありません）",
          "{0} in radix {1}: a whole number, no digit after the point"},
    Entry{WorkingLine::SummaryEnds, "{0} を {1} 進法で書くと: 小数点の後 {2}で終わります",
          "{0} in radix {1}: {2} after the point, then it ends"},
    Entry{WorkingLine::SummaryRecurs, "{0} を {1} 進法で書くと: 循環の前に {2}、そのあと {3}が繰り返します",
          "{0} in radix {1}: {2} before the cycle, then a cycle of {3}"},
    Entry{WorkingLine::SummaryCut, "{0} を {1} 進法で書くと: 小数点の後の最初の {2}だけを書きます",
          "{0} in radix {1}: only the first {2} after the point are written"},
    Entry{WorkingLine::NoDigit, "0 桁", "no digit"},
    Entry{WorkingLine::OneDigit, "1 桁", "1 digit"},
    Entry{WorkingLine::ManyDigits, "{0} 桁", "{0} digits"},
    Entry{WorkingLine::ReadWhole, "{1} 進法の整数部 {0} を 1 桁ずつ読みます（それまでの値 × {1} + 次の桁）:",
          "Reading the whole part {0} in radix {1}, digit by digit (the value so far × {1}, plus the next digit):"},
    Entry{WorkingLine::ReadWholeFirst, "最初の桁: {0}", "the first digit: {0}"},
    Entry{WorkingLine::ReadWholeStep, "{0} × {1} + {2} = {3}", "{0} × {1} + {2} = {3}"},
    Entry{WorkingLine::ReadWholeSkipped, "…（ほかに {0} 桁）…", "… ({0} more digits) …"},
    Entry{WorkingLine::ReadScaled, "{0} × {1}^{2} を分数として読みます: {3}/{4}", "Reading {0} × {1}^{2} as a ratio: {3}/{4}"},
    Entry{WorkingLine::CarriedIntoWhole,
          "{0}/{1} = 1: 読んだ小数部はちょうど 1 なので、整数部に繰り上げます（{2} + 1 = {3}）。残る小数部は 0 です",
          "{0}/{1} = 1: the fraction read is worth exactly 1, so it is carried into the whole part ({2} + 1 = {3}), and the fraction left is 0"},
    Entry{WorkingLine::RecursBecause, "q′ = {0} は 1 ではないので、桁は終わりません: {1}の後、同じ {2}が繰り返します",
          "q′ = {0} is not 1, so the digits never end: after {1}, a cycle of {2} repeats"},
    Entry{WorkingLine::RecursAtOnce, "q′ = {0} は 1 ではないので、桁は終わりません: 最初から同じ {1}が繰り返します",
          "q′ = {0} is not 1, so the digits never end: a cycle of {1} repeats from the first digit"},
    Entry{WorkingLine::Recurs, "q′ = {0} は 1 ではないので、桁は終わりません", "q′ = {0} is not 1, so the digits never end"},
    Entry{WorkingLine::PrePeriodPrime,
          "q = {0} は {1}^{2} を、基数 {3} は {1}^{4} を含みます: 1 桁ごとに {1}^{4} が消えるので、{1}^{2} を消すには ⌈{2} / {4}⌉ = {5}が要ります",
          "q = {0} has {1}^{2} and radix {3} has {1}^{4}: each digit clears {1}^{4}, so it takes ⌈{2} / {4}⌉ = {5} to clear {1}^{2}"},
    Entry{WorkingLine::PrePeriodNone, "q = {0} は基数 {1} の素因数を含まないので、循環の前に桁はありません",
          "q = {0} has no prime of radix {1}, so no digit comes before the cycle"},
    Entry{WorkingLine::PrePeriodTotal, "{1} の素因数のうちいちばん多くの桁が要るものに合わせて、循環しない部分は {0}です",
          "the prime of {1} that needs the most digits sets the pre-period: {0}"},
    Entry{WorkingLine::PeriodByPower,
          "{0}^{1} = {2} = {3} × {4} + 1 で、これより小さい {0} のべきで {4} で割って 1 余るものはないので、循環節は {5}です",
          "{0}^{1} = {2} = {3} × {4} + 1, and no smaller power of {0} leaves remainder 1 when divided by {4}, so the cycle is {5} long"},
    Entry{WorkingLine::PeriodByOrder,
          "{0}^{1} を {2} で割ると 1 余り、{1} の素因数 p（{3}）のどれについても {0}^({1}/p) はそうならないので、循環節は {4}です",
          "{0}^{1} leaves remainder 1 when divided by {2}, and {0}^({1}/p) does not for any prime p of {1} ({3}), so the cycle is {4} long"},
};

// Ties the table to the enum while compiling. Many rows here are near twins, such as PeriodFound
// and OrderFound, and a swap between them would be hard to notice in the output.
constexpr bool InLineOrder()
{
    for (std::size_t k = 0; k < kLines.size(); ++k)
        if (static_cast<std::size_t>(kLines[k].line) != k) return false;
    return true;
}
static_assert(InLineOrder());

}  // namespace

// For 0.1'6 in radix 10, ReadRecurring takes "16", "1", "10", "1", "1", "15", "90" and gives "(16
// − 1) / (10^1 × (10^1 − 1)) = 15 / 90"; Reduced then takes "15", "90", "15", "1", "6" for the
// step to 1/6. A number used more than once is passed once and its blank repeated, as {2} is here.
std::string WorkingText(WorkingLine line, const std::vector<std::string>& args, Language language)
{
    // The enumerator is the index, which InLineOrder makes right for each row in the table; at()
    // throws for a value beyond them.
    const Entry& entry = kLines.at(static_cast<std::size_t>(line));
    // PeriodByPower with "10", "6", "1000000", "142857", "7", "6 digits" reads "10^6 = 1000000 =
    // 142857 × 7 + 1" and ends "so the cycle is 6 digits long". PrePeriodPrime with "48", "2",
    // "4", "12", "2", "2 digits" says that 48 has 2^4 and radix 12 has 2^2, so ⌈4 / 2⌉ = 2 digits
    // clear it. The last argument of each is a phrase in the chosen language, not a bare number.
    return FillBlanks(language == Language::English ? entry.english : entry.japanese, args);
}

}  // namespace zunabi
