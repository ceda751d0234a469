// Where the readers send their notices. The window shows a message box, the
// command-line tool prints a line, the tests record them.
#pragma once

#include "text/messages.h"

namespace zunabi {

class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    // Returns when the user has seen the notice, said in the sink's own
    // language; never throws.
    virtual void ShowMessage(const Message& notice) noexcept = 0;
};

}  // namespace zunabi
