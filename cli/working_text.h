// The working of a conversion as zunabi-cli writes it after the result:
// lines a person reads in a terminal, or the same as JSON data. The JSON is
// made first, everything that wants memory, then written once: the long
// division's rows are made as they go out, one at a time and none kept.
#pragma once

#include "cli/fd_io.h"
#include "text/messages.h"
#include "working/working.h"

#include <array>
#include <string>
#include <vector>

namespace zunabi::cli {

// How much of the long division to show: the readable rows (the first,
// around the start of the cycle, the last) or all of them.
enum class Explain { None, Readable, All };

// The lines, each indented, in the language.
std::vector<std::string> WorkingLines(const Working& working, Explain rows, Language language);

// The working as one JSON object: the whole part's steps, the reading, the
// fraction's rows as {row, remainder, digit}, the 1-based row where the
// recurring part starts (null when it ends), the lengths and the factors of
// q. The working must outlive it.
class WorkingJson {
public:
    WorkingJson(const Working& working, Explain rows);
    // The object, without a line's end. Once.
    void Write(OutputBuffer& out);

private:
    std::string head_;  // the object's text before its rows
    std::vector<DivisionRows> spans_;
    std::string tail_;    // and after them
    std::string digits_;  // room for a remainder's decimal digits
};

}  // namespace zunabi::cli
