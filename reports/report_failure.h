// What stopped a number's report (--float, --guess): the error, and the
// column of the character it names.
#pragma once

#include "text/messages.h"

#include <cstddef>
#include <optional>

namespace zunabi {

struct ReportFailure {
    Message message;
    std::optional<std::size_t> column;
};

}  // namespace zunabi
