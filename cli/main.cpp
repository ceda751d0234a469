#include "cli/cli_run.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    return zunabi::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), STDIN_FILENO, STDOUT_FILENO,
                               STDERR_FILENO);
}
