// The picture application stand-in, installed under the names of the applications that the
// picture links detect (mspaint.exe, Photoshop.exe, ...): it records its command line and each
// document it was handed in run/records/<program name>.txt ("document: PATH" with the file's
// size, or "missing: PATH"), then ends as an application closed by its user.
//
// Exit codes: 0 every document exists, 1 the record could not be written, 2 a document is missing.
#include <filesystem>
#include <string>
#include <vector>

#include "Outside/PictureApps/PictureApps.h"
#include "Outside/Records/Records.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"

int main() {
    const std::string commandLine = GetCommandLineA();
    const std::vector<std::string> args = lk::SplitCommandLine(commandLine, lk::ArgvRules::Runtime);
    const std::string program = lk::outside::ProgramName(args.empty() ? "" : args[0]);
    if (!lk::outside::AppendRecord(program, "started: " + commandLine))
        return 1;
    int code = 0;
    for (size_t k = 1; k < args.size(); ++k) {
        std::filesystem::path native;
        std::error_code error;
        const bool found = lk::NativePath(args[k], native) == ERROR_SUCCESS &&
                           std::filesystem::is_regular_file(native, error);
        lk::outside::AppendRecord(
            program,
            (found ? "document: " : "missing: ") + args[k] +
                (found ? " (" + std::to_string(std::filesystem::file_size(native, error)) + " bytes)" : ""));
        if (!found)
            code = 2;
    }
    return code;
}
