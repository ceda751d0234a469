#include "any_size/dyadic_digits.h"

#include "any_size/gmp_count.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>

namespace zunabi {

namespace {

// Bits beyond those a node's digits need: the chance that a cut value leaves
// a digit in doubt is about 2^-64 a node.
constexpr std::uint64_t kGuardBits = 64;

// A node whose value has at most this many bits writes its digits through
// GMP's conversion, which is quick at that size.
constexpr std::uint64_t kLeafBits = 2048;

// value <= 2^bits, without building 2^bits.
bool AtMostPowerOfTwo(const mpz_class& value, std::uint64_t bits)
{
    if (value == 0) return true;
    const std::uint64_t length = mpz_sizeinbase(value.get_mpz_t(), 2);
    return length <= bits || (length == bits + 1 && mpz_popcount(value.get_mpz_t()) == 1);
}

// A value v is known as V / 2^p exactly, or within V / 2^p <= v < (V + E) /
// 2^p. A node writes the count digits floor(v * radix^count): it splits them
// at h, the upper ones floor(v * radix^h) and the lower ones those of
// frac(v * radix^h), and each half takes its value cut to the bits its own
// digits need, so that the multiplications shrink with the digits. The
// radix is 2^t * o with o odd: v * radix^h = V * o^h / 2^(p - t*h), so the
// multiplier is o^h and each digit drops t bits of the denominator, which is
// how an exact remainder shrinks too. A cut value's digits are exact unless
// v * radix^h or v * radix^count lies within the error below an integer;
// then the node gives up and its nearest exact ancestor writes those digits
// from the integer it holds.
class DyadicWriter {
public:
    explicit DyadicWriter(std::int32_t radix)
        : radix_(radix),
          twos_(static_cast<std::uint64_t>(std::countr_zero(static_cast<unsigned>(radix)))),
          odd_(static_cast<unsigned long>(radix) >> twos_),
          bitsPerDigit_(std::log2(radix))
    {
    }

    // v exact: always writes. Leaves the remainder after the digits, over
    // 2^bits, in rest.
    void Exact(const mpz_class& value, std::uint64_t bits, std::size_t count, char* place, mpz_class* rest)
    {
        const std::size_t upper = Leaf(count) ? count : Upper(count);
        mpz_class product = value * Power(upper);
        const std::uint64_t dropped = twos_ * upper;
        // What is left of the denominator after the upper digits: none when
        // the expansion ends within them.
        const std::uint64_t left = bits > dropped ? bits - dropped : 0;
        if (left == 0) mpz_mul_2exp(product.get_mpz_t(), product.get_mpz_t(), GmpCount(dropped - bits));
        mpz_class remainder;
        mpz_tdiv_r_2exp(remainder.get_mpz_t(), product.get_mpz_t(), GmpCount(left));
        if (Leaf(count)) {
            Finish(product, left, count, place);
            if (rest != nullptr) *rest = remainder << GmpCount(bits - left);
            return;
        }
        const std::uint64_t upperBits = Precision(upper);
        if (bits <= upperBits) {
            Exact(value, bits, upper, place, nullptr);
        } else {
            const mpz_class cut = value >> GmpCount(bits - upperBits);
            if (!Approximate(cut, upperBits, 1, upper, place)) Finish(product, left, upper, place);
        }
        product = 0;
        const std::size_t lower = count - upper;
        if (remainder == 0) {
            std::memset(place + upper, '0', lower);
            if (rest != nullptr) *rest = 0;
            return;
        }
        Exact(remainder, left, lower, place + upper, rest);
        if (rest != nullptr) *rest <<= GmpCount(bits - left);
    }

private:
    // v within [value, value + error) / 2^bits, with bits == Precision(count).
    bool Approximate(const mpz_class& value, std::uint64_t bits, const mpz_class& error, std::size_t count,
                     char* place)
    {
        const std::size_t upper = Leaf(count) ? count : Upper(count);
        const mpz_class& power = Power(upper);
        mpz_class product = value * power;
        const std::uint64_t left = bits - twos_ * upper;  // positive: bits > count * log2(radix)
        mpz_class remainder;
        mpz_tdiv_r_2exp(remainder.get_mpz_t(), product.get_mpz_t(), GmpCount(left));
        mpz_class spread = error * power;
        if (!AtMostPowerOfTwo(remainder + spread, left)) return false;  // an integer may lie within the error
        if (Leaf(count)) {
            Finish(product, left, count, place);
            return true;
        }
        product = 0;
        const std::uint64_t upperBits = Precision(upper);
        if (!Approximate(value >> GmpCount(bits - upperBits), upperBits, CutError(error, bits - upperBits), upper,
                         place))
            return false;
        const std::size_t lower = count - upper;
        const std::uint64_t lowerBits = std::min(left, Precision(lower));
        return Approximate(remainder >> GmpCount(left - lowerBits), lowerBits, CutError(spread, left - lowerBits),
                           lower, place + upper);
    }

    // The error after dropping shift bits of a value known within error.
    static mpz_class CutError(const mpz_class& error, std::uint64_t shift)
    {
        if (shift == 0) return error;
        mpz_class cut;
        mpz_cdiv_q_2exp(cut.get_mpz_t(), error.get_mpz_t(), GmpCount(shift));
        return cut + 1;
    }

    void Finish(const mpz_class& product, std::uint64_t bits, std::size_t count, char* place)
    {
        mpz_class digits;
        mpz_tdiv_q_2exp(digits.get_mpz_t(), product.get_mpz_t(), GmpCount(bits));
        WritePaddedDigits(radix_, digits, count, place);
    }

    // The bits of value that tell count digits, with guard bits that grow
    // with the depth below, so that the error of a cut value stays a few
    // units however deep the tree.
    std::uint64_t Precision(std::size_t count) const
    {
        return static_cast<std::uint64_t>(std::ceil(static_cast<double>(count) * bitsPerDigit_)) + 1 + kGuardBits +
               2 * static_cast<std::uint64_t>(std::bit_width(count));
    }

    bool Leaf(std::size_t count) const { return count < 2 || Precision(count) <= kLeafBits; }

    static std::size_t Upper(std::size_t count) { return count - count / 2; }

    // odd^exponent, each made once.
    const mpz_class& Power(std::size_t exponent)
    {
        auto [at, made] = powers_.try_emplace(exponent);
        if (made) mpz_ui_pow_ui(at->second.get_mpz_t(), odd_, GmpCount(exponent));
        return at->second;
    }

    std::int32_t radix_;
    std::uint64_t twos_;
    unsigned long odd_;
    double bitsPerDigit_;
    std::map<std::size_t, mpz_class> powers_;
};

}  // namespace

void WritePaddedDigits(std::int32_t radix, const mpz_class& value, std::size_t width, char* place)
{
    mpz_get_str(place, -radix, value.get_mpz_t());  // a negative base asks for upper-case letters
    const std::size_t length = value == 0 ? 0 : std::strlen(place);
    std::memmove(place + (width - length), place, length);
    std::memset(place, '0', width - length);
}

void WriteDyadicDigits(std::int32_t radix, mpz_class& numerator, std::uint64_t bits, std::size_t count, char* place)
{
    if (count == 0) return;
    DyadicWriter writer(radix);
    const mpz_class value = numerator;
    writer.Exact(value, bits, count, place, &numerator);
}

}  // namespace zunabi
