#include "LinkSupport/LinkLog.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "LinkSupport/LogLines.h"
#include "LinkSupport/ModuleFolder.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Handle.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Find.h"
#include "Platform/Files/KnownFolders.h"

namespace {

using Clock = std::chrono::system_clock;

constexpr const char* kLevels[] = {"Qelvane", "Larkspan 4", "Logs"};
constexpr std::string_view kReadme =
    "This Log folder is used by Larkspan to record the status of link operations on your documents.\r\n"
    "Please do not move, rename or add other files to this folder. Larkspan will automatically manage these "
    "log files for you.";
constexpr const char* kNoFolder = "Cannot obtain users application data folder path.";
// Log files by their stamp names; the stamp may carry more after the seconds.
constexpr const char* kLogPattern = "\\????_??_?? ??_??_??*.log";
// How many later milliseconds are tried when a stamp's file already exists.
constexpr int kStampTries = 1000;

// ANSI text (the thread's code page) as UTF-16LE bytes, optionally after a byte-order mark.
std::string Utf16Le(std::string_view ansi, bool withMark) {
    std::string bytes = withMark ? std::string("\xFF\xFE") : std::string();
    for (char16_t unit : AnsiToWide(ansi)) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Opens (or creates) a file as disposition says and writes the bytes: ERROR_SUCCESS or the error.
DWORD WriteBytes(const std::string& path, DWORD access, DWORD disposition, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const DWORD error =
        ok && written == bytes.size() ? ERROR_SUCCESS : (ok ? ERROR_WRITE_FAULT : GetLastError());
    CloseHandle(file);
    return error;
}

// A name that stands for exactly one folder or file below its parent.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

// A log id as BeginTransfer makes it: a link name and a file stamp.
bool IsLogId(std::string_view id) {
    const auto slash = id.find('\\');
    return slash != std::string_view::npos && IsPlainName(id.substr(0, slash)) &&
           IsPlainName(id.substr(slash + 1));
}

LONGLONG SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

CLinkLog::CLinkLog() {
    if (!GetLogFolder(root_, true)) {
        SetStatus("Unable to get log path");
        return;
    }
    valid_ = true;
    const std::string readme = root_ + "\\readme.txt";
    if (!PathFileExistsA(readme.c_str()) &&
        WriteBytes(readme, GENERIC_WRITE, CREATE_NEW, std::string(kReadme)) != ERROR_SUCCESS)
        SetStatus("Unable to create README file");
}

CLinkLog::~CLinkLog() = default;

bool CLinkLog::GetLogFolder(std::string& folder, bool create) {
    char appData[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK)
        return false;
    std::string path = appData;
    for (const char* level : kLevels) {
        path += '\\';
        path += level;
        if (PathIsDirectoryA(path.c_str()))
            continue;
        if (!create || !CreateDirectoryA(path.c_str(), nullptr))
            return false;
    }
    folder = path;
    return true;
}

std::string CLinkLog::BeginTransfer(std::string_view linkName, std::string_view secondName,
                                    std::string_view detail, std::string_view extra) {
    if (!valid_) {
        SetStatus(kNoFolder);
        return {};
    }
    std::lock_guard lock(fileLock_);
    const std::string name(linkName);
    if (!IsPlainName(name)) {
        SetStatus("Invalid link name: " + name);
        return {};
    }
    const std::string linkFolder = root_ + "\\" + name;
    if (!PathIsDirectoryA(linkFolder.c_str()) && !CreateDirectoryA(linkFolder.c_str(), nullptr)) {
        SetStatus("Error creating directory: " + linkFolder);
        return {};
    }
    if (WriteBytes(linkFolder + "\\.sig", GENERIC_WRITE, CREATE_ALWAYS, Utf16Le(name, true)) !=
        ERROR_SUCCESS) {
        SetStatus("Can't create signature file: " + linkFolder + "\\.sig");
        return {};
    }
    if (keepCount_ > 0)
        PruneOldLogs(linkFolder, keepCount_ - 1);
    const std::string origin = extra.empty() ? ModuleFolder(nullptr) : std::string(extra);
    const std::string stamp = CreateLogFile(linkFolder, name, secondName, detail, origin);
    return stamp.empty() ? std::string() : name + "\\" + stamp;
}

std::string CLinkLog::CreateLogFile(const std::string& linkFolder, std::string_view linkName,
                                    std::string_view secondName, std::string_view detail,
                                    std::string_view extra) {
    startTime_ = SecondsNow();
    // Two transfers in one millisecond must not share a file: the later one takes the next
    // free millisecond, which keeps the name a stamp and the order of the names.
    auto moment = Clock::now();
    for (int attempt = 0; attempt < kStampTries; ++attempt, moment += std::chrono::milliseconds(1)) {
        const std::string stamp = LinkLogStamp(LinkLogTimeOf(moment));
        const std::string path = linkFolder + "\\" + stamp + ".log";
        const std::string header = LinkLogHeaderLine(linkName, secondName, detail, stamp, extra);
        const DWORD error = WriteBytes(path, GENERIC_WRITE, CREATE_NEW, Utf16Le(header, true));
        if (error == ERROR_SUCCESS)
            return stamp;
        if (error != ERROR_FILE_EXISTS) {
            SetStatus("Can't create log file: " + path);
            return {};
        }
    }
    SetStatus("Can't create log file: " + linkFolder);
    return {};
}

void CLinkLog::WriteMessage(std::string_view logId, std::string_view text) {
    AppendLine(logId, LinkLogMessageLine(LinkLogStamp(LinkLogTimeOf(Clock::now())), text));
}

void CLinkLog::EndTransfer(std::string_view logId, bool success, int count, std::string_view text) {
    AppendLine(logId, LinkLogClosingLine(success, count, static_cast<int>(SecondsNow() - startTime_), text));
}

void CLinkLog::AppendLine(std::string_view logId, const std::string& line) {
    if (!valid_) {
        SetStatus(kNoFolder);
        return;
    }
    std::lock_guard lock(fileLock_);
    const std::string path = root_ + "\\" + std::string(logId) + ".log";
    // Only a log that BeginTransfer made is written: an empty or foreign id makes no file.
    if (!IsLogId(logId) ||
        WriteBytes(path, FILE_APPEND_DATA, OPEN_EXISTING, Utf16Le(line, false)) != ERROR_SUCCESS)
        SetStatus("Can't write to log file: " + path);
}

void CLinkLog::PruneOldLogs(const std::string& folder, int keep) {
    std::vector<std::string> logs;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + kLogPattern).c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                logs.emplace_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    std::sort(logs.begin(), logs.end(), [](const std::string& a, const std::string& b) {
        return CompareNoCase(std::string_view(a), std::string_view(b)) < 0;
    });
    const size_t kept = static_cast<size_t>(std::max(keep, 0));
    for (size_t k = 0; k + kept < logs.size(); ++k)
        DeleteFileA((folder + "\\" + logs[k]).c_str());
}

void CLinkLog::SetStatus(std::string_view text) {
    std::lock_guard lock(statusLock_);
    status_ = text;
}

std::string CLinkLog::Status() const {
    std::lock_guard lock(statusLock_);
    return status_;
}
