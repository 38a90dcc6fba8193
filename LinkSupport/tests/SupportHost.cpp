// A host program for tests: installed in a test's root, it runs the support library from
// there, as a link inside the link manager would.
//
//     lkhost failed-transfer <link name>   logs a failed transfer and starts the log viewer
//
// It prints the log id, the log's status and whether the viewer started.
#include <cstdio>
#include <cstring>

#include "LinkSupport/LinkLog.h"
#include "LinkSupport/LogViewer.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "failed-transfer") == 0) {
        CLinkLog log;
        const std::string id = log.BeginTransfer(argv[2], argv[2], "", "");
        log.EndTransfer(id, false, 1, "The transfer has failed. See the log for more details.");
        const bool started = LaunchLogViewer("Links\\LinkLogViewer.exe");
        std::printf("%s\n%s\n%s\n", id.c_str(), log.Status().c_str(), started ? "started" : "not started");
        return 0;
    }
    std::fprintf(stderr, "usage: lkhost failed-transfer <link name>\n");
    return 2;
}
