// The mode a front end converts in, chosen once: the window's checked
// 32-bit model, or numbers of any size under a digit cap. Each model makes
// its Mode (WindowMode in window_model/, AnySizeMode in any_size/); every
// front end then calls Convert and never asks which model it chose.
#pragma once

#include "conversion/conversion.h"
#include "notation/number_text.h"
#include "notation/radix.h"
#include "notation/typed_text.h"
#include "notation/written_number.h"

#include <cstdint>
#include <string_view>

namespace zunabi {

enum class Model : std::uint8_t { Window, AnySize };

// What a character that cannot be used does to a number read as one text:
// a notice, reading going on with what came before it (the window's way),
// or an error that stops the number.
enum class Unusable : std::uint8_t { Notice, Error };

struct Mode;
using ModelConversion = Conversion (*)(const Mode& mode, RadixPair radices, const NumberText& number,
                                       const Writing& writing);
using TextConversion = Conversion (*)(const Mode& mode, RadixPair radices, std::string_view number,
                                      const Writing& writing);

struct Mode {
    Model model = Model::Window;
    // How the model takes what keyboards type: the window's as it is.
    Typing typing = Typing::AsIs;
    Unusable unusable = Unusable::Notice;
    // The most digits of fraction, for the model that has no limits of its own.
    DigitCap cap{0, {}};
    ModelConversion convert = nullptr;      // a number in its two parts
    TextConversion convertText = nullptr;   // a number in one text
};

// The number read in radices.from and written in radices.to as asked.
inline Conversion Convert(const Mode& mode, RadixPair radices, const NumberText& number, const Writing& writing = {})
{
    return mode.convert(mode, radices, number, writing);
}

// The same for a number in one text, WHOLE.FRACTION or P/Q: cut in its two
// parts as the mode's typing cuts it (ReadNumberText) where characters it
// cannot use give notices, else read whole by the model's own rules.
inline Conversion Convert(const Mode& mode, RadixPair radices, std::string_view number, const Writing& writing = {})
{
    return mode.convertText(mode, radices, number, writing);
}

// A mode's one text cut in its two parts (ReadNumberText), then converted.
inline Conversion ConvertParts(const Mode& mode, RadixPair radices, std::string_view number, const Writing& writing)
{
    return Convert(mode, radices, ReadNumberText(number, mode.typing), writing);
}

}  // namespace zunabi
