// The mode the page's box converts in: numbers of any size under the cap
// field's count, for every module that reads the box's number.
#pragma once

#include "conversion/mode.h"
#include "text/expected.h"

#include <emscripten/val.h>

namespace zunabi::web {

// options.cap, the cap field's text, read as zunabi-cli reads --max-digits;
// options.capName, what the digit-limit error calls it; options.capSetting,
// what the error for a text that is no count calls it.
Expected<Mode> CappedMode(const emscripten::val& options);

}  // namespace zunabi::web
