// The application stand-in, ScanViewer.exe: a program a person might choose for the application
// launch link. It opens nothing; it records each start as one line of run/records/ScanViewer.txt
// (starts run side by side, so a start's record is never split):
//
//     <the command line>; arguments: [first] [second] ...; job file: [line] [line] ...
//
// the arguments as the C runtime splits them, the job file part only when it was handed one.
// An argument counts as a job file when it names an existing file called lk_*.tmp (the link's
// job files). Exit codes: 0 recorded, 1 the record could not be written.
#include <fstream>
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"

namespace {

bool IsJobFileName(const std::string& path) {
    const std::string name = ToLower(std::string_view(path).substr(path.rfind('\\') + 1));
    return name.starts_with("lk_") && name.ends_with(".tmp");
}

// The lines of a job file, each ended by LF; nothing when the argument names none.
std::vector<std::string> JobLines(const std::string& argument) {
    std::filesystem::path native;
    std::vector<std::string> lines;
    if (!IsJobFileName(argument) || lk::NativePath(argument, native) != ERROR_SUCCESS)
        return lines;
    std::ifstream in(native, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The texts in brackets, one blank apart.
std::string Bracketed(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts)
        out += (out.empty() ? "[" : " [") + text + "]";
    return out;
}

}  // namespace

int main() {
    const std::string commandLine = GetCommandLineA();
    const std::vector<std::string> args = lk::SplitCommandLine(commandLine, lk::ArgvRules::Runtime);
    const std::vector<std::string> arguments(args.begin() + (args.empty() ? 0 : 1), args.end());
    std::string record = commandLine + "; arguments: " + Bracketed(arguments);
    for (const std::string& argument : arguments)
        if (const std::vector<std::string> lines = JobLines(argument); !lines.empty())
            record += "; job file: " + Bracketed(lines);
    return lk::outside::AppendRecord("ScanViewer", record) ? 0 : 1;
}
