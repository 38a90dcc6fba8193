/*
 * Asks a scanner's driver for its default settings or button names through a COM object held for
 * the length of one query. Both queries go through OpenDriver, which creates the driver in-process
 * and, when it reports the multi-device kind, hands it the number from the scanner's name. A
 * creation or query that fails becomes an empty result, so callers get no error code.
 */
#include "ConfigStore/DriverAccess.h"

#include <charconv>
#include <cstring>

#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Memory.h"

namespace lk::config {
namespace {

// The driver with the scanner's device selected when it serves several.
ComPtr<IScannerDriver> OpenDriver(REFCLSID clsid, std::string_view scanner) {
    ComPtr<IScannerDriver> driver;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IScannerDriver, driver.AsOut())))
        return nullptr;
    ScannerParamBlock block{};
    LONG aux = 0;
    // One block serves both calls: the read leaves the device kind in value, which is then
    // overwritten with the device number for the write.
    if (SUCCEEDED(driver->DeviceParameter(ScannerParamDeviceKind, &block, &aux)) &&
        block.value == ScannerDeviceKindMulti) {
        block.value = DeviceNumber(scanner);
        driver->DeviceParameter(ScannerParamSelectDevice, &block, &aux);
    }
    return driver;
}

std::optional<ScanDefaults> Defaults(IScannerDriver& driver) {
    BYTE* block = nullptr;
    if (FAILED(driver.GetDefaultScanSettings(&block)) || !block)
        return std::nullopt;
    ScanDefaults defaults;
    std::memcpy(&defaults, block, sizeof defaults);
    // The block belongs to the caller, so it is freed once the fields are copied out.
    CoTaskMemFree(block);
    return defaults;
}

}  // namespace

LONG DeviceNumber(std::string_view scanner) {
    // "Unit#2#5" gives 5. When no digits follow the "#", from_chars leaves number at 0.
    size_t hash = scanner.rfind('#');
    LONG number = 0;
    if (hash != std::string_view::npos)
        std::from_chars(scanner.data() + hash + 1, scanner.data() + scanner.size(), number);
    return number;
}

std::optional<ScanDefaults> DriverDefaults(REFCLSID clsid, std::string_view scanner) {
    ComPtr<IScannerDriver> driver = OpenDriver(clsid, scanner);
    return driver ? Defaults(*driver.Get()) : std::nullopt;
}

std::vector<std::string> DriverButtons(REFCLSID clsid, std::string_view scanner) {
    std::vector<std::string> buttons;
    ComPtr<IScannerDriver> driver = OpenDriver(clsid, scanner);
    BSTR list = nullptr;
    if (!driver || !Defaults(*driver.Get()) || FAILED(driver->GetButtonList(&list)))
        return buttons;
    std::string text = WideToAnsi(WStringView(list, SysStringLen(list)));
    SysFreeString(list);
    if (size_t colon = text.rfind(':'); colon != std::string::npos)
        text.erase(0, colon + 1);
    // "Scan,Copy" gives two names, and "Scan," gives "Scan" and an empty one, because start may
    // equal the size.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        size_t comma = std::min(text.find(',', start), text.size());
        buttons.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return buttons;
}

}  // namespace lk::config
