#include "LinkSMTP/SMTPTransfer.h"

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkContract/HostInterfaces.h"
#include "LinkSMTP/Bstr.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Temp.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// One key name below the profile: not empty, within the registry's 255 characters, and
// nothing that leads elsewhere (separators, a drive, "..", control characters).
bool IsDestinationKeyName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':')
            return false;
    return true;
}

}  // namespace

std::optional<std::string> JobSettingsKey(ILinkTransferSource& source) {
    LONG kind = 0;
    ReceivedBstr name;
    if (FAILED(source.GetJobInfo(&kind, name.Out())) || kind != JobKindDestinationSettings)
        return std::string();
    const std::string destination = name.Ansi();
    if (!IsDestinationKeyName(destination))
        return std::nullopt;
    ComPtr<ILarkspanConfig> config;
    ReceivedBstr profile;
    if (FAILED(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_ALL, ILarkspanConfig::iid,
                                config.AsOut())) ||
        FAILED(config->GetLinkCustomProfile(profile.Out())))
        return std::string();
    return profile.Ansi() + "\\" + destination;
}

std::string JobFileText(const std::string& settingsKey, const std::vector<std::string>& documents) {
    std::string text = settingsKey + "\n";
    for (const std::string& document : documents)
        text += document + "\n";
    return text;
}

namespace {

// A new job file in the temporary folder holding the text; its path, or empty when it cannot
// be written whole.
std::string WriteJobFile(const std::string& text) {
    char folder[MAX_PATH], path[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH || GetTempFileNameA(folder, "lkSP_", 0, path) == 0)
        return {};
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    DWORD written = 0;
    const bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                       written == text.size();
    const bool closed = CloseHandle(file);
    if (whole && closed)
        return path;
    DeleteFileA(path);
    return {};
}

}  // namespace

HRESULT SMTPTransfer(CSMTPImpl& link, IUnknown* host) {
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    const std::optional<std::string> key = JobSettingsKey(*source.Get());
    if (!key) {
        MessageBoxA(nullptr, "The destination name is not a valid settings name.", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    LONG position = 0;
    const HRESULT first = source->GetFirstDocumentPosition(&position);
    if (FAILED(first) || position == 0)
        return first;
    std::vector<std::string> documents;
    for (ReceivedBstr path; SUCCEEDED(source->GetNextDocument(&position, path.Out()));)
        documents.push_back(path.Ansi());
    const std::string job = WriteJobFile(JobFileText(*key, documents));
    if (job.empty()) {
        MessageBoxA(nullptr, "Can't create job file", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    return link.StartAgentWithJobFile({job});
}
