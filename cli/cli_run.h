// zunabi-cli: the two conversion commands for scripts and batch work.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zunabi {

// Runs the tool on its arguments (without the program name) and returns the
// exit status: 0 when every number converted, 1 when any stopped on an error,
// 2 on a usage error.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zunabi
