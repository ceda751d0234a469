// zunabi-cli: the two conversion commands for scripts and batch work.
#pragma once

#include <string>
#include <vector>

namespace zunabi::cli {

// Runs the tool on its arguments (without the program name) over the three
// standard file descriptors and returns the exit status: 0 when every number
// converted, 1 when any stopped, 2 on a usage, read or write error.
int RunCli(const std::vector<std::string>& args, int in, int out, int err);

}  // namespace zunabi::cli
