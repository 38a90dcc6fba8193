#include "LinkSupport/LogViewer.h"

#include <string>

#include "LinkSupport/ModuleFolder.h"
#include "Platform/Base/Handle.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"

namespace {

// The short form of an existing path, or the path itself when there is none.
std::string ShortForm(const std::string& path) {
    const DWORD size = GetShortPathNameA(path.c_str(), nullptr, 0);
    if (size == 0)
        return path;
    std::string result(size, '\0');
    const DWORD length = GetShortPathNameA(path.c_str(), result.data(), size);
    if (length == 0 || length >= size)
        return path;
    result.resize(length);
    return result;
}

}  // namespace

bool LaunchLogViewer(std::string_view relativePath) {
    const std::string folder = ModuleFolder(nullptr);
    if (folder.empty())
        return false;
    const std::string program = ShortForm(folder + "\\" + std::string(relativePath));
    // The program is named on its own, and the command line holds it quoted, so that blanks in
    // the folder neither split it nor hand the viewer stray arguments.
    std::string commandLine = lk::QuoteArgument(program);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
