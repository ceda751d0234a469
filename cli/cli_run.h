// zunabi-cli: numbers converted for scripts and pipelines, from the command
// line or standard input, one line each.
#pragma once

#include "text/messages.h"

#include <string>
#include <vector>

namespace zunabi::cli {

// Runs the tool on its arguments (without the program name) over the three
// standard file descriptors and returns the exit status: 0 when every number
// converted, 1 when any stopped (a number that ran out of memory too), 2 on
// a usage, read or write error or when memory ran out outside any number.
// Notices, errors and the tool's own lines are in the language. Before the
// first number it holds the process to its memory budget (KeepWithinMemory):
// once a process.
int RunCli(const std::vector<std::string>& args, Language language, int in, int out, int err);

}  // namespace zunabi::cli
