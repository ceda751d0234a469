// Runs zunabi-cli as a separate process, as a user or a script does.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct CliRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, or -1 when a signal ended it
    int signal = 0;   // the signal that ended it, if one did
};

struct CliSetup {
    std::string input;               // standard input, unless stdinPath
    const char* stdinPath = nullptr;   // a file to read instead
    const char* stdoutPath = nullptr;  // a file to write to instead
    const char* stderrPath = nullptr;  // the same for standard error
    // Memory the tool may take, in MiB, 0 for no limit: its address space
    // (ulimit -v), or under AddressSanitizer, which reserves far more address
    // space than that at start, the largest block it may allocate, a quarter.
    std::size_t memoryLimitMiB = 0;
    bool stdoutClosedPipe = false;     // a pipe whose reader has gone
    bool ignoreSigpipe = false;
    // The locale variables the tool sees, LC_ALL, LC_MESSAGES and LANG
    // otherwise unset whatever the caller's: Japanese, the window's language,
    // unless a test says otherwise.
    std::vector<std::string> locale{"LANG=ja_JP.UTF-8"};
    bool emptyEnvironment = false;  // as under env -i: nothing but locale
};

CliRun RunCliProcess(const std::vector<std::string>& args, const CliSetup& setup = {});
