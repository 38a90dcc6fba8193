#include "Platform/Base/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

// Parses args with a value option (--name) and a flag (--flag), and says what came of it.
std::string Parse(std::vector<std::string> args) {
    std::string seen;
    const lk::ProgramOption options[] = {
        {"name", true,
         [&](const std::string& value) {
             seen += "name=" + value + " ";
             return value == "bad" ? std::string("is refused") : std::string();
         }},
        {"flag", false,
         [&](const std::string&) {
             seen += "flag ";
             return std::string();
         }},
    };
    std::vector<std::string> operands;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::optional<int> exit = lk::ParseOptions(lk::ProgramUsage("prog", "prog [--name N] [--flag] FILE...\n"),
                                               args, options, operands);
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    for (const std::string& operand : operands)
        seen += "[" + operand + "] ";
    if (exit)
        seen += "exit " + std::to_string(*exit) + (err.empty() ? "" : ": " + err.substr(0, err.find('\n')));
    return seen;
}

TEST(ProgramOptions, OptionsInTheirOrderOperandsInTheirs) {
    const struct {
        std::vector<std::string> args;
        const char* seen;
    } cases[] = {
        {{"a", "--name", "x", "b", "--flag"}, "name=x flag [a] [b] "},
        {{"--name=x", "a"}, "name=x [a] "},
        {{"--name", "--flag"}, "name=--flag "},  // a value is a value, whatever it looks like
        {{"--", "--flag", "-h"}, "[--flag] [-h] "},
        {{"-"}, "[-] "},
        {{"a", "--help", "b"}, "[a] exit 0"},  // help at once, whatever follows
        {{"-h"}, "exit 0"},
        {{"--nope"}, "exit 2: prog: unknown option --nope"},
        {{"-x"}, "exit 2: prog: unknown option -x"},
        {{"--name"}, "exit 2: prog: --name wants a value"},
        {{"--name", "bad"}, "name=bad exit 2: prog: --name bad: is refused"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.args), c.seen) << c.args[0];
}

TEST(ProgramOptions, NumbersWithinTheirRange) {
    long number = -1;
    EXPECT_EQ(lk::TakeNumber("100", 0, 100, number), "");
    EXPECT_EQ(number, 100);
    for (const char* bad : {"101", "-1", "", "7x", "99999999999999999999"})
        EXPECT_EQ(lk::TakeNumber(bad, 0, 100, number), "wants a whole number from 0 to 100") << bad;
    EXPECT_EQ(number, 100);
}

}  // namespace
