#include "ConfigStore/SettingsFiles.h"

#include <fstream>
#include <sstream>

#include "ConfigStore/RegKey.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Module.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"

namespace lk::config {
namespace {

std::optional<std::string> KnownFolder(int csidl) {
    char path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
        return std::nullopt;
    return std::string(path);
}

bool MakeFolder(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// "L" + a new GUID's text without braces + "K.ini".
std::optional<std::string> NewCopyName() {
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid)))
        return std::nullopt;
    std::string text = GuidToString(guid);
    return "L" + text.substr(1, text.size() - 2) + "K.ini";
}

}  // namespace

std::optional<std::string> ModuleFolder() {
    char path[4096];
    DWORD length = GetModuleFileNameA(lk::this_module::Handle(), path, sizeof path);
    std::string_view file(path, length);
    size_t slash = file.rfind('\\');
    if (length == 0 || length >= sizeof path || slash == std::string_view::npos)
        return std::nullopt;
    return std::string(file.substr(0, slash));
}

std::optional<std::string> ProfileTemplate(std::string_view scanner, std::string_view extension) {
    // A scanner whose name no file can bear ("fi-7160/7260") has no template.
    std::optional<std::string> folder = ModuleFolder();
    if (!folder || !lk::IsFileName(scanner))
        return std::nullopt;
    return *folder + "\\Profiles\\" + std::string(scanner) + std::string(extension);
}

bool FileExists(const std::string& path) {
    return PathFileExistsA(path.c_str());
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::filesystem::path native;
    if (lk::NativePath(path, native) != ERROR_SUCCESS)
        return std::nullopt;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> DefaultCopyFolder() {
    std::optional<std::string> documents = KnownFolder(CSIDL_PERSONAL);
    if (!documents)
        return std::nullopt;
    std::string folder = *documents + "\\My Scanned Documents";
    return MakeFolder(folder) ? std::optional(folder) : std::nullopt;
}

std::optional<std::string> CopySettingsTemplate(const std::string& templatePath) {
    std::optional<std::string> appData = KnownFolder(CSIDL_APPDATA);
    std::optional<std::string> name = NewCopyName();
    if (!appData || !name)
        return std::nullopt;
    const std::string folder = *appData + "\\Larkspan 4.0";
    const std::string copy = folder + "\\" + *name;
    if (!MakeFolder(folder) || !CopyFileA(templatePath.c_str(), copy.c_str(), FALSE))
        return std::nullopt;
    return copy;
}

std::optional<std::string> SettingsFile(const std::string& keyPath, const std::string& templatePath) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, keyPath) != ERROR_SUCCESS)
        return std::nullopt;
    if (std::string current = key.String("IniFile").value_or(""); !current.empty())
        return current;
    // "IniFile" names a file only once the copy is there.
    std::optional<std::string> copy =
        templatePath.empty() ? std::nullopt : CopySettingsTemplate(templatePath);
    if (!copy || key.SetString("IniFile", *copy) != ERROR_SUCCESS)
        return std::nullopt;
    return copy;
}

}  // namespace lk::config
