// The organiser's queue program stand-in, LK4queue.exe: records its command line and the paths
// of the list file it was given (UTF-16LE with a byte-order mark, a path a line) in
// run/records/LK4queue.txt, one "file:" line per path, then deletes the list file as the
// organiser does once it has queued the files.
//
// Exit codes: 0 done, 1 the record could not be written, 2 no list file or not such a file.
#include <optional>
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Outside/TextFiles/Utf16File.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Process/CommandLine.h"

int main() {
    const lk::ProgramUsage usage("LK4queue.exe", "LK4queue.exe LISTFILE\n");
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseCommandLineOptions(usage, {}, operands))
        return *exit;
    const std::string commandLine = GetCommandLineA();
    if (!lk::outside::AppendRecord("LK4queue", "started: " + commandLine))
        return 1;
    std::optional<WString> list =
        operands.size() == 1 ? lk::outside::ReadUtf16File(operands[0]) : std::nullopt;
    if (!list) {
        lk::outside::AppendRecord("LK4queue", "error: no list file");
        return 2;
    }
    const WString& text = *list;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(u"\r\n", start);
        if (end == WString::npos) {
            lk::outside::AppendRecord("LK4queue", "error: a line without CR LF");
            return 2;
        }
        lk::outside::AppendRecord("LK4queue", "file: " + WideToUtf8(text.substr(start, end - start)));
        start = end + 2;
    }
    DeleteFileA(operands[0].c_str());
    return 0;
}
