// One start of the chosen program: its command line from the settings, the documents or a job
// file, and the job status; the start itself, each step in the link's log.
#include <cstdio>

#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchImpl.h"
#include "Platform/Base/Errors.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Temp.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"

namespace {

std::string Format(const char* format, const std::string& text) {
    const int length = std::snprintf(nullptr, 0, format, text.c_str());
    std::string out(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, text.c_str());
    out.pop_back();
    return out;
}

// The system's text for an error, cut at its last carriage return.
std::string SystemErrorText(DWORD error) {
    std::string text = ErrorMessage(error);
    if (const size_t cr = text.rfind('\r'); cr != std::string::npos)
        text.erase(cr);
    if (!text.empty())
        return text;
    char unknown[64];
    std::snprintf(unknown, sizeof unknown, "Unknown error code %08x (%d)", static_cast<unsigned>(error),
                  static_cast<int>(error & 0xFFFF));
    return unknown;
}

}  // namespace

bool HasJobMarker(std::string_view status, std::string_view marker) {
    return status.size() > 1 && status.find(marker, 1) != std::string_view::npos;
}

std::string CommandPath::Text() const {
    if (quoted && path.find_first_of(" \t") == std::string::npos)
        return "\"" + path + "\"";
    return lk::QuotePath(path);
}

CommandPath CAppLaunchLinkUtil::MakeShortCommandPath(const std::string& path) {
    const size_t cut = path.rfind('\\');
    if (cut != std::string::npos && path.size() < MAX_PATH) {
        const std::string folder = path.substr(0, cut);
        char shortFolder[MAX_PATH];
        const DWORD length = GetShortPathNameA(folder.c_str(), shortFolder, MAX_PATH);
        if (length != 0 && length < MAX_PATH)
            return {std::string(shortFolder, length) + path.substr(cut), false};
    }
    return {path, true};
}

void CAppLaunchLinkUtil::WriteLog(std::string_view text) {
    if (log_)
        log_->WriteMessage(logPath_, text);
}

HRESULT CAppLaunchLinkUtil::CreateProcessWithLog(const std::string& commandLine, DWORD wait) {
    std::string writable = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        const DWORD error = GetLastError();
        const HRESULT hr = static_cast<LONG>(error) <= 0
                               ? static_cast<HRESULT>(error)
                               : static_cast<HRESULT>(0x80070000u | (error & 0xFFFF));
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, " resulted in error %d (HRESULT %x)", static_cast<int>(error),
                      static_cast<unsigned>(hr));
        WriteLog(Format("The attempt to create a process from \"%s\"", commandLine) + numbers);
        return hr;
    }
    if (wait != 0)
        WaitForInputIdle(process.hProcess, wait);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    WriteLog(Format("The attempt to create a process from \"%s\" was successful.", commandLine));
    return S_OK;
}

bool CAppLaunchLinkImpl::CreateJobFileName(std::string& path) {
    char folder[246], name[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder || GetTempFileNameA(folder, "lk_", 0, name) == 0) {
        WriteLog(SystemErrorText(length >= sizeof folder ? ERROR_BUFFER_OVERFLOW : GetLastError()));
        return false;
    }
    path = name;
    return true;
}

bool CAppLaunchLinkImpl::WriteJobFile(const std::string& path, const std::vector<CommandPath>& documents) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        WriteLog(Format("Failed to create job file: \"%s\".", path));
        return false;
    }
    bool whole = true;
    for (const CommandPath& document : documents) {
        const std::string line = document.path + "\n";
        DWORD written = 0;
        whole = WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
                written == line.size();
        if (!whole)
            break;
        WriteLog(Format("Added scanned file \"%s\" to the job file.", document.path));
    }
    // A job file that is not whole would hand the program fewer documents than it was sent.
    if (!CloseHandle(file) || !whole) {
        DeleteFileA(path.c_str());
        WriteLog(Format("Failed to create job file: \"%s\".", path));
        return false;
    }
    WriteLog(Format("Successfully created job file \"%s\".", path));
    return true;
}

HRESULT CAppLaunchLinkImpl::Launch(size_t, const std::vector<CommandPath>& documents,
                                   const std::string& status) {
    const AppLaunchItem* item = FirstItem();
    if (!log_ || !item)
        return E_FAIL;
    if (item->AppPath.size() >= MAX_PATH) {
        WriteLog(
            Format("The specified application path is longer than 259 characters: \"%s\"", item->AppPath));
        return E_FAIL;
    }
    if (item->AppPath.empty() || GetFileAttributesA(item->AppPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
        WriteLog(Format("The specified application does not exist: \"%s\"", item->AppPath));
        return E_FAIL;
    }
    const bool endOfJob = HasJobMarker(status, JobEndMarker);
    std::string job;
    if (item->UseJobFile && !endOfJob && !(CreateJobFileName(job) && WriteJobFile(job, documents)))
        return E_FAIL;
    std::string head = MakeShortCommandPath(item->AppPath).Text();
    if (!item->AppArgs.empty())
        head += " " + item->AppArgs;
    std::vector<std::string> arguments;
    if (!endOfJob && item->UseJobFile)
        arguments.push_back(MakeShortCommandPath(job).Text());
    else if (!endOfJob)
        for (const CommandPath& document : documents)
            arguments.push_back(document.Text());
    // The status is one argument, whatever blanks or quotes it holds.
    const std::string tail =
        status.empty() ? std::string() : std::string(JobStatusSwitch) + lk::QuoteArgument(status);
    return RunCommandLine(head, arguments, tail);
}

HRESULT CAppLaunchLinkImpl::RunCommandLine(const std::string& head, const std::vector<std::string>& documents,
                                           const std::string& tail) {
    std::string commandLine = head;
    for (const std::string& document : documents)
        commandLine += " " + document;
    commandLine += tail;
    WriteLog(Format("Our command line is \"%s\".", commandLine));
    if (commandLine.size() <= LongestCommandLine)
        return CreateProcessWithLog(commandLine, 0);
    WriteLog(
        "The total length of the list of scanned files, plus the application name and arguments, exceeds "
        "32,768. Only those scanned files which fit in the first 32,768 characters will be sent to the "
        "application.\n\nPlease try your scan again with a job file selected.");
    // Whole documents only, the status kept last: a path cut short would name another file.
    commandLine = head;
    for (const std::string& document : documents) {
        if (commandLine.size() + 1 + document.size() + tail.size() >= LongestCommandLine)
            break;
        commandLine += " " + document;
    }
    commandLine += tail;
    const HRESULT started = CreateProcessWithLog(commandLine, 0);
    // The documents left out were not sent: the launch counts as failed.
    return FAILED(started) ? started : HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
}
