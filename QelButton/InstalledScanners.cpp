/*
 * Walks the registered scanner-driver classes and finds the one that bears a given friendly name.
 * Each candidate is created, told which device to be if the number asks for it, and then asked for
 * its name, so selection has to come before the comparison. The visitor's return value steers the
 * walk: true goes on, false stops.
 */
#include "QelButton/InstalledScanners.h"

#include "ConfigStore/IScannerDriver.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/Categories.h"
#include "Platform/Com/ComPtr.h"
#include "QelButton/BstrText.h"
#include "QelButton/FriendlyNames.h"

namespace lk::qelbutton {
namespace {

// Device numbers from here on name a device of a driver that serves several; below it the
// number only tells devices of one model apart and is left out of the name.
constexpr int kFirstSelectableDevice = 50;

// Selects device n when the driver says it serves several devices.
void SelectDevice(IScannerDriver& driver, int device) {
    ScannerParamBlock block{};
    LONG aux = 0;
    if (SUCCEEDED(driver.DeviceParameter(ScannerParamDeviceKind, &block, &aux)) &&
        block.value == ScannerDeviceKindMulti) {
        block.value = device;
        // The outcome is not looked at here; the name the driver reports afterwards decides
        // whether it matches.
        driver.DeviceParameter(ScannerParamSelectDevice, &block, &aux);
    }
}

std::optional<WString> Text(HRESULT (IScannerDriver::*call)(BSTR*), IScannerDriver& driver) {
    BSTR text = nullptr;
    if (FAILED((driver.*call)(&text)))
        return std::nullopt;
    // TakeBstr frees the driver's string, so it must not be used after this.
    return TakeBstr(text);
}

}  // namespace

void ForEachScannerDriverClass(const std::function<bool(REFCLSID)>& visit) {
    ComPtr<ICatInformation> categories;
    if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                ICatInformation::iid, categories.AsOut())))
        return;
    ComPtr<IEnumGUID> classes;
    if (FAILED(categories->EnumClassesOfCategories(1, &CATID_ScannerDriver, 0, nullptr,
                                                   classes.ReleaseAndGetAddressOf())))
        return;
    CLSID clsid{};
    ULONG fetched = 0;
    // The body is empty because visit runs in the condition, and only after a class was fetched.
    while (classes->Next(1, &clsid, &fetched) == S_OK && visit(clsid)) {
    }
}

std::optional<InstalledScanner> FindInstalledScanner(WStringView name) {
    const int device = ParseDeviceNumber(name);
    const bool selects = device >= kFirstSelectableDevice;
    // "Desk #2" is compared as "Desk", "Desk #50" as it stands.
    const WStringView compared = selects ? name : StripDeviceSuffix(name);
    std::optional<InstalledScanner> found;
    ForEachScannerDriverClass([&](REFCLSID clsid) {
        ComPtr<IScannerDriver> driver;
        // A class that can't be created is skipped and does not end the search.
        if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC, IID_IScannerDriver, driver.AsOut())))
            return true;
        if (selects)
            SelectDevice(*driver.Get(), device);
        // A failed call gives nullopt, which equals no name, not even an empty one.
        if (Text(&IScannerDriver::GetFriendlyName, *driver.Get()) != compared)
            return true;
        // Failing to report capabilities does not lose the match; the scanner just counts as not
        // multi-scanner.
        const WString capabilities = Text(&IScannerDriver::GetCapabilities, *driver.Get()).value_or(u"");
        found = InstalledScanner{clsid, capabilities.find(u"MULTISCANNER") != WString::npos};
        return false;
    });
    return found;
}

}  // namespace lk::qelbutton
