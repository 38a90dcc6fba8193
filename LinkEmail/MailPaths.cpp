/*
 * Works by position alone: it cuts a command line to its argument text, and that text to pieces,
 * without looking at what a path names.
 */
#include "LinkEmail/MailPaths.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view CommandText(std::string_view commandLine) {
    size_t k = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        const size_t close = commandLine.find('"', 1);
        // A quote that never closes makes the whole line the program name, so the command text
        // comes out empty.
        k = close == std::string_view::npos ? commandLine.size() : close + 1;
    } else {
        while (k < commandLine.size() && !IsBlank(commandLine[k]))
            ++k;
    }
    while (k < commandLine.size() && IsBlank(commandLine[k]))
        ++k;
    return commandLine.substr(k);
}

std::vector<std::string> SplitMailPaths(std::string_view commandText) {
    std::vector<std::string> paths;
    if (commandText.size() < 2)
        return paths;
    std::string_view rest = commandText.substr(1, commandText.size() - 2);
    while (!rest.empty()) {
        const size_t star = rest.find('*');
        const std::string_view piece = rest.substr(0, star);
        if (!piece.empty())
            paths.emplace_back(piece);
        // Without the npos case, star + 1 would wrap to 0 and the last piece would be split off
        // again without end.
        rest = star == std::string_view::npos ? std::string_view() : rest.substr(star + 1);
    }
    return paths;
}
