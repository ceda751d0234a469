/*
 * Parses the page's digit cap first and builds the any-size mode only from a valid count.
 */
#include "web/binding/page_mode.h"

#include "any_size/any_size_conversion.h"
#include "notation/int_text.h"

#include <string>

namespace zunabi::web {

std::optional<Mode> AnySizeModeFor(const emscripten::val& options, Journal& journal)
{
    const Expected<std::uint64_t> count =
        CountFromText(options["cap"].as<std::string>(), options["capSetting"].as<std::string>());
    if (!count) {
        // The caller gets no reason with nullopt; BoxConversion reads it back as the journal's
        // first event.
        journal.Error(count.Error());
        return std::nullopt;
    }
    return AnySizeMode({*count, options["capName"].as<std::string>()});
}

}  // namespace zunabi::web
