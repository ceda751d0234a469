/*
 * Holds a BigRatio behind the ExactValue interface and converts between words, GMP numbers and
 * decimal text.
 */
#include "any_size/big_ratio.h"

#include <utility>

namespace zunabi {

namespace {

// The one implementation of ExactValue::Big.
class BigValue final : public ExactValue::Big {
public:
    explicit BigValue(BigRatio ratio) : ratio_(std::move(ratio)) {}
    const BigRatio& Ratio() const override { return ratio_; }
    bool Negative() const override { return ratio_.numerator < 0; }
    // The qualified name is needed: inside the class, LowestTerms means this member.
    DecimalRatio LowestTerms() const override { return zunabi::LowestTerms(ratio_); }

private:
    BigRatio ratio_;
};

// A word as an mpz without unsigned long, 32 bits on wasm32 and on 32-bit
// Debian architectures.
mpz_class FromWord(std::uint64_t word)
{
    mpz_class number;
    // Where unsigned long is narrower than 64 bits, a plain assignment would lose the upper half,
    // so the word is imported whole.
    if constexpr (sizeof(unsigned long) >= sizeof word)
        number = static_cast<unsigned long>(word);
    else
        mpz_import(number.get_mpz_t(), 1, -1, sizeof word, 0, 0, &word);
    return number;
}

}  // namespace

ExactValue ExactValueOf(BigRatio ratio) { return ExactValue(std::make_shared<const BigValue>(std::move(ratio))); }

BigRatio ToBigRatio(const ExactValue::Words& value)
{
    BigRatio ratio{FromWord(value.numerator), FromWord(value.denominator)};
    if (value.negative) mpz_neg(ratio.numerator.get_mpz_t(), ratio.numerator.get_mpz_t());
    return ratio;
}

BigRatio ToBigRatio(const ExactValue& value)
{
    if (const ExactValue::Words* words = value.InWords()) return ToBigRatio(*words);
    // A value not in words must be in big form. The ratio is returned as a copy.
    return value.InBig()->Ratio();
}

DecimalRatio LowestTerms(const BigRatio& value)
{
    // The denominator must not be 0, or canonicalize divides by zero. 6/4 becomes 3/2.
    mpq_class lowest(value.numerator, value.denominator);
    lowest.canonicalize();
    return {lowest.get_num().get_str(10), lowest.get_den().get_str(10)};
}

}  // namespace zunabi
