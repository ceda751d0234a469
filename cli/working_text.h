// The working of a conversion as zunabi-cli writes it after the result:
// lines a person reads in a terminal, or the same as JSON data.
#pragma once

#include "text/messages.h"
#include "working/working.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zunabi::cli {

// How much of the long division to show: the readable rows (the first,
// around the start of the cycle, the last) or all of them.
enum class Explain { None, Readable, All };

// The lines, each indented, in the language.
std::vector<std::string> WorkingLines(const Working& working, Explain rows, Language language);

// The working as data: the whole part's steps, the reading, the fraction's
// rows as {row, remainder, digit}, the 1-based row where the recurring
// part starts (null when it ends), the lengths and the factors of q.
nlohmann::ordered_json WorkingJson(const Working& working, Explain rows);

}  // namespace zunabi::cli
