// The command-line convention of every program of ours, over getopt_long:
// - "--help" and "-h" print the usage on standard output and exit 0;
// - a usage error (an unknown option, an option without its value, a bad value, wrong operands)
//   prints what is wrong and the usage on standard error and exits 2;
// - options may stand anywhere among the operands, and "--" ends them, so that an operand may
//   begin with "-"; no option is ever taken as an operand.
// Results go to standard output, messages to standard error.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lk {

inline constexpr int kExitUsage = 2;

// The program (or "lkhost VERB") and its usage text, one or more lines after "usage: ".
class ProgramUsage {
  public:
    ProgramUsage(std::string program, std::string usage);

    const std::string& Program() const { return program_; }
    const std::string& Text() const { return usage_; }
    // The usage on standard output; 0.
    int Help() const;
    // "PROGRAM: WHY" and the usage on standard error; kExitUsage.
    int Error(const std::string& why) const;
    // "PROGRAM: TEXT" on standard error, for a failure that is no usage error.
    void Message(const std::string& text) const;

  private:
    std::string program_;
    std::string usage_;
};

struct ProgramOption {
    const char* name;  // the long name, without "--"
    bool hasValue;
    // Takes the option (and its value): empty when taken, else why the value is refused.
    std::function<std::string(const std::string& value)> take;
};

// Parses `args` (without the program's name) into the options' takers and the operands, in
// the order given. Nothing: go on. A number: the program exits with it (help or usage error).
std::optional<int> ParseOptions(const ProgramUsage& usage, std::span<const std::string> args,
                                std::span<const ProgramOption> options, std::vector<std::string>& operands);

// The same for main's argv.
std::optional<int> ParseOptions(const ProgramUsage& usage, int argc, char** argv,
                                std::span<const ProgramOption> options, std::vector<std::string>& operands);

// A whole number within [low, high] from an option's value, or why not.
std::string TakeNumber(const std::string& value, long low, long high, long& number);

}  // namespace lk
