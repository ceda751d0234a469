// zunabi-cli run as a user runs it: arguments, standard input, exit status.
#include "test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct CliRun {
    std::string out;
    std::string err;
    int status = -1;
};

std::string Slurp(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the tool with the arguments and the text as its standard input.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "")
{
    char dir[] = "/tmp/zunabi-cli-test-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("mkdtemp");
    const std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
                      err = std::string(dir) + "/err";
    std::ofstream(in, std::ios::binary) << input;

    const pid_t pid = fork();
    if (pid == 0) {
        const int fdIn = open(in.c_str(), O_RDONLY);
        const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fdIn, 0);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        std::vector<char*> argv{const_cast<char*>(ZUNABI_CLI)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(ZUNABI_CLI, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    CliRun run{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string& path : {in, out, err}) std::remove(path.c_str());
    rmdir(dir);
    return run;
}

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

void PrintTo(const CliCase& row, std::ostream* os) { *os << row.name; }

class Cli : public testing::TestWithParam<CliCase> {};

TEST_P(Cli, OutputErrorsAndStatus)
{
    const CliRun run = RunCli(GetParam().args, GetParam().input);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, Cli,
    testing::Values(
        CliCase{"to_hex", {"--to", "16", "123456.48'428571"}, "", "1E240.7'BFA2608C6F2D593\n", "", 0},
        CliCase{"to_binary", {"--to", "2", "123456.48'428571"}, "",
                "11110001001000000.01'111011111110100010011000001000110001101111001011010101100100\n", "", 0},
        CliCase{"to_radix_36_with_equals", {"--to=36", "123456.48'428571"}, "", "2N9C.H'FMU18\n", "", 0},
        CliCase{"from_hex", {"--from", "16", "1E240.'5"}, "", "123456.'3\n", "", 0},
        CliCase{"several_numbers", {"--to", "2", "5", "0.5", ".25"}, "", "101.0\n0.1\n0.01\n", "", 0},
        CliCase{"overflow_is_one_line", {"--from", "16", "1E240.7'BFA2608C6F2D593", "1.8"}, "",
                "error: 整数のオーバーフロー.\n1.5\n", "", 1},
        CliCase{"range_error_is_one_line", {"--to", "16", "1.12341"}, "", "error: 範囲チェックエラー.\n", "", 1},
        CliCase{"radix_not_an_integer", {"--to", "abc", "1.5", "2"}, "",
                "error: 'abc' は整数ではありません.\nerror: 'abc' は整数ではありません.\n", "", 1},
        CliCase{"radix_corrected_said_once", {"--to", "37", "10.5", "11"}, "", "A.8\nB.0\n",
                "zunabi-cli: radix 37 is not from 2 to 36; using 16\n", 0},
        CliCase{"notices_in_window_order", {"--to", "10", "1x.2y"}, "", "1.2\n",
                "x は使えません\ny は使えません\n", 0},
        CliCase{"double_dash_allows_minus", {"--to", "16", "--", "-5.3"}, "", "0.4'C\n", "- は使えません\n", 0},
        CliCase{"negative_radix_value", {"--from", "-16", "FF"}, "", "255.0\n",
                "zunabi-cli: radix -16 is not from 2 to 36; using 16\n", 0},
        CliCase{"filter_numbers_notices_by_line", {"--to", "16"}, "255.5\r\n1x.5\n\n10.1'6",
                "FF.8\n1.8\n0.0\nA.2'A\n", "2: x は使えません\n", 0},
        CliCase{"filter_notice_on_second_line", {"--from", "2"}, "1.1\n2\n", "1.5\n0.0\n", "2: 2 は使えません\n", 0},
        CliCase{"filter_million_digit_line", {"--to", "16"}, std::string(1'000'000, '0') + ".5\n", "0.8\n", "",
                0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CliUsage, Help)
{
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("usage: zunabi-cli --to N"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(CliUsage, MistakesExitTwoWithUsage)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"5.5"}, {"--to"}, {"--to", "16", "--from", "16"}, {"--base", "16"}, {"--to", "16", "-5.3"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: zunabi-cli"), std::string::npos);
    }
}

}  // namespace
