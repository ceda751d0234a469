/*
 * Starts the command-line tool in a forked child whose standard streams are files in a new
 * temporary directory, and returns what it wrote and how it ended. The input is written before the
 * fork. The child sets environment, memory limit, streams and SIGPIPE in turn and then becomes the
 * tool; the parent waits for it before it reads the two files back and removes the directory.
 * Because ordinary output goes to files and not to pipes, a long output cannot block the child
 * while the parent waits.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

#if defined(__SANITIZE_ADDRESS__)
#define ZUNABI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUNABI_ASAN 1
#endif
#endif

void LimitMemory(std::size_t mib)
{
#ifdef ZUNABI_ASAN
    const std::string options = "allocator_may_return_null=1:max_allocation_size_mb=" + std::to_string(mib / 4);
    setenv("ASAN_OPTIONS", options.c_str(), 1);
#else
    // In bytes: 64 MiB is 64 << 20 = 67,108,864. Soft and hard limit are equal, so an unprivileged
    // tool cannot raise it again.
    const rlimit limit{mib << 20, mib << 20};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

}  // namespace

CliRun RunCliProcess(const std::vector<std::string>& args, const CliSetup& setup)
{
    char dir[] = "/tmp/zunabi-cli-test-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("mkdtemp");
    const std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
                      err = std::string(dir) + "/err";
    std::ofstream(in, std::ios::binary) << setup.input;
    int pipeFds[2] = {-1, -1};
    if (setup.stdoutClosedPipe) {
        if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
        close(pipeFds[0]);  // no reader from the start
    }

    const pid_t pid = fork();
    if (pid == 0) {
        const int fdIn = open(setup.stdinPath ? setup.stdinPath : in.c_str(), O_RDONLY);
        int fdOut = -1;
        if (setup.stdoutClosedPipe) {
            fdOut = pipeFds[1];
        } else {
            fdOut = open(setup.stdoutPath ? setup.stdoutPath : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        const int fdErr = open(setup.stderrPath ? setup.stderrPath : err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (setup.emptyEnvironment) clearenv();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        // putenv keeps the pointer it is given instead of a copy; the strings belong to setup,
        // which lives until the exec.
        for (const std::string& variable : setup.locale) putenv(const_cast<char*>(variable.c_str()));
        if (setup.memoryLimitMiB > 0) LimitMemory(setup.memoryLimitMiB);
        dup2(fdIn, 0);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        // An ignored signal stays ignored across exec, so whatever the test program inherited has
        // to be overridden here in both cases.
        std::signal(SIGPIPE, setup.ignoreSigpipe ? SIG_IGN : SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(ZUNABI_CLI)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(ZUNABI_CLI, argv.data());
        // Reached if the exec failed. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    if (setup.stdoutClosedPipe) close(pipeFds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    CliRun run{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
               WIFSIGNALED(status) ? WTERMSIG(status) : 0};
    for (const std::string& path : {in, out, err}) std::remove(path.c_str());
    rmdir(dir);
    return run;
}
