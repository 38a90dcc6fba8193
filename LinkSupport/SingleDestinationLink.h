// The IPicdockLink answers of a link object that offers one fixed destination (the SMTP, upload
// and application launch links): ids from LinkIdBase + the item's index, the item's name,
// extensions and icon, the link key below the host's base, and the transfer handed to the link.
//
// The link class derives from SingleDestinationLink<Link, Impl> (Impl keeps the item list) and
// gives:
//
//     static constexpr std::string_view LinkKeySuffix;    // "\<link key>"
//     static constexpr CLSID PropertiesClsid, ConfigurationClsid;
//     bool OfferLink(IUnknown* host);        // GetFirstLink's step: whether the list holds an item
//     void PrepareTransfer(IUnknown* host);  // ExecuteTransfer's step before the id is checked
//     HRESULT Transfer(IUnknown* host);      // the transfer of a valid id
#pragma once

#include <string>
#include <string_view>

#include "LinkContract/HostInterfaces.h"
#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/LinkItem.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/TypeLib.h"
#include "Platform/Registry/RegKey.h"

template <typename Link, typename Impl, ULONG LinkIdBase = 64000>
class SingleDestinationLink
    : public lk::com::ComObject<Link, lk::com::Dispatch<IPicdockLink, LIBID_LINKFRAMEWORKLib>>,
      public Impl {
  public:
    HRESULT get_NativeExtensions(ULONG currentlink, BSTR* extensions) override {
        if (!extensions)
            return E_POINTER;
        const LinkItem* item = Item(currentlink);
        return item ? ReturnBstr(item->NativeExtensions, extensions) : E_INVALIDARG;
    }
    HRESULT get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) override {
        return Has(currentlink, pVal, "TIF");
    }
    HRESULT get_Image_JPEG(ULONG currentlink, LONG* pVal) override { return Has(currentlink, pVal, "JPG"); }
    HRESULT get_Image_GIF(ULONG currentlink, LONG* pVal) override { return Has(currentlink, pVal, "GIF"); }
    HRESULT get_Text_HTML(ULONG currentlink, LONG* pVal) override { return Has(currentlink, pVal, "HTML"); }
    HRESULT get_Text_ASCII(ULONG currentlink, LONG* pVal) override { return Has(currentlink, pVal, "TXT"); }
    HRESULT get_Text_RTL(ULONG currentlink, LONG* pVal) override { return Has(currentlink, pVal, "RTL"); }
    HRESULT get_AcceptAll(ULONG currentlink, LONG* pVal) override { return Constant(currentlink, pVal, 0); }
    HRESULT get_AcceptStack(ULONG currentlink, LONG* pVal) override { return Constant(currentlink, pVal, 1); }

    HRESULT GetFirstLink(IUnknown* pUnk, ULONG* value) override {
        if (!value)
            return E_POINTER;
        if (!Self().OfferLink(pUnk))
            return E_FAIL;
        *value = LinkIdBase;
        return S_OK;
    }
    HRESULT GetNextLink(ULONG currentlink, ULONG* nextlink) override {
        if (!nextlink)
            return E_POINTER;
        if (currentlink < LinkIdBase)
            return E_FAIL;
        // In 64 bits, so that the highest id does not wrap round to a valid one.
        const ULONGLONG next = static_cast<ULONGLONG>(currentlink) + 1;
        if (next >= LinkIdBase + static_cast<ULONGLONG>(this->GetLinkItemCount()))
            return E_INVALIDARG;
        *nextlink = static_cast<ULONG>(next);
        return S_OK;
    }
    HRESULT GetLinkName(ULONG currentlink, BSTR* name) override {
        if (!name)
            return E_POINTER;
        const LinkItem* item = Item(currentlink);
        return item ? ReturnBstr(item->Name, name) : E_INVALIDARG;
    }
    HRESULT GetLinkPresentation(ULONG currentlink, IPicture** pPicture) override {
        if (!pPicture)
            return E_POINTER;
        *pPicture = nullptr;
        return currentlink < LinkIdBase ? E_INVALIDARG
                                        : this->GetLinkItemPicture(currentlink - LinkIdBase, pPicture);
    }
    HRESULT ShowContextMenu(ULONG, IUnknown*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT GetPropertiesGUID(GUID* guid) override { return Give(guid, Link::PropertiesClsid); }
    HRESULT StartTransfer(IUnknown* pUnk) override {
        ComPtr<ILinkTransferSource> source;
        if (!pUnk || FAILED(pUnk->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
            return E_FAIL;
        return source->StartLinkTransfer(0);
    }
    HRESULT ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG, ULONG*) override {
        Self().PrepareTransfer(pUnk);
        if (!Item(linkid))
            return E_INVALIDARG;
        return Self().Transfer(pUnk);
    }
    HRESULT GetVersion(ULONG* version) override { return Give(version, LinkInterfaceVersion); }
    HRESULT GetLinkType(ULONG* type) override { return Give(type, Impl::LinkType); }
    HRESULT GetConfigurationGUID(GUID* guid) override { return Give(guid, Link::ConfigurationClsid); }
    HRESULT GetLinkPreferences(BSTR link, _LKPREFCONFIG* prefs) override {
        if (!(Impl::LinkType & LinkTypeConfigurable))
            return E_NOTIMPL;
        return this->FindLinkPreferences(WideToAnsi(WStringView(link ? link : u"", SysStringLen(link))),
                                         prefs);
    }

    // The link key below the host's base: created (GetFirstLink) or only opened (ExecuteTransfer);
    // either way the list is loaded, and the result is whether it holds an item.
    bool CreateLinkKey(IUnknown* host) { return OpenLinkKey(host, true); }
    bool ReadLinkKey(IUnknown* host) { return OpenLinkKey(host, false); }

  private:
    Link& Self() { return static_cast<Link&>(*this); }
    // The item of a link id, or null outside the list.
    const LinkItem* Item(ULONG linkid) const {
        return linkid < LinkIdBase ? nullptr : this->GetLinkItem(linkid - LinkIdBase);
    }
    // 1 when the item's extension list holds the text, else 0.
    HRESULT Has(ULONG linkid, LONG* pVal, std::string_view extension) const {
        if (!pVal)
            return E_POINTER;
        const LinkItem* item = Item(linkid);
        if (!item)
            return E_INVALIDARG;
        *pVal = item->NativeExtensions.find(extension) != std::string::npos ? 1 : 0;
        return S_OK;
    }
    HRESULT Constant(ULONG linkid, LONG* pVal, LONG value) const {
        if (!pVal)
            return E_POINTER;
        if (!Item(linkid))
            return E_INVALIDARG;
        *pVal = value;
        return S_OK;
    }
    template <typename T>
    static HRESULT Give(T* out, const T& value) {
        if (!out)
            return E_POINTER;
        *out = value;
        return S_OK;
    }
    bool OpenLinkKey(IUnknown* host, bool create) {
        this->ClearLinkItems();
        std::string path;
        if (FAILED(this->GetLinkKeyPath(host, path, Link::LinkKeySuffix)))
            return false;
        lk::RegKey key;
        const WString wide = AnsiToWide(path);
        const LONG opened = create ? key.Create(HKEY_CURRENT_USER, wide, KEY_READ | KEY_WRITE)
                                   : key.Open(HKEY_CURRENT_USER, wide, KEY_READ);
        if (opened == ERROR_SUCCESS) {
            if (create)
                this->MarkLinkKey(key.Handle());
            this->LoadLinkItemsFromKey(key.Handle());
        }
        return this->GetLinkItemCount() != 0;
    }
};
