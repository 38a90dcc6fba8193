// The web browser stand-in: records each page it is asked to open (run/records/Browser.txt),
// one line per argument, as "open: <address>". A person can register it as the program of the
// "http" scheme (HKCR\http\shell\open\command).
#include <optional>
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Process/CommandLine.h"

int main() {
    std::vector<std::string> addresses;
    if (std::optional<int> exit = lk::ParseCommandLineOptions(
            lk::ProgramUsage("Browser.exe", "Browser.exe ADDRESS...\n"), {}, addresses))
        return *exit;
    for (const std::string& address : addresses) {
        if (!lk::outside::AppendRecord("Browser", "open: " + address))
            return 1;
    }
    return 0;
}
