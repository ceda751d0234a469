/*
 * Turns a message id and its arguments into a finished sentence in Japanese or English, and an id
 * alone into a code that does not depend on the language. The texts sit in one compile-time table
 * where each row stands at the index of its id, so a lookup is a single indexed read. MessageText
 * picks the row and the language and hands the pattern to FillBlanks, which knows nothing of the
 * table and also fills the patterns of the tool's and the working's catalogues.
 */
#include "text/messages.h"

#include <array>
#include <string_view>

namespace zunabi {

namespace {

struct Entry {
    // Read only by InIdOrder; lookups go by position and never compare it.
    MessageId id;
    // Not unique: PastMemory and LineTooLong share "out_of_memory" with OutOfMemory, so a code
    // cannot be turned back into one id.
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
    Entry{MessageId::PastMemory, "out_of_memory", "小数部には、メモリ（{1} {2}）に収まる {0} 桁より多くの桁が要ります",
          "The fraction needs more than the {0} digits that memory holds ({1} {2})"},
    Entry{MessageId::LineTooLong, "out_of_memory", "行が、メモリに収まる {0} バイトより長いです",
          "The line is longer than the {0} bytes that memory holds for one"},
    Entry{MessageId::UnusableAt, "unusable_character", "{1} 文字目の {0} は使えません", "{0} cannot be used at column {1}"},
    Entry{MessageId::CommaAt, "comma", "{0} 文字目の , は使えません（小数点は .、桁の区切りは _ で書きます）",
          ", cannot be used at column {0}: write the radix point as . and group digits with _"},
    Entry{MessageId::MisplacedMarkAt, "misplaced_mark",
          "{0} 文字目の ' は使えません（' は小数点の後、循環節の直前に一つだけつけます: 0.'3）",
          "' cannot be used at column {0}: put one ', after the point, just before the recurring digits (0.'3)"},
    Entry{MessageId::MisplacedSeparator, "misplaced_separator", "{1} 文字目の {0} は数字と数字の間にだけ置けます",
          "{0} at column {1} can only stand between two digits"},
    Entry{MessageId::NoDigits, "no_digits", "{0} の後に数字がありません", "No digits after {0}"},
    Entry{MessageId::NoDigitsBefore, "no_digits", "{1} 文字目の {0} の前に数字がありません", "No digits before {0} at column {1}"},
    Entry{MessageId::PrefixConflict, "prefix_conflict", "{0} は {1} 進法を表しますが、数は {2} 進法で読みます",
          "{0} means radix {1}, but the number is read in radix {2}"},
    Entry{MessageId::ExponentTooLarge, "exponent_too_large", "指数 {0} では {1} {2} を超える桁数になります",
          "The exponent {0} needs more digits than {1} {2}"},
    Entry{MessageId::EmptyNumber, "empty", "数がありません", "No number"},
    Entry{MessageId::NotABitPattern, "not_a_bit_pattern",
          "{0} は {1} のビット列ではありません（0x か 0b で始めるか、16 進数字 {2} 桁で書きます）",
          "{0} is not a bit pattern of {1}: begin it with 0x or 0b, or write its {2} hexadecimal digits"},
    Entry{MessageId::PatternTooWide, "not_a_bit_pattern", "{0} は {1} の {2} ビットより長いビット列です",
          "{0} is wider than the {2} bits of {1}"},
};

// Runs in the compiler, so a row in the wrong place stops the build instead of giving the wrong
// text. It looks at the rows there are: for an enumerator added last without a row, at() throws
// std::out_of_range.
constexpr bool InIdOrder()
{
    for (std::size_t k = 0; k < kCatalogue.size(); ++k)
        if (static_cast<std::size_t>(kCatalogue[k].id) != k) return false;
    return true;
}
static_assert(InIdOrder());

}  // namespace

std::string_view MessageCode(MessageId id) { return kCatalogue.at(static_cast<std::size_t>(id)).code; }

// Copies the pattern piece by piece in one pass. Arguments are appended and not scanned again, so
// a "{0}" typed by the user comes out as typed. "{0} at {1}" with "_" and "3" gives "_ at 3".
std::string FillBlanks(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        // A blank is "{" digit "}"; the catalogues have no other braces.
        const std::size_t brace = pattern.find('{', i);
        if (brace == std::string_view::npos) {
            text += pattern.substr(i);
            break;
        }
        text += pattern.substr(i, brace - i);
        // The length test comes first, so a "{" among the last two characters is not read past the
        // end.
        if (brace + 2 < pattern.size() && pattern[brace + 2] == '}') {
            // A character below '0' gives a negative difference, which the cast turns into a huge
            // index that the next test rejects.
            const auto k = static_cast<std::size_t>(pattern[brace + 1] - '0');
            // A blank without an argument vanishes from the text.
            if (k < args.size()) text += args[k];
            i = brace + 3;
        } else {
            text += '{';
            i = brace + 1;
        }
    }
    return text;
}

std::string MessageText(const Message& message, Language language)
{
    const Entry& entry = kCatalogue.at(static_cast<std::size_t>(message.id));
    return FillBlanks(language == Language::English ? entry.english : entry.japanese, message.args);
}

}  // namespace zunabi
