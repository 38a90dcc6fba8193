/*
 * Hands the documents of a scan job to an application and keeps a log of the outcome.
 * PrepareTransfer comes first: it takes the job status from the host and loads the settings, whose
 * first item Transfer reads without a test for null. Transfer then opens the log, lets DoTransfer
 * pass the documents to Launch, and closes the log with the counts that DoTransfer left in
 * documents_ and failed_.
 */
#include "LinkAppLaunch/AppLaunchBase.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/LogViewer.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ComPtr.h"

namespace {

// Replaces every occurrence of from by to.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains from is not
    // replaced again. An empty from would never end the loop.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A document path as the program gets it: ANSI, upper case, its folder in the short form.
CommandPath DocumentPath(const std::string& path) {
    return CAppLaunchLinkUtil::MakeShortCommandPath(WideToAnsi(ToUpper(WStringView(AnsiToWide(path)))));
}

}  // namespace

CAppLaunchLinkBase::CAppLaunchLinkBase() : ownLog_(std::make_unique<CLinkLog>()) {
    log_ = ownLog_.get();
}

// Clearing first keeps the status of an earlier job out of this one. The settings must be loaded
// before FirstItem is asked, since they decide whether the status is kept.
void CAppLaunchLinkBase::PrepareTransfer(IUnknown* host) {
    status_.clear();
    ComPtr<ILinkTransferSource> source;
    if (host && SUCCEEDED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut()))) {
        ReceivedBstr status;
        if (SUCCEEDED(source->GetJobInfo(nullptr, status.Out())))
            status_ = status.Ansi();
    }
    if (host)
        LoadTransferSettings(host);
    // The status goes to the program only when the settings ask for it.
    const AppLaunchItem* item = FirstItem();
    if (!item || !item->AppendJobStatus)
        status_.clear();
}

// The destination's own key wins if it opens and loads; otherwise the link's key is tried, and
// there the number of items decides, not the result of LoadSettings.
bool CAppLaunchLinkBase::LoadTransferSettings(IUnknown* host) {
    std::string path;
    if (SUCCEEDED(GetTransferDestinationKeyPath(host, path))) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
            const HRESULT loaded = LoadSettings(key);
            RegCloseKey(key);
            if (SUCCEEDED(loaded))
                return true;
        }
    }
    if (FAILED(GetLinkKeyPath(host, path, AppLaunchLinkKeySuffix)))
        return false;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        LoadSettings(key);
        RegCloseKey(key);
    }
    return GetLinkItemCount() != 0;
}

HRESULT CAppLaunchLinkBase::Transfer(IUnknown* host) {
    const AppLaunchItem* item = FirstItem();
    logPath_ = log_ ? log_->BeginTransfer(item->Name, LoadResourceString(IDS_APPLAUNCH_FRAME_CAPTION), "", "")
                    : std::string();
    // DoTransfer only counts upwards, so a second transfer would otherwise report the first one's
    // documents too.
    documents_ = 0;
    failed_ = 0;
    const HRESULT hr = DoTransfer(0, host, status_);
    if (log_) {
        if (hr == S_OK)
            log_->EndTransfer(logPath_, true, static_cast<int>(documents_),
                              "The scanned document(s) was/were sent to the application successfully.");
        else
            log_->EndTransfer(logPath_, false, static_cast<int>(failed_),
                              "The scanned document(s) failed to be sent to the application. See the log for "
                              "more details.");
    }
    if (hr != S_OK)
        LaunchLogViewer("Links\\LinkLogViewer.exe");
    return hr;
}

// The status is a copy, so changing its marker below leaves status_ as it was.
HRESULT CAppLaunchLinkBase::DoTransfer(size_t index, IUnknown* host, std::string status) {
    ComPtr<ILinkTransferSource> source;
    if (!host || !log_ || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    // The end of a job is a launch of its own, without documents.
    if (HasJobMarker(status, JobEndMarker))
        return Launch(index, {}, status);
    LONG position = 0;
    if (FAILED(source->GetFirstDocumentPosition(&position)) || position == 0)
        return S_OK;
    const bool everyImage = FirstItem()->LaunchEveryImage;
    HRESULT result = S_OK;
    std::vector<CommandPath> documents;
    for (ReceivedBstr path; SUCCEEDED(source->GetNextDocument(&position, path.Out()));) {
        documents.push_back(DocumentPath(path.Ansi()));
        ++documents_;
        if (!everyImage)
            continue;
        const HRESULT launched = Launch(index, documents, status);
        // With three images, the first launch carries the start marker and the other two the
        // continue marker, even if the first launch failed.
        if (HasJobMarker(status, JobStartMarker))
            ReplaceAll(status, JobStartMarker, JobContinueMarker);
        // A failure does not stop the rest; the last failing code is returned.
        if (FAILED(launched)) {
            ++failed_;
            result = launched;
        }
        documents.clear();
    }
    // One launch takes all documents, so its failure counts each of them as failed.
    if (!everyImage) {
        const HRESULT launched = Launch(index, documents, status);
        if (FAILED(launched)) {
            failed_ = documents_;
            result = launched;
        }
    }
    return result;
}
