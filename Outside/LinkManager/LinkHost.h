// The link manager's host object: what a link reads a job from (ILinkTransferSource: the
// registry base, the documents, the job's destination settings name) and the link engine
// object that property pages and the store create by CLSID (ILinkSettingsHost).
#pragma once

#include <string>
#include <vector>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkContract/HostInterfaces.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Object.h"

namespace lkhost {

// The link engine class that lkhost serves from its own process.
inline constexpr CLSID CLSID_LinkHostEngine = MakeGuid("{4E1B7D2A-93C5-4F08-A6D1-7C2E5B9F0A34}");

// HKCU-relative base of the link manager's settings; each link adds its own subkey.
inline constexpr char RegistryBase[] = "Software\\Qelvane\\Larkspan 4.0\\LinkManager 4.0";

class CLinkHost : public lk::com::ComObject<CLinkHost, ILinkTransferSource, ILinkSettingsHost> {
  public:
    // Windows paths of the job's documents, and the destination settings name (empty: none).
    void SetJob(std::vector<std::string> documents, std::string destination);
    // The job-status text GetJobInfo gives without a kind ("_JobStart" unless set).
    void SetJobStatus(std::string status) { jobStatus_ = std::move(status); }
    // The special-handling requests the links made (RequestSpecialHandling codes).
    const std::vector<ULONG>& Requests() const { return requests_; }

    HRESULT StartLinkTransfer(LONG reserved) override;
    HRESULT GetRegistryBase(BSTR* path) override;
    HRESULT GetFirstDocumentPosition(LONG* position) override;
    HRESULT GetNextDocument(LONG* position, BSTR* path) override;
    HRESULT RefreshLinks() override;
    HRESULT GetJobInfo(LONG* kind, BSTR* name) override;
    HRESULT RequestSpecialHandling(ULONG window, ULONG code) override;
    HRESULT RebuildLinkCache() override;
    HRESULT GetSettingsPath(BSTR* path) override;

  private:
    std::vector<std::string> documents_;
    std::string destination_;
    std::string jobStatus_ = "_JobStart";
    std::vector<ULONG> requests_;
};

// Makes CLSID_LinkHostEngine creatable in this process and names it under "LinkManager 4.0".
void ServeLinkEngine();

// A new host object for a page (as its ILinkTransferSource's IUnknown).
HRESULT MakeTransferSource(ComPtr<IUnknown>* object);

// What the link manager does before a configuration page runs: its engine is served and its
// CLSID text starts the active configuration's LinkSignature, so that the page finds the
// engine's settings path. The object is the configuration store.
void PrepareConfigurationPage(IUnknown* store);

// Makes the scanner's configuration whose key or name is `config` the store's active one and
// copies it to *found; false after a message that names what is missing.
bool ActivateConfiguration(ILarkspanConfig* store, const std::string& scanner, const std::string& config,
                           _LKCONFIG* found);

}  // namespace lkhost
