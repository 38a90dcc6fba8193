/*
 * Opens the named service, requests its start and polls its status until it leaves the pending
 * state or stops making progress. StartServiceW returns before the service runs, so
 * WaitForServiceRunning turns what follows into one code, which StartMonitorService writes to the
 * log.
 */
#include "LK4Actions/ServiceControl.h"

#include <algorithm>

#include "LK4Actions/StarterLog.h"
#include "Platform/Base/Errors.h"
#include "Platform/Process/Clock.h"

DWORD WaitForServiceRunning(SC_HANDLE service) {
    SERVICE_STATUS status{};
    if (!QueryServiceStatus(service, &status))
        return GetLastError();
    DWORD clockStart = GetTickCount();
    DWORD checkPoint = status.dwCheckPoint;
    while (status.dwCurrentState == SERVICE_START_PENDING) {
        // Sleeps a tenth of the service's own hint, held between 1 and 10 seconds: a hint of 30000
        // ms gives 3000, one of 2000 gives 1000.
        Sleep(std::clamp<DWORD>(status.dwWaitHint / 10, 1000, 10000));
        if (!QueryServiceStatus(service, &status))
            break;
        // A higher checkpoint counts as progress and restarts the clock. Without one, the wait
        // ends once more than dwWaitHint milliseconds have passed; the unsigned subtraction stays
        // right when GetTickCount wraps.
        if (status.dwCheckPoint > checkPoint) {
            clockStart = GetTickCount();
            checkPoint = status.dwCheckPoint;
        } else if (GetTickCount() - clockStart > status.dwWaitHint) {
            break;
        }
    }
    if (status.dwCurrentState == SERVICE_RUNNING)
        return 0;
    // A last error of 0 must not make a service that does not run look started.
    if (const DWORD error = GetLastError())
        return error;
    if (status.dwWin32ExitCode)
        return status.dwWin32ExitCode;
    return status.dwCurrentState == SERVICE_START_PENDING ? ERROR_SERVICE_REQUEST_TIMEOUT
                                                          : ERROR_SERVICE_NOT_ACTIVE;
}

bool StartMonitorService(LPCWSTR serviceName) {
    WriteStarterLog("ServiceStarter::ControlService()");
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager) {
        WriteStarterLog("OpenSCManager FAILED");
        return false;
    }
    SC_HANDLE service =
        OpenServiceW(manager, serviceName,
                     SERVICE_STOP | SERVICE_START | SERVICE_ENUMERATE_DEPENDENTS | SERVICE_QUERY_STATUS);
    if (!service) {
        CloseServiceHandle(manager);
        WriteStarterLog("OpenService FAILED");
        return false;
    }
    WriteStarterLog("ServiceStarter::DoStartService()");
    // A refused start is not waited for; a service that already runs gives 1056, logged as
    // 00000420.
    const DWORD code = StartServiceW(service, 0, nullptr) ? WaitForServiceRunning(service) : GetLastError();
    WriteStarterLog("DoStartService returns %08X", static_cast<unsigned>(code));
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    return true;
}
