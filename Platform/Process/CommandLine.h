// Windows command lines: CommandLineToArgvW, GetCommandLine, and building a command line that
// parses back to its arguments.
//
// Parsing follows Windows. The program name ends at the next double quote when it starts with
// one, else at the first blank or tab, and backslashes mean nothing in it. In the arguments that
// follow, blanks and tabs separate; a double quote opens or closes a quoted part; 2n backslashes
// before a double quote give n backslashes and the quote opens or closes, 2n+1 give n and a
// literal quote; other backslashes are literal. Two double quotes inside a quoted part give one
// literal quote: CommandLineToArgvW then leaves the quoted part (ArgvRules::Shell), the C runtime
// stays in it (ArgvRules::Runtime).
//
// A program started by this layer gets its exact command line in LARKSPAN_COMMAND_LINE, and
// GetCommandLine returns it; a program started otherwise sees a command line rebuilt from argv.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/ProgramOptions.h"
#include "Platform/Base/Types.h"

// Splits a command line; the array and its texts are one block freed with LocalFree. An empty
// command line gives the program's own file. Null with ERROR_INVALID_PARAMETER for a null count.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count);

// This process's command line; the text stays valid for the life of the process.
LPSTR GetCommandLineA();
LPWSTR GetCommandLineW();

namespace lk {

enum class ArgvRules { Shell, Runtime };

std::vector<WString> SplitCommandLine(WStringView line, ArgvRules rules = ArgvRules::Shell);
std::vector<std::string> SplitCommandLine(std::string_view line, ArgvRules rules = ArgvRules::Shell);

// One argument as it must stand on a command line to parse back unchanged (quoted only when it
// is empty or holds a blank, a tab or a double quote).
WString QuoteArgument(WStringView argument);
std::string QuoteArgument(std::string_view argument);

// A path as it must stand on a command line, as the program or as an argument: in double quotes
// when it holds a blank or a tab (the volume has no short names without blanks to stand in for
// it), a trailing backslash doubled inside the quotes so that it does not escape the closing one;
// as it is otherwise.
WString QuotePath(WStringView path);
std::string QuotePath(std::string_view path);

// The program (in double quotes when it holds a blank) and the quoted arguments, one blank apart.
WString BuildCommandLine(const std::vector<WString>& arguments);
std::string BuildCommandLine(const std::vector<std::string>& arguments);

// The program's own arguments as its Windows command line gives them (GetCommandLine, split by
// the C runtime's rules), parsed by the convention of ProgramOptions.h: nothing to go on, else
// the exit code. Operands after the program's name go into `operands`.
std::optional<int> ParseCommandLineOptions(const ProgramUsage& usage, std::span<const ProgramOption> options,
                                           std::vector<std::string>& operands);

}  // namespace lk
