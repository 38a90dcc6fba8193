// The web browser stand-in: records each page it is asked to open (run/records/Browser.txt),
// one line per argument, as "open: <address>". A person can register it as the program of the
// "http" scheme (HKCR\http\shell\open\command).
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Process/CommandLine.h"

int main() {
    const std::vector<std::string> args =
        lk::SplitCommandLine(std::string(GetCommandLineA()), lk::ArgvRules::Runtime);
    for (size_t k = 1; k < args.size(); ++k) {
        if (!lk::outside::AppendRecord("Browser", "open: " + args[k]))
            return 1;
    }
    return 0;
}
