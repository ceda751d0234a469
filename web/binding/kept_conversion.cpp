/*
 * A conversion's callback leaves its record in the Answer, and Of then moves it into the object
 * for JavaScript, so the conversion has to finish before Of runs.
 */
#include "web/binding/kept_conversion.h"

#include "web/binding/record_wire.h"

#include <emscripten/bind.h>

namespace zunabi::web {

emscripten::val KeptConversion::Wire() const
{
    return RecordOnWire(conversion_, valueWire_(*conversion_.value));
}

KeepConversion Answer::Keeper()
{
    // Holds this, so the Answer must outlive the callback.
    return [this](Conversion&& conversion) {
        // Wire dereferences the value unchecked, so a record without one is not kept.
        if (conversion.value) kept_ = std::move(conversion);
    };
}

emscripten::val Answer::Of(const emscripten::val& events)
{
    emscripten::val answer = emscripten::val::object();
    answer.set("events", events);
    answer.set("record", kept_ ? emscripten::val(KeptConversion(std::move(*kept_), valueWire_)) : emscripten::val::null());
    return answer;
}

void BindKeptConversion()
{
    emscripten::class_<KeptConversion>("KeptConversion").function("wire", &KeptConversion::Wire);
}

}  // namespace zunabi::web
