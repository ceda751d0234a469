#include "cli/fd_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zunabi::cli {

void OutputBuffer::Write(std::string_view text)
{
    if (error_) return;
    if (buffer_.size() + text.size() >= kCapacity && text.size() >= kCapacity) {
        // A text longer than the buffer goes out as it is, not through it.
        Flush();
        WriteOut(text);
        return;
    }
    buffer_ += text;
    if (buffer_.size() >= kCapacity) Flush();
}

void OutputBuffer::Write(char c)
{
    if (error_) return;
    buffer_ += c;
    if (buffer_.size() >= kCapacity) Flush();
}

void OutputBuffer::EndLine()
{
    Write('\n');
    if (flushing_ == Flushing::EveryLine) Flush();
}

void OutputBuffer::Flush()
{
    WriteOut(buffer_);
    buffer_.clear();
}

void OutputBuffer::WriteOut(std::string_view text)
{
    std::size_t done = 0;
    while (!error_ && done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error_ = errno;
        else if (n == 0)
            error_ = EIO;
    }
}

bool LineReader::Fill()
{
    if (atEnd_ || error_) return false;
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t old = buffer_.size();
    constexpr std::size_t kChunk = 64 * 1024;
    buffer_.resize(old + kChunk);
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.data() + old, kChunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = errno;
        n = 0;
    }
    buffer_.resize(old + static_cast<std::size_t>(n));
    if (n == 0) atEnd_ = true;
    return n > 0;
}

bool LineReader::Next(std::string_view& line)
{
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            line = std::string_view(buffer_).substr(start_, end - start_);
            start_ = end + 1;
            return true;
        }
        const std::size_t kept = buffer_.size() - start_;
        if (!Fill()) break;
        searched = kept;  // Fill moved the kept part to the front
    }
    if (error_ || start_ >= buffer_.size()) return false;
    line = std::string_view(buffer_).substr(start_);
    start_ = buffer_.size();
    return true;
}

}  // namespace zunabi::cli
