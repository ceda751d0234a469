// One number converted by value in the window's checked 32-bit model, and
// the Mode that converts in it.
#pragma once

#include "conversion/mode.h"
#include "notation/number_text.h"
#include "notation/written_number.h"
#include "text/expected.h"
#include "text/notice_sink.h"
#include "window_model/recurring_fraction.h"

#include <cstdint>
#include <optional>

namespace zunabi {

// The window's model: 32-bit values checked at every step, upper-case
// digits only, no sign, and the text read as it is typed.
Mode WindowMode();

// The value the window's model reads: the whole part and the reduced
// fraction, kept apart as the fields keep them.
struct NumberValue {
    std::int32_t whole = 0;
    FractionValue fraction;
    friend bool operator==(const NumberValue&, const NumberValue&) = default;
};

// The value as one ratio p/q, p = whole × q + numerator: reduced, and at
// most (2^31 − 2) × (2^31 − 1) + 2^31 − 2, within 62 bits.
ExactValue::Words AsWords(const NumberValue& value);

// WHOLE.FRACTION as the fields are read: the whole part, then the fraction,
// each with its notices and its overflow error. Or P/Q: P, then Q, each as
// a whole part is read; the zero-denominator error for Q = 0; the value
// split into its whole part and its reduced fraction. The digits read go
// into read, as keeping asks.
Expected<NumberValue> ReadNumber(std::int32_t radix, const NumberText& number, NumberRead& read, NoticeSink& notices,
                                 Keeping keeping = Keeping::All);

// The value written into written: the whole part, then the fraction
// (exactly, or its first digits), each as far as its writer's limits allow
// (the range error past a reduced denominator of 65,536); or P/Q in lowest
// terms. The error that stopped it, if one did.
std::optional<Message> WriteNumber(std::int32_t radix, const NumberValue& value, const Writing& writing,
                                   WrittenNumber& written);

}  // namespace zunabi
