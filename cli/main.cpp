#include "cli/cli_run.h"
#include "cli/options.h"

#include <unistd.h>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Long numbers make large temporaries, which glibc would map afresh and
    // hand back each time: on a virtual machine the page faults cost more
    // than the arithmetic. Keep freed memory for the next one instead.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    const zunabi::Language language = zunabi::cli::MessageLanguage(
        std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return zunabi::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), language, STDIN_FILENO,
                               STDOUT_FILENO, STDERR_FILENO);
}
