#include "LinkPictures/PicdockLink.h"

#include "LinkContract/LinkFrameworkTypeLib.h"
#include "LinkContract/LinkValues.h"
#include "LinkPictures/Detection.h"
#include "LinkPictures/PicturesIds.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/LinkItem.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"

namespace {

// The names of the two applications whose entries are detected afresh each time.
constexpr const char* kRedetected[] = {"Nuance OmniPage", "ScanSoft OmniPage"};

// Deletes the entry unless it has subkeys of its own.
void DeleteLeafEntry(HKEY entries, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(entries, name, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    DWORD subkeys = 0;
    const LONG rc = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    if (rc == ERROR_SUCCESS && subkeys == 0)
        RegDeleteKeyA(entries, name);
}

template <typename T>
HRESULT Give(T* out, const T& value) {
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}

}  // namespace

CPicdockLink::CPicdockLink() = default;

HRESULT CPicdockLink::LoadLinks(IUnknown* host, bool detect) {
    std::string path;
    if (const HRESULT hr = HostLinkKeyPath(host, path, PictureEntriesSuffix); FAILED(hr))
        return hr;
    HKEY entries = nullptr;
    if (detect &&
        RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ | KEY_WRITE, &entries) == ERROR_SUCCESS) {
        for (const char* name : kRedetected)
            DeleteLeafEntry(entries, name);
        RegCloseKey(entries);
    }
    lk::RegKey key;
    if (key.Create(HKEY_CURRENT_USER, AnsiToWide(path), KEY_READ | KEY_WRITE) != ERROR_SUCCESS) {
        table_.Clear();
        return E_FAIL;
    }
    table_.Load(key.Handle());
    if (!detect)
        return S_OK;
    DetectInstalledApplications(key.Handle(), table_);
    return LoadLinks(host, false);
}

void CPicdockLink::ReadConversionOptions(ILinkTransferSource* host) {
    std::string path;
    HKEY key = nullptr;
    if (FAILED(HostLinkKeyPath(host, path, PictureEntriesSuffix)) ||
        RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY,
                      &key) != ERROR_SUCCESS)
        return;
    for (auto [name, option] :
         {std::pair{UseScreenDpiValue, &useScreenDpi_}, std::pair{ConvertToJpegValue, &convertToJpeg_}}) {
        DWORD value = 0, bytes = sizeof value, type = 0;
        if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &bytes) ==
                ERROR_SUCCESS &&
            type == REG_DWORD)
            *option = value == OptionOn;
    }
    RegCloseKey(key);
}

HRESULT CPicdockLink::get_NativeExtensions(ULONG currentlink, BSTR* extensions) {
    if (!extensions)
        return E_POINTER;
    const PictureLinkRecord* record = table_.Find(currentlink);
    return record ? ReturnBstr(record->SupportedFormats, extensions) : E_INVALIDARG;
}

HRESULT CPicdockLink::Flag(ULONG linkid, LONG* pVal, std::string_view format) {
    if (!pVal)
        return E_POINTER;
    const PictureLinkRecord* record = table_.Find(linkid);
    if (!record)
        return E_INVALIDARG;
    *pVal = record->SupportedFormats.find(format) != std::string::npos ? 1 : 0;
    return S_OK;
}

HRESULT CPicdockLink::get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) {
    return Flag(currentlink, pVal, "TIF");
}
HRESULT CPicdockLink::get_Image_JPEG(ULONG currentlink, LONG* pVal) {
    return Flag(currentlink, pVal, "JPG");
}
HRESULT CPicdockLink::get_Image_GIF(ULONG currentlink, LONG* pVal) {
    return Flag(currentlink, pVal, "GIF");
}
HRESULT CPicdockLink::get_Text_HTML(ULONG currentlink, LONG* pVal) {
    return Flag(currentlink, pVal, "HTML");
}
HRESULT CPicdockLink::get_Text_ASCII(ULONG currentlink, LONG* pVal) {
    return Flag(currentlink, pVal, "TXT");
}
HRESULT CPicdockLink::get_Text_RTL(ULONG currentlink, LONG* pVal) {
    return Flag(currentlink, pVal, "RTL");
}

HRESULT CPicdockLink::get_AcceptAll(ULONG currentlink, LONG* pVal) {
    if (!pVal)
        return E_POINTER;
    if (!table_.Find(currentlink))
        return E_INVALIDARG;
    *pVal = 0;
    return S_OK;
}

HRESULT CPicdockLink::get_AcceptStack(ULONG currentlink, LONG* pVal) {
    if (!pVal)
        return E_POINTER;
    const PictureLinkRecord* record = table_.Find(currentlink);
    if (!record)
        return E_INVALIDARG;
    *pVal = record->SupportStacks != 0 ? 1 : 0;
    return S_OK;
}

HRESULT CPicdockLink::GetFirstLink(IUnknown* pUnk, ULONG* value) {
    if (!value)
        return E_POINTER;
    if (const HRESULT hr = LoadLinks(pUnk, true); FAILED(hr))
        return hr;
    *value = LinkIdBasePictures;
    return S_OK;
}

HRESULT CPicdockLink::GetNextLink(ULONG currentlink, ULONG* nextlink) {
    if (!nextlink)
        return E_POINTER;
    if (currentlink < LinkIdBasePictures)
        return E_FAIL;
    // In 64 bits, so that the highest id does not wrap round to a valid one.
    const ULONGLONG next = static_cast<ULONGLONG>(currentlink) + 1;
    if (next >= LinkIdBasePictures + static_cast<ULONGLONG>(table_.Count()))
        return E_INVALIDARG;
    *nextlink = static_cast<ULONG>(next);
    return S_OK;
}

HRESULT CPicdockLink::GetLinkName(ULONG currentlink, BSTR* name) {
    if (!name)
        return E_POINTER;
    const PictureLinkRecord* record = table_.Find(currentlink);
    return record ? ReturnBstr(record->KeyName, name) : E_INVALIDARG;
}

HRESULT CPicdockLink::GetLinkPresentation(ULONG currentlink, IPicture** pPicture) {
    if (!pPicture)
        return E_INVALIDARG;
    *pPicture = nullptr;
    if (!table_.Find(currentlink))
        return E_INVALIDARG;
    return table_.Picture(currentlink - LinkIdBasePictures, pPicture);
}

HRESULT CPicdockLink::GetPropertiesGUID(GUID* guid) {
    return Give(guid, CLSID_LinkProperties);
}

HRESULT CPicdockLink::StartTransfer(IUnknown* pUnk) {
    ComPtr<ILinkTransferSource> source;
    if (!pUnk || FAILED(pUnk->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    return source->StartLinkTransfer(0);
}

HRESULT CPicdockLink::GetVersion(ULONG* version) {
    return Give(version, LinkInterfaceVersion);
}

HRESULT CPicdockLink::GetLinkType(ULONG* type) {
    return Give(type, LinkTypeImages);
}

HRESULT CPicdockLink::GetConfigurationGUID(GUID*) {
    return E_NOTIMPL;
}

HRESULT CPicdockLink::GetLinkPreferences(BSTR, _LKPREFCONFIG*) {
    return S_OK;
}
