#include "Platform/Process/Shell.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Detail.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Spawn.h"
#include "Platform/Process/Sync.h"

namespace fs = std::filesystem;

namespace lk::process {
namespace {

constexpr ULONG_PTR kSuccess = 42;

HINSTANCE Result(int code, DWORD error) {
    SetLastError(error);
    return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(code));
}

int CodeFor(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return SE_ERR_FNF;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return SE_ERR_PNF;
        case ERROR_ACCESS_DENIED:
            return SE_ERR_ACCESSDENIED;
        case ERROR_BAD_EXE_FORMAT:
            return static_cast<int>(ERROR_BAD_FORMAT);
        case ERROR_NOT_ENOUGH_MEMORY:
            return SE_ERR_OOM;
        default:
            return SE_ERR_NOASSOC;
    }
}

// "scheme:..." with a scheme longer than a drive letter.
bool IsUrl(const std::string& text) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2)
        return false;
    for (size_t k = 0; k < colon; ++k)
        if (!std::isalnum(static_cast<unsigned char>(text[k])) && text[k] != '+' && text[k] != '-' &&
            text[k] != '.')
            return false;
    return true;
}

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%' && k + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[k + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[k + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(k + 1, 2), nullptr, 16));
            k += 2;
        } else {
            out += text[k];
        }
    }
    return out;
}

// A file: URL with a Windows path ("file:///C:\a b\x.htm", "file:C:/x") as that path.
std::optional<std::string> FileUrlPath(const std::string& url) {
    if (url.size() < 5 || !EqualsNoCase(std::string_view(url).substr(0, 5), std::string_view("file:")))
        return std::nullopt;
    std::string rest = PercentDecoded(url.substr(5));
    size_t slashes = rest.find_first_not_of("/\\");
    if (slashes == std::string::npos)
        return std::nullopt;
    std::string path = rest.substr(slashes);
    if (path.size() >= 2 && path[1] == ':')
        return path;
    return "\\\\" + path;  // file://server/share: a UNC path
}

bool IsProgram(const fs::path& native) {
    struct stat st;
    if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & S_IXUSR))
        return false;
    std::string ext = ToLower(native.extension().string());
    return ext.empty() || ext == ".exe" || ext == ".com" || ext == ".bat" || ext == ".cmd";
}

HINSTANCE Opener(const std::string& target) {
    SpawnRequest request;
    const char* opener = std::getenv("LARKSPAN_OPENER");
    request.program = opener && *opener ? opener : "xdg-open";
    request.argv = {request.program, target};
    request.env = CurrentEnvironment();
    request.searchPath = true;
    pid_t pid = 0;
    if (Spawn(request, pid) != 0)
        return Result(SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION);
    ReapInBackground(pid);
    return Result(kSuccess, ERROR_SUCCESS);
}

HINSTANCE Execute(const std::string& verbText, const std::string& fileText, const std::string& parameters,
                  const std::string& folder) {
    bool explore = EqualsNoCase(std::string_view(verbText), std::string_view("explore"));
    if (!verbText.empty() && !explore && !EqualsNoCase(std::string_view(verbText), std::string_view("open")))
        return Result(SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION);
    // A file in double quotes ("\"C:\\Program Files\\x.exe\"") is the file without them.
    std::string path = fileText;
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    if (path.empty())
        return Result(SE_ERR_FNF, ERROR_FILE_NOT_FOUND);
    if (IsUrl(path)) {
        auto local = FileUrlPath(path);
        if (!local)
            return explore ? Result(SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION) : Opener(path);
        path = *local;
    } else if (!folder.empty() && !(path.size() >= 2 && path[1] == ':') && path[0] != '\\' &&
               path[0] != '/') {
        path = folder + "\\" + path;
    }
    fs::path native;
    if (DWORD error = NativePath(path, native); error != ERROR_SUCCESS)
        return Result(CodeFor(error), error);
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        DWORD error = detail::ErrorForPath(errno, native);
        return Result(CodeFor(error), error);
    }
    if (explore && !S_ISDIR(st.st_mode))
        return Result(SE_ERR_FNF, ERROR_FILE_NOT_FOUND);
    if (explore || !IsProgram(native))
        return Opener(native.string());
    std::string commandLine = BuildCommandLine(std::vector<std::string>{path});
    if (!parameters.empty())
        commandLine += " " + parameters;
    WString line = Utf8ToWide(commandLine), application = Utf8ToWide(path), where = Utf8ToWide(folder);
    PROCESS_INFORMATION info{};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : where.c_str(), &startup, &info)) {
        DWORD error = GetLastError();
        return Result(CodeFor(error), error);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return Result(kSuccess, ERROR_SUCCESS);
}

std::string Utf8(LPCSTR text) {
    return text ? WideToUtf8(AnsiToWide(text)) : std::string();
}
std::string Utf8(LPCWSTR text) {
    return text ? WideToUtf8(WStringView(text)) : std::string();
}

}  // namespace
}  // namespace lk::process

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder, INT) {
    using lk::process::Utf8;
    return lk::process::Execute(Utf8(verb), Utf8(file), Utf8(parameters), Utf8(folder));
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, INT) {
    using lk::process::Utf8;
    return lk::process::Execute(Utf8(verb), Utf8(file), Utf8(parameters), Utf8(folder));
}
