// The shell's interfaces that the Storage link calls: the CD burning object (ICDBurn) and the
// collection of open folder windows (IShellWindows) with the web-browser interface of each
// window (IWebBrowser2). Slots the link never calls keep their places as placeholders; the
// slots of IWebBrowser2 after get_HWND are left out, as nothing here reaches them.
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Com/Automation.h"

inline constexpr CLSID CLSID_CDBurn = MakeGuid("{FBEB8A05-BEEE-4442-804E-409D6C4515E9}");
inline constexpr CLSID CLSID_ShellWindows = MakeGuid("{9BA05972-F6A8-11CF-A442-00A0C90A8F39}");

struct ICDBurn : IUnknown {
    static constexpr IID iid = MakeGuid("{3D73A659-E5D0-4D42-AFC0-5121BA425C8D}");
    // The recorder's drive ("E:\") in cch characters.
    virtual HRESULT GetRecorderDriveLetter(LPWSTR drive, UINT cch) = 0;
    virtual HRESULT Burn(HWND window) = 0;
    virtual HRESULT HasRecordableDrive(BOOL* hasRecorder) = 0;
};

struct IShellWindows : IDispatch {
    static constexpr IID iid = MakeGuid("{85CB6900-4D95-11CF-960C-0080C7F4EE85}");
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT Item(VARIANT index, IDispatch** folder) = 0;
    virtual HRESULT _NewEnum(IUnknown** enumerator) { return (void)enumerator, E_NOTIMPL; }
    virtual HRESULT Register() { return E_NOTIMPL; }
    virtual HRESULT RegisterPending() { return E_NOTIMPL; }
    virtual HRESULT Revoke() { return E_NOTIMPL; }
    virtual HRESULT OnNavigate() { return E_NOTIMPL; }
    virtual HRESULT OnActivated() { return E_NOTIMPL; }
    virtual HRESULT FindWindowSW() { return E_NOTIMPL; }
    virtual HRESULT OnCreated() { return E_NOTIMPL; }
    virtual HRESULT ProcessAttachDetach() { return E_NOTIMPL; }
};

struct IWebBrowser2 : IDispatch {
    static constexpr IID iid = MakeGuid("{D30C1661-CDAF-11D0-8A3E-00C04FC9E26E}");
    // IWebBrowser: slots 1 to 23 before get_LocationURL.
    virtual HRESULT Slot1() { return E_NOTIMPL; }
    virtual HRESULT Slot2() { return E_NOTIMPL; }
    virtual HRESULT Slot3() { return E_NOTIMPL; }
    virtual HRESULT Slot4() { return E_NOTIMPL; }
    virtual HRESULT Slot5() { return E_NOTIMPL; }
    virtual HRESULT Slot6() { return E_NOTIMPL; }
    virtual HRESULT Slot7() { return E_NOTIMPL; }
    virtual HRESULT Slot8() { return E_NOTIMPL; }
    virtual HRESULT Slot9() { return E_NOTIMPL; }
    virtual HRESULT Slot10() { return E_NOTIMPL; }
    virtual HRESULT Slot11() { return E_NOTIMPL; }
    virtual HRESULT Slot12() { return E_NOTIMPL; }
    virtual HRESULT Slot13() { return E_NOTIMPL; }
    virtual HRESULT Slot14() { return E_NOTIMPL; }
    virtual HRESULT Slot15() { return E_NOTIMPL; }
    virtual HRESULT Slot16() { return E_NOTIMPL; }
    virtual HRESULT Slot17() { return E_NOTIMPL; }
    virtual HRESULT Slot18() { return E_NOTIMPL; }
    virtual HRESULT Slot19() { return E_NOTIMPL; }
    virtual HRESULT Slot20() { return E_NOTIMPL; }
    virtual HRESULT Slot21() { return E_NOTIMPL; }
    virtual HRESULT Slot22() { return E_NOTIMPL; }
    virtual HRESULT Slot23() { return E_NOTIMPL; }
    virtual HRESULT get_LocationURL(BSTR* url) = 0;  // 24
    virtual HRESULT Slot25() { return E_NOTIMPL; }
    // IWebBrowserApp: slots 26 to 30 before get_HWND.
    virtual HRESULT Slot26() { return E_NOTIMPL; }
    virtual HRESULT Slot27() { return E_NOTIMPL; }
    virtual HRESULT Slot28() { return E_NOTIMPL; }
    virtual HRESULT Slot29() { return E_NOTIMPL; }
    virtual HRESULT Slot30() { return E_NOTIMPL; }
    virtual HRESULT get_HWND(LONG_PTR* window) = 0;  // 31
};
