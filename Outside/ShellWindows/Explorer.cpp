// The opener stand-in, lkexplorer: what ShellExecute "open" and "explore" run (LARKSPAN_OPENER)
// with a native path or a URL. A folder gets a new folder window in the shell windows stand-in;
// every request is recorded in run/records/ShellWindows.txt.
//
// Exit codes: 0 done, 1 the record or the window could not be written, 2 a usage error.
#include <cstdio>
#include <filesystem>

#include "Outside/Records/Records.h"
#include "Outside/ShellWindows/ShellWindows.h"
#include "Platform/Base/ProgramOptions.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/RegKey.h"

namespace {

// The folder's URL as the shell's windows report it, with its blanks escaped.
std::string ShellUrl(const std::string& windowsPath) {
    std::string url;
    for (char c : windowsPath)
        url += c == '\\' ? std::string("/") : c == ' ' ? std::string("%20") : std::string(1, c);
    return url.starts_with("//") ? "file:" + url : "file:///" + url;
}

bool AddWindow(const std::string& url) {
    lk::RegKey root;
    if (root.Create(HKEY_CURRENT_USER, AnsiToWide(ShellWindowsKey)) != ERROR_SUCCESS)
        return false;
    std::vector<WString> names;
    root.SubkeyNames(names);
    char name[16];
    std::snprintf(name, sizeof name, "%04zu", names.size() + 1);
    lk::RegKey window;
    return window.Create(root.Handle(), Utf8ToWide(name)) == ERROR_SUCCESS &&
           window.WriteString(u"LocationURL", Utf8ToWide(url)) == ERROR_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const lk::ProgramUsage usage("lkexplorer", "lkexplorer PATH|URL\n");
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseOptions(usage, argc, argv, {}, operands))
        return *exit;
    if (operands.size() != 1)
        return usage.Error("name one path or URL");
    const std::string target = operands[0];
    std::error_code error;
    if (!std::filesystem::is_directory(target, error))
        return lk::outside::AppendRecord("ShellWindows", "open: " + target) ? 0 : 1;
    const std::string folder = lk::WindowsPath(target);
    const std::string url = ShellUrl(folder);
    if (!lk::outside::AppendRecord("ShellWindows", "explore: " + folder + " " + url))
        return 1;
    return AddWindow(url) ? 0 : 1;
}
