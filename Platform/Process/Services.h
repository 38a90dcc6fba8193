// The service control manager: OpenSCManagerW, CreateServiceW, OpenServiceW, DeleteService, StartServiceW,
// QueryServiceStatus, QueryServiceStatusEx, ControlService (stop only) and
// CloseServiceHandle; in the service's own program StartServiceCtrlDispatcherW,
// RegisterServiceCtrlHandlerW and SetServiceStatus.
//
// A service is its key HKLM\SYSTEM\CurrentControlSet\Services\<name> (Type, Start,
// ErrorControl, ImagePath, DisplayName). Starting it starts the ImagePath command line as a
// process (Platform/Process/Process.h); what the service reports through SetServiceStatus is
// kept in <root>/run/services/, shared by every process of the root. The service counts as
// stopped as soon as its process has ended, whatever it reported last: the process holds a lock
// on its service's file for as long as it lives, which the system frees when it ends.
//
// Only the local machine and the active database exist. Access rights are accepted and not
// checked: one user owns a root.
#pragma once

#include "Platform/Base/Types.h"

struct SC_HANDLE__;
using SC_HANDLE = SC_HANDLE__*;
struct SERVICE_STATUS_HANDLE__;
using SERVICE_STATUS_HANDLE = SERVICE_STATUS_HANDLE__*;

inline constexpr DWORD ERROR_SERVICE_CANNOT_ACCEPT_CTRL = 1061;
inline constexpr DWORD ERROR_FAILED_SERVICE_CONTROLLER_CONNECT = 1063;
inline constexpr DWORD ERROR_DATABASE_DOES_NOT_EXIST = 1065;
inline constexpr DWORD ERROR_PROCESS_ABORTED = 1067;

inline constexpr DWORD SC_MANAGER_CONNECT = 0x0001;
inline constexpr DWORD SC_MANAGER_CREATE_SERVICE = 0x0002;
inline constexpr DWORD SC_MANAGER_ENUMERATE_SERVICE = 0x0004;
inline constexpr DWORD SC_MANAGER_ALL_ACCESS = 0xF003F;

inline constexpr DWORD SERVICE_QUERY_CONFIG = 0x0001;
inline constexpr DWORD SERVICE_CHANGE_CONFIG = 0x0002;
inline constexpr DWORD SERVICE_QUERY_STATUS = 0x0004;
inline constexpr DWORD SERVICE_ENUMERATE_DEPENDENTS = 0x0008;
inline constexpr DWORD SERVICE_START = 0x0010;
inline constexpr DWORD SERVICE_STOP = 0x0020;
inline constexpr DWORD SERVICE_ALL_ACCESS = 0xF01FF;

inline constexpr DWORD SERVICE_WIN32_OWN_PROCESS = 0x00000010;
inline constexpr DWORD SERVICE_AUTO_START = 2;
inline constexpr DWORD SERVICE_DEMAND_START = 3;
inline constexpr DWORD SERVICE_DISABLED = 4;
inline constexpr DWORD SERVICE_ERROR_NORMAL = 1;

inline constexpr DWORD SERVICE_STOPPED = 1;
inline constexpr DWORD SERVICE_START_PENDING = 2;
inline constexpr DWORD SERVICE_STOP_PENDING = 3;
inline constexpr DWORD SERVICE_RUNNING = 4;

inline constexpr DWORD SERVICE_CONTROL_STOP = 1;
inline constexpr DWORD SERVICE_ACCEPT_STOP = 1;

// How long a service may stay start-pending before its first report.
inline constexpr DWORD kServiceStartWaitHint = 2000;

struct SERVICE_STATUS {
    DWORD dwServiceType;
    DWORD dwCurrentState;
    DWORD dwControlsAccepted;
    DWORD dwWin32ExitCode;
    DWORD dwServiceSpecificExitCode;
    DWORD dwCheckPoint;
    DWORD dwWaitHint;
};
using LPSERVICE_STATUS = SERVICE_STATUS*;

struct SERVICE_STATUS_PROCESS {
    DWORD dwServiceType;
    DWORD dwCurrentState;
    DWORD dwControlsAccepted;
    DWORD dwWin32ExitCode;
    DWORD dwServiceSpecificExitCode;
    DWORD dwCheckPoint;
    DWORD dwWaitHint;
    DWORD dwProcessId;
    DWORD dwServiceFlags;
};

enum SC_STATUS_TYPE { SC_STATUS_PROCESS_INFO = 0 };

using LPSERVICE_MAIN_FUNCTIONW = void (*)(DWORD argc, LPWSTR* argv);
using LPHANDLER_FUNCTION = void (*)(DWORD control);

struct SERVICE_TABLE_ENTRYW {
    LPWSTR lpServiceName;
    LPSERVICE_MAIN_FUNCTIONW lpServiceProc;
};

// machine must be null or empty; database null or "ServicesActive" (else
// ERROR_DATABASE_DOES_NOT_EXIST).
SC_HANDLE OpenSCManagerW(LPCWSTR machine, LPCWSTR database, DWORD access);
// ERROR_SERVICE_EXISTS when the name is taken; only own-process services.
SC_HANDLE CreateServiceW(SC_HANDLE manager, LPCWSTR name, LPCWSTR displayName, DWORD access,
                         DWORD serviceType, DWORD startType, DWORD errorControl, LPCWSTR imagePath,
                         LPCWSTR loadOrderGroup, LPDWORD tagId, LPCWSTR dependencies, LPCWSTR startName,
                         LPCWSTR password);
// ERROR_SERVICE_DOES_NOT_EXIST for a name without a key.
SC_HANDLE OpenServiceW(SC_HANDLE manager, LPCWSTR name, DWORD access);
BOOL CloseServiceHandle(SC_HANDLE handle);
// Removes the service's registration; a running service goes on until it stops.
BOOL DeleteService(SC_HANDLE service);

// Starts the service's program; the service is start-pending until it reports. FALSE with
// ERROR_SERVICE_ALREADY_RUNNING while its process lives, ERROR_SERVICE_DISABLED, or the error of
// CreateProcess. The arguments are not passed on.
BOOL StartServiceW(SC_HANDLE service, DWORD argc, LPCWSTR* argv);
BOOL QueryServiceStatus(SC_HANDLE service, LPSERVICE_STATUS status);
// Only SC_STATUS_PROCESS_INFO; ERROR_INSUFFICIENT_BUFFER with the size needed.
BOOL QueryServiceStatusEx(SC_HANDLE service, SC_STATUS_TYPE level, LPBYTE buffer, DWORD size, LPDWORD needed);
// SERVICE_CONTROL_STOP ends the service's process and waits (up to 10 s) until it has gone;
// other controls fail with ERROR_INVALID_PARAMETER, ERROR_SERVICE_NOT_ACTIVE when it is not
// running.
BOOL ControlService(SC_HANDLE service, DWORD control, LPSERVICE_STATUS status);

// In the service's program: runs the first entry's service main on the calling thread and
// returns when it does.
BOOL StartServiceCtrlDispatcherW(const SERVICE_TABLE_ENTRYW* table);
// Stops arrive as the end of the process, not through the handler.
SERVICE_STATUS_HANDLE RegisterServiceCtrlHandlerW(LPCWSTR name, LPHANDLER_FUNCTION handler);
BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, LPSERVICE_STATUS status);
