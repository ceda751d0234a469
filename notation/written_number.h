// How a conversion writes its result, and what it wrote: the same shapes in
// the window's 32-bit model and in the mode for numbers of any size.
#pragma once

#include "notation/written_fraction.h"
#include "text/messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zunabi {

// How a result is written: WHOLE.FRACTION exactly, with the recurring mark;
// WHOLE.FRACTION with the fraction's first digits only; or the value as
// P/Q in lowest terms.
enum class ResultForm : std::uint8_t { Exact, FirstDigits, Ratio };

// What the record of a conversion keeps: all of it, or only what was
// written, its notices and its error, where the caller shows only the
// result (a filter spares a copy of the digits read and the value).
enum class Keeping : std::uint8_t { All, Result };

// The most digits of fraction a number of any size may be written with, and
// the name of the setting its user sets it with ("--max-digits"), for the
// message.
struct DigitCap {
    std::uint64_t digits;
    std::string name;
};

// The error of a fraction whose expansion needs more digits than the cap.
inline Message DigitLimitError(const DigitCap& cap)
{
    return {MessageId::DigitLimit, {cap.name, std::to_string(cap.digits)}};
}

// The most digits of fraction that memory holds, with the setting that
// sets it and the budget as its user gave it ("--max-memory", "4G"): a
// fraction that needs more, exact or the first digits asked for, is refused
// before any of them is made.
struct MemoryRoom {
    std::uint64_t digits;
    std::string name;
    std::string budget;
};

inline Message MemoryRoomError(const MemoryRoom& room)
{
    return {MessageId::PastMemory, {std::to_string(room.digits), room.name, room.budget}};
}

struct Writing {
    ResultForm form = ResultForm::Exact;
    std::uint64_t digits = 0;  // for FirstDigits, at least 1
    Keeping keeping = Keeping::All;
    std::optional<MemoryRoom> room = std::nullopt;  // none: as much as the cap allows
};

// A number as written, as far as the conversion got: the whole part's text
// (with its sign, where the mode has one), then the fraction; or, asked for
// instead, the value as P/Q.
struct WrittenNumber {
    std::optional<std::string> whole;
    std::optional<WrittenFraction> fraction;
    std::optional<std::string> ratio;

    bool Complete() const { return (whole && fraction) || ratio; }
};

// A value as one ratio in lowest terms, in decimal digits, the sign on the
// numerator: what the page and zunabi-cli --json show of the value read.
struct DecimalRatio {
    std::string numerator;
    std::string denominator;
    friend bool operator==(const DecimalRatio&, const DecimalRatio&) = default;
};

}  // namespace zunabi
