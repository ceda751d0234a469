// What a number's report is asked with: the mode and the radices it is read
// and written in, the room its digits have, whether the working comes with
// it, and the language of the working's sentences.
#pragma once

#include "conversion/mode.h"
#include "notation/radix.h"
#include "notation/written_number.h"
#include "text/messages.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zunabi {

enum class ShowWorking : std::uint8_t { No, Yes };

struct ReportQuery {
    Mode mode;
    RadixPair radices{kDecimalRadix, kDecimalRadix};
    std::optional<MemoryRoom> room;
    ShowWorking working = ShowWorking::No;
    Language language = Language::English;
};

// An exact value written in the query's target radix, in full with its
// recurring mark ("20.8'3", "5") or as P/Q ("125/6"), or what stopped it (a
// period past the cap, a lack of memory).
std::variant<std::string, Message> WrittenValue(const ReportQuery& query, const mpq_class& value, ResultForm form);

}  // namespace zunabi
