// The two objects of the scanner side that the button tool talks to. Both lie outside the
// system: HWStatus answers the hardware status as dispatch property 1, and the Tray Handler takes
// the status and the event text. Only the slots named here are called; the others keep their
// places in the vtable.
#pragma once

#include "Platform/Com/Automation.h"

inline constexpr CLSID CLSID_HWStatus = MakeGuid("{F4DC3D43-8228-45B3-9758-5A654AA17B9A}");
inline constexpr CLSID CLSID_TrayHandler = MakeGuid("{75FCF403-07C6-4A18-9345-F539E7FE7EEC}");

// The dispatch id of the hardware status property (VT_I4) of HWStatus.
inline constexpr DISPID DISPID_HardwareStatus = 1;

// The request flags of a button event that asks for the button's configuration instead.
inline constexpr LONG kButtonEventConfigure = 0x7777;

struct ITrayHandler : IUnknown {
    static constexpr IID iid = MakeGuid("{D878AC77-5E2D-46F0-93C6-FC7F62FD4934}");
    virtual HRESULT Unused3() { return E_NOTIMPL; }
    virtual HRESULT Unused4() { return E_NOTIMPL; }
    virtual HRESULT Unused5() { return E_NOTIMPL; }
    virtual HRESULT Unused6() { return E_NOTIMPL; }
    virtual HRESULT Unused7() { return E_NOTIMPL; }
    virtual HRESULT Unused8() { return E_NOTIMPL; }
    virtual HRESULT SetHardwareStatus(LONG status) = 0;                    // 9
    virtual HRESULT RaiseButtonEvent(BSTR event, LONG* requestFlags) = 0;  // 10
};
inline constexpr IID IID_ITrayHandler = ITrayHandler::iid;
