// Raising events on the scanner side: the event texts, the hardware status from HWStatus and
// the hand-over to the Tray Handler in the console session.
#pragma once

#include <optional>

#include "Platform/Com/Automation.h"

namespace lk::qelbutton {

// The outcome of a delivery; the release command ends with it as its exit code.
enum DeliveryResult : int {
    kDelivered = 0,
    kRefusedArguments = -2,  // a field holds "##", which would forge another field
    kNoTrayHandler = -3,
    kRaiseFailed = -4,
    kComFailure = -5,
    kSetStatusFailed = -6,
    kNoHWStatus = -7,
};

// How the hardware status read from HWStatus is handed to the Tray Handler.
enum class StatusSign { Negated, Unchanged };

// "{CLSID}!button!" or, with a friendly name, "{CLSID}!name!button!"; nothing when a field
// holds "!" or "##", which would split or forge the event.
std::optional<WString> ButtonEventText(REFCLSID driverClass, std::optional<WStringView> friendlyName,
                                       WStringView button);
// "LK4RELEASE##s<name>##e<button>##d<folder>" (a field may be empty); nothing when a field
// holds "##".
std::optional<WString> ReleaseEventText(WStringView name, WStringView button, WStringView folder);

// Creates the class in the interactive console session through its session moniker
// ("Session:Console!clsid:..."); the first failing step's HRESULT.
HRESULT CreateInConsoleSession(REFCLSID clsid, REFIID iid, void** object);

// Reads the status, gives it to the Tray Handler and raises the event with the request flags.
DeliveryResult DeliverEvent(WStringView text, StatusSign sign, LONG requestFlags);

// DeliverEvent, with a message box for a failure.
void SendButtonEvent(WStringView text, StatusSign sign, LONG requestFlags);

// The release request for a folder; never shows a message box.
DeliveryResult ReleaseFolder(WStringView name, WStringView button, WStringView folder);

}  // namespace lk::qelbutton
