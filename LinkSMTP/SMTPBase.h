// CSMTPBase, the link object of the SMTP component: one destination, "SMTP", whose documents go
// by e-mail through the outside agent (SMTPTransfer), offered to the host through IPicdockLink.
#pragma once

#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPImpl.h"
#include "LinkSMTP/SMTPTransfer.h"
#include "LinkSupport/SingleDestinationLink.h"

class CSMTPBase : public SingleDestinationLink<CSMTPBase, CSMTPImpl, LinkIdBaseSMTP> {
  public:
    static constexpr std::string_view LinkKeySuffix = SMTPLinkKeySuffix;
    static constexpr CLSID PropertiesClsid = CLSID_SMTPProperty;
    static constexpr CLSID ConfigurationClsid = CLSID_SMTPConfiguration;

    // The version check, then CreateLinkKey or ReadLinkKey.
    bool CheckLinkManagerVersion(IUnknown* host, bool create);

    bool OfferLink(IUnknown* host) { return CheckLinkManagerVersion(host, true); }
    // An old host is warned, and the transfer goes on all the same.
    void PrepareTransfer(IUnknown* host) { CheckLinkManagerVersion(host, false); }
    HRESULT Transfer(IUnknown* host) { return SMTPTransfer(*this, host); }
};
