// A conversion's record kept for JavaScript to hold, as the page's modules
// answer each conversion: the page (under the window's rules) and the
// worker keep the last ones by key, and put one on the wire (RecordOnWire)
// only when its working is asked for. JavaScript frees it with delete().
#pragma once

#include "conversion/conversion.h"
#include "web/binding/journal.h"

#include <emscripten/val.h>

#include <optional>

namespace zunabi::web {

// How a module puts a value on the wire: in words only, or of any size.
using ValueWire = emscripten::val (*)(const ExactValue& value);

class KeptConversion {
public:
    KeptConversion(Conversion conversion, ValueWire valueWire)
        : conversion_(std::move(conversion)), valueWire_(valueWire)
    {
    }
    // The record on the wire.
    emscripten::val Wire() const;

private:
    Conversion conversion_;
    ValueWire valueWire_;
};

// A module's answer to the page: {events, record}, record a KeptConversion,
// null when the conversion read no value to explain.
class Answer {
public:
    explicit Answer(ValueWire valueWire) : valueWire_(valueWire) {}
    // What ConvertRowOnPage and ConvertValueOnPage keep.
    KeepConversion Keeper();
    emscripten::val Of(const emscripten::val& events);

private:
    ValueWire valueWire_;
    std::optional<Conversion> kept_;
};

// The class as each converting module's bindings declare it.
void BindKeptConversion();

}  // namespace zunabi::web
