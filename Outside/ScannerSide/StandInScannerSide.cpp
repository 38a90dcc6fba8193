/*
 * Plays the two COM objects of the scanner side from one registry key. HWStatus reports a hardware
 * status through IDispatch, and the Tray Handler keeps the status it is given and records each
 * button event as a line of text. Both are created through CreateUnlessFailing, and the key's
 * "Fail" list is read again at each question, so a failure can be switched on while an object is
 * in use.
 */
#include "Outside/ScannerSide/StandInScannerSide.h"

#include <cstdio>
#include <string>

#include "Outside/Records/Records.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"

namespace {

// True when the key's "Fail" list names what is asked.
bool Fails(WStringView what) {
    lk::RegKey key;
    WString list;
    if (key.Open(HKEY_LOCAL_MACHINE, kStandInScannerSideKey) != ERROR_SUCCESS ||
        key.ReadString(u"Fail", list) != ERROR_SUCCESS)
        return false;
    return (u"," + list + u",").find(u"," + WString(what) + u",") != WString::npos;
}

LONG HardwareStatus() {
    lk::RegKey key;
    // The status reported when the key cannot be opened.
    DWORD value = 1;
    if (key.Open(HKEY_LOCAL_MACHINE, kStandInScannerSideKey) == ERROR_SUCCESS)
        key.ReadDword(u"HardwareStatus", value);
    return static_cast<LONG>(value);
}

// The name is the class's own entry in the "Fail" list, "HWStatus" or "TrayHandler", so that one
// class can be refused while the other is still created.
template <typename T>
HRESULT CreateUnlessFailing(WStringView name, IUnknown* outer, REFIID riid, void** object) {
    if (Fails(name)) {
        if (object)
            *object = nullptr;
        return REGDB_E_CLASSNOTREG;
    }
    return lk::com::CreateObject<T>(outer, riid, object);
}

}  // namespace

HRESULT CStandInHWStatus::Create(IUnknown* outer, REFIID riid, void** object) {
    return CreateUnlessFailing<CStandInHWStatus>(u"HWStatus", outer, riid, object);
}

HRESULT CStandInHWStatus::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CStandInHWStatus::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

// Names are not resolved, so a caller has to know DISPID_HardwareStatus beforehand and pass it to
// Invoke.
HRESULT CStandInHWStatus::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT CStandInHWStatus::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                                 EXCEPINFO*, UINT*) {
    if (member != DISPID_HardwareStatus)
        return DISP_E_MEMBERNOTFOUND;
    // Tests one bit instead of comparing the whole word, as callers may combine the property flag
    // with DISPATCH_METHOD.
    if (!(flags & DISPATCH_PROPERTYGET) || !result)
        return E_INVALIDARG;
    if (Fails(u"HardwareStatus"))
        return E_FAIL;
    // Sets the variant up without freeing earlier contents, so the caller must not pass one that
    // still owns something.
    VariantInit(result);
    result->vt = VT_I4;
    result->lVal = HardwareStatus();
    return S_OK;
}

HRESULT CStandInTrayHandler::Create(IUnknown* outer, REFIID riid, void** object) {
    return CreateUnlessFailing<CStandInTrayHandler>(u"TrayHandler", outer, riid, object);
}

HRESULT CStandInTrayHandler::SetHardwareStatus(LONG status) {
    if (Fails(u"SetHardwareStatus"))
        return E_FAIL;
    // Kept only when the call succeeds; RaiseButtonEvent writes the last value kept into its
    // lines.
    status_ = status;
    return S_OK;
}

HRESULT CStandInTrayHandler::RaiseButtonEvent(BSTR event, LONG* requestFlags) {
    if (!requestFlags)
        return E_POINTER;
    if (Fails(u"RaiseButtonEvent"))
        return E_FAIL;
    char head[48];
    // The longest head, with eight hex digits and -2147483648, takes 42 bytes with its terminator
    // and fits. Flags 3 and status 2 give "flags=0x3 status=2 text=". The flags are only read, so
    // the caller gets them back unchanged.
    std::snprintf(head, sizeof head, "flags=0x%X status=%d text=", static_cast<unsigned>(*requestFlags),
                  static_cast<int>(status_));
    // A null BSTR is a valid empty string in COM: SysStringLen gives 0 for it, and the line ends
    // after "text=".
    const std::string line = head + WideToUtf8(WStringView(event ? event : u"", SysStringLen(event)));
    return lk::outside::AppendRecord(kScannerSideRecord, line) ? S_OK : E_FAIL;
}
