// The shape of one conversion of one number, the same in the window's 32-bit
// model and in the mode for numbers of any size, so that every front end
// handles both alike.
#pragma once

#include "arith/notation.h"
#include "platform/messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zunabi {

// The radix a number is read in and the one it is written in, each already
// from 2 to 36.
struct RadixPair {
    std::int32_t from;
    std::int32_t to;
    friend bool operator==(const RadixPair&, const RadixPair&) = default;
};

// A number as written, as far as the conversion got: the whole part's text
// (with its sign, where the mode has one), then the fraction. The error is
// what stopped the conversion, in its reading or its writing; nothing after
// it was written.
struct WrittenNumber {
    std::optional<std::string> whole;
    std::optional<WrittenFraction> fraction;
    std::optional<Message> error;

    bool Complete() const { return !error && whole && fraction; }
};

// One conversion: what it wrote, and the exact value it read, once both
// parts were read.
template <class Value>
struct Conversion {
    std::optional<Value> value;
    WrittenNumber written;
};

}  // namespace zunabi
