// The organiser's queue program stand-in, LK4queue.exe: records its command line and the paths
// of the list file it was given (UTF-16LE with a byte-order mark, a path a line) in
// run/records/LK4queue.txt, one "file:" line per path, then deletes the list file as the
// organiser does once it has queued the files.
//
// Exit codes: 0 done, 1 the record could not be written, 2 no list file or not such a file.
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Process/CommandLine.h"

namespace {

bool ReadList(const std::string& path, WString& text) {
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
    for (size_t k = 2; k < bytes.size(); k += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) |
                                             static_cast<unsigned char>(bytes[k + 1]) << 8));
    return true;
}

}  // namespace

int main() {
    const std::string commandLine = GetCommandLineA();
    if (!lk::outside::AppendRecord("LK4queue", "started: " + commandLine))
        return 1;
    const std::vector<std::string> args = lk::SplitCommandLine(commandLine, lk::ArgvRules::Runtime);
    WString text;
    if (args.size() != 2 || !ReadList(args[1], text)) {
        lk::outside::AppendRecord("LK4queue", "error: no list file");
        return 2;
    }
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(u"\r\n", start);
        if (end == WString::npos) {
            lk::outside::AppendRecord("LK4queue", "error: a line without CR LF");
            return 2;
        }
        lk::outside::AppendRecord("LK4queue", "file: " + WideToUtf8(text.substr(start, end - start)));
        start = end + 2;
    }
    DeleteFileA(args[1].c_str());
    return 0;
}
