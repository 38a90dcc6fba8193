// CFolderCopy, the link object of the Storage component: the destinations "Transfer to
// Storage" and, where the machine has a CD recorder, "Burn to CD-ROM  " + its drive, offered
// to the host through IPicdockLink; each transfer is written to the link log.
#pragma once

#include <string>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkStorage/FolderTransfer.h"
#include "LinkStorage/StorageSettings.h"
#include "LinkSupport/LinkLog.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/TypeLib.h"

class CFolderCopy
    : public lk::com::ComObject<CFolderCopy, lk::com::Dispatch<IPicdockLink, LIBID_LINKFRAMEWORKLib>> {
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

  private:
    // Rebuilds the destination list from the host's registry base.
    HRESULT LoadLinkList(IUnknown* host);
    // The entry of a link id, or null for an id outside the list.
    StorageLinkEntry* Entry(ULONG linkid);
    HRESULT GetFlag(ULONG linkid, LONG* pVal, LONG StorageLinkEntry::*flag);

    std::vector<StorageLinkEntry> list_;
    int current_ = -1;
    CLinkLog log_;
    std::string logId_;
    TransferCounts counts_;
    StorageDefaults defaults_;
};
