#include "cli/memory_budget.h"

#include <gmp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <alloca.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZUNABI_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define ZUNABI_SANITIZED 1
#endif
#endif

namespace zunabi::cli {

namespace {

// Each GMP block carries its header: the list of live blocks, the number it
// was allocated for (0: none) and its size. 32 bytes keep GMP's limbs as
// aligned as malloc's own blocks.
struct alignas(16) Block {
    Block* prev;
    Block* next;
    std::uint64_t generation;
    std::size_t size;
};
static_assert(sizeof(Block) == 32);

Block live{&live, &live, 0, 0};
std::uint64_t gmpBudget = std::numeric_limits<std::uint64_t>::max();
std::uint64_t gmpInUse = 0;
std::uint64_t currentGeneration = 0;
std::uint64_t generations = 0;

void Link(Block* block)
{
    block->prev = &live;
    block->next = live.next;
    live.next->prev = block;
    live.next = block;
}

void Unlink(Block* block)
{
    block->prev->next = block->next;
    block->next->prev = block->prev;
}

void* Allocate(std::size_t size)
{
    if (size > gmpBudget - gmpInUse || size > std::numeric_limits<std::size_t>::max() - sizeof(Block)) throw std::bad_alloc();
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
    if (!block) throw std::bad_alloc();
    block->generation = currentGeneration;
    block->size = size;
    Link(block);
    gmpInUse += size;
    return block + 1;
}

void* Reallocate(void* data, std::size_t, std::size_t size)
{
    Block* block = static_cast<Block*>(data) - 1;
    if ((size > block->size && size - block->size > gmpBudget - gmpInUse) ||
        size > std::numeric_limits<std::size_t>::max() - sizeof(Block))
        throw std::bad_alloc();
    // A failed realloc leaves the block as it was, still linked.
    auto* moved = static_cast<Block*>(std::realloc(block, sizeof(Block) + size));
    if (!moved) throw std::bad_alloc();
    moved->prev->next = moved;
    moved->next->prev = moved;
    gmpInUse = gmpInUse - moved->size + size;
    moved->size = size;
    return moved + 1;
}

void Free(void* data, std::size_t)
{
    Block* block = static_cast<Block*>(data) - 1;
    Unlink(block);
    gmpInUse -= block->size;
    std::free(block);
}

#ifndef ZUNABI_SANITIZED
// Pages of address space mapped now.
std::uint64_t MappedBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long pages = 0;
    const int read = std::fscanf(statm, "%llu", &pages);
    std::fclose(statm);
    return read == 1 ? pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

// The stack grows only as far as the limit lets the address space grow, and
// a stack that cannot grow is a crash: it is grown now, before the limit,
// as deep as GMP's largest products may want. One write at the deepest
// place maps the whole depth at once, with no other page filled.
[[gnu::noinline]] void GrowStack()
{
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) != 0) return;
    const std::size_t depth = std::min<rlim_t>(stack.rlim_cur / 2, rlim_t{4} << 20);
    auto* area = static_cast<volatile char*>(alloca(depth));
    area[0] = 0;
}

void LimitAddressSpace(std::uint64_t bytes)
{
    GrowStack();
    const std::uint64_t mapped = MappedBytes();
    if (mapped == 0) return;
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) != 0) return;
    // The tool's own buffers come on top of the numbers' budget.
    constexpr std::uint64_t kOwn = 4 << 20;
    const std::uint64_t wanted = bytes > std::numeric_limits<rlim_t>::max() - mapped - kOwn
                                     ? std::numeric_limits<rlim_t>::max()
                                     : mapped + kOwn + bytes;
    // Never above a limit already set.
    if (space.rlim_cur != RLIM_INFINITY && space.rlim_cur <= wanted) return;
    space.rlim_cur = std::min<rlim_t>(wanted, space.rlim_max);
    ::setrlimit(RLIMIT_AS, &space);
}
#endif

}  // namespace

std::uint64_t DefaultMemoryBudget()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGESIZE);
    std::uint64_t budget = pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) / 2 * static_cast<std::uint64_t>(size)
                                                 : std::numeric_limits<std::uint64_t>::max();
#ifndef ZUNABI_SANITIZED
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        const std::uint64_t mapped = MappedBytes();
        budget = std::min<std::uint64_t>(budget, space.rlim_cur > mapped ? space.rlim_cur - mapped : 0);
    }
#endif
    return budget;
}

void KeepWithinMemory(std::uint64_t bytes)
{
    gmpBudget = bytes;
    mp_set_memory_functions(Allocate, Reallocate, Free);
#ifndef ZUNABI_SANITIZED
    LimitAddressSpace(bytes);
#endif
}

NumberMemory::NumberMemory() : generation_(++generations) { currentGeneration = generation_; }

NumberMemory::~NumberMemory() { currentGeneration = 0; }

void NumberMemory::Abandon()
{
    for (Block* block = live.next; block != &live;) {
        Block* const next = block->next;
        if (block->generation == generation_) Free(block + 1, block->size);
        block = next;
    }
}

}  // namespace zunabi::cli
