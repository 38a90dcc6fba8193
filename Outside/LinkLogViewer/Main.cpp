// The log viewer stand-in, LinkLogViewer.exe: records that it started and with what command
// line (run/records/LinkLogViewer.txt), and shows a link log on its standard output when asked:
//
//     LinkLogViewer.exe                 starts, as the links start it after a failed transfer
//     LinkLogViewer.exe /show <file>    prints the log file (a Windows path) as UTF-8 text
//
// Exit codes: 0 done, 1 the record could not be written, 2 a usage error, 3 the log cannot be
// read or is no UTF-16LE text with a byte-order mark.
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Process/CommandLine.h"

namespace {

// The text of a UTF-16LE file with a byte-order mark; false when it is missing or not that.
bool ReadLog(const std::string& path, std::string& text) {
    FILE* file = lk::OpenStream(path.c_str(), "rb");
    if (!file)
        return false;
    std::string bytes;
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, n);
    std::fclose(file);
    if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE' || bytes.size() % 2)
        return false;
    WString wide;
    for (size_t k = 2; k < bytes.size(); k += 2)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) |
                                             static_cast<unsigned char>(bytes[k + 1]) << 8));
    text = WideToUtf8(wide);
    return true;
}

}  // namespace

int main() {
    const lk::ProgramUsage usage("LinkLogViewer.exe", "LinkLogViewer.exe [/show LOGFILE]\n");
    std::vector<std::string> args;
    if (std::optional<int> exit = lk::ParseCommandLineOptions(usage, {}, args))
        return *exit;
    if (!lk::outside::AppendRecord("LinkLogViewer", "started: " + std::string(GetCommandLineA())))
        return 1;
    if (args.empty())
        return 0;
    if (args.size() != 2 || !EqualsNoCase(std::string_view(args[0]), std::string_view("/show")))
        return usage.Error("the one form with arguments is /show LOGFILE");
    std::string text;
    if (!ReadLog(args[1], text)) {
        usage.Message("cannot read the log " + args[1]);
        return 3;
    }
    std::cout << text;
    return 0;
}
