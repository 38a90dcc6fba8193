/*
 * Offers a link manager the storage destinations, answers its questions about them and runs
 * transfers to them. An id is LinkIdBaseStorage plus a position in list_, which GetFirstLink fills
 * together with defaults_ from the host's registry base; before that no id is valid. GetLinkName
 * also notes the position in current_, and GetLinkType, which receives no id, answers for that
 * entry. ExecuteTransfer has a StorageTransfer do the work between a log entry's start and end and
 * takes the numbers for the log from counts_.
 */
#include "LinkStorage/FolderCopy.h"

#include "LinkContract/LinkValues.h"
#include "LinkStorage/BstrText.h"
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageStrings.h"
#include "LinkSupport/LogViewer.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Module.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Picture.h"

// Turns an id into its entry, or null if it is out of range. The lower bound is tested first
// because the unsigned subtraction would wrap for a smaller id. The pointer leads into list_ and
// holds only until the list is loaded again.
StorageLinkEntry* CFolderCopy::Entry(ULONG linkid) {
    if (linkid < LinkIdBaseStorage || linkid - LinkIdBaseStorage >= list_.size())
        return nullptr;
    return &list_[linkid - LinkIdBaseStorage];
}

// Shared by the eight flag getters, which differ only in the member they name. On an error *pVal
// is left as it was.
HRESULT CFolderCopy::GetFlag(ULONG linkid, LONG* pVal, LONG StorageLinkEntry::*flag) {
    if (!pVal)
        return E_POINTER;
    StorageLinkEntry* entry = Entry(linkid);
    if (!entry)
        return E_INVALIDARG;
    *pVal = entry->*flag;
    return S_OK;
}

HRESULT CFolderCopy::get_NativeExtensions(ULONG currentlink, BSTR* extensions) {
    if (!extensions)
        return E_POINTER;
    StorageLinkEntry* entry = Entry(currentlink);
    if (!entry)
        return E_INVALIDARG;
    *extensions = NewBstr(entry->extensions);
    return *extensions ? S_OK : E_OUTOFMEMORY;
}

HRESULT CFolderCopy::get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::tiffG4);
}
HRESULT CFolderCopy::get_Image_JPEG(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::jpeg);
}
HRESULT CFolderCopy::get_Image_GIF(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::gif);
}
HRESULT CFolderCopy::get_Text_HTML(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::html);
}
HRESULT CFolderCopy::get_Text_ASCII(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::ascii);
}
HRESULT CFolderCopy::get_Text_RTL(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::rtl);
}
HRESULT CFolderCopy::get_AcceptAll(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::acceptAll);
}
HRESULT CFolderCopy::get_AcceptStack(ULONG currentlink, LONG* pVal) {
    return GetFlag(currentlink, pVal, &StorageLinkEntry::acceptStack);
}

// Reads the list anew from the host's registry base. Each early return comes before list_ is
// touched, so after a failure the previous list and current_ still stand.
HRESULT CFolderCopy::LoadLinkList(IUnknown* host) {
    if (!host)
        return E_FAIL;
    ComPtr<ILinkTransferSource> source;
    if (FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    OwnedBstr base;
    if (FAILED(source->GetRegistryBase(base.Out())))
        return E_FAIL;
    LoadStorageLinks(base.Ansi(), list_, defaults_);
    // The old current destination may lie beyond the new list.
    current_ = -1;
    return S_OK;
}

HRESULT CFolderCopy::GetFirstLink(IUnknown* pUnk, ULONG* value) {
    if (!value)
        return E_POINTER;
    // Every call reloads the list, so an id from an earlier enumeration may name another entry
    // afterwards or none.
    if (FAILED(LoadLinkList(pUnk)))
        return E_FAIL;
    *value = LinkIdBaseStorage;
    return S_OK;
}

HRESULT CFolderCopy::GetNextLink(ULONG currentlink, ULONG* nextlink) {
    if (!nextlink)
        return E_POINTER;
    if (currentlink < LinkIdBaseStorage)
        return E_FAIL;
    // In 64 bits, so that the highest id does not wrap round to a valid one.
    const ULONGLONG next = static_cast<ULONGLONG>(currentlink) + 1;
    // With three entries the last id is base + 2; its successor base + 3 reaches the limit, and
    // E_INVALIDARG ends the enumeration.
    if (next >= LinkIdBaseStorage + static_cast<ULONGLONG>(list_.size()))
        return E_INVALIDARG;
    *nextlink = static_cast<ULONG>(next);
    return S_OK;
}

HRESULT CFolderCopy::GetLinkName(ULONG currentlink, BSTR* name) {
    if (!name)
        return E_POINTER;
    StorageLinkEntry* entry = Entry(currentlink);
    if (!entry)
        return E_INVALIDARG;
    *name = NewBstr(entry->name);
    if (!*name)
        return E_OUTOFMEMORY;
    // Set only once the name has been handed over. A host that wants the type of a destination has
    // to ask for its name first.
    current_ = static_cast<int>(currentlink - LinkIdBaseStorage);
    return S_OK;
}

HRESULT CFolderCopy::GetLinkPresentation(ULONG currentlink, IPicture** pPicture) {
    if (!pPicture)
        return E_POINTER;
    *pPicture = nullptr;
    StorageLinkEntry* entry = Entry(currentlink);
    if (!entry)
        return E_INVALIDARG;
    // The entry's kind doubles as the resource id of its icon in this library.
    HICON icon = LoadIcon(lk::this_module::Handle(), entry->kind);
    if (!icon)
        return E_FAIL;
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = icon;
    // TRUE makes the picture the owner of the icon, so the icon is destroyed here only if no
    // picture was made.
    if (FAILED(OleCreatePictureIndirect(&desc, IPicture::iid, TRUE, reinterpret_cast<void**>(pPicture)))) {
        DestroyIcon(icon);
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CFolderCopy::ShowContextMenu(ULONG, IUnknown*, ULONG, ULONG*) {
    return E_NOTIMPL;
}

HRESULT CFolderCopy::GetPropertiesGUID(GUID* guid) {
    if (!guid)
        return E_POINTER;
    *guid = CLSID_StorageProperties;
    return S_OK;
}

HRESULT CFolderCopy::StartTransfer(IUnknown*) {
    return E_NOTIMPL;
}

// The log entry is opened before the host is examined, so a transfer that fails for want of a
// usable host is logged too. An unknown id returns earlier and leaves no entry.
HRESULT CFolderCopy::ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG, ULONG* specialhandling) {
    StorageLinkEntry* entry = Entry(linkid);
    if (!entry)
        return E_INVALIDARG;
    const std::string linkName = LoadStorageLogString(IDS_FOLDER_LINK_NAME);
    logId_ = log_.BeginTransfer(linkName, linkName, "", "");
    ComPtr<ILinkTransferSource> source;
    // Without a host, or with one that lacks the interface, source stays null and goes to Run like
    // that.
    if (pUnk)
        pUnk->QueryInterface(ILinkTransferSource::iid, source.AsOut());
    HRESULT hr = StorageTransfer(*entry, defaults_, log_, logId_, counts_).Run(source.Get(), specialhandling);
    // Only S_OK counts as success; any other code, even S_FALSE, is logged as a failure and opens
    // the log viewer.
    if (hr == S_OK) {
        log_.EndTransfer(logId_, true, counts_.transferred, "The transfer has completed successfully.");
    } else {
        // A failure logs the documents left over: with 5 offered and 3 transferred it is 2.
        log_.EndTransfer(logId_, false, counts_.offered - counts_.transferred,
                         "The transfer has failed. See the log for more details.");
        LaunchLogViewer("Links\\LinkLogViewer.exe");
    }
    return hr;
}

HRESULT CFolderCopy::GetVersion(ULONG* version) {
    if (!version)
        return E_POINTER;
    *version = LinkInterfaceVersion;
    return S_OK;
}

HRESULT CFolderCopy::GetLinkType(ULONG* type) {
    if (!type)
        return E_POINTER;
    // A current_ of -1, as after each reload, gives the plain type. Only the entry whose name
    // matches the folder link's string, ignoring case, is reported as configurable.
    const bool folder = current_ >= 0 && static_cast<size_t>(current_) < list_.size() &&
                        EqualsNoCase(list_[current_].name, LoadStorageString(IDS_FOLDER_LINK_NAME));
    *type = folder ? (LinkTypeStorage | LinkTypeConfigurable) : LinkTypeStorage;
    return S_OK;
}

HRESULT CFolderCopy::GetConfigurationGUID(GUID* guid) {
    if (!guid)
        return E_POINTER;
    *guid = CLSID_ScanToFolderProps;
    return S_OK;
}

HRESULT CFolderCopy::GetLinkPreferences(BSTR, _LKPREFCONFIG*) {
    return E_NOTIMPL;
}
