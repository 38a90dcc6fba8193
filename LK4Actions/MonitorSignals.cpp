/*
 * Steers the monitor by opening its named events and setting them, with values left in the product
 * key beside a start request. Both requests first test whether kActive exists: if it does, the
 * monitor is only told to show something. Configuring otherwise builds on starting: the user is
 * asked, StartMonitor runs, and kIsActive is polled before the configuration event is set.
 */
#include "LK4Actions/MonitorSignals.h"

#include "LK4Actions/ScannerPresence.h"
#include "LK4Actions/StarterMessages.h"
#include "Platform/Base/Errors.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/Sync.h"
#include "Platform/Registry/RegKey.h"

namespace {

constexpr char16_t kActive[] = u"Global\\LK4Active";
constexpr char16_t kShowNotification[] = u"Global\\LKMONEX_SHOW_NOTIFICATION";
constexpr char16_t kStartUp[] = u"Global\\StartLKMonEx";
constexpr char16_t kShowConfiguration[] = u"Global\\LKMONEX_SHOW_CONFIGURATION";
constexpr char16_t kIsActive[] = u"Global\\LKMONEX_IS_ACTIVE";

constexpr int kActivationWaits = 15;

bool EventExists(const char16_t* name) {
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
    CloseHandle(event);
    return event != nullptr;
}

// True when the event could be opened and set.
bool SignalEvent(const char16_t* name) {
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
    if (!event)
        return false;
    const bool set = SetEvent(event);
    CloseHandle(event);
    return set;
}

// Writes a DWORD into the product key, created when it is missing (the configuration store's
// backup merges, so a product key made here costs no configuration kept there).
void WriteProductValue(const char16_t* name, DWORD value) {
    lk::RegKey key;
    if (key.Create(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0", KEY_READ | KEY_WRITE) ==
        ERROR_SUCCESS)
        key.WriteDword(name, value);
}

}  // namespace

bool StartMonitor() {
    if (!IsScannerConnected()) {
        ShowNoScannerMessage();
        return false;
    }
    // Written before the events are looked at, so it becomes 0 even when the monitor already runs
    // or has no start-up event.
    WriteProductValue(u"MustExit", 0);
    if (EventExists(kActive)) {
        SignalEvent(kShowNotification);
        return false;
    }
    HANDLE startUp = OpenEventW(EVENT_MODIFY_STATE, FALSE, kStartUp);
    if (!startUp)
        return false;
    // Has to precede SetEvent, so that the value is in place when a waiter on the event wakes.
    WriteProductValue(u"ShowSplash", 1);
    const bool set = SetEvent(startUp);
    CloseHandle(startUp);
    return set;
}

void ConfigureMonitor() {
    if (EventExists(kActive)) {
        SignalEvent(kShowConfiguration);
        return;
    }
    // StartMonitor also gives false when it found kActive and only sent the notification; no wait
    // follows then.
    if (!AskToStartMonitor() || !StartMonitor())
        return;
    for (int wait = 0; wait < kActivationWaits; ++wait) {
        Sleep(1000);
        // Ends only on a successful set; otherwise both events are tried again a second later.
        if (EventExists(kIsActive) && SignalEvent(kShowConfiguration))
            return;
    }
}
