// One conversion of one number, in either model, as one record: what was
// read, the exact value, what was written and the error where it stopped.
// Every front end takes this record; none turns a value into text to read
// it again.
#pragma once

#include "conversion/exact_value.h"
#include "notation/literal.h"
#include "notation/number_text.h"
#include "notation/radix.h"
#include "notation/written_number.h"
#include "text/messages.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zunabi {

// The digits of WHOLE.FRACTION as the model read them (in either case, where
// it takes both), up to where reading stopped: the whole part's, and the
// fraction's before and after the recurring mark.
struct PointDigits {
    std::string whole;
    std::string nonRecurring;
    std::string recurring;
    // The power the digits are multiplied by: none, 10^e or 2^e, e in
    // decimal digits with its sign.
    ExponentBase exponentBase = ExponentBase::None;
    Sign exponentSign = Sign::Plus;
    std::string exponent;
    friend bool operator==(const PointDigits&, const PointDigits&) = default;
};

// The digits of P and of Q as the model read them; P's sign is the number's.
struct RatioDigits {
    std::string p;
    std::string q;
    Sign qSign = Sign::Plus;
    friend bool operator==(const RatioDigits&, const RatioDigits&) = default;
};

// What was read of a number, and the notices its reading gave, in order;
// with Keeping::Result the digits stay empty, in the form that was read.
struct NumberRead {
    Sign sign = Sign::Plus;
    std::variant<PointDigits, RatioDigits> digits;
    RadixPointIn point = RadixPointIn::Text;
    std::vector<Message> notices;

    NumberForm Form() const { return std::holds_alternative<RatioDigits>(digits) ? NumberForm::Ratio : NumberForm::Point; }
};

struct Conversion {
    RadixPair radices{kDecimalRadix, kDecimalRadix};
    NumberRead read;
    // The value read, once the number was read: in full, or up to the
    // character a notice named. What the result is the value of, when it
    // was written. None with Keeping::Result.
    std::optional<ExactValue> value;
    WrittenNumber written;
    // What stopped the conversion, in its reading or its writing; nothing
    // after it was written. Where the error names a character of a text
    // read as one, its column there, from 1.
    std::optional<Message> error;
    std::optional<std::size_t> errorColumn;

    bool Complete() const { return !error && written.Complete(); }
};

}  // namespace zunabi
