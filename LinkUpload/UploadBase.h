// CUploadLinkBase, the link object of the upload component: one destination, "FTP Transfer",
// whose documents go to an FTP, SFTP or FTPS server through the outside agent (UploadTransfer),
// offered to the host through IPicdockLink. Any host program is accepted.
#pragma once

#include "LinkContract/IPicdockLink.h"
#include "LinkUpload/UploadImpl.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/TypeLib.h"

class CUploadLinkBase
    : public lk::com::ComObject<CUploadLinkBase, lk::com::Dispatch<IPicdockLink, LIBID_LINKFRAMEWORKLib>>,
      public CUploadLinkImpl {
  public:
    HRESULT get_NativeExtensions(ULONG currentlink, BSTR* extensions) override;
    HRESULT get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Image_JPEG(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Image_GIF(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Text_HTML(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Text_ASCII(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Text_RTL(ULONG currentlink, LONG* pVal) override;
    HRESULT get_AcceptAll(ULONG currentlink, LONG* pVal) override;
    HRESULT get_AcceptStack(ULONG currentlink, LONG* pVal) override;
    HRESULT GetFirstLink(IUnknown* pUnk, ULONG* value) override;
    HRESULT GetNextLink(ULONG currentlink, ULONG* nextlink) override;
    HRESULT GetLinkName(ULONG currentlink, BSTR* name) override;
    HRESULT GetLinkPresentation(ULONG currentlink, IPicture** pPicture) override;
    HRESULT ShowContextMenu(ULONG selecteditemsCount, IUnknown* pUnk, ULONG hwnd,
                            ULONG* specialhandling) override;
    HRESULT GetPropertiesGUID(GUID* guid) override;
    HRESULT StartTransfer(IUnknown* pUnk) override;
    HRESULT ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG hwnd, ULONG* specialhandling) override;
    HRESULT GetVersion(ULONG* version) override;
    HRESULT GetLinkType(ULONG* type) override;
    HRESULT GetConfigurationGUID(GUID* guid) override;
    HRESULT GetLinkPreferences(BSTR link, _LKPREFCONFIG* prefs) override;

    // The link key below the host's base: created (GetFirstLink) or only opened (ExecuteTransfer);
    // either way the list is loaded, and the result is whether it holds an item.
    bool CreateLinkKey(IUnknown* host);
    bool ReadLinkKey(IUnknown* host);

  private:
    // The item of a link id, or null outside the list.
    const LinkItem* Item(ULONG linkid) const;
    // 1 when the item's extension list holds the text, else 0.
    HRESULT HasExtension(ULONG linkid, LONG* pVal, std::string_view extension) const;
    HRESULT Constant(ULONG linkid, LONG* pVal, LONG value) const;
    bool OpenLinkKey(IUnknown* host, bool create);
};
