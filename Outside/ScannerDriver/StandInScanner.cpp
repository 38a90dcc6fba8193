/*
 * Answers the calls of a scanner driver from registry values under one key. Nothing is cached in
 * the object: each call reads the key again, so a changed value counts from the next call on, even
 * for a driver created earlier. A call first looks itself up in the "Fail" list, and then fetches
 * its value through the small readers below, which report a missing value as nullopt and leave the
 * default to the caller. Strings leave as BSTRs and the scan defaults as a COM task memory block,
 * both for the caller to free. DeviceParameter also writes to the key, which is how a test sees
 * what was asked.
 */
#include "Outside/ScannerDriver/StandInScanner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Com/Memory.h"
#include "Platform/Registry/Registry.h"

namespace {

// The buffer has to hold the value with its terminator. A longer value, or one that is not a
// string, makes RegGetValueA fail and so looks the same as a missing one.
std::optional<std::string> ReadString(const char* name) {
    char buffer[4096];
    DWORD size = sizeof buffer;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, kStandInScannerKey, name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return std::string(buffer);
}

// A value of another registry type also gives nullopt, so the caller's default applies to it too.
std::optional<DWORD> ReadDword(const char* name) {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, kStandInScannerKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Creates the key when it is missing. It returns nothing, so a failed write goes unnoticed and the
// driver call still succeeds.
void WriteDword(const std::string& name, DWORD value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kStandInScannerKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// True when the "Fail" list names the call.
bool Fails(std::string_view call) {
    // Commas around both the list and the name make only whole names match:
    // ",GetButtonList,DeviceParameter," holds ",GetButtonList," but not ",GetButton,". A blank
    // next to a comma in the list would prevent the match.
    std::string list = "," + ReadString("Fail").value_or("") + ",";
    return list.find("," + std::string(call) + ",") != std::string::npos;
}

// A missing value gives E_FAIL and leaves *out as it was, so a caller may use the string only
// after S_OK.
HRESULT ReturnString(const char* name, BSTR* out) {
    if (!out)
        return E_POINTER;
    std::optional<std::string> text = ReadString(name);
    if (!text)
        return E_FAIL;
    WString wide = AnsiToWide(*text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT CStandInScanner::Create(IUnknown* outer, REFIID riid, void** object) {
    // Asked on each creation, not at registration. The caller gets the code COM uses for an
    // unregistered class, although this one is registered.
    if (Fails("Create")) {
        if (object)
            *object = nullptr;
        return REGDB_E_CLASSNOTREG;
    }
    return lk::com::CreateObject<CStandInScanner>(outer, riid, object);
}

HRESULT CStandInScanner::GetFriendlyName(BSTR* name) {
    return Fails("GetFriendlyName") ? E_FAIL : ReturnString("FriendlyName", name);
}

HRESULT CStandInScanner::GetDeviceStatus(LONG* status) {
    if (!status)
        return E_POINTER;
    *status = 0;
    // The || binds tighter than the ?:, so either reason gives E_FAIL. Without a "Connected" value
    // the scanner counts as connected.
    return Fails("GetDeviceStatus") || ReadDword("Connected").value_or(1) == 0 ? E_FAIL : S_OK;
}

HRESULT CStandInScanner::GetButtonCount(SHORT* count) {
    if (!count)
        return E_POINTER;
    if (Fails("GetButtonCount"))
        return E_FAIL;
    // A stated count wins even when it disagrees with the "Buttons" list, which allows a driver
    // that contradicts itself.
    std::optional<DWORD> stated = ReadDword("ButtonCount");
    if (!stated) {
        std::string list = ReadString("Buttons").value_or("");
        // Drops everything up to the last colon: "Duo:Scan,Copy,Email" becomes "Scan,Copy,Email",
        // whose two commas make three buttons. A list without a colon is counted whole, and an
        // empty rest gives 0 rather than 1.
        list.erase(0, list.rfind(':') == std::string::npos ? 0 : list.rfind(':') + 1);
        stated = list.empty() ? 0 : 1 + static_cast<DWORD>(std::count(list.begin(), list.end(), ','));
    }
    *count = static_cast<SHORT>(*stated);
    return S_OK;
}

HRESULT CStandInScanner::GetButtonList(BSTR* buttons) {
    return Fails("GetButtonList") ? E_FAIL : ReturnString("Buttons", buttons);
}

HRESULT CStandInScanner::GetDefaultScanSettings(BYTE** block) {
    if (!block)
        return E_POINTER;
    *block = nullptr;
    if (Fails("GetDefaultScanSettings"))
        return E_FAIL;
    // The block must come from the COM task allocator because the caller releases it with
    // CoTaskMemFree.
    auto defaults = static_cast<ScanDefaults*>(CoTaskMemAlloc(sizeof(ScanDefaults)));
    if (!defaults)
        return E_OUTOFMEMORY;
    // Keeps members of ScanDefaults that the table does not name from reaching the caller
    // uninitialised.
    std::memset(defaults, 0, sizeof *defaults);
    struct Field {
        const char* name;
        LONG ScanDefaults::*field;
    };
    // Pairs each registry value name with the member it fills. A new setting needs just a line
    // here, as the loop does the rest.
    static constexpr Field kFields[] = {
        {"DataType", &ScanDefaults::DataType},       {"PixelBits", &ScanDefaults::PixelBits},
        {"Intensity", &ScanDefaults::Intensity},     {"Contrast", &ScanDefaults::Contrast},
        {"Xresolution", &ScanDefaults::Xresolution}, {"Yresolution", &ScanDefaults::Yresolution},
        {"AreaLeft", &ScanDefaults::AreaLeft},       {"AreaRight", &ScanDefaults::AreaRight},
        {"AreaBottom", &ScanDefaults::AreaBottom},   {"ScanHardware", &ScanDefaults::ScanHardware},
        {"Duplex", &ScanDefaults::Duplex},           {"ColorDropOut", &ScanDefaults::ColorDropOut},
        {"Negative", &ScanDefaults::Negative},       {"Mirror", &ScanDefaults::Mirror},
    };
    // The registry holds unsigned DWORDs, so a negative setting is stored as its two's complement:
    // 0xFFFFFFFF arrives as -1.
    for (const Field& f : kFields)
        defaults->*f.field = static_cast<LONG>(ReadDword(f.name).value_or(0));
    *block = reinterpret_cast<BYTE*>(defaults);
    return S_OK;
}

HRESULT CStandInScanner::DeviceParameter(LONG id, ScannerParamBlock* block, LONG* aux) {
    if (!block)
        return E_POINTER;
    if (Fails("DeviceParameter"))
        return E_FAIL;
    if (aux)
        *aux = 0;
    // The device kind is the one parameter that is answered; for the others block->value is input
    // and is recorded in the key.
    if (id == ScannerParamDeviceKind) {
        block->value = static_cast<LONG>(ReadDword("DeviceKind").value_or(1));
    } else if (id == ScannerParamSelectDevice) {
        WriteDword("SelectedDevice", static_cast<DWORD>(block->value));
    } else {
        char name[32];
        // The id is padded to eight hex digits, so 0x1F is recorded as "Parameter 0000001F". That
        // takes 19 bytes with the terminator, within the 32 of name.
        std::snprintf(name, sizeof name, "Parameter %08X", static_cast<unsigned>(id));
        WriteDword(name, static_cast<DWORD>(block->value));
    }
    return S_OK;
}

HRESULT CStandInScanner::GetCapabilities(BSTR* capabilities) {
    return Fails("GetCapabilities") ? E_FAIL : ReturnString("Capabilities", capabilities);
}
