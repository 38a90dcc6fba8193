// The monitor stand-in, LKMonEx.exe, run as the service "Larkspan 4.0 Monitor":
//
//     LKMonEx.exe              the service's program, as the service control manager starts it
//     LKMonEx.exe /register    registers the service (on demand, this program as its image)
//     LKMonEx.exe /unregister  stops the service if it runs and removes its registration
//
// As a service it creates "Global\StartLKMonEx" and reports itself running. Once that event is
// set it starts up: it creates "Global\LK4Active", "Global\LKMONEX_SHOW_NOTIFICATION" and
// "Global\LKMONEX_SHOW_CONFIGURATION", then "Global\LKMONEX_IS_ACTIVE", and shows what it is
// told through the two "SHOW" events until the service is stopped. Each step is recorded in
// run/records/LKMonEx.txt, the start with the product key's values "MustExit" and "ShowSplash"
// ("-" for a value that is missing).
//
// Exit codes: 0 done, 1 a record or an event could not be made, 2 a usage error, 3 the service
// could not be registered or removed.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Module.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Services.h"
#include "Platform/Process/Sync.h"
#include "Platform/Registry/RegKey.h"

namespace {

constexpr char16_t kServiceName[] = u"Larkspan 4.0 Monitor";
constexpr char16_t kProductKey[] = u"Software\\Qelvane\\Larkspan 4.0";

int g_exitCode = 0;

bool Record(const std::string& line) {
    if (lk::outside::AppendRecord("LKMonEx", line))
        return true;
    g_exitCode = 1;
    return false;
}

std::string ProductValue(const char16_t* name) {
    lk::RegKey key;
    DWORD value = 0;
    if (key.Open(HKEY_CURRENT_USER, kProductKey) != ERROR_SUCCESS ||
        key.ReadDword(name, value) != ERROR_SUCCESS)
        return "-";
    return std::to_string(value);
}

HANDLE Event(const char16_t* name, bool manualReset) {
    HANDLE event = CreateEventW(nullptr, manualReset, FALSE, name);
    if (!event)
        Record("cannot create " + WideToUtf8(name));
    return event;
}

void Report(SERVICE_STATUS_HANDLE handle, DWORD state) {
    SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, state, SERVICE_ACCEPT_STOP, 0, 0, 0, 0};
    SetServiceStatus(handle, &status);
}

// The events of the started monitor; null when one could not be made.
bool StartUp(std::vector<HANDLE>& waits) {
    if (!Record("start: MustExit=" + ProductValue(u"MustExit") +
                " ShowSplash=" + ProductValue(u"ShowSplash")))
        return false;
    for (const char16_t* name :
         {u"Global\\LKMONEX_SHOW_NOTIFICATION", u"Global\\LKMONEX_SHOW_CONFIGURATION"}) {
        HANDLE event = Event(name, false);
        if (!event)
            return false;
        waits.push_back(event);
    }
    return Event(u"Global\\LK4Active", true) && Event(u"Global\\LKMONEX_IS_ACTIVE", true) && Record("active");
}

void ServiceMain(DWORD, LPWSTR*) {
    SERVICE_STATUS_HANDLE status = RegisterServiceCtrlHandlerW(kServiceName, [](DWORD) {});
    HANDLE start = Event(u"Global\\StartLKMonEx", false);
    if (!status || !start || !Record("service running")) {
        Report(status, SERVICE_STOPPED);
        return;
    }
    Report(status, SERVICE_RUNNING);
    std::vector<HANDLE> waits{start};
    bool started = false;
    static const char* const kTold[] = {"start again", "show notification", "show configuration"};
    for (;;) {
        const DWORD got =
            WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, INFINITE);
        if (got >= waits.size())
            break;
        const bool done = started ? Record(kTold[got]) : StartUp(waits);
        if (!done)
            break;
        started = true;
    }
    Report(status, SERVICE_STOPPED);
}

int Register() {
    WCHAR self[4096];
    if (GetModuleFileNameW(nullptr, self, 4096) == 0)
        return 3;
    const WString image = lk::QuoteArgument(WStringView(self));
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    SC_HANDLE service =
        manager ? CreateServiceW(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS,
                                 SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                 image.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr)
                : nullptr;
    const DWORD error = GetLastError();
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    if (!service) {
        std::cerr << "LKMonEx: the service could not be registered (error " << error << ")\n";
        return 3;
    }
    return 0;
}

int Unregister() {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    SC_HANDLE service = manager ? OpenServiceW(manager, kServiceName, SERVICE_ALL_ACCESS) : nullptr;
    SERVICE_STATUS status{};
    if (service)
        ControlService(service, SERVICE_CONTROL_STOP, &status);
    const bool removed = service && DeleteService(service);
    const DWORD error = GetLastError();
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    if (!removed) {
        std::cerr << "LKMonEx: the service could not be removed (error " << error << ")\n";
        return 3;
    }
    return 0;
}

}  // namespace

int main() {
    const lk::ProgramUsage usage("LKMonEx.exe", "LKMonEx.exe [/register | /unregister]\n");
    std::vector<std::string> args;
    if (std::optional<int> exit = lk::ParseCommandLineOptions(usage, {}, args))
        return *exit;
    if (args.size() == 1 && EqualsNoCase(std::string_view(args[0]), std::string_view("/register")))
        return Register();
    if (args.size() == 1 && EqualsNoCase(std::string_view(args[0]), std::string_view("/unregister")))
        return Unregister();
    if (!args.empty())
        return usage.Error("the one argument is /register or /unregister");
    WString name(kServiceName);
    const SERVICE_TABLE_ENTRYW table[] = {{name.data(), ServiceMain}, {nullptr, nullptr}};
    if (!StartServiceCtrlDispatcherW(table))
        return 1;
    return g_exitCode;
}
