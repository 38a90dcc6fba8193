#include "LinkSMTP/SMTPImpl.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkSMTP/Bstr.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSupport/ModuleFolder.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Module.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ShellIcons.h"

HRESULT CSMTPUtil::GetLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix) {
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_UNEXPECTED;
    ReceivedBstr base;
    const HRESULT hr = source->GetRegistryBase(base.Out());
    if (FAILED(hr))
        return hr;
    path = base.Ansi() + std::string(suffix);
    return S_OK;
}

std::string CSMTPUtil::AgentPath() {
    const std::string folder = ModuleFolder(nullptr);
    return folder.empty() ? std::string() : folder + std::string(SMTPAgentRelativePath);
}

HRESULT CSMTPUtil::LaunchAgent(const std::string& jobPath, DWORD wait) {
    const std::string agent = AgentPath();
    if (agent.empty() || GetFileAttributesA(agent.c_str()) == INVALID_FILE_ATTRIBUTES) {
        MessageBoxA(nullptr, "Helper Agent for SMTP Not Found on system", "Larkspan 4.0 Link Failure", MB_OK);
        return E_FAIL;
    }
    // Each path is one argument, whatever blanks or quotes it holds.
    std::string commandLine = lk::BuildCommandLine({agent, jobPath});
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(agent.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return HRESULT_FROM_WIN32(GetLastError());
    if (wait != 0)
        WaitForInputIdle(process.hProcess, wait);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return S_OK;
}

HRESULT CSMTPImpl::GetLinkItemPreferences(size_t, _LKPREFCONFIG*) {
    return E_NOTIMPL;
}

const LinkItem* CSMTPImpl::GetLinkItem(size_t index) const {
    return index < items_.size() ? &items_[index] : nullptr;
}

HRESULT CSMTPImpl::BuildLinkItems() {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(lk::this_module::Handle(), module, MAX_PATH);
    items_.assign(1,
                  LinkItem{std::string(SMTPDestinationName), std::string(SMTPNativeExtensions), module, 0});
    return S_OK;
}

HRESULT CSMTPImpl::GetLinkItemPicture(size_t index, IPicture** picture) const {
    const LinkItem* item = GetLinkItem(index);
    if (!item)
        return E_INVALIDARG;
    HICON icon = nullptr;
    if (ExtractIconExA(item->IconFile.c_str(), item->IconIndex, &icon, nullptr, 1) != 1 || !icon)
        return E_FAIL;
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = icon;
    if (FAILED(OleCreatePictureIndirect(&desc, IPicture::iid, TRUE, reinterpret_cast<void**>(picture)))) {
        DestroyIcon(icon);
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CSMTPImpl::FindLinkPreferences(std::string_view text, _LKPREFCONFIG* prefs) {
    if (items_.empty()) {
        const HRESULT hr = LoadLinkItems();
        if (FAILED(hr))
            return hr;
    }
    if (items_.empty())
        return E_NOTIMPL;
    const std::string upper = ToUpper(text);
    size_t found = items_.size();
    for (size_t n = 0; n < items_.size(); ++n)
        if (upper.find(ToUpper(std::string_view(items_[n].Name))) != std::string::npos)
            found = n;
    return found == items_.size() ? E_NOTIMPL : GetLinkItemPreferences(found, prefs);
}

HRESULT CSMTPImpl::StartAgentWithJobFile(const std::vector<std::string>& jobFiles) {
    return jobFiles.empty() ? S_OK : LaunchAgent(jobFiles.front(), 0);
}
