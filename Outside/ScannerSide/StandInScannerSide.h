// The scanner side's two objects as the button tool meets them, described by the values of
// HKEY_LOCAL_MACHINE\Software\Larkspan Stand-ins\ScannerSide:
//
//   "HardwareStatus" (DWORD)  what HWStatus answers as its status (a 32-bit signed value); 1
//                             when missing
//   "Fail"           (string) ","-separated names of what fails: "HWStatus" and "TrayHandler"
//                             (creating the object), "HardwareStatus" (reading it),
//                             "SetHardwareStatus", "RaiseButtonEvent"
//
// Every event the Tray Handler raises becomes one line of <root>/run/records/ScannerSide.txt:
// "flags=0x<request flags in hex> status=<the status it was last given> text=<event text>".
#pragma once

#include "Platform/Com/Object.h"
#include "QelButton/ScannerSide.h"

inline constexpr char16_t kStandInScannerSideKey[] = u"Software\\Larkspan Stand-ins\\ScannerSide";
inline constexpr char kScannerSideRecord[] = "ScannerSide";

class CStandInHWStatus : public lk::com::ComObject<CStandInHWStatus, IDispatch> {
  public:
    static HRESULT Create(IUnknown* outer, REFIID riid, void** object);

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* dispids) override;
    // Property 1, get: the status as VT_I4.
    HRESULT Invoke(DISPID member, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excepInfo, UINT* argError) override;
};

class CStandInTrayHandler : public lk::com::ComObject<CStandInTrayHandler, ITrayHandler> {
  public:
    static HRESULT Create(IUnknown* outer, REFIID riid, void** object);

    HRESULT SetHardwareStatus(LONG status) override;
    HRESULT RaiseButtonEvent(BSTR event, LONG* requestFlags) override;

  private:
    LONG status_ = 0;
};
