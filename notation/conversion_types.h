// The shape of one conversion of one number, the same in the window's 32-bit
// model and in the mode for numbers of any size, so that every front end
// handles both alike.
#pragma once

#include "notation/radix.h"
#include "notation/scan.h"
#include "text/messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zunabi {

// A number as typed: WHOLE.FRACTION, or the value P/Q, P in whole and Q
// in fraction.
struct NumberText {
    std::string_view whole;
    std::string_view fraction;
    bool ratio = false;
};

// How a result is written: WHOLE.FRACTION exactly, with the recurring mark;
// WHOLE.FRACTION with the fraction's first digits only; or the value as
// P/Q in lowest terms.
enum class ResultForm : std::uint8_t { Exact, FirstDigits, Ratio };
struct Writing {
    ResultForm form = ResultForm::Exact;
    std::uint64_t digits = 0;  // for FirstDigits, at least 1
    // Whether the caller takes the exact value read: a filter that writes
    // only the result spares making it where the conversion needs none.
    bool keepValue = true;
};

// A number as written, as far as the conversion got: the whole part's text
// (with its sign, where the mode has one), then the fraction; or, asked for
// instead, the value as P/Q. The error is what stopped the conversion, in
// its reading or its writing; nothing after it was written.
struct WrittenNumber {
    std::optional<std::string> whole;
    std::optional<WrittenFraction> fraction;
    std::optional<std::string> ratio;
    std::optional<Message> error;

    bool Complete() const { return !error && ((whole && fraction) || ratio); }
};

// The mark between P and Q.
inline constexpr char kRatioMark = '/';

// A value as one ratio in lowest terms, in decimal digits, the sign on the
// numerator: what the page shows of the value a conversion read.
struct DecimalRatio {
    std::string numerator;
    std::string denominator;
    friend bool operator==(const DecimalRatio&, const DecimalRatio&) = default;
};

// One conversion: what it wrote, and the exact value it read, once both
// parts were read.
template <class Value>
struct Conversion {
    std::optional<Value> value;
    WrittenNumber written;
};

}  // namespace zunabi
