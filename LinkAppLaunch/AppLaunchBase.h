// CAppLaunchLinkBase, the link object of the application launch component: one destination,
// "App Launch", whose documents are handed to the program the settings name: once per document
// or once per transfer, as paths or in a job file, with the host's job status. Every step goes
// to the link's own log; the log viewer starts when a transfer fails.
#pragma once

#include <memory>
#include <string>

#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchImpl.h"
#include "LinkSupport/LinkLog.h"
#include "LinkSupport/SingleDestinationLink.h"

class CAppLaunchLinkBase : public SingleDestinationLink<CAppLaunchLinkBase, CAppLaunchLinkImpl> {
  public:
    static constexpr std::string_view LinkKeySuffix = AppLaunchLinkKeySuffix;
    static constexpr CLSID PropertiesClsid = CLSID_AppLaunchLinkProperty;
    static constexpr CLSID ConfigurationClsid = CLSID_AppLaunchLinkConfiguration;

    CAppLaunchLinkBase();

    bool OfferLink(IUnknown* host) { return CreateLinkKey(host); }
    // The job status and the settings of the transfer, before the id is checked.
    void PrepareTransfer(IUnknown* host);
    // The logged transfer of the one destination.
    HRESULT Transfer(IUnknown* host);

    // The destination's key when it names a program, else the global key; whether the list
    // then holds the destination.
    bool LoadTransferSettings(IUnknown* host);
    // Launches for the host's documents, or the one end-of-job launch.
    HRESULT DoTransfer(size_t index, IUnknown* host, std::string status);

  private:
    std::unique_ptr<CLinkLog> ownLog_;
    std::string status_;
};
