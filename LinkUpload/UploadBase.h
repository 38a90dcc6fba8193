// CUploadLinkBase, the link object of the upload component: one destination, "FTP Transfer",
// whose documents go to an FTP, SFTP or FTPS server through the outside agent (UploadTransfer),
// offered to the host through IPicdockLink. Any host program is accepted.
#pragma once

#include "LinkSupport/SingleDestinationLink.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadImpl.h"
#include "LinkUpload/UploadTransfer.h"

class CUploadLinkBase : public SingleDestinationLink<CUploadLinkBase, CUploadLinkImpl, LinkIdBaseUpload> {
  public:
    static constexpr std::string_view LinkKeySuffix = UploadLinkKeySuffix;
    static constexpr CLSID PropertiesClsid = CLSID_UploadLinkProperty;
    static constexpr CLSID ConfigurationClsid = CLSID_UploadLinkConfiguration;

    bool OfferLink(IUnknown* host) { return CreateLinkKey(host); }
    // The key step only loads the list afresh; whether the key opens does not matter.
    void PrepareTransfer(IUnknown* host) {
        if (host)
            ReadLinkKey(host);
    }
    HRESULT Transfer(IUnknown* host) { return UploadTransfer(*this, host); }
};
