#include "LinkSupport/HelpLauncher.h"

#include <vector>

#include "LinkSupport/HelpFiles.h"
#include "LinkSupport/ModuleFolder.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Shell.h"
#include "Platform/Ui/Language.h"

namespace {

constexpr std::string_view kHelpPage = ".htm", kContextHelpPage = "_csh.htm";

struct LanguageCode {
    WORD primary;
    const char* code;
};
constexpr LanguageCode kLanguageCodes[] = {
    {LANG_GERMAN, "deu"},     {LANG_ENGLISH, "enu"}, {LANG_SPANISH, "esp"},
    {LANG_FRENCH, "fra"},     {LANG_ITALIAN, "ita"}, {LANG_KOREAN, "kor"},
    {LANG_PORTUGUESE, "ptb"}, {LANG_RUSSIAN, "rus"}, {LANG_TURKISH, "trk"},
};

// The program that opens a URL scheme with a verb, as the shell's association names it
// (HKCR\<scheme>\shell\<verb>\command); empty when there is none.
std::string AssociatedExecutable(const std::string& scheme, const std::string& verb) {
    const std::string command = help_files::RegistryString(
        HKEY_CLASSES_ROOT, (scheme + "\\shell\\" + verb + "\\command").c_str(), "");
    const std::vector<std::string> arguments = lk::SplitCommandLine(std::string_view(command));
    return arguments.empty() ? std::string() : arguments.front();
}

// The help file's "_csh.htm" form (in lower case) when that page exists, else the file as given.
std::string PreferredHelpPage(const std::string& folder, std::string_view helpFile) {
    std::string lower = ToLower(helpFile);
    if (lower.find(kContextHelpPage) != std::string::npos)
        return std::string(helpFile);
    for (size_t at = lower.find(kHelpPage); at != std::string::npos;
         at = lower.find(kHelpPage, at + kContextHelpPage.size()))
        lower.replace(at, kHelpPage.size(), kContextHelpPage);
    return help_files::Find(folder, lower).empty() ? std::string(helpFile) : lower;
}

// The browser to start: the associated one, or Internet Explorer where the association names
// the launcher that stands for it and the program is there.
std::string Browser(const std::string& associated) {
    if (associated.find("LaunchWinApp") == std::string::npos)
        return associated;
    const std::string explorer =
        lk::KnownFolderPath(CSIDL_PROGRAM_FILES) + "\\Internet Explorer\\iexplore.exe";
    return GetFileAttributesA(explorer.c_str()) == INVALID_FILE_ATTRIBUTES ? associated
                                                                           : "\"" + explorer + "\"";
}

}  // namespace

namespace help_files {

std::string ComponentFolder() {
    return ModuleFolder(lk::this_module::Handle());
}

std::string Find(const std::string& folder, const std::string& relative) {
    for (const std::string& base : {folder, ParentFolder(folder)}) {
        const std::string path = base + "\\Help\\" + GetHelpLanguageCode() + "\\" + relative;
        if (!base.empty() && PathFileExistsA(path.c_str()))
            return path;
    }
    return {};
}

std::string RegistryString(HKEY root, const char* subKey, const char* value) {
    DWORD size = 0;
    if (RegGetValueA(root, subKey, value, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS ||
        size == 0)
        return {};
    std::string text(size, '\0');
    if (RegGetValueA(root, subKey, value, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS)
        return {};
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return text;
}

}  // namespace help_files

std::string GetHelpLanguageCode() {
    const LANGID language = GetUserDefaultUILanguage();
    const WORD primary = PRIMARYLANGID(language);
    if (primary == LANG_CHINESE) {
        const WORD sub = SUBLANGID(language);
        return sub == 1 || sub == 3 || sub == 5 ? "cht" : "chs";
    }
    for (const auto& entry : kLanguageCodes) {
        if (entry.primary == primary)
            return entry.code;
    }
    return "eng";
}

void OpenHelpTopic(std::string_view helpFile, std::string_view anchor) {
    const std::string folder = help_files::ComponentFolder();
    if (folder.empty())
        return;
    std::string page = help_files::Find(folder, PreferredHelpPage(folder, helpFile));
    if (page.empty())
        return;
    const std::string associated = AssociatedExecutable("http", "open");
    if (associated.empty())
        return;
    page += anchor;
    // The address is one parameter, quoted.
    ShellExecuteA(nullptr, "open", Browser(associated).c_str(), ("\"file:///" + page + "\"").c_str(), nullptr,
                  SW_SHOWNORMAL);
}
