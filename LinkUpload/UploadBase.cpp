#include "LinkUpload/UploadBase.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/Bstr.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadTransfer.h"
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

const LinkItem* CUploadLinkBase::Item(ULONG linkid) const {
    return linkid < LinkIdBaseUpload ? nullptr : GetLinkItem(linkid - LinkIdBaseUpload);
}

HRESULT CUploadLinkBase::HasExtension(ULONG linkid, LONG* pVal, std::string_view extension) const {
    if (!pVal)
        return E_POINTER;
    const LinkItem* item = Item(linkid);
    if (!item)
        return E_INVALIDARG;
    *pVal = item->NativeExtensions.find(extension) != std::string::npos ? 1 : 0;
    return S_OK;
}

HRESULT CUploadLinkBase::Constant(ULONG linkid, LONG* pVal, LONG value) const {
    if (!pVal)
        return E_POINTER;
    if (!Item(linkid))
        return E_INVALIDARG;
    *pVal = value;
    return S_OK;
}

HRESULT CUploadLinkBase::get_NativeExtensions(ULONG currentlink, BSTR* extensions) {
    if (!extensions)
        return E_POINTER;
    const LinkItem* item = Item(currentlink);
    return item ? ReturnBstr(item->NativeExtensions, extensions) : E_INVALIDARG;
}
HRESULT CUploadLinkBase::get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "TIF");
}
HRESULT CUploadLinkBase::get_Image_JPEG(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "JPG");
}
HRESULT CUploadLinkBase::get_Image_GIF(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "GIF");
}
HRESULT CUploadLinkBase::get_Text_HTML(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "HTML");
}
HRESULT CUploadLinkBase::get_Text_ASCII(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "TXT");
}
HRESULT CUploadLinkBase::get_Text_RTL(ULONG currentlink, LONG* pVal) {
    return HasExtension(currentlink, pVal, "RTL");
}
HRESULT CUploadLinkBase::get_AcceptAll(ULONG currentlink, LONG* pVal) {
    return Constant(currentlink, pVal, 0);
}
HRESULT CUploadLinkBase::get_AcceptStack(ULONG currentlink, LONG* pVal) {
    return Constant(currentlink, pVal, 1);
}

bool CUploadLinkBase::OpenLinkKey(IUnknown* host, bool create) {
    ClearLinkItems();
    std::string path;
    if (FAILED(GetLinkKeyPath(host, path, UploadLinkKeySuffix)))
        return false;
    lk::RegKey key;
    const WString wide = AnsiToWide(path);
    const LONG opened = create ? key.Create(HKEY_CURRENT_USER, wide, KEY_READ | KEY_WRITE)
                               : key.Open(HKEY_CURRENT_USER, wide, KEY_READ);
    if (opened == ERROR_SUCCESS)
        LoadLinkItemsFromKey(key.Handle());
    return GetLinkItemCount() != 0;
}

bool CUploadLinkBase::CreateLinkKey(IUnknown* host) {
    return OpenLinkKey(host, true);
}

bool CUploadLinkBase::ReadLinkKey(IUnknown* host) {
    return OpenLinkKey(host, false);
}

HRESULT CUploadLinkBase::GetFirstLink(IUnknown* pUnk, ULONG* value) {
    if (!value)
        return E_POINTER;
    if (!CreateLinkKey(pUnk))
        return E_FAIL;
    *value = LinkIdBaseUpload;
    return S_OK;
}

HRESULT CUploadLinkBase::GetNextLink(ULONG currentlink, ULONG* nextlink) {
    if (!nextlink)
        return E_POINTER;
    if (currentlink < LinkIdBaseUpload)
        return E_FAIL;
    // In 64 bits, so that the highest id does not wrap round to a valid one.
    const ULONGLONG next = static_cast<ULONGLONG>(currentlink) + 1;
    if (next >= LinkIdBaseUpload + static_cast<ULONGLONG>(GetLinkItemCount()))
        return E_INVALIDARG;
    *nextlink = static_cast<ULONG>(next);
    return S_OK;
}

HRESULT CUploadLinkBase::GetLinkName(ULONG currentlink, BSTR* name) {
    if (!name)
        return E_POINTER;
    const LinkItem* item = Item(currentlink);
    return item ? ReturnBstr(item->Name, name) : E_INVALIDARG;
}

HRESULT CUploadLinkBase::GetLinkPresentation(ULONG currentlink, IPicture** pPicture) {
    if (!pPicture)
        return E_POINTER;
    *pPicture = nullptr;
    return currentlink < LinkIdBaseUpload ? E_INVALIDARG
                                          : GetLinkItemPicture(currentlink - LinkIdBaseUpload, pPicture);
}

HRESULT CUploadLinkBase::ShowContextMenu(ULONG, IUnknown*, ULONG, ULONG*) {
    return E_NOTIMPL;
}

HRESULT CUploadLinkBase::GetPropertiesGUID(GUID* guid) {
    return GiveValue(guid, CLSID_UploadLinkProperty);
}

HRESULT CUploadLinkBase::StartTransfer(IUnknown* pUnk) {
    ComPtr<ILinkTransferSource> source;
    if (!pUnk || FAILED(pUnk->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    return source->StartLinkTransfer(0);
}

HRESULT CUploadLinkBase::ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG, ULONG*) {
    // The key step only loads the list afresh; whether the key opens does not matter.
    if (pUnk)
        ReadLinkKey(pUnk);
    if (!Item(linkid))
        return E_INVALIDARG;
    return UploadTransfer(*this, pUnk);
}

HRESULT CUploadLinkBase::GetVersion(ULONG* version) {
    return GiveValue(version, LinkInterfaceVersion);
}

HRESULT CUploadLinkBase::GetLinkType(ULONG* type) {
    return GiveValue(type, LinkType);
}

HRESULT CUploadLinkBase::GetConfigurationGUID(GUID* guid) {
    return GiveValue(guid, CLSID_UploadLinkConfiguration);
}

HRESULT CUploadLinkBase::GetLinkPreferences(BSTR link, _LKPREFCONFIG* prefs) {
    return FindLinkPreferences(WideToAnsi(WStringView(link ? link : u"", SysStringLen(link))), prefs);
}
