#include "web/binding/page_mode.h"

#include "any_size/any_size_conversion.h"
#include "notation/int_text.h"

#include <string>

namespace zunabi::web {

Expected<Mode> CappedMode(const emscripten::val& options)
{
    Expected<std::uint64_t> count =
        CountFromText(options["cap"].as<std::string>(), options["capSetting"].as<std::string>());
    if (!count) return std::move(count).TakeError();
    return AnySizeMode({*count, options["capName"].as<std::string>()});
}

}  // namespace zunabi::web
