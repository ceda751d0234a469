/*
 * Gives the value's ratio in lowest terms as decimal digits, from the big number if there is one,
 * else from the words.
 */
#include "conversion/exact_value.h"

#include <numeric>
#include <string>

namespace zunabi {

DecimalRatio ExactValue::LowestTerms() const
{
    if (big_) return big_->LowestTerms();
    // The denominator is above 0, so the gcd is too; 0/5 has gcd 5 and becomes 0/1.
    const std::uint64_t common = std::gcd(words_.numerator, words_.denominator);
    std::string numerator = std::to_string(words_.numerator / common);
    if (words_.negative) numerator.insert(0, 1, kMinusSign);
    return {std::move(numerator), std::to_string(words_.denominator / common)};
}

}  // namespace zunabi
