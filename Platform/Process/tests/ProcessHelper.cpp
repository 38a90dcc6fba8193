// A small program the process tests start: it waits on and sets named events, holds and
// abandons mutexes, reports its command line and exits with a chosen code.
//
//   wait-set WAIT SET        waits (10 s at most) for event WAIT, then sets event SET
//   hold NAME READY QUIT     creates event NAME, sets READY, waits for QUIT
//   abandon MUTEX READY      takes mutex MUTEX, sets READY and ends without releasing it
//   echo FILE                writes GetCommandLine and each argument, one a line, to FILE
//   exit CODE                ends with CODE
//   sleep MS FILE            writes GetTickCount64 before and after Sleep(MS) to FILE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Platform/Files/FileIo.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Sync.h"

namespace {

bool Set(const char* name) {
    HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name);
    bool ok = event && SetEvent(event);
    CloseHandle(event);
    return ok;
}

int WaitSet(const char* wait, const char* set) {
    HANDLE event = OpenEventA(SYNCHRONIZE, FALSE, wait);
    if (!event)
        return 2;
    if (WaitForSingleObject(event, 10000) != WAIT_OBJECT_0)
        return 3;
    return Set(set) ? 0 : 4;
}

int Hold(const char* name, const char* ready, const char* quit) {
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, name);
    HANDLE done = OpenEventA(SYNCHRONIZE, FALSE, quit);
    if (!held || !done || !Set(ready))
        return 2;
    return WaitForSingleObject(done, 10000) == WAIT_OBJECT_0 ? 0 : 3;
}

int Abandon(const char* name, const char* ready) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
    if (!mutex || WaitForSingleObject(mutex, 10000) != WAIT_OBJECT_0)
        return 2;
    return Set(ready) ? 0 : 3;
}

int Echo(int argc, char** argv) {
    FILE* out = lk::OpenStream(argv[2], "wb");
    if (!out)
        return 2;
    std::fprintf(out, "%s\n", GetCommandLineA());
    for (int k = 0; k < argc; ++k)
        std::fprintf(out, "%s\n", argv[k]);
    std::fclose(out);
    return 0;
}

int SleepFor(const char* milliseconds, const char* file) {
    const ULONGLONG before = GetTickCount64();
    ::Sleep(static_cast<DWORD>(std::atoi(milliseconds)));
    const ULONGLONG after = GetTickCount64();
    FILE* out = lk::OpenStream(file, "wb");
    if (!out)
        return 2;
    std::fprintf(out, "%llu %llu\n", static_cast<unsigned long long>(before),
                 static_cast<unsigned long long>(after));
    std::fclose(out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "wait-set" && argc == 4)
        return WaitSet(argv[2], argv[3]);
    if (verb == "hold" && argc == 5)
        return Hold(argv[2], argv[3], argv[4]);
    if (verb == "abandon" && argc == 4)
        return Abandon(argv[2], argv[3]);
    if (verb == "echo" && argc >= 3)
        return Echo(argc, argv);
    if (verb == "sleep" && argc == 4)
        return SleepFor(argv[2], argv[3]);
    if (verb == "exit" && argc == 3)
        return std::atoi(argv[2]);
    return 100;
}
