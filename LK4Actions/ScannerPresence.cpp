/*
 * Walks the subkeys of CLSID, keeps the classes marked with the scanner-driver category, creates
 * them in process one after another and asks for a device that answers. The first driver that has
 * one ends the search; a driver that cannot be created or fails a call just passes the turn to the
 * next. DriverReportsConnected fetches the device list as text and NextDeviceEntry takes it apart.
 * COM must be initialized on the calling thread beforehand.
 */
#include "LK4Actions/ScannerPresence.h"

#include <climits>
#include <string>
#include <vector>

#include "ConfigStore/IScannerDriver.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"

namespace {

// A multi-scanner driver lists all of its devices after this value is written to
// ScannerParamListDevices; the drivers define it.
constexpr LONG kListAllDevices = 1;

// The longest class key name looked at, as a 256-character enumeration buffer allows.
constexpr size_t kMaxClassName = 255;

// The text of a BSTR out parameter, freed; empty when the call failed.
template <typename Call>
std::string TextOf(Call call) {
    BSTR text = nullptr;
    const HRESULT hr = call(&text);
    std::string result =
        SUCCEEDED(hr) && text ? WideToUtf8(WStringView(text, SysStringLen(text))) : std::string();
    // SysFreeString accepts null, so one path serves a failed call and a missing text alike.
    SysFreeString(text);
    return result;
}

bool DriverReportsConnected(IScannerDriver& driver) {
    const bool multi =
        TextOf([&](BSTR* b) { return driver.GetCapabilities(b); }).find("MULTISCANNER") != std::string::npos;
    ScannerParamBlock block{};
    LONG aux = 0;
    if (multi) {
        block.value = kListAllDevices;
        if (FAILED(driver.DeviceParameter(ScannerParamListDevices, &block, &aux)))
            return false;
    }
    const std::string devices = TextOf([&](BSTR* b) { return driver.GetFriendlyName(b); });
    if (devices.empty())
        return false;
    size_t index = 0;
    for (int device; (device = NextDeviceEntry(devices, index)) != -1;) {
        if (multi) {
            // GetDeviceStatus takes no device number, so the driver must be switched to the device
            // first. A device that cannot be selected is passed over.
            block.value = device;
            if (FAILED(driver.DeviceParameter(ScannerParamSelectDevice, &block, &aux)))
                continue;
        }
        LONG status = 0;
        if (SUCCEEDED(driver.GetDeviceStatus(&status)))
            return true;
        // A single-scanner driver has only its first device.
        if (!multi)
            return false;
    }
    return false;
}

}  // namespace

// Splits the whole list anew on each call; `index` counts entries, not characters. From index 0,
// "A#1:B#12:C" gives 1, 12, 0 and then -1. An empty list still counts as one empty entry and would
// give 0, which is why DriverReportsConnected returns early on empty text.
int NextDeviceEntry(std::string_view deviceList, size_t& index) {
    std::vector<std::string_view> entries;
    for (size_t from = 0;;) {
        const size_t colon = deviceList.find(':', from);
        entries.push_back(deviceList.substr(from, colon - from));
        if (colon == std::string_view::npos)
            break;
        from = colon + 1;
    }
    if (index >= entries.size())
        return -1;
    const std::string_view entry = entries[index++];
    const size_t hash = entry.find('#');
    if (hash == std::string_view::npos)
        return 0;
    long long number = 0;
    // Capping after each digit keeps the product within long long however many digits follow, and
    // the result within int. It is never negative, so it cannot be mistaken for the end mark -1.
    for (size_t k = hash + 1; k < entry.size() && entry[k] >= '0' && entry[k] <= '9'; ++k)
        number = std::min<long long>(number * 10 + (entry[k] - '0'), INT_MAX);
    return static_cast<int>(number);
}

bool IsScannerConnected() {
    lk::RegKey classes;
    std::vector<WString> names;
    if (classes.Open(HKEY_CLASSES_ROOT, u"CLSID") != ERROR_SUCCESS ||
        classes.SubkeyNames(names) != ERROR_SUCCESS)
        return false;
    const WString category = u"\\Implemented Categories\\" + GuidToWString(CATID_ScannerDriver);
    for (const WString& name : names) {
        lk::RegKey member;
        // The existence of the category key is the mark; no value is read from it.
        if (name.size() > kMaxClassName || member.Open(classes.Handle(), name + category) != ERROR_SUCCESS)
            continue;
        CLSID clsid{};
        ComPtr<IScannerDriver> driver;
        if (FAILED(CLSIDFromString(name.c_str(), &clsid)) ||
            FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                                    IID_IScannerDriver, driver.AsOut())))
            continue;
        if (DriverReportsConnected(*driver.Get()))
            return true;
    }
    return false;
}
