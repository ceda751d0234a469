// The exact value a conversion read, ± p/q with q > 0, one type for both
// models: in machine words when p and q fit 64 bits (every value of the
// window's model, and most of the other's), else behind Big, which the
// any-size model implements with GMP, so that what converts only in words
// (the page's window module) links no big numbers.
#pragma once

#include "notation/written_number.h"

#include <cstdint>
#include <memory>

namespace zunabi {

struct BigRatio;  // any_size/big_ratio.h

class ExactValue {
public:
    // p and q as magnitudes in words, the sign apart; never negative for 0.
    struct Words {
        bool negative = false;
        std::uint64_t numerator = 0;
        std::uint64_t denominator = 1;
        friend bool operator==(const Words&, const Words&) = default;
    };

    class Big {
    public:
        virtual ~Big() = default;
        virtual const BigRatio& Ratio() const = 0;
        virtual bool Negative() const = 0;
        virtual DecimalRatio LowestTerms() const = 0;
    };

    explicit ExactValue(Words words) : words_(words) {}
    explicit ExactValue(std::shared_ptr<const Big> big) : big_(std::move(big)) {}

    // Exactly one of the two.
    const Words* InWords() const { return big_ ? nullptr : &words_; }
    const Big* InBig() const { return big_.get(); }

    bool Negative() const { return big_ ? big_->Negative() : words_.negative; }

    // p/q in lowest terms, in decimal digits, the sign on p.
    DecimalRatio LowestTerms() const;

private:
    Words words_;
    std::shared_ptr<const Big> big_;
};

}  // namespace zunabi
