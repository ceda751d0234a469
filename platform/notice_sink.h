// Where the readers send their notices. The window shows a message box, the
// command-line tool prints a line, the tests record them.
#pragma once

#include <string_view>

namespace zunabi {

class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    // Returns when the user has seen the notice; never throws.
    virtual void ShowMessage(std::string_view text) noexcept = 0;
};

}  // namespace zunabi
