#include "Platform/Files/Find.h"

#include <dirent.h>

#include <algorithm>
#include <vector>

#include "Platform/Files/Detail.h"
#include "Platform/Files/NameMap.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace lk {
namespace {

// The pattern in the form Windows matches it with: a "?" is "any character, or nothing at a dot
// or the end" (kAnyOrNone), a "*" before a dot is "anything up to the last dot" (kUpToLastDot),
// and a dot before a wildcard or at the end is "a dot, or nothing at the end" (kDotOrEnd).
constexpr char16_t kAnyOrNone = 0xF001;
constexpr char16_t kUpToLastDot = 0xF002;
constexpr char16_t kDotOrEnd = 0xF003;

WString Translate(WStringView pattern) {
    WString out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char16_t c = pattern[i];
        char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : 0;
        if (c == u'?')
            out += kAnyOrNone;
        else if (c == u'*' && next == u'.')
            out += kUpToLastDot;
        else if (c == u'.' && (next == 0 || next == u'?' || next == u'*'))
            out += kDotOrEnd;
        else
            out += c;
    }
    return out;
}

class Matcher {
  public:
    Matcher(WString pattern, WString name)
        : p_(std::move(pattern)),
          n_(std::move(name)),
          lastDot_(n_.rfind(u'.')),
          memo_((p_.size() + 1) * (n_.size() + 1), kUnknown) {}
    bool Match(size_t p, size_t n) {
        char& slot = memo_[p * (n_.size() + 1) + n];
        if (slot == kUnknown)
            slot = Step(p, n) ? kYes : kNo;
        return slot == kYes;
    }

  private:
    static constexpr char kUnknown = 0, kYes = 1, kNo = 2;

    bool Step(size_t p, size_t n) {
        if (p == p_.size())
            return n == n_.size();
        bool more = n < n_.size();
        switch (p_[p]) {
            case u'*':
                return Match(p + 1, n) || (more && Match(p, n + 1));
            case kUpToLastDot:
                // May not swallow the name's last dot.
                return Match(p + 1, n) || (more && n != lastDot_ && Match(p, n + 1));
            case kAnyOrNone:
                if (!more || n_[n] == u'.') {
                    size_t q = p;
                    while (q < p_.size() && p_[q] == kAnyOrNone)
                        ++q;
                    return Match(q, n);
                }
                return Match(p + 1, n + 1);
            case kDotOrEnd:
                return more ? (n_[n] == u'.' && Match(p + 1, n + 1)) : Match(p + 1, n);
            default:
                return more && n_[n] == p_[p] && Match(p + 1, n + 1);
        }
    }

    WString p_, n_;
    size_t lastDot_;
    std::vector<char> memo_;
};

struct Entry {
    std::string name;  // UTF-8
    struct stat st;
};

class Search : public HandleObject {
  public:
    std::vector<Entry> entries;
    size_t next = 0;
};

template <typename Data>
void Fill(const Entry& entry, Data* data) {
    *data = Data{};
    data->dwFileAttributes = AttributesOf(entry.st);
    data->ftCreationTime = FileTimeOf(entry.st.st_ctim);
    data->ftLastAccessTime = FileTimeOf(entry.st.st_atim);
    data->ftLastWriteTime = FileTimeOf(entry.st.st_mtim);
    ULONGLONG size = S_ISDIR(entry.st.st_mode) ? 0 : static_cast<ULONGLONG>(entry.st.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    auto name = FromUtf8<std::remove_extent_t<decltype(data->cFileName)>>(entry.name);
    size_t n = std::min<size_t>(name.size(), MAX_PATH - 1);
    std::copy(name.begin(), name.begin() + n, data->cFileName);
}

// Splits a pattern into its folder (qualified) and its last name, which keeps its wildcards and
// dots as written.
DWORD SplitPattern(const std::string& pattern, std::string& folder, std::string& name) {
    size_t cut = pattern.find_last_of("\\/");
    if (cut == std::string::npos && pattern.size() >= 2 && pattern[1] == ':')
        cut = 1;
    folder = cut == std::string::npos ? std::string(".") : pattern.substr(0, cut + 1);
    name = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    if (name.empty())
        return ERROR_FILE_NOT_FOUND;
    if (name.find_first_of("<>:\"|") != std::string::npos)
        return ERROR_INVALID_NAME;
    return ERROR_SUCCESS;
}

DWORD Collect(const std::string& pattern, std::vector<Entry>& entries, std::string* folderOut = nullptr) {
    std::string folder, name, qualified;
    if (DWORD error = SplitPattern(pattern, folder, name); error != ERROR_SUCCESS)
        return error;
    fs::path native;
    if (DWORD error = QualifyPath(folder, qualified); error != ERROR_SUCCESS)
        return error;
    if (DWORD error = NativePath(qualified, native); error != ERROR_SUCCESS)
        return error;
    DIR* dir = opendir(native.c_str());
    if (!dir)
        return errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno);
    if (folderOut)
        *folderOut = qualified;
    const bool driveRoot = qualified.size() == 3;
    const WString key = Translate(FoldCase(Utf8ToWide(name)));
    while (dirent* d = readdir(dir)) {
        Entry entry{WindowsNameOf(d->d_name), {}};
        bool dots = entry.name == "." || entry.name == "..";
        if (dots && driveRoot)
            continue;
        if (!Matcher(key, FoldCase(Utf8ToWide(entry.name))).Match(0, 0))
            continue;
        fs::path path = native / d->d_name;
        if (stat(path.c_str(), &entry.st) != 0 && lstat(path.c_str(), &entry.st) != 0)
            continue;  // gone meanwhile
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        bool aDots = a.name == "." || a.name == "..", bDots = b.name == "." || b.name == "..";
        if (aDots != bDots)
            return aDots;
        int order = CompareNoCase(WStringView(Utf8ToWide(a.name)), WStringView(Utf8ToWide(b.name)));
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries.empty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

template <typename Char, typename Data>
HANDLE First(const Char* pattern, Data* data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_shared<Search>();
    if (DWORD error = Collect(Utf8Of(pattern), search->entries); error != ERROR_SUCCESS) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    Fill(search->entries[search->next++], data);
    SetLastError(ERROR_SUCCESS);
    return NewHandle(search);
}

template <typename Data>
BOOL Next(HANDLE handle, Data* data) {
    auto search = HandleAs<Search>(handle);
    if (!search)
        return FALSE;
    if (search->next >= search->entries.size())
        return Fail(ERROR_NO_MORE_FILES);
    Fill(search->entries[search->next++], data);
    return TRUE;
}

}  // namespace

namespace detail {

DWORD ListMatches(const std::string& pattern, std::string& folder, std::vector<std::string>& names) {
    std::vector<Entry> entries;
    DWORD error = Collect(pattern, entries, &folder);
    for (auto& entry : entries)
        if (entry.name != "." && entry.name != "..")
            names.push_back(std::move(entry.name));
    if (error == ERROR_SUCCESS && names.empty())
        error = ERROR_FILE_NOT_FOUND;
    return error;
}

}  // namespace detail

bool MatchesWildcard(WStringView pattern, WStringView name) {
    return Matcher(Translate(FoldCase(pattern)), FoldCase(name)).Match(0, 0);
}

}  // namespace lk

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    return lk::First(pattern, data);
}
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
    return lk::First(pattern, data);
}
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data) {
    return lk::Next(search, data);
}
BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW data) {
    return lk::Next(search, data);
}

BOOL FindClose(HANDLE search) {
    if (!lk::HandleAs<lk::Search>(search))
        return FALSE;
    return CloseHandle(search);
}
