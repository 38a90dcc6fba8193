// A DDE server for the tests: lkdde_helper SERVICE LOG MODE serves SERVICE (any topic), idle for
// input once it does, and appends each execute text (a line) to LOG.
// MODE: "ack" takes every command, "refuse" refuses them, "hang" never answers an execute,
// "die" ends the process on the first execute, "silent" never answers a connect.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "Platform/Base/InputIdle.h"
#include "Platform/Dde/Dde.h"
#include "Platform/Files/Paths.h"

LK_PROGRAM_HAS_INPUT_LOOP;

namespace {

std::string g_log;
std::string g_mode;

HDDEDATA Callback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    if (type == XTYP_CONNECT) {
        if (g_mode == "silent")
            std::this_thread::sleep_for(std::chrono::hours(1));
        return reinterpret_cast<HDDEDATA>(1);
    }
    if (type != XTYP_EXECUTE)
        return nullptr;
    DWORD size = 0;
    const BYTE* bytes = DdeAccessData(data, &size);
    std::ofstream(g_log, std::ios::app) << std::string(reinterpret_cast<const char*>(bytes),
                                                       strnlen(reinterpret_cast<const char*>(bytes), size))
                                        << "\n";
    if (g_mode == "die")
        _exit(3);
    if (g_mode == "hang")
        std::this_thread::sleep_for(std::chrono::hours(1));
    return reinterpret_cast<HDDEDATA>(g_mode == "refuse" ? DDE_FNOTPROCESSED : DDE_FACK);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    std::filesystem::path log;
    if (lk::NativePath(argv[2], log) != ERROR_SUCCESS)
        return 2;
    g_log = log.string();
    g_mode = argv[3];
    DWORD instance = 0;
    if (DdeInitializeA(&instance, &Callback, APPCLASS_STANDARD, 0) != DMLERR_NO_ERROR)
        return 1;
    HSZ service = DdeCreateStringHandleA(instance, argv[1], CP_WINANSI);
    if (!DdeNameService(instance, service, nullptr, DNS_REGISTER))
        return 1;
    // Serves until it is killed.
    for (;;)
        pause();
}
