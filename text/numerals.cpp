#include "text/numerals.h"

namespace zunabi {

std::string FullWidthDigits(std::string_view digits)
{
    std::string wide;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            wide += c;
            continue;
        }
        // U+FF10 + d in UTF-8: EF BC 90+d.
        wide += "\xEF\xBC";
        wide += static_cast<char>(0x90 + (c - '0'));
    }
    return wide;
}

std::string GroupedCount(std::uint64_t count)
{
    // Written from the last digit back, a comma before every third.
    std::string grouped;
    int written = 0;
    do {
        if (written > 0 && written % 3 == 0) grouped += ',';
        grouped += static_cast<char>('0' + count % 10);
        count /= 10;
        ++written;
    } while (count > 0);
    return {grouped.rbegin(), grouped.rend()};
}

}  // namespace zunabi
