#include "LinkSMTP/SMTPBase.h"

#include "LinkContract/LinkValues.h"
#include "LinkSMTP/HostVersion.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPTransfer.h"
#include "LinkSupport/Bstr.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"

namespace {

template <typename T>
HRESULT GiveValue(T* out, const T& value) {
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}

}  // namespace

const LinkItem* CSMTPBase::Item(ULONG linkid) const {
    return linkid < LinkIdBaseSMTP ? nullptr : GetLinkItem(linkid - LinkIdBaseSMTP);
}

HRESULT CSMTPBase::HasExtension(ULONG linkid, LONG* pVal, std::string_view extension) const {
    if (!pVal)
        return E_POINTER;
    const LinkItem* item = Item(linkid);
    if (!item)
        return E_INVALIDARG;
    *pVal = item->NativeExtensions.find(extension) != std::string::npos ? 1 : 0;
    return S_OK;
}

HRESULT CSMTPBase::Constant(ULONG linkid, LONG* pVal, LONG value) const {
    if (!pVal)
        return E_POINTER;
    if (!Item(linkid))
        return E_INVALIDARG;
    *pVal = value;
    return S_OK;
}

HRESULT CSMTPBase::get_NativeExtensions(ULONG currentlink, BSTR* extensions) {
    if (!extensions)
        return E_POINTER;
    const LinkItem* item = Item(currentlink);
    return item ? ReturnBstr(item->NativeExtensions, extensions) : E_INVALIDARG;
}
HRESULT CSMTPBase::get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "TIF");
}
HRESULT CSMTPBase::get_Image_JPEG(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "JPG");
}
HRESULT CSMTPBase::get_Image_GIF(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "GIF");
}
HRESULT CSMTPBase::get_Text_HTML(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "HTML");
}
HRESULT CSMTPBase::get_Text_ASCII(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "TXT");
}
HRESULT CSMTPBase::get_Text_RTL(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "RTL");
}
HRESULT CSMTPBase::get_AcceptAll(ULONG currentlink, LONG* pVal) {
    return Constant(currentlink, pVal, 0);
}
HRESULT CSMTPBase::get_AcceptStack(ULONG currentlink, LONG* pVal) {
    return Constant(currentlink, pVal, 1);
}

bool CSMTPBase::OpenLinkKey(IUnknown* host, bool create) {
    ClearLinkItems();
    std::string path;
    if (FAILED(GetLinkKeyPath(host, path, SMTPLinkKeySuffix)))
        return false;
    lk::RegKey key;
    const WString wide = AnsiToWide(path);
    const LONG opened = create ? key.Create(HKEY_CURRENT_USER, wide, KEY_READ | KEY_WRITE)
                               : key.Open(HKEY_CURRENT_USER, wide, KEY_READ);
    if (opened == ERROR_SUCCESS) {
        if (create)
            ReloadLinkItems(key.Handle(), true);
        else
            LoadLinkItemsFromKey(key.Handle());
    }
    return GetLinkItemCount() != 0;
}

bool CSMTPBase::CreateLinkKey(IUnknown* host) {
    return OpenLinkKey(host, true);
}

bool CSMTPBase::ReadLinkKey(IUnknown* host) {
    return OpenLinkKey(host, false);
}

bool CSMTPBase::CheckLinkManagerVersion(IUnknown* host, bool create) {
    if (!LinkManagerVersionAcceptable(host))
        return false;
    return create ? CreateLinkKey(host) : ReadLinkKey(host);
}

HRESULT CSMTPBase::GetFirstLink(IUnknown* pUnk, ULONG* value) {
    if (!value)
        return E_POINTER;
    if (!CheckLinkManagerVersion(pUnk, true))
        return E_FAIL;
    *value = LinkIdBaseSMTP;
    return S_OK;
}

HRESULT CSMTPBase::GetNextLink(ULONG currentlink, ULONG* nextlink) {
    if (!nextlink)
        return E_POINTER;
    if (currentlink < LinkIdBaseSMTP)
        return E_FAIL;
    // In 64 bits, so that the highest id does not wrap round to a valid one.
    const ULONGLONG next = static_cast<ULONGLONG>(currentlink) + 1;
    if (next >= LinkIdBaseSMTP + static_cast<ULONGLONG>(GetLinkItemCount()))
        return E_INVALIDARG;
    *nextlink = static_cast<ULONG>(next);
    return S_OK;
}

HRESULT CSMTPBase::GetLinkName(ULONG currentlink, BSTR* name) {
    if (!name)
        return E_POINTER;
    const LinkItem* item = Item(currentlink);
    return item ? ReturnBstr(item->Name, name) : E_INVALIDARG;
}

HRESULT CSMTPBase::GetLinkPresentation(ULONG currentlink, IPicture** pPicture) {
    if (!pPicture)
        return E_POINTER;
    *pPicture = nullptr;
    return currentlink < LinkIdBaseSMTP ? E_INVALIDARG
                                        : GetLinkItemPicture(currentlink - LinkIdBaseSMTP, pPicture);
}

HRESULT CSMTPBase::ShowContextMenu(ULONG, IUnknown*, ULONG, ULONG*) {
    return E_NOTIMPL;
}

HRESULT CSMTPBase::GetPropertiesGUID(GUID* guid) {
    return GiveValue(guid, CLSID_SMTPProperty);
}

HRESULT CSMTPBase::StartTransfer(IUnknown* pUnk) {
    ComPtr<ILinkTransferSource> source;
    if (!pUnk || FAILED(pUnk->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    return source->StartLinkTransfer(0);
}

HRESULT CSMTPBase::ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG, ULONG*) {
    // An old host is warned, and the transfer goes on all the same.
    CheckLinkManagerVersion(pUnk, false);
    if (!Item(linkid))
        return E_INVALIDARG;
    return SMTPTransfer(*this, pUnk);
}

HRESULT CSMTPBase::GetVersion(ULONG* version) {
    return GiveValue(version, LinkInterfaceVersion);
}

HRESULT CSMTPBase::GetLinkType(ULONG* type) {
    return GiveValue(type, LinkType);
}

HRESULT CSMTPBase::GetConfigurationGUID(GUID* guid) {
    return GiveValue(guid, CLSID_SMTPConfiguration);
}

HRESULT CSMTPBase::GetLinkPreferences(BSTR link, _LKPREFCONFIG* prefs) {
    if (!(LinkType & LinkTypeConfigurable))
        return E_NOTIMPL;
    return FindLinkPreferences(WideToAnsi(WStringView(link ? link : u"", SysStringLen(link))), prefs);
}
