// Notices kept as the lines the tool says them in.
#pragma once

#include "platform/notice_sink.h"

#include <string>
#include <vector>

namespace zunabi::cli {

class CollectedNotices : public NoticeSink {
public:
    explicit CollectedNotices(std::vector<std::string>& notices) : notices_(notices) {}
    void ShowMessage(const Message& notice) noexcept override
    {
        try {
            notices_.push_back(MessageText(notice));
        } catch (...) {
        }
    }

private:
    std::vector<std::string>& notices_;
};

}  // namespace zunabi::cli
