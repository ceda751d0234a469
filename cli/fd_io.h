// Standard input and output as file descriptors: large buffers, and every
// failure kept with its errno, so that nothing is lost without a word.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zunabi::cli {

// When buffered output goes out, besides when the buffer is full and at Flush.
enum class Flushing { WhenFull, EveryLine };

// Buffered output. Once a write fails, the rest is dropped and Error() tells
// why; the caller stops and reports it.
class OutputBuffer {
public:
    // The buffer is allocated at once, so that writing allocates nothing.
    OutputBuffer(int fd, Flushing flushing) : fd_(fd), flushing_(flushing), buffer_(new char[kCapacity]) {}
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // What fits goes into the buffer at once: a line takes several writes,
    // so this is a copy and no more.
    void Write(std::string_view text)
    {
        if (error_ == 0 && text.size() < kCapacity - size_) {
            if (!text.empty()) std::memcpy(buffer_.get() + size_, text.data(), text.size());
            size_ += text.size();
        } else {
            WriteFilling(text);
        }
    }
    void Write(char c)
    {
        if (error_ == 0 && size_ + 1 < kCapacity)
            buffer_[size_++] = c;
        else
            WriteFilling(std::string_view(&c, 1));
    }
    // The end of a line: written out now when line-buffered.
    void EndLine();
    void Flush();
    int Error() const { return error_; }  // 0, or the errno of the failed write

private:
    // A text that fills the buffer, or after a failed write.
    void WriteFilling(std::string_view text);
    void WriteOut(std::string_view text);
    static constexpr std::size_t kCapacity = 64 * 1024;
    int fd_;
    Flushing flushing_;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
};

// What reading a line gave.
enum class LineRead : std::uint8_t { Line, TooLong, End };

// Lines of standard input, without their "\n"; a last line without one
// counts too. A line longer than longest bytes, or longer than the system
// lets the buffer grow, is skipped to its end and told as TooLong: the
// lines after it are read as ever.
class LineReader {
public:
    LineReader(int fd, std::size_t longest) : fd_(fd), longest_(longest) {}
    // The line stays valid until the next call.
    LineRead Next(std::string_view& line);
    int Error() const { return error_; }  // 0, or the errno of the failed read

private:
    // False at the end of the input, on a read error, or (grown false) when
    // the buffer could not grow.
    bool Fill(bool& grown);
    // Drops the line begun in the buffer and what follows it up to its end.
    void SkipLine();
    int fd_;
    std::size_t longest_;
    int error_ = 0;
    bool atEnd_ = false;
    std::unique_ptr<char, decltype(&std::free)> buffer_{nullptr, &std::free};
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t start_ = 0;
};

}  // namespace zunabi::cli
