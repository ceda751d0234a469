// The working of a conversion as zunabi-cli writes it after the result:
// lines a person reads in a terminal, or the same as JSON data. Each is
// made first, with everything that wants memory, then written once: the
// long division's rows are made as they go out, one at a time, none kept.
#pragma once

#include "cli/fd_io.h"
#include "text/messages.h"
#include "working/working.h"
#include "working/working_sentences.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zunabi::cli {

// How much of the long division to show: the readable rows (the first,
// around the start of the cycle, the last) or all of them.
enum class Explain { None, Readable, All };

// The lines, each indented, in the language. The working must outlive it.
class WorkingLines {
public:
    WorkingLines(const Working& working, Explain rows, Language language);
    // Each line after a line's end, the last left for the caller to end. Once.
    void Write(OutputBuffer& out);

private:
    // A run of rows shown, and the line said before it where rows are left
    // out (empty for none).
    struct Span {
        std::string skipped;
        DivisionRows rows;
    };
    // A row of the table, its cells each right-aligned in its column.
    void WriteCells(const DivisionCells& cells, OutputBuffer& out) const;
    // What is said beside a row, after its cells.
    void WriteNotes(const DivisionRow& row, OutputBuffer& out) const;

    WorkingSentences say_;
    std::vector<std::string> before_;  // the lines before the table, indented
    std::optional<DivisionCells> columns_;  // the table's headers, when there is a division
    std::vector<Span> spans_;
    std::vector<std::string> after_;
    std::array<std::size_t, kDivisionColumns> widths_{};
};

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
    std::string digits_;  // room for a row's or a remainder's decimal digits
};

}  // namespace zunabi::cli
