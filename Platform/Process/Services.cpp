#include "Platform/Process/Services.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Handle.h"
#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Process/Process.h"
#include "Platform/Registry/RegKey.h"

namespace fs = std::filesystem;

namespace lk::services {
namespace {

constexpr char16_t kServicesKey[] = u"SYSTEM\\CurrentControlSet\\Services\\";

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

class Manager : public HandleObject {};

class Service : public HandleObject {
  public:
    explicit Service(WString name) : name(std::move(name)) {}
    const WString name;
};

SC_HANDLE ToScHandle(HANDLE handle) {
    return reinterpret_cast<SC_HANDLE>(handle);
}
HANDLE FromScHandle(SC_HANDLE handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Service names are key names: a backslash would reach into another key, a slash into another
// file of the state folder.
bool ValidName(LPCWSTR name) {
    if (!name || !*name)
        return false;
    const WStringView text(name);
    return text.find(u'\\') == WStringView::npos && text.find(u'/') == WStringView::npos;
}

WString KeyPath(WStringView name) {
    return WString(kServicesKey) + WString(name);
}

// ---- The state of one service under <root>/run/services/: "<name>.lock", locked by the
// service's process while it lives; "<name>.status", what it last reported; "<name>.pid".

fs::path StateFile(WStringView name, const char* extension) {
    fs::path folder = RootFolder() / "run" / "services";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder / (FoldCaseUtf8(WideToUtf8(name)) + extension);
}

// The lock file, opened to be handed to the service's process (no close-on-exec) or not.
int OpenLock(WStringView name, bool inheritable) {
    return open(StateFile(name, ".lock").c_str(), O_RDWR | O_CREAT | (inheritable ? 0 : O_CLOEXEC), 0600);
}

bool ProcessLives(WStringView name) {
    const int fd = OpenLock(name, false);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

// Written whole to a fresh file and renamed over the old one, so that a reader never sees half.
void WriteText(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + "." + std::to_string(getpid()) + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text;
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
}

void WriteStatus(WStringView name, const SERVICE_STATUS& s) {
    WriteText(StateFile(name, ".status"),
              std::to_string(s.dwCurrentState) + " " + std::to_string(s.dwControlsAccepted) + " " +
                  std::to_string(s.dwWin32ExitCode) + " " + std::to_string(s.dwServiceSpecificExitCode) +
                  " " + std::to_string(s.dwCheckPoint) + " " + std::to_string(s.dwWaitHint) + "\n");
}

bool ReadStatus(WStringView name, SERVICE_STATUS& s) {
    std::ifstream in(StateFile(name, ".status"));
    return static_cast<bool>(in >> s.dwCurrentState >> s.dwControlsAccepted >> s.dwWin32ExitCode >>
                             s.dwServiceSpecificExitCode >> s.dwCheckPoint >> s.dwWaitHint);
}

pid_t ReadPid(WStringView name) {
    std::ifstream in(StateFile(name, ".pid"));
    pid_t pid = 0;
    in >> pid;
    return pid;
}

// What a query sees: the last report while the process lives, stopped once it has gone (with
// ERROR_PROCESS_ABORTED when it went without saying so).
SERVICE_STATUS_PROCESS CurrentStatus(WStringView name) {
    SERVICE_STATUS s{SERVICE_WIN32_OWN_PROCESS, SERVICE_STOPPED, 0, 0, 0, 0, 0};
    const bool known = ReadStatus(name, s);
    const bool lives = ProcessLives(name);
    if (!lives && known && s.dwCurrentState != SERVICE_STOPPED)
        s = SERVICE_STATUS{0, SERVICE_STOPPED, 0, ERROR_PROCESS_ABORTED, 0, 0, 0};
    if (lives && !known)
        s = SERVICE_STATUS{0, SERVICE_START_PENDING, 0, 0, 0, 0, kServiceStartWaitHint};
    return SERVICE_STATUS_PROCESS{SERVICE_WIN32_OWN_PROCESS,
                                  s.dwCurrentState,
                                  s.dwControlsAccepted,
                                  s.dwWin32ExitCode,
                                  s.dwServiceSpecificExitCode,
                                  s.dwCheckPoint,
                                  s.dwWaitHint,
                                  lives ? static_cast<DWORD>(ReadPid(name)) : 0,
                                  0};
}

std::shared_ptr<Service> ServiceOf(SC_HANDLE handle) {
    return HandleAs<Service>(FromScHandle(handle));
}

BOOL Start(const Service& service) {
    RegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, KeyPath(service.name)) != ERROR_SUCCESS)
        return Fail(ERROR_SERVICE_DOES_NOT_EXIST);
    DWORD startType = SERVICE_DEMAND_START;
    key.ReadDword(u"Start", startType);
    if (startType == SERVICE_DISABLED)
        return Fail(ERROR_SERVICE_DISABLED);
    WString imagePath;
    if (key.ReadString(u"ImagePath", imagePath) != ERROR_SUCCESS || imagePath.empty())
        return Fail(ERROR_FILE_NOT_FOUND);

    const int lock = OpenLock(service.name, true);
    if (lock < 0)
        return Fail(ERROR_ACCESS_DENIED);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        return Fail(ERROR_SERVICE_ALREADY_RUNNING);
    }
    // Reported before the process starts, so that its own first report cannot be overwritten.
    WriteStatus(service.name, SERVICE_STATUS{0, SERVICE_START_PENDING, 0, 0, 0, 0, kServiceStartWaitHint});
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(nullptr, imagePath.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &process);
    const DWORD error = GetLastError();
    if (started) {
        WriteText(StateFile(service.name, ".pid"), std::to_string(process.dwProcessId) + "\n");
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        WriteStatus(service.name, SERVICE_STATUS{0, SERVICE_STOPPED, 0, error, 0, 0, 0});
    }
    // From here the lock is the started process's alone.
    close(lock);
    return started ? TRUE : Fail(error);
}

BOOL Stop(const Service& service, LPSERVICE_STATUS status) {
    if (!ProcessLives(service.name))
        return Fail(ERROR_SERVICE_NOT_ACTIVE);
    const pid_t pid = ReadPid(service.name);
    if (pid <= 0 || kill(pid, SIGTERM) != 0)
        return Fail(ERROR_SERVICE_CANNOT_ACCEPT_CTRL);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ProcessLives(service.name) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!ProcessLives(service.name))
        WriteStatus(service.name, SERVICE_STATUS{0, SERVICE_STOPPED, 0, 0, 0, 0, 0});
    if (status) {
        const SERVICE_STATUS_PROCESS now = CurrentStatus(service.name);
        *status = SERVICE_STATUS{now.dwServiceType,
                                 now.dwCurrentState,
                                 now.dwControlsAccepted,
                                 now.dwWin32ExitCode,
                                 now.dwServiceSpecificExitCode,
                                 now.dwCheckPoint,
                                 now.dwWaitHint};
    }
    return TRUE;
}

// The lock a service's process was given must not pass on to the programs it starts itself,
// or the service would seem to run after its process has ended.
void KeepServiceLocksToMyself() {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(RootFolder() / "run" / "services", ec);
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return;
    while (dirent* entry = readdir(fds)) {
        const fs::path target = fs::read_symlink(fs::path("/proc/self/fd") / entry->d_name, ec);
        if (!ec && target.parent_path() == folder && target.extension() == ".lock")
            fcntl(std::atoi(entry->d_name), F_SETFD, FD_CLOEXEC);
    }
    closedir(fds);
}

}  // namespace
}  // namespace lk::services

using namespace lk::services;

SC_HANDLE OpenSCManagerW(LPCWSTR machine, LPCWSTR database, DWORD) {
    if (machine && *machine) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    if (database && !EqualsNoCase(WStringView(database), WStringView(u"ServicesActive"))) {
        SetLastError(ERROR_DATABASE_DOES_NOT_EXIST);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return ToScHandle(lk::NewHandle(std::make_shared<Manager>()));
}

SC_HANDLE CreateServiceW(SC_HANDLE manager, LPCWSTR name, LPCWSTR displayName, DWORD, DWORD serviceType,
                         DWORD startType, DWORD errorControl, LPCWSTR imagePath, LPCWSTR, LPDWORD, LPCWSTR,
                         LPCWSTR, LPCWSTR) {
    if (!lk::HandleAs<Manager>(FromScHandle(manager)))
        return nullptr;
    if (!ValidName(name)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    if (serviceType != SERVICE_WIN32_OWN_PROCESS || !imagePath || !*imagePath ||
        startType > SERVICE_DISABLED) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    lk::RegKey key;
    DWORD disposition = 0;
    LONG rc = key.Create(HKEY_LOCAL_MACHINE, KeyPath(name), KEY_ALL_ACCESS, &disposition);
    if (rc == ERROR_SUCCESS && disposition != REG_CREATED_NEW_KEY)
        rc = ERROR_SERVICE_EXISTS;
    if (rc == ERROR_SUCCESS)
        rc = key.WriteDword(u"Type", serviceType);
    if (rc == ERROR_SUCCESS)
        rc = key.WriteDword(u"Start", startType);
    if (rc == ERROR_SUCCESS)
        rc = key.WriteDword(u"ErrorControl", errorControl);
    if (rc == ERROR_SUCCESS)
        rc = key.WriteValue(u"ImagePath", REG_EXPAND_SZ, lk::WideBytes(WString(imagePath) + u'\0'));
    if (rc == ERROR_SUCCESS)
        rc = key.WriteString(u"DisplayName", displayName ? displayName : name);
    if (rc != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(rc));
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return ToScHandle(lk::NewHandle(std::make_shared<Service>(WString(name))));
}

SC_HANDLE OpenServiceW(SC_HANDLE manager, LPCWSTR name, DWORD) {
    if (!lk::HandleAs<Manager>(FromScHandle(manager)))
        return nullptr;
    if (!ValidName(name)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    lk::RegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, KeyPath(name)) != ERROR_SUCCESS) {
        SetLastError(ERROR_SERVICE_DOES_NOT_EXIST);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return ToScHandle(lk::NewHandle(std::make_shared<Service>(WString(name))));
}

BOOL DeleteService(SC_HANDLE handle) {
    auto service = ServiceOf(handle);
    if (!service)
        return Fail(ERROR_INVALID_HANDLE);
    const LONG rc = RegDeleteTreeW(HKEY_LOCAL_MACHINE, KeyPath(service->name).c_str());
    return rc == ERROR_SUCCESS ? TRUE
                               : Fail(rc == ERROR_FILE_NOT_FOUND ? ERROR_SERVICE_DOES_NOT_EXIST : DWORD(rc));
}

BOOL CloseServiceHandle(SC_HANDLE handle) {
    if (!lk::HandleAs<Manager>(FromScHandle(handle)) && !lk::HandleAs<Service>(FromScHandle(handle)))
        return FALSE;
    return CloseHandle(FromScHandle(handle));
}

BOOL StartServiceW(SC_HANDLE handle, DWORD, LPCWSTR*) {
    auto service = ServiceOf(handle);
    return service ? Start(*service) : FALSE;
}

BOOL QueryServiceStatusEx(SC_HANDLE handle, SC_STATUS_TYPE level, LPBYTE buffer, DWORD size, LPDWORD needed) {
    auto service = ServiceOf(handle);
    if (!service)
        return FALSE;
    if (level != SC_STATUS_PROCESS_INFO || !needed)
        return Fail(ERROR_INVALID_PARAMETER);
    *needed = sizeof(SERVICE_STATUS_PROCESS);
    if (!buffer || size < sizeof(SERVICE_STATUS_PROCESS))
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    const SERVICE_STATUS_PROCESS status = CurrentStatus(service->name);
    std::memcpy(buffer, &status, sizeof status);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL QueryServiceStatus(SC_HANDLE handle, LPSERVICE_STATUS status) {
    if (!status)
        return Fail(ERROR_INVALID_PARAMETER);
    SERVICE_STATUS_PROCESS full{};
    DWORD needed = 0;
    if (!QueryServiceStatusEx(handle, SC_STATUS_PROCESS_INFO, reinterpret_cast<LPBYTE>(&full), sizeof full,
                              &needed))
        return FALSE;
    // SERVICE_STATUS is the leading part of SERVICE_STATUS_PROCESS.
    std::memcpy(status, &full, sizeof *status);
    return TRUE;
}

BOOL ControlService(SC_HANDLE handle, DWORD control, LPSERVICE_STATUS status) {
    auto service = ServiceOf(handle);
    if (!service)
        return FALSE;
    if (control != SERVICE_CONTROL_STOP)
        return Fail(ERROR_INVALID_PARAMETER);
    return Stop(*service, status);
}

BOOL StartServiceCtrlDispatcherW(const SERVICE_TABLE_ENTRYW* table) {
    if (!table || !table[0].lpServiceName || !table[0].lpServiceProc)
        return Fail(ERROR_INVALID_PARAMETER);
    KeepServiceLocksToMyself();
    LPWSTR argv[] = {table[0].lpServiceName, nullptr};
    table[0].lpServiceProc(1, argv);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

SERVICE_STATUS_HANDLE RegisterServiceCtrlHandlerW(LPCWSTR name, LPHANDLER_FUNCTION) {
    if (!ValidName(name)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    // One per service of the process, for the life of the process, as on Windows.
    auto* registered = new WString(name);
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<SERVICE_STATUS_HANDLE>(registered);
}

BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, LPSERVICE_STATUS status) {
    if (!handle || !status)
        return Fail(ERROR_INVALID_PARAMETER);
    WriteStatus(*reinterpret_cast<const WString*>(handle), *status);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
