// A value of any size as GMP holds it, and the exact value of a conversion
// made of it.
#pragma once

#include "conversion/exact_value.h"

#include <gmpxx.h>

#include <memory>

namespace zunabi {

// A number as read, before its fraction is put in lowest terms: for a long
// recurring part that gcd can cost more than writing the number in another
// radix, and the writer reduces only where that pays. denominator > 0.
struct BigRatio {
    mpz_class numerator;
    mpz_class denominator;
};

// The exact value of a conversion that read ratio.
ExactValue ExactValueOf(BigRatio ratio);

// The value in GMP's numbers, whichever way it is held.
BigRatio ToBigRatio(const ExactValue& value);
BigRatio ToBigRatio(const ExactValue::Words& value);

// The value in lowest terms, in decimal digits.
DecimalRatio LowestTerms(const BigRatio& value);

}  // namespace zunabi
