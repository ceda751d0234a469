// The numbers inside the program's sentences, written the same by every
// front end: a radix in full-width digits, as the window names its rows
// ("１６進法"), and a count grouped by threes ("39,450 桁", "39,450 digits").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// digits, each of 0 to 9, in their full-width forms (U+FF10 to U+FF19);
// any other character as it is.
std::string FullWidthDigits(std::string_view digits);

// count in decimal with a comma between each group of three digits.
std::string GroupedCount(std::uint64_t count);

}  // namespace zunabi
