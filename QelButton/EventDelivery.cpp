/*
 * Builds the event texts and carries them to the Tray Handler. A delivery reads the hardware
 * status from HWStatus, creates the Tray Handler through a session moniker, gives it the status
 * and only then raises the event; the first step that fails ends it and picks the result code.
 * SendButtonEvent turns that code into a message box, while ReleaseFolder returns it silently.
 */
#include "QelButton/EventDelivery.h"

#include "Platform/Base/Locale.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/MessageBox.h"
#include "QelButton/BstrText.h"
#include "QelButton/ButtonStrings.h"
#include "QelButton/ScannerSide.h"

namespace lk::qelbutton {
namespace {

// This layer runs no out-of-process servers: the scanner side's objects are served in
// process when they are not served as local servers.
constexpr DWORD kScannerSideContext = CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER;

// Defined here with the value the platform uses for a moniker that can't be parsed.
constexpr HRESULT MK_E_SYNTAX = static_cast<HRESULT>(0x800401E4);

// The version calls that would pick "Session:0" for the oldest systems are not offered here,
// which leaves the console session.
constexpr WStringView kSessionMonikerPrefix = u"Session:Console!clsid:";

bool IsEventField(WStringView field) {
    return field.find(u'!') == WStringView::npos && field.find(u"##") == WStringView::npos;
}

// Binds "Session:<session>!clsid:<clsid without braces>" to the class object. There is one
// interactive session here, so the session part only has to be present.
HRESULT BindSessionClassFactory(WStringView displayName, IClassFactory** factory) {
    constexpr WStringView kSession = u"Session:", kClass = u"!clsid:";
    const std::size_t classPart = displayName.find(kClass);
    // The last test refuses an empty session: in "Session:!clsid:..." the class part starts at 8,
    // the length of "Session:", while with "Console" it starts at 15.
    if (!displayName.starts_with(kSession) || classPart == WStringView::npos || classPart == kSession.size())
        return MK_E_SYNTAX;
    // The moniker carries the class id bare, so the braces are put back before parsing.
    const auto clsid = GuidFromString(u"{" + WString(displayName.substr(classPart + kClass.size())) + u"}");
    if (!clsid)
        return MK_E_SYNTAX;
    return CoGetClassObject(*clsid, kScannerSideContext, nullptr, IID_IClassFactory,
                            reinterpret_cast<void**>(factory));
}

HRESULT ReadHardwareStatus(IDispatch& hwStatus, LONG* status) {
    DISPPARAMS none{};
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = hwStatus.Invoke(DISPID_HardwareStatus, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                 &none, &result, nullptr, nullptr);
    // Only a VT_I4 result may be read through lVal; with another type that union member would not
    // hold the value.
    if (SUCCEEDED(hr) && result.vt != VT_I4)
        hr = DISP_E_TYPEMISMATCH;
    if (SUCCEEDED(hr))
        *status = result.lVal;
    // Runs after a type mismatch too, since such a result may own memory, as a BSTR does.
    VariantClear(&result);
    return hr;
}

// The status negated, wrapping as the 32-bit value does (the most negative value stays).
LONG Negate(LONG status) {
    // Done unsigned because negating the most negative LONG would overflow: 5 becomes 0xFFFFFFFB,
    // which is -5.
    return static_cast<LONG>(0u - static_cast<ULONG>(status));
}

void ShowError(const WString& text) {
    MessageBoxW(nullptr, text.c_str(), u"QelButton", MB_OK);
}

}  // namespace

std::optional<WString> ButtonEventText(REFCLSID driverClass, std::optional<WStringView> friendlyName,
                                       WStringView button) {
    if (!IsEventField(button) || (friendlyName && !IsEventField(*friendlyName)))
        return std::nullopt;
    WString text = GuidToWString(driverClass) + u"!";
    if (friendlyName)
        text.append(*friendlyName).append(u"!");
    return text.append(button).append(u"!");
}

std::optional<WString> ReleaseEventText(WStringView name, WStringView button, WStringView folder) {
    // The fields are parted by "##" only: a "!" is text here, a missing field is empty.
    for (WStringView field : {name, button, folder})
        if (field.find(u"##") != WStringView::npos)
            return std::nullopt;
    // An empty field keeps its marker: no name, button "Scan" and folder "C:\Out" give
    // "LK4RELEASE##s##eScan##dC:\Out".
    return WString(u"LK4RELEASE##s").append(name).append(u"##e").append(button).append(u"##d").append(folder);
}

HRESULT CreateInConsoleSession(REFCLSID clsid, REFIID iid, void** object) {
    // After this check the result is cleared before any step that can fail, so a failed bind
    // leaves null behind.
    if (!object)
        return E_POINTER;
    *object = nullptr;
    const WString braced = GuidToWString(clsid);
    // Drops the first and last character, the braces, which BindSessionClassFactory adds again.
    const WString displayName = WString(kSessionMonikerPrefix) + braced.substr(1, braced.size() - 2);
    ComPtr<IClassFactory> factory;
    if (HRESULT hr = BindSessionClassFactory(displayName, factory.ReleaseAndGetAddressOf()); FAILED(hr))
        return hr;
    return factory->CreateInstance(nullptr, iid, object);
}

DeliveryResult DeliverEvent(WStringView text, StatusSign sign, LONG requestFlags) {
    LONG status = 0;
    {
        // The inner block releases HWStatus before the Tray Handler is created; only the status
        // outlives it.
        ComPtr<IDispatch> hwStatus;
        if (FAILED(CoCreateInstance(CLSID_HWStatus, nullptr, kScannerSideContext, IID_IDispatch,
                                    hwStatus.AsOut())))
            return kNoHWStatus;
        if (FAILED(ReadHardwareStatus(*hwStatus.Get(), &status)))
            return kComFailure;
    }
    ComPtr<ITrayHandler> tray;
    if (FAILED(CreateInConsoleSession(CLSID_TrayHandler, IID_ITrayHandler, tray.AsOut())))
        return kNoTrayHandler;
    if (FAILED(tray->SetHardwareStatus(sign == StatusSign::Negated ? Negate(status) : status)))
        return kSetStatusFailed;
    UniqueBstr event = MakeBstr(text);
    // Checked because a null BSTR counts as an empty string, so a failed allocation could pass for
    // an empty event.
    if (!event)
        return kComFailure;
    // The flags are passed by address, but of this function's own copy, so a value written back
    // does not reach the caller.
    return FAILED(tray->RaiseButtonEvent(event.get(), &requestFlags)) ? kRaiseFailed : kDelivered;
}

void SendButtonEvent(WStringView text, StatusSign sign, LONG requestFlags) {
    switch (DeliverEvent(text, sign, requestFlags)) {
        case kDelivered:
            return;
        case kNoHWStatus:
            return ShowError(ButtonText(IDS_NO_HWSTATUS));
        case kNoTrayHandler:
            return ShowError(ButtonText(IDS_NO_TRAY_HANDLER));
        // Covers a failed status read or hand-over as well as a failed raise; the user sees one
        // text for all of them.
        default:
            return ShowError(ButtonText(IDS_NO_BUTTON_EVENT));
    }
}

DeliveryResult ReleaseFolder(WStringView name, WStringView button, WStringView folder) {
    const std::optional<WString> text = ReleaseEventText(name, button, folder);
    // Refused fields end the request before any object is created.
    return text ? DeliverEvent(*text, StatusSign::Negated, 0) : kRefusedArguments;
}

}  // namespace lk::qelbutton
