/*
 * Holds the command-line tool's own texts and picks one by line and language: two long help texts
 * and a table of short ones, from usage errors to the labels of a float's report. Both kinds go
 * the same way: ToolText indexes the table by the enumerator's value, takes the pattern of one
 * language and has FillBlanks put in the arguments. The table is constant and its order is checked
 * at build time, so there is no set-up and no state kept between calls. The caller gets a string
 * and does the writing itself.
 */
#include "text/tool_texts.h"

#include <array>
#include <string_view>

namespace zunabi {

namespace {

// The views point into string literals, which live as long as the program, so a row owns nothing
// and the table can be built at compile time. Both texts of a row must use the same blank numbers
// for the same things, since ToolText passes the same arguments to whichever it picks.
struct Entry {
    // Serves the order check alone. ToolText finds a row by its index, so changing this value
    // without moving the row fails the build.
    ToolLine line;
    // Help and Version hold several lines and end in a newline; the other rows have no line end of
    // their own. Some rows are fragments meant to be joined to others: FloatOverflow has no space
    // before its blank here, because Japanese needs none, while the English text has one.
    std::string_view japanese;
    // Spacing belongs to the text, not to the code that joins the pieces. FloatBiased begins with
    // a space in English and with a full-width bracket in Japanese, and ListSeparator is ", " here
    // but "、" there. Code that added its own space would double it in one of the languages.
    std::string_view english;
};

// The compiler joins the adjacent literals into one, so a piece without its "\n" would run into
// the next row. Descriptions start after 19 columns, a full-width character counting as two:
// "--rounding 規則" takes 15 of them, between two spaces on either side. The text goes through
// FillBlanks like any short line, so a brace, one character and a closing brace is taken as a
// blank: a literal "{n}" would vanish, as 'n' gives index 62 and there is no such argument. It
// stands before the table because the Help row takes its value.
constexpr std::string_view kHelpJapanese =
    "使い方: zunabi-cli (--to N | --from M | --from M --to N) [オプション...] [数...]\n"
    "       zunabi-cli --float 形式 [オプション...] [数...]\n"
    "       zunabi-cli --guess [オプション...] [数...]\n"
    "{0} 進法から {1} 進法までの間で、数を正確に変換します。\n"
    "\n"
    "  --to N           10 進法から N 進法へ（--from M と共に: M 進法から N 進法へ）\n"
    "  --from M         M 進法から 10 進法へ\n"
    "  --ratio          結果を既約分数 P/Q で書く\n"
    "  --digits N       小数部を最初の N 桁だけ書き、続くときは後に … をつける\n"
    "  --explain[=all]  結果の後に計算の過程を示す: 整数部の割り算、分数として\n"
    "                   読んだ小数部、筆算（最初の行、循環の始まり、最後の行。\n"
    "                   =all ではすべての行）、終わるか循環するかとその理由。\n"
    "                   --float では丸めの過程\n"
    "  --strict         注意を出す数（--lenient、--window）を誤りとして止める\n"
    "  --lenient        使えない文字は注意にとどめ、その手前までを読む（ウィンドウ版と同じ）\n"
    "  --json           一行ごとに JSON オブジェクトを一つ書く。注意と誤りには変わらないコードがつく\n"
    "  --line-buffered  一行ごとにすぐ書き出す（コプロセス用）\n"
    "  --max-digits N   小数部を最大 N 桁にする（指定がなければ {2}、最大 2^63 - 1）\n"
    "  --max-memory S   使うメモリを最大 S バイトにする（4G、512M など。指定がなければ実メモリの半分）\n"
    "  --window         ウィンドウ版の 32 ビットの規則: その上限と誤り、読み方、\n"
    "                   大文字の数字だけで符号なし\n"
    "  --unbounded      どんな大きさの数も扱う（既定）\n"
    "  --float 形式     数を 2 進浮動小数点数にしたものを示す: binary16（half）、bfloat16、\n"
    "                   binary32（single）、binary64（double）、binary128（quad）、x87。\n"
    "                   ビット、16 進浮動小数点表記、正確な値（--to N の N 進法で。指定が\n"
    "                   なければ 10 進法）、誤差、最短の 10 進数、隣の数\n"
    "  --rounding 規則  --float の丸め方: nearest-even（既定）、nearest-away、up、down、zero\n"
    "  --bits           --float で、数をビット列として読む（0x…、0b…、または形式の桁数の 16 進数字）\n"
    "  --guess          数を最後の桁で丸めたものとみなし、丸めてその数になる値のうち\n"
    "                   分母の最も小さい分数を、展開と共に示す（20.8333333 は 125/6）\n"
    "  --help           この説明を示す\n"
    "  --version        版とライセンスを示す\n"
    "  --               オプションの終わり。この後の数は - で始まってもよい\n"
    "\n"
    "数は 整数部.小数部 と書き、小数部の循環節の前に ' をつけます:\n"
    "123456.48'428571 は 123456.48428571428571... です。/ を含む数は分数 P/Q\n"
    "です: 1/7、1/-7。数はどんな大きさでもよく、符号（+ か -）がつけられます。\n"
    "--from がなければ 0x、0o、0b はそれぞれ 16、8、2 進法を表します。数字は _\n"
    "で区切れ（1_000_000）、10 進法の数には指数がつけられます（1.5e-7）。0x1.8p3\n"
    "は C の 16 進浮動小数点表記です。数字は大文字でも小文字でも全角でもよく、\n"
    "前後の空白は読みません。小数点のない数には小数点なしで答えます。\n"
    "数を与えなければ、標準入力から一行に一つずつ読みます。空の行には空の行を\n"
    "返します。\n"
    "LC_ALL、LC_MESSAGES、LANG のうち最初に設定されたものが \"ja\" で始まれば\n"
    "日本語で、そうでなければ英語で答えます。\n"
    "終了状態: すべての数を変換できれば 0、止まった数があれば 1、使い方か読み書き\n"
    "の誤りなら 2。\n";

// Says what the Japanese help says and uses the same three blanks, so a change to an option has to
// be made in both. The radix range and the default digit cap come in as arguments and follow their
// constants, while the largest cap, 2^63 - 1, is written out in each text and has to be edited by
// hand. The --guess example can be checked: 125/6 is 20.83333333..., which rounds at the seventh
// decimal to 20.8333333.
constexpr std::string_view kHelpEnglish =
    "usage: zunabi-cli (--to N | --from M | --from M --to N) [OPTION...] [NUMBER...]\n"
    "       zunabi-cli --float FORMAT [OPTION...] [NUMBER...]\n"
    "       zunabi-cli --guess [OPTION...] [NUMBER...]\n"
    "Converts numbers exactly between radices from {0} to {1}.\n"
    "\n"
    "  --to N           decimal to radix N (with --from M: radix M to radix N)\n"
    "  --from M         radix M to decimal\n"
    "  --ratio          write each result as P/Q in lowest terms\n"
    "  --digits N       write only the first N digits of each fraction, and an\n"
    "                   ellipsis after them when it goes on\n"
    "  --explain[=all]  show the working after each result: the whole part's\n"
    "                   divisions, the fraction read as a ratio, the long\n"
    "                   division (its first rows, the start of the cycle and\n"
    "                   the last rows; =all: every row) and why it ends or\n"
    "                   recurs; with --float, how the value was rounded\n"
    "  --strict         a notice (with --lenient or --window) stops its number\n"
    "                   as an error does\n"
    "  --lenient        a character that cannot be used gives a notice, and the\n"
    "                   number is read up to it, as in the window\n"
    "  --json           one JSON object a line instead of the plain line, each\n"
    "                   notice and error with a stable code\n"
    "  --line-buffered  write out every line at once, for a coprocess\n"
    "  --max-digits N   at most N digits of fraction\n"
    "                   ({2} unless given, at most 2^63 - 1)\n"
    "  --max-memory S   at most S bytes of memory (4G, 512M; half of the\n"
    "                   machine's unless given)\n"
    "  --window         the window's 32-bit model: its limits, errors and\n"
    "                   reading, upper-case digits only and no sign\n"
    "  --unbounded      numbers of any size, the default\n"
    "  --float FORMAT   each NUMBER as a binary float holds it: binary16 (half),\n"
    "                   bfloat16, binary32 (single), binary64 (double),\n"
    "                   binary128 (quad) or x87; its bits, hex float, exact\n"
    "                   value (in radix N with --to N, else decimal), error,\n"
    "                   shortest decimal and neighbours\n"
    "  --rounding RULE  how --float rounds: nearest-even (the default),\n"
    "                   nearest-away, up, down or zero\n"
    "  --bits           with --float, each NUMBER is a bit pattern: 0x..., 0b...,\n"
    "                   or as many hexadecimal digits as the format has\n"
    "  --guess          take each NUMBER as rounded at its last digit and give\n"
    "                   the fraction with the smallest denominator that rounds\n"
    "                   to it, with its expansion (20.8333333: 125/6)\n"
    "  --help           show this text\n"
    "  --version        show the version and the licence\n"
    "  --               end the options, so that a NUMBER may begin with '-'\n"
    "\n"
    "NUMBER is WHOLE.FRACTION; an apostrophe marks the recurring digits of the\n"
    "fraction: 123456.48'428571 is 123456.48428571428571... A NUMBER holding\n"
    "'/' is the value P/Q: 1/7, 1/-7. Numbers have any size and a sign (+ or\n"
    "-); without --from, 0x, 0o and 0b give radix 16, 8 and 2. Digits may be\n"
    "grouped with _ (1_000_000), a decimal NUMBER may have an exponent\n"
    "(1.5e-7), and 0x1.8p3 is C's hexadecimal float. Digits may be of either\n"
    "case or full width; blanks around a number are ignored. A NUMBER without\n"
    "a point is answered without one.\n"
    "Without NUMBER, numbers are read from standard input, one a line; a blank\n"
    "line is answered with a blank line.\n"
    "Messages are in Japanese when LC_ALL, LC_MESSAGES or LANG (the first one\n"
    "set) begins with \"ja\", in English otherwise.\n"
    "Exit status: 0 when every number converted, 1 when any stopped, 2 on a\n"
    "usage, read or write error.\n";

// In the order of ToolLine.
constexpr std::array kLines{
    Entry{ToolLine::Help, kHelpJapanese, kHelpEnglish},
    Entry{ToolLine::TryHelp, "詳しくは 'zunabi-cli --help' を見てください。",
          "Try 'zunabi-cli --help' for more information."},
    Entry{ToolLine::Version, "zunabi-cli {0}\nライセンス: {1}\n", "zunabi-cli {0}\nLicense: {1}\n"},
    Entry{ToolLine::UnknownOption, "'{0}' というオプションはありません", "unknown option '{0}'"},
    Entry{ToolLine::DidYouMean, "{0} のことですか", "did you mean {0}?"},
    Entry{ToolLine::TakesNoValue, "オプション '{0}' は値をとりません", "option '{0}' takes no value"},
    Entry{ToolLine::NeedsCount, "オプション '{0}' には数を指定してください", "option '{0}' needs a count"},
    Entry{ToolLine::NeedsRadix, "オプション '{0}' には基数を指定してください", "option '{0}' needs a radix"},
    Entry{ToolLine::NeedsSize, "オプション '{0}' には大きさを指定してください", "option '{0}' needs a size"},
    Entry{ToolLine::NotASize, "オプション '{0}' には 4G、512M のような大きさかバイト数を指定してください（'{1}' は使えません）",
          "option '{0}' needs a size such as 4G, 512M or a count of bytes, not '{1}'"},
    Entry{ToolLine::OnlyOnce, "{0} は一度だけ指定してください", "give {0} only once"},
    Entry{ToolLine::ToOrFrom, "--to N か --from N を指定してください", "give --to N or --from N"},
    Entry{ToolLine::NotBoth, "{0} と {1} は同時に指定できません", "give {0} or {1}, not both"},
    Entry{ToolLine::ExplainValue, "オプション '--explain' がとる値は 'all' だけです",
          "option '--explain' takes 'all' or no value"},
    Entry{ToolLine::ExplainAllApart, "すべての行を示すには --explain=all と = でつなげてください（離した all は数として読みます）",
          "write --explain=all, with '=', for every row: 'all' apart from it is read as a NUMBER"},
    Entry{ToolLine::NotWithWindow, "オプション '{0}' は --window とは使えません", "option '{0}' does not apply with --window"},
    Entry{ToolLine::RadixOutOfRange, "基数 {0} は {1} から {2} までではありません", "radix {0} is not from {1} to {2}"},
    Entry{ToolLine::RadixNotInteger, "基数 '{0}' は整数ではありません", "radix '{0}' is not an integer"},
    Entry{ToolLine::RadixPutBack, "基数 {0} は {1} から {2} までではないので {3} を使います",
          "radix {0} is not from {1} to {2}; using {3}"},
    Entry{ToolLine::WindowLimits, "--window ではウィンドウ版の 32 ビットの上限が残ります。つけなければどんな大きさの数も変換します",
          "--window keeps the window's 32-bit limits; without it numbers of any size convert"},
    Entry{ToolLine::MemoryExhausted, "メモリが足りません", "memory exhausted"},
    Entry{ToolLine::WriteError, "書き込みの誤り: {0}", "write error: {0}"},
    Entry{ToolLine::ReadError, "読み込みの誤り: {0}", "read error: {0}"},
    Entry{ToolLine::OfArgument, "{0} 番目の数: {1}", "argument {0}: {1}"},
    Entry{ToolLine::OptionNamed, "オプション '{0}'", "option '{0}'"},
    Entry{ToolLine::NeedsFormat, "オプション '{0}' には形式を指定してください: {1}", "option '{0}' needs a format: {1}"},
    Entry{ToolLine::NotAFormat, "'{0}' という形式はありません: {1}", "no format '{0}': {1}"},
    Entry{ToolLine::NeedsRule, "オプション '{0}' には丸めの規則を指定してください: {1}", "option '{0}' needs a rule: {1}"},
    Entry{ToolLine::NotARule, "'{0}' という丸めの規則はありません: {1}", "no rounding rule '{0}': {1}"},
    Entry{ToolLine::NeedsFloat, "オプション '{0}' は --float と共に使います", "option '{0}' needs --float"},
    Entry{ToolLine::FloatAs, "{0} を {1} にすると", "{0} as {1}"},
    Entry{ToolLine::FloatBitsOf, "{1} のビット {0}", "the {1} bits {0}"},
    Entry{ToolLine::FloatLabelBits, "ビット", "bits"},
    Entry{ToolLine::FloatLabelFields, "符号 | 指数 | 仮数", "sign | exponent | significand"},
    Entry{ToolLine::FloatLabelSign, "符号", "sign"},
    Entry{ToolLine::FloatLabelExponent, "指数", "exponent"},
    Entry{ToolLine::FloatLabelSignificand, "仮数", "significand"},
    Entry{ToolLine::FloatLabelHexFloat, "16 進浮動小数点表記", "hex float"},
    Entry{ToolLine::FloatLabelExact, "正確な値", "exact value"},
    Entry{ToolLine::FloatLabelError, "誤差（格納値 − 入力値）", "error (stored - typed)"},
    Entry{ToolLine::FloatLabelShortest, "同じビットに読める最短の 10 進数", "shortest decimal that reads back"},
    Entry{ToolLine::FloatLabelBelow, "すぐ下の数", "next below"},
    Entry{ToolLine::FloatLabelAbove, "すぐ上の数", "next above"},
    Entry{ToolLine::FloatLabelWorking, "丸めの過程", "how it was rounded"},
    Entry{ToolLine::FloatLabelReading, "ビットの読み方", "how the bits are read"},
    Entry{ToolLine::FloatLabelPayload, "NaN のペイロード", "NaN payload"},
    Entry{ToolLine::FloatBiased, "（バイアスつき {0}）", " (biased {0})"},
    Entry{ToolLine::FloatZero, "ゼロ", "zero"},
    Entry{ToolLine::FloatSubnormal, "非正規化数", "subnormal"},
    Entry{ToolLine::FloatNormal, "正規化数", "normal"},
    Entry{ToolLine::FloatInfinity, "無限大", "infinity"},
    Entry{ToolLine::FloatQuietNaN, "静かな NaN", "quiet NaN"},
    Entry{ToolLine::FloatSignallingNaN, "信号を出す NaN", "signalling NaN"},
    Entry{ToolLine::FloatInvalid, "x87 が扱わないビット列", "a pattern the x87 does not take"},
    Entry{ToolLine::FloatLargestFinite, "最大の有限の数", "the largest finite float"},
    Entry{ToolLine::FloatRoundedUp, "切り上げ", "rounded up"},
    Entry{ToolLine::FloatRoundedDown, "切り下げ", "rounded down"},
    Entry{ToolLine::FloatExact, "丸めなし", "exact"},
    Entry{ToolLine::FloatOverflow, "オーバーフローして{0}", "overflow to {0}"},
    Entry{ToolLine::FloatUnderflow, "アンダーフローして{0}", "underflow to {0}"},
    Entry{ToolLine::FloatUlps, "{0} ulp", "{0} ulp"},
    Entry{ToolLine::ListSeparator, "、", ", "},
    Entry{ToolLine::FloatPanel, "浮動小数点数として", "As a float"},
    Entry{ToolLine::FloatFormatChoice, "形式", "Format"},
    Entry{ToolLine::FloatBitsField, "ビット列", "Bits"},
    Entry{ToolLine::FloatBitsHint, "0x…、0b…、または形式の桁数の 16 進数字", "0x…, 0b…, or the format's count of hex digits"},
    Entry{ToolLine::FloatBitName, "{0}のビット {1}", "{0} bit {1}"},
    Entry{ToolLine::GuessPanel, "この値に近い分数", "Simplest fraction"},
};

// Compares each row's enumerator with its index at compile time. The enumerators have no values of
// their own in the header and count up from 0, so Help must be row 0, TryHelp row 1 and Version
// row 2. A new line therefore goes to the same place in the enum and in the table; put in the
// middle of only one of them, it shifts the rows after it and the check fails.
constexpr bool InLineOrder()
{
    // The bound is the number of rows, which the compiler deduces from the initializer, so no
    // count has to be kept up when a line is added.
    for (std::size_t k = 0; k < kLines.size(); ++k)
        if (static_cast<std::size_t>(kLines[k].line) != k) return false;
    return true;
}
// Without this a swapped pair of rows would still compile, and one error would be reported in the
// words of another. An enumerator added at the very end without a row passes, since no row
// disagrees with its index; asking for it then throws from at().
static_assert(InLineOrder());

}  // namespace

// Arguments are matched by number, not by where the blanks stand: FloatBitsOf filled with "0x3C00"
// and "binary16" gives "the binary16 bits 0x3C00". An argument can itself be a finished text:
// OptionNamed with "--max-digits" gives "option '--max-digits'", and as the first argument of the
// NotACount message, with "0" as the second, that gives "option '--max-digits' needs a count of at
// least 1, not '0'". Both texts must then be asked for in the same language, or the sentence mixes
// the two.
std::string ToolText(ToolLine line, const std::vector<std::string>& args, Language language)
{
    // at() checks the index, so a value past the last row throws std::out_of_range instead of
    // reading beyond the table. The reference points into the constant table and nothing is
    // copied.
    const Entry& entry = kLines.at(static_cast<std::size_t>(line));
    // Any language other than English falls to Japanese, so a third one needs a field in Entry and
    // a case here. Quotation marks are part of some patterns: UnknownOption puts them around its
    // blank, while OnlyOnce and NotBoth do not, so options are passed bare. Too few arguments do
    // not fail; the blank just comes out empty, as "option ''".
    return FillBlanks(language == Language::English ? entry.english : entry.japanese, args);
}

}  // namespace zunabi
