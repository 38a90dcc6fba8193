/*
 * Replaces %NAME% in a text by the variable's value. The A and W calls share Expand, which passes
 * code page text to ExpandEnvironmentText and copies the result out if it fits. That function asks
 * Variable for each name, which searches the process environment first and then the table of
 * Windows folders.
 */
#include "Platform/Process/Environment.h"

#include <unistd.h>

#include <cstring>
#include <optional>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"

extern char** environ;

namespace {

// The variables a Windows process always has, as folders of the root.
std::optional<std::string> WindowsDefault(std::string_view name) {
    static constexpr struct {
        const char* name;
        int csidl;
    } kFolders[] = {{"SystemRoot", CSIDL_WINDOWS},
                    {"windir", CSIDL_WINDOWS},
                    {"ProgramFiles", CSIDL_PROGRAM_FILES},
                    {"ProgramFiles(x86)", CSIDL_PROGRAM_FILESX86},
                    {"CommonProgramFiles", CSIDL_PROGRAM_FILES_COMMON},
                    {"ProgramData", CSIDL_COMMON_APPDATA},
                    {"APPDATA", CSIDL_APPDATA},
                    {"LOCALAPPDATA", CSIDL_LOCAL_APPDATA},
                    {"USERPROFILE", CSIDL_PROFILE}};
    // The one default that is a bare drive and not a folder, so it stays out of the table.
    if (EqualsNoCase(name, "SystemDrive"))
        return std::string("C:");
    for (const auto& folder : kFolders)
        if (EqualsNoCase(name, folder.name))
            return lk::KnownFolderPath(folder.csidl);
    return std::nullopt;
}

// The variable's value: the environment's (its name without regard to case), else the default.
std::optional<std::string> Variable(std::string_view name) {
    // Two percent signs in a row enclose an empty name, which stands for no variable: 100%% comes
    // out unchanged.
    if (name.empty())
        return std::nullopt;
    for (char** entry = environ; entry && *entry; ++entry) {
        // The name ends at the first equals sign; later ones belong to the value.
        const char* equals = std::strchr(*entry, '=');
        if (equals && EqualsNoCase(std::string_view(*entry, equals - *entry), name))
            return WideToAnsi(Utf8ToWide(equals + 1));
    }
    return WindowsDefault(name);
}

template <typename Char>
DWORD Expand(const Char* source, Char* destination, DWORD size) {
    if (!source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string text;
    if constexpr (sizeof(Char) == 1)
        text = source;
    else
        text = WideToAnsi(WStringView(source));
    const std::string expanded = lk::ExpandEnvironmentText(text);
    std::basic_string<Char> out;
    if constexpr (sizeof(Char) == 1)
        out = expanded;
    else
        out = AnsiToWide(expanded);
    // Counts the NUL and is returned whether or not the text was written, so a caller can pass a
    // null destination to learn the size, then call again.
    const DWORD needed = static_cast<DWORD>(out.size() + 1);
    if (destination && needed <= size)
        std::memcpy(destination, out.c_str(), needed * sizeof(Char));
    return needed;
}

}  // namespace

namespace lk {

std::string ExpandEnvironmentText(std::string_view text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('%', at);
        const size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        if (std::optional<std::string> value = Variable(text.substr(open + 1, close - open - 1))) {
            out += *value;
            // Scanning goes on behind the closing percent sign, so a value that itself holds
            // %NAME% is not expanded again.
            at = close + 1;
        } else {
            // The closing "%" may open the next name.
            out += '%';
            // In a%x%windir% the name x is unknown; scanning resumes at x, and the second percent
            // sign then opens windir.
            at = open + 1;
        }
    }
    return out;
}

}  // namespace lk

DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size) {
    return Expand(source, destination, size);
}

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
    return Expand(source, destination, size);
}
