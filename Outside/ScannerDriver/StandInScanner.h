// A scanner driver that is described, not built: every answer comes from the values of its
// key, so that tests and people can set up any scanner. The key is
// HKEY_LOCAL_MACHINE\Software\Larkspan Stand-ins\ScannerDriver:
//
//   "FriendlyName"   (string) GetFriendlyName; e.g. "Duo#1:Duo#2" for a driver of two devices
//   "Buttons"        (string) GetButtonList, e.g. "Duo:Scan,Copy,Email"
//   "ButtonCount"    (DWORD)  GetButtonCount; the number of listed buttons when missing
//   "DeviceKind"     (DWORD)  the device parameter ScannerParamDeviceKind (2: several devices)
//   "Capabilities"   (string) GetCapabilities
//   "Connected"      (DWORD)  0: GetDeviceStatus fails
//   "Fail"           (string) ","-separated names of the calls that fail: "Create",
//                             "GetFriendlyName", "GetButtonList", "GetDefaultScanSettings",
//                             "DeviceParameter", "GetCapabilities", ...
//   defaults         (DWORDs) "DataType", "PixelBits", "Intensity", "Contrast", "Xresolution",
//                             "Yresolution", "AreaLeft", "AreaRight", "AreaBottom",
//                             "ScanHardware", "Duplex", "ColorDropOut", "Negative", "Mirror"
//
// What the callers did is written back there: "SelectedDevice" (the device number last
// selected) and, for any other parameter written, "Parameter <id in hex>".
#pragma once

#include "ConfigStore/IScannerDriver.h"
#include "Platform/Com/Object.h"

inline constexpr CLSID CLSID_StandInScanner = MakeGuid("{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}");
inline constexpr char kStandInScannerKey[] = "Software\\Larkspan Stand-ins\\ScannerDriver";

class CStandInScanner : public lk::com::ComObject<CStandInScanner, IScannerDriver> {
  public:
    // The class factory's creation, which fails when the key says "Create" fails.
    static HRESULT Create(IUnknown* outer, REFIID riid, void** object);

    HRESULT GetFriendlyName(BSTR* name) override;
    HRESULT GetDeviceStatus(LONG* status) override;
    HRESULT GetButtonCount(SHORT* count) override;
    HRESULT GetButtonList(BSTR* buttons) override;
    HRESULT GetDefaultScanSettings(BYTE** block) override;
    HRESULT DeviceParameter(LONG id, ScannerParamBlock* block, LONG* aux) override;
    HRESULT GetCapabilities(BSTR* capabilities) override;
};
