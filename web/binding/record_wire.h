// A conversion's record as one of the page's modules hands it to another
// through JavaScript: the working's module explains what the window's
// module or the any-size module converted, from the record itself. The
// value's numbers travel as hexadecimal digits, the rest as it is.
#pragma once

#include "conversion/conversion.h"

#include <emscripten/val.h>

namespace zunabi::web {

// {radices: [from, to], ratio, negative, point, digits: [whole,
// nonRecurring, recurring] or [p, q], value, whole, fraction:
// {nonRecurring, recurring, cut}}, each part null when it is not there;
// value as the module that holds it puts it (ValueOnWire).
emscripten::val RecordOnWire(const Conversion& conversion, const emscripten::val& value);

// A value in words: {negative, numerator, denominator}, in hexadecimal.
emscripten::val WordsOnWire(const ExactValue::Words& words);

}  // namespace zunabi::web
