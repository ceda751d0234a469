/*
 * Moves bytes between file descriptors and memory in large blocks. Output gathers in a fixed
 * buffer that goes out when a text would fill it, at a line end if asked, or on a flush; the first
 * write error sticks and later text is dropped. Input is read in chunks into a growing buffer,
 * from which lines are handed out as views, so asking for the next line may move or overwrite the
 * last one.
 */
#include "cli/fd_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace zunabi::cli {

void OutputBuffer::WriteFilling(std::string_view text)
{
    if (error_) return;
    // Flushing first keeps the order of the bytes.
    if (text.size() >= kCapacity) {
        // A text longer than the buffer goes out as it is, not through it.
        Flush();
        WriteOut(text);
        return;
    }
    // Less than the capacity always stays filled: with 65530 of 65536 bytes used, a text of 6
    // already forces a flush.
    if (text.size() >= kCapacity - size_) Flush();
    std::memcpy(buffer_.get() + size_, text.data(), text.size());
    size_ += text.size();
}

void OutputBuffer::EndLine()
{
    Write('\n');
    if (flushing_ == Flushing::EveryLine) Flush();
}

void OutputBuffer::Flush()
{
    WriteOut(std::string_view(buffer_.get(), size_));
    size_ = 0;
}

void OutputBuffer::WriteOut(std::string_view text)
{
    std::size_t done = 0;
    // A write may take only part of the text, so the loop goes on from there; an interrupted one
    // is simply tried again.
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

bool LineReader::Fill(bool& grown)
{
    // Set first, so that false with grown still true means the end or a read error.
    grown = true;
    if (atEnd_ || error_) return false;
    if (start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + start_, size_ - start_);
        size_ -= start_;
        start_ = 0;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    // With longest_ 100000 the capacity goes 65536, 131072, then 165536 at most; once 131072 bytes
    // are held without a line end, that leaves under a chunk free and the line is too long.
    if (capacity_ - size_ < kChunk) {
        // Never more than the longest line and one chunk to find its end in.
        const std::size_t capacity = std::min(std::max(2 * capacity_, size_ + kChunk), longest_ + kChunk);
        // The buffer is grown by realloc, whose failure every build reports,
        // where a failing operator new may end the process under a sanitizer.
        char* const more = capacity - size_ < kChunk ? nullptr : static_cast<char*>(std::realloc(buffer_.get(), capacity));
        if (!more) {
            grown = false;
            return false;
        }
        // realloc has already disposed of the old block, so it must be let go without being freed
        // again.
        static_cast<void>(buffer_.release());
        buffer_.reset(more);
        capacity_ = capacity;
    }
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.get() + size_, kChunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = errno;
        n = 0;
    }
    size_ += static_cast<std::size_t>(n);
    if (n == 0) atEnd_ = true;
    return n > 0;
}

void LineReader::SkipLine()
{
    if (capacity_ == 0) {
        // Not even the first chunk's buffer: there is no reading on.
        error_ = ENOMEM;
        atEnd_ = true;
        return;
    }
    for (;;) {
        // Next has found no line end in what is held, so all of it can be overwritten.
        start_ = size_ = 0;
        ssize_t n;
        do {
            n = ::read(fd_, buffer_.get(), capacity_);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            if (n < 0) error_ = errno;
            atEnd_ = true;
            return;
        }
        size_ = static_cast<std::size_t>(n);
        if (const void* end = std::memchr(buffer_.get(), '\n', size_)) {
            start_ = static_cast<std::size_t>(static_cast<const char*>(end) - buffer_.get()) + 1;
            return;
        }
    }
}

LineRead LineReader::Next(std::string_view& line)
{
    // Bytes already searched are not searched again as a long line grows.
    std::size_t searched = start_;
    for (;;) {
        const void* end = size_ > searched ? std::memchr(buffer_.get() + searched, '\n', size_ - searched) : nullptr;
        if (end) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(end) - buffer_.get());
            line = std::string_view(buffer_.get() + start_, at - start_);
            start_ = at + 1;
            return LineRead::Line;
        }
        const std::size_t kept = size_ - start_;
        bool grown = true;
        if (!Fill(grown)) {
            if (grown) break;
            SkipLine();
            return LineRead::TooLong;
        }
        searched = kept;  // Fill moved the kept part to the front
    }
    // After a read error an unfinished last line is dropped rather than passed off as whole.
    if (error_ || start_ >= size_) return LineRead::End;
    line = std::string_view(buffer_.get() + start_, size_ - start_);
    start_ = size_;
    return LineRead::Line;
}

}  // namespace zunabi::cli
