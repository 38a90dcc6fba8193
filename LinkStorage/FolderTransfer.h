// One transfer of the Storage link to one destination: the folder destination checks the
// documents the host has written and opens their folder; the CD destination moves them into
// the staging folder in their layout, with the capacity questions, the HTML pages' picture
// folders, the hand-off to the organiser's queue program and the CD writer wizard's offer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/HostInterfaces.h"
#include "LinkStorage/StorageSettings.h"

class CLinkLog;

struct TransferCounts {
    LONG offered = 0;      // documents the host gave
    LONG transferred = 0;  // documents found in place or staged
};

class StorageTransfer {
  public:
    StorageTransfer(StorageLinkEntry& entry, const StorageDefaults& defaults, CLinkLog& log,
                    std::string logId, TransferCounts& counts)
        : entry_(entry), defaults_(defaults), log_(log), logId_(std::move(logId)), counts_(counts) {}

    HRESULT Run(ILinkTransferSource* source, ULONG* specialhandling);

  private:
    HRESULT RunFolder(ILinkTransferSource* source);
    HRESULT RunCd(ILinkTransferSource* source, ULONG* specialhandling);
    // The job's own settings, when the host names a destination key for it.
    HRESULT LoadJobSettings(ILinkTransferSource* source);
    // The documents; S_FALSE when the job has none.
    HRESULT CollectDocuments(ILinkTransferSource* source, std::vector<std::string>& documents);
    HRESULT StageDocument(const std::string& document, const std::string& folder, class QueueListFile& list);
    HRESULT MoveCompanion(const std::string& document, const std::string& companion,
                          const std::string& folder);
    // False when the person cancels.
    bool ConfirmSpace(const std::vector<std::string>& documents, ULONGLONG& stagedKb);
    void OfferWizard(ULONGLONG stagedKb, ULONG* specialhandling);
    void OpenFolder(const std::string& folder);
    void Log(std::string_view text);

    StorageLinkEntry& entry_;
    const StorageDefaults& defaults_;
    CLinkLog& log_;
    std::string logId_;
    TransferCounts& counts_;
};
