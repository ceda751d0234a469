// The mode the page converts numbers of any size in, for every module that
// reads the box's number: under the cap field's count.
#pragma once

#include "conversion/mode.h"
#include "web/binding/journal.h"

#include <emscripten/val.h>

#include <optional>

namespace zunabi::web {

// cap, the cap field's text, read as zunabi-cli reads --max-digits; capName,
// what the digit-limit error calls it; capSetting, what the error for a
// text that is no count calls it. Nothing, and the error in the journal,
// when the cap is no count.
std::optional<Mode> AnySizeModeFor(const emscripten::val& options, Journal& journal);

}  // namespace zunabi::web
