// zunabi-cli's memory: a budget the process keeps under, so that a number
// too long for it is one error line and never the kernel's kill, and GMP's
// blocks of a number given up freed with it.
#pragma once

#include <cstdint>

namespace zunabi::cli {

// The budget unless --max-memory: half of the machine's physical memory, or
// what a limit already set on the address space (ulimit -v) leaves, if less.
std::uint64_t DefaultMemoryBudget();

// From here on, GMP allocates through the budget: a block past it, or one
// the system refuses, throws std::bad_alloc out of GMP's call instead of
// ending the process; and the whole process is held to bytes more than it
// maps now, so that every other allocation fails as cleanly. Under a
// sanitizer, which maps its shadow as it goes, GMP's budget only. Once.
void KeepWithinMemory(std::uint64_t bytes);

// What one number allocated of GMP's blocks, for the number given up when
// memory ran out: the blocks that no object freed on the way out (GMP's
// own temporaries) are freed by Abandon. Numbers do not nest.
class NumberMemory {
public:
    NumberMemory();
    ~NumberMemory();
    NumberMemory(const NumberMemory&) = delete;
    NumberMemory& operator=(const NumberMemory&) = delete;

    // Frees every GMP block allocated since construction and still held.
    void Abandon();

private:
    std::uint64_t generation_;
};

}  // namespace zunabi::cli
