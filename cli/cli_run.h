// zunabi-cli: numbers converted for scripts and pipelines, from the command
// line or standard input, one line each.
#pragma once

#include "text/messages.h"

#include <string>
#include <vector>

namespace zunabi::cli {

// Runs the tool on its arguments (without the program name) over the three
// standard file descriptors and returns the exit status: 0 when every number
// converted, 1 when any stopped, 2 on a usage, read or write error or when
// memory ran out. Notices and errors are in the language.
int RunCli(const std::vector<std::string>& args, Language language, int in, int out, int err);

// Said on standard error when memory runs out, as grep says it.
inline constexpr const char* kMemoryExhausted = "zunabi-cli: memory exhausted";

// Said once a run, on the first overflow or range error with --window.
inline constexpr const char* kWindowLimits =
    "zunabi-cli: --window keeps the window's 32-bit limits; without it numbers of any size convert";

// GMP cannot be left by an exception: when it finds no memory, the tool says
// so and ends with status 2 there and then.
void EndWhenGmpFindsNoMemory();

}  // namespace zunabi::cli
