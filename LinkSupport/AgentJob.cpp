#include "LinkSupport/AgentJob.h"

#include <algorithm>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/ModuleFolder.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Temp.h"
#include "Platform/Process/Process.h"
#include "Platform/Ui/MessageBox.h"

bool IsJobLine(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<std::string> JobSettingsKey(ILinkTransferSource& source) {
    LONG kind = 0;
    ReceivedBstr name;
    if (FAILED(source.GetJobInfo(&kind, name.Out())) || kind != JobKindDestinationSettings)
        return std::string();
    const std::string destination = name.Ansi();
    if (!IsJobLine(destination))
        return std::nullopt;
    ComPtr<ILarkspanConfig> config;
    ReceivedBstr profile;
    if (FAILED(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_ALL, ILarkspanConfig::iid,
                                config.AsOut())) ||
        FAILED(config->GetLinkCustomProfile(profile.Out())))
        return std::string();
    return profile.Ansi() + "\\" + destination;
}

std::optional<std::vector<std::string>> JobDocuments(ILinkTransferSource& source, HRESULT& first) {
    LONG position = 0;
    first = source.GetFirstDocumentPosition(&position);
    if (FAILED(first) || position == 0)
        return std::nullopt;
    std::vector<std::string> documents;
    for (ReceivedBstr path; SUCCEEDED(source.GetNextDocument(&position, path.Out()));)
        documents.push_back(path.Ansi());
    return documents;
}

std::string JobFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string WriteJobFile(const std::string& text, const char* prefix) {
    char folder[MAX_PATH], path[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH || GetTempFileNameA(folder, prefix, 0, path) == 0)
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

HRESULT WriteTransferJob(IUnknown* host, JobLines lines, const char* prefix, std::string& job) {
    job.clear();
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    const std::optional<std::string> key = JobSettingsKey(*source.Get());
    HRESULT first = S_OK;
    const std::optional<std::vector<std::string>> documents = JobDocuments(*source.Get(), first);
    // A job without documents is the host's own result, whatever it names.
    if (!documents)
        return first;
    if (!key) {
        MessageBoxA(nullptr, "The destination name is not a valid settings name.", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    job = WriteJobFile(JobFileText(lines(*key, *documents)), prefix);
    if (job.empty()) {
        MessageBoxA(nullptr, "Can't create job file", "LK4 Link", MB_OK);
        return E_FAIL;
    }
    return S_OK;
}

std::string AgentPath(std::string_view relativePath) {
    const std::string folder = ModuleFolder(nullptr);
    return folder.empty() ? std::string() : folder + std::string(relativePath);
}

HRESULT LaunchAgent(const AgentStart& agent, const std::string& jobPath, DWORD wait) {
    const std::string path = AgentPath(agent.relativePath);
    const std::string caption(agent.caption);
    if (path.empty() || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        MessageBoxA(nullptr, std::string(agent.notFoundText).c_str(), caption.c_str(), MB_OK);
        return E_FAIL;
    }
    // The program in double quotes; the agents take the rest of the line as the job file's path,
    // so it stands unquoted, blanks and all.
    std::string commandLine = "\"" + path + "\" " + jobPath;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        // The box may change the last error, so it is taken first.
        const HRESULT failed = HRESULT_FROM_WIN32(GetLastError());
        if (!agent.startFailedText.empty())
            MessageBoxA(nullptr, std::string(agent.startFailedText).c_str(), caption.c_str(), MB_OK);
        return failed;
    }
    if (wait != 0)
        WaitForInputIdle(process.hProcess, wait);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return S_OK;
}
