#include "Platform/Files/FolderIndex.h"

#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <unordered_map>

#include "Platform/Base/Text.h"
#include "Platform/Files/NameMap.h"

namespace lk {
namespace {

// Folded Windows name -> the native names that fold to it, in name order.
using Index = std::unordered_map<std::string, std::set<std::string>>;

thread_local int t_scopes = 0;
thread_local std::unordered_map<std::string, Index> t_indexes;

// Every entry of a folder, by folded Windows name.
void ReadFolder(const std::filesystem::path& folder,
                const std::function<void(std::string, std::string)>& add) {
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        std::string key = FoldCaseUtf8(WindowsNameOf(name));
        add(std::move(key), std::move(name));
    }
    closedir(dir);
}

bool Exists(const std::filesystem::path& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::string FindIndexed(const std::filesystem::path& folder, const std::string& windowsName) {
    auto [slot, fresh] = t_indexes.try_emplace(folder.string());
    Index& index = slot->second;
    if (fresh)
        ReadFolder(folder, [&](std::string key, std::string name) { index[key].insert(std::move(name)); });
    std::set<std::string>& names = index[FoldCaseUtf8(windowsName)];
    // The caller found no file as written; the name is kept all the same, since the caller most
    // likely goes on to make it.
    const std::string asWritten = NativeNameOf(windowsName);
    for (auto it = names.begin(); it != names.end();) {
        if (*it == asWritten)
            ++it;
        else if (Exists(folder / *it))
            return *it;
        else
            it = names.erase(it);  // gone since
    }
    names.insert(asWritten);
    return {};
}

}  // namespace

FolderIndexScope::FolderIndexScope() {
    ++t_scopes;
}

FolderIndexScope::~FolderIndexScope() {
    if (--t_scopes == 0)
        t_indexes.clear();
}

namespace detail {

bool InFolderIndexScope() {
    return t_scopes > 0;
}

bool IsIndexedFolder(const std::filesystem::path& folder) {
    return t_scopes > 0 && t_indexes.contains(folder.string());
}

std::string FindNoCase(const std::filesystem::path& folder, const std::string& windowsName) {
    if (t_scopes > 0)
        return FindIndexed(folder, windowsName);
    std::string best;
    const std::string key = FoldCaseUtf8(windowsName);
    ReadFolder(folder, [&](const std::string& folded, std::string name) {
        if (folded == key && (best.empty() || name < best))
            best = std::move(name);
    });
    return best;
}

}  // namespace detail
}  // namespace lk
