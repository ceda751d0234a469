// Counts of digits and bits as GMP and the standard library take them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

namespace zunabi {

// unsigned long has 32 bits on some targets (wasm32, 32-bit Debian
// architectures), and a number of more digits or bits than that could not
// be held there anyway.
inline unsigned long GmpCount(std::uint64_t count)
{
    if (count > std::numeric_limits<unsigned long>::max()) throw std::bad_alloc();
    return static_cast<unsigned long>(count);
}

inline std::size_t SizeCount(std::uint64_t count)
{
    if (count > std::numeric_limits<std::size_t>::max()) throw std::bad_alloc();
    return static_cast<std::size_t>(count);
}

}  // namespace zunabi
