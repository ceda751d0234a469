#include "cli/number_outcome.h"

namespace zunabi::cli {

void NumberOutcome::StopAtFirstNotice()
{
    if (notices.empty()) return;
    notices.resize(1);
    error = notices.front();
    stoppedByNotice = true;
    whole.reset();
    fraction.reset();
    value.reset();
}

}  // namespace zunabi::cli
