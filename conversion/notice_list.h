// The notices of a reading kept in its record, in order, for the front end
// to show when the conversion is done: the window's boxes, the page's, the
// tool's lines.
#pragma once

#include "text/messages.h"
#include "text/notice_sink.h"

#include <vector>

namespace zunabi {

class NoticeList final : public NoticeSink {
public:
    explicit NoticeList(std::vector<Message>& notices) : notices_(notices) {}
    void ShowMessage(const Message& notice) noexcept override
    {
        try {
            notices_.push_back(notice);
        } catch (...) {
            // A notice never ends the command; one that finds no memory goes unsaid.
        }
    }

private:
    std::vector<Message>& notices_;
};

}  // namespace zunabi
