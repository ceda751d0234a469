// The working's sentences in one language, from the messages' catalogue,
// for each front end to lay out: zunabi-cli as indented lines, the page as
// headings, lists and a table. Which sentence says what, with which
// numbers, is decided here once.
#pragma once

#include "text/working_texts.h"
#include "working/working.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zunabi {

// A part of the working: its heading and the lines beneath it.
struct WorkingPart {
    std::string heading;
    std::vector<std::string> lines;
};

// The long division's columns: row, remainder r, r × n, digit, next remainder.
inline constexpr std::size_t kDivisionColumns = 5;
using DivisionCells = std::array<std::string, kDivisionColumns>;

class WorkingSentences {
public:
    WorkingSentences(const Working& working, Language language) : working_(working), language_(language) {}

    // A number in decimal, shortened with its length when long.
    std::string Number(const mpz_class& value) const;
    // Digits as typed, in their own radix, shortened in the same way.
    std::string Digits(std::string_view digits) const;

    // The answer's shape, said before the steps: the digits before the
    // cycle and in it, or where the expansion ends.
    std::string Summary() const;
    // The whole part typed in a radix other than ten, read digit by digit;
    // nothing for one typed in ten, or none typed.
    std::optional<WorkingPart> WholeTyped() const;
    // The whole part's divisions, the digits read from them.
    WorkingPart Whole() const;
    // The fraction's notation (or P/Q) read as a ratio, and reduced.
    WorkingPart Reading() const;
    // Said instead of the long division and the lengths when the fraction
    // needs none: it is 0, or the window's fraction worth exactly 1.
    std::string Undivided() const;

    // The long division's heading, its columns' headers, a row's cells and
    // what is said beside a row: where the recurring digits start, and at
    // the last row why the division stops there. A working with a division only.
    std::string DivisionHeading() const;
    DivisionCells Columns() const;
    DivisionCells Cells(const DivisionRow& row) const;
    std::vector<std::string> RowNotes(const DivisionRow& row) const;
    // Where rows are left out between the ones shown.
    std::string RowsSkipped(std::uint64_t count) const;

    // Why the expansion ends or recurs, and how long each part is. A working
    // with lengths only.
    WorkingPart Why() const;

private:
    std::string Say(WorkingLine line, const std::vector<std::string>& args = {}) const;
    // "no digit", "1 digit", "4 digits".
    std::string Count(std::uint64_t digits) const;
    // Why the cycle is period digits long: the power itself when short,
    // else the order's check against the period's primes.
    std::string PeriodReason(std::uint64_t period, const mpz_class& rest) const;
    const Working& working_;
    Language language_;
};

}  // namespace zunabi
