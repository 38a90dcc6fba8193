// Command lines: split by both rule sets, in both character forms; and an argument list
// rebuilt into a command line must split back into the same arguments (C runtime rules).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform/Base/Memory.h"
#include "Platform/Base/Text.h"
#include "Platform/Process/CommandLine.h"

using lk::ArgvRules;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string narrow(reinterpret_cast<const char*>(data), size);
    const WString wide = Utf8ToWide(narrow);
    for (ArgvRules rules : {ArgvRules::Shell, ArgvRules::Runtime}) {
        lk::SplitCommandLine(narrow, rules);
        std::vector<WString> arguments = lk::SplitCommandLine(wide, rules);
        if (rules == ArgvRules::Runtime && !arguments.empty()) {
            std::vector<WString> back = lk::SplitCommandLine(lk::BuildCommandLine(arguments), rules);
            if (back != arguments)
                abort();
        }
    }
    int count = 0;
    if (LPWSTR* argv = CommandLineToArgvW(wide.c_str(), &count))
        LocalFree(argv);
    // NUL-separated pieces of the input as an argument list of their own.
    std::vector<WString> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= wide.size(); ++i)
        if (i == wide.size() || wide[i] == u'\0') {
            pieces.emplace_back(wide.substr(start, i - start));
            start = i + 1;
        }
    // A program name ends at the next double quote, so one that holds a quote cannot be written.
    if (pieces[0].find(u'"') == WString::npos &&
        lk::SplitCommandLine(lk::BuildCommandLine(pieces), ArgvRules::Runtime) != pieces)
        abort();
    return 0;
}
