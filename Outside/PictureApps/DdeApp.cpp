// The DDE application stand-in, installed as the application that the picture links reach by
// DDE: it serves the service "FineReader" (any topic) and records each conversation and execute
// command in run/records/FineReader.txt. It ends 10 seconds after its last conversation.
//
// Options for tests of what can go wrong: --silent never answers a connect, --refuse refuses
// every command, --hang never answers a command, --die ends the program on the first command.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "Outside/PictureApps/PictureApps.h"
#include "Outside/Records/Records.h"
#include "Platform/Base/InputIdle.h"
#include "Platform/Dde/Dde.h"
#include "Platform/Process/CommandLine.h"

LK_PROGRAM_HAS_INPUT_LOOP;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kIdleEnd = std::chrono::seconds(10);

std::string g_mode;
std::atomic<Clock::rep> g_lastActivity{Clock::now().time_since_epoch().count()};

void Note(const std::string& line) {
    g_lastActivity = Clock::now().time_since_epoch().count();
    lk::outside::AppendRecord(lk::outside::PictureDdeRecord, line);
}

HDDEDATA Callback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    switch (type) {
        case XTYP_CONNECT:
            Note("connect");
            if (g_mode == "--silent")
                std::this_thread::sleep_for(kIdleEnd * 2);
            return reinterpret_cast<HDDEDATA>(1);
        case XTYP_EXECUTE: {
            DWORD size = 0;
            const char* text = reinterpret_cast<const char*>(DdeAccessData(data, &size));
            Note("execute: " + std::string(text, strnlen(text, size)));
            if (g_mode == "--die")
                _exit(3);
            if (g_mode == "--hang")
                std::this_thread::sleep_for(kIdleEnd * 2);
            return reinterpret_cast<HDDEDATA>(g_mode == "--refuse" ? DDE_FNOTPROCESSED : DDE_FACK);
        }
        case XTYP_DISCONNECT:
            Note("disconnect");
            return nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

int main() {
    const std::string commandLine = GetCommandLineA();
    const std::vector<std::string> args = lk::SplitCommandLine(commandLine, lk::ArgvRules::Runtime);
    for (size_t k = 1; k < args.size(); ++k)
        if (args[k].rfind("--", 0) == 0)
            g_mode = args[k];
    Note("started (process " + std::to_string(getpid()) + "): " + commandLine);
    DWORD instance = 0;
    if (DdeInitializeA(&instance, &Callback, APPCLASS_STANDARD, 0) != DMLERR_NO_ERROR)
        return 1;
    HSZ service = DdeCreateStringHandleA(instance, lk::outside::PictureDdeService, CP_WINANSI);
    if (!DdeNameService(instance, service, nullptr, DNS_REGISTER)) {
        Note("error: the service is served already");
        return 1;
    }
    while (Clock::now() - Clock::time_point(Clock::duration(g_lastActivity.load())) < kIdleEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    DdeUninitialize(instance);
    return 0;
}
