// The value and the record on the wire where big numbers are: the any-size
// module's values of any size, and the working's module, which makes each
// record again.
#pragma once

#include "conversion/conversion.h"

#include <emscripten/val.h>

namespace zunabi::web {

// A value in words or of any size, as RecordOnWire takes it.
emscripten::val ValueOnWire(const ExactValue& value);

// The record RecordOnWire put on the wire, as it was.
Conversion RecordFromWire(const emscripten::val& record);

}  // namespace zunabi::web
