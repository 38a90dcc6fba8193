/*
 * Translates Windows paths to native files and back. Parse turns text into a drive letter and a
 * list of names, completing relative text from the working folder; Format writes that form out
 * again, and Resolve follows it below the drive's native folder. ParseNative goes the other way,
 * matching a canonical native path against the mapped drives. Two pieces of state are shared: the
 * drive map, cached under a mutex in Drives, and a per-thread note of the last lookup, which
 * Resolve leaves and detail::TakeLookup consumes. The Win32 functions at the end convert their
 * text to and from UTF-8 around these.
 */
#include "Platform/Files/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "Platform/Base/Root.h"
#include "Platform/Files/Detail.h"
#include "Platform/Files/FolderIndex.h"
#include "Platform/Files/NameMap.h"

namespace fs = std::filesystem;

namespace lk {
namespace {

// A path split into its drive and the names below it; no names means the root of the drive. Format
// needs drive to be a letter from 'a' to 'z', so the initial 0 must have been replaced by then.
struct Parsed {
    char drive = 0;  // lower case
    std::vector<std::string> names;
};

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool HasBadCharacter(std::string_view name, bool allowWildcards) {
    // The bytes are read as unsigned so that those of multi-byte UTF-8 characters, 0x80 and up,
    // are not negative and taken for control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|')
            return true;
        if (!allowWildcards && (c == '?' || c == '*'))
            return true;
    }
    return false;
}

// Windows drops trailing dots and blanks from a name ("a.txt. " is "a.txt"); "." and ".." stay.
std::string TrimName(std::string name) {
    // An empty name also ends here, as it has no character other than a dot.
    if (name.find_first_not_of('.') == std::string::npos)
        return name;
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    return name;
}

// Adds to the names already present, so a ".." in text can climb out of the current folder: with
// "w" present, "..\x" leaves just "x". Empty names are dropped, which removes doubled and trailing
// separators, and a ".." at the root is ignored.
void AppendNames(Parsed& parsed, std::string_view text) {
    size_t i = 0;
    while (i <= text.size()) {
        size_t end = i;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        std::string name = TrimName(std::string(text.substr(i, end - i)));
        if (name == "..") {
            if (!parsed.names.empty())
                parsed.names.pop_back();
        } else if (!name.empty() && name != ".") {
            parsed.names.push_back(std::move(name));
        }
        i = end + 1;
    }
}

// The result ends in a backslash only for a drive's root, "C:\". FullPathName relies on this when
// it restores a trailing separator.
std::string Format(const Parsed& parsed) {
    std::string out{static_cast<char>(parsed.drive - 'a' + 'A'), ':', '\\'};
    for (size_t k = 0; k < parsed.names.size(); ++k) {
        if (k)
            out += '\\';
        out += parsed.names[k];
    }
    return out;
}

DWORD CurrentFolder(Parsed& parsed);

DWORD Parse(std::string_view path, Parsed& parsed, bool allowWildcards) {
    if (path.empty())
        return ERROR_PATH_NOT_FOUND;
    // The long-path prefix \\?\ adds nothing here.
    if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] == '?' &&
        IsSeparator(path[3]))
        path.remove_prefix(4);
    // This test must follow the removal of the long-path prefix, which begins with two separators
    // as well.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        return ERROR_BAD_NETPATH;
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
        char drive = Lower(path[0]);
        path.remove_prefix(2);
        if (path.empty() || !IsSeparator(path[0])) {
            // Drive-relative: against the current folder when it is on that drive.
            if (CurrentFolder(parsed) != ERROR_SUCCESS || parsed.drive != drive)
                parsed = Parsed{drive, {}};
        } else {
            parsed = Parsed{drive, {}};
        }
    } else if (IsSeparator(path[0])) {
        if (DWORD error = CurrentFolder(parsed); error != ERROR_SUCCESS)
            return error;
        // Text such as "\a" takes only the drive from the current folder.
        parsed.names.clear();
    } else if (DWORD error = CurrentFolder(parsed); error != ERROR_SUCCESS) {
        return error;
    }
    size_t before = parsed.names.size();
    AppendNames(parsed, path);
    for (size_t k = before; k < parsed.names.size(); ++k) {
        bool last = k + 1 == parsed.names.size();
        if (HasBadCharacter(parsed.names[k], allowWildcards && last))
            return ERROR_INVALID_NAME;
    }
    return ERROR_SUCCESS;
}

DWORD ParseNative(const fs::path& native, Parsed& parsed);

// Asks the system at each call and keeps nothing, so relative paths follow every change of the
// process's working folder. Fails when that folder cannot be read or lies on no mapped drive.
DWORD CurrentFolder(Parsed& parsed) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec)
        return Win32ErrorFromErrno(ec.value());
    return ParseNative(cwd, parsed);
}

bool NameExists(const fs::path& path) {
    struct stat st;
    // lstat does not follow links, so a link whose target is missing still counts as an existing
    // name.
    return lstat(path.c_str(), &st) == 0;
}

// What the last lookup of this thread saw of the file it gave (detail::TakeLookup).
struct Lookup {
    fs::path native;  // empty when it saw nothing worth keeping
    // With native set, false means that the file is known to be absent; st holds file data only
    // when this is true.
    bool found = false;
    struct stat st {};
};
// One per thread, so no lock is needed and one thread cannot take another's result.
thread_local Lookup t_lookup;

// The native file of the names below base: as written when that exists (one look for the whole
// path), else from the deepest folder that exists on, each name found without regard to case.
fs::path Resolve(const Parsed& parsed, const fs::path& base) {
    // Cleared first, so that the returns which record nothing do not leave the result of an
    // earlier path behind.
    t_lookup.native.clear();
    std::vector<std::string> natives;
    fs::path current = base;
    for (const std::string& name : parsed.names) {
        // natives[k] is the on-disk spelling of parsed.names[k]; the two lists must keep the same
        // indexes for the search below.
        natives.push_back(NativeNameOf(name));
        current /= natives.back();
    }
    if (natives.empty())
        return current;
    struct stat st;
    if (lstat(current.c_str(), &st) == 0) {
        t_lookup = {current, true, st};
        return current;
    }
    // Read at once, before later calls can change errno. Other errors do not prove that the file
    // is absent.
    const bool absent = errno == ENOENT;
    const fs::path written = current;
    size_t k = natives.size();  // natives[0, k) exist as written
    bool inFolder = false;      // the folder above the last name exists as written
    // Climbs until a folder exists as written. For a/b/c where only a exists, the first step tries
    // a/b with k = 2 and the second finds a with k = 1, so the search below starts at b.
    do {
        current = current.parent_path();
        --k;
        if (k == 0) {
            inFolder = natives.size() == 1;
            break;
        }
        const bool indexed = detail::IsIndexedFolder(current);
        if (indexed || lstat(current.c_str(), &st) == 0) {
            // True only when the last name alone is missing and what lies above it is a folder.
            inFolder = k + 1 == natives.size() && (indexed || S_ISDIR(st.st_mode));
            break;
        }
    } while (true);
    for (bool first = true; k < natives.size(); ++k, first = false) {
        fs::path next = current / natives[k];
        // The first name was already found missing while climbing, so only later ones are tried as
        // written; an exact spelling wins over a match that differs in case.
        if (!first && NameExists(next)) {
            current = std::move(next);
            continue;
        }
        std::string match = detail::FindNoCase(current, parsed.names[k]);
        if (match.empty())
            break;
        current /= match;
    }
    // From the first name without a match the rest is kept as written, so a new file can be
    // created there. With only a folder "Docs" present, C:\docs\new.txt resolves to Docs/new.txt.
    for (; k < natives.size(); ++k)
        current /= natives[k];
    // Absence is recorded only when it is certain: the error was ENOENT, the folder above exists,
    // and no differently cased name took the file's place.
    if (absent && inFolder && current == written)
        t_lookup = {written, false, {}};
    return current;
}

// The drive map of a root: each letter's native folder as mapped and made absolute with links
// resolved, so that a native path can be matched against them. Kept while the drives folder is
// unchanged; a folder changed too lately for its time to tell a later change is read again.
struct DriveMap {
    fs::path root;
    bool hasDrives = false;
    ino_t ino = 0;
    struct timespec mtime {};
    // True when the folder's time was already old enough at reading to be relied on; Drives reads
    // an unsettled map again.
    bool settled = false;
    // Both are indexed by letter - 'a', and an empty folder means an unmapped letter. folders is
    // used to reach files, canonical to match native paths back to a drive.
    std::array<fs::path, 26> folders, canonical;
};

constexpr long long kTimeGrain = 2'000'000'000;  // ns: the coarsest file time worth trusting

long long Nanoseconds(const struct timespec& t) {
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

std::shared_ptr<const DriveMap> ReadDriveMap(const fs::path& root, const struct stat* drives) {
    auto map = std::make_shared<DriveMap>();
    map->root = root;
    map->hasDrives = drives != nullptr;
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (drives) {
        map->ino = drives->st_ino;
        map->mtime = drives->st_mtim;
    }
    // A drives folder changed 1.5 s before the reading gives 1,500,000,000, which is not above the
    // grain, so the map stays unsettled; at 2.5 s it settles. Without a drives folder there is no
    // time to doubt, and its later appearance shows in hasDrives.
    map->settled = !drives || Nanoseconds(now) - Nanoseconds(drives->st_mtim) > kTimeGrain;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        fs::path& folder = map->folders[letter - 'a'];
        fs::path mapped = root / "drives" / std::string(1, letter);
        // An entry in the drives folder comes before the defaults for C: and Z:, and a link counts
        // even when its target is missing.
        if (drives && NameExists(mapped)) {
            folder = mapped;
        } else if (letter == 'c') {
            // Made inside the root only: a root that is gone (a test's, removed) is not made again.
            folder = root / "drive_c";
            std::error_code ec;
            fs::create_directory(folder, ec);
        } else if (letter == 'z') {
            folder = "/";
        }
        if (!folder.empty()) {
            std::error_code ec;
            fs::path canonical = fs::weakly_canonical(folder, ec);
            // If the links cannot be resolved, the folder as mapped is still used for matching.
            map->canonical[letter - 'a'] = ec ? folder : canonical;
        }
    }
    return map;
}

// Returns a shared, read-only map: a caller may go on using it without the lock while another
// thread replaces the cached one.
std::shared_ptr<const DriveMap> Drives() {
    static std::mutex mutex;
    static std::shared_ptr<const DriveMap> cached;
    const fs::path root = RootFolder();
    // Inside a folder index scope a cached map for the same root is taken as it is, without
    // looking at the drives folder.
    if (detail::InFolderIndexScope()) {
        std::lock_guard lock(mutex);
        if (cached && cached->root == root)
            return cached;
    }
    struct stat st;
    const bool hasDrives = stat((root / "drives").c_str(), &st) == 0;
    std::lock_guard lock(mutex);
    // The inode catches a drives folder replaced by another with the same time. st is filled only
    // when hasDrives is true, so that test must come before its fields are read.
    const bool same =
        cached && cached->settled && cached->root == root && cached->hasDrives == hasDrives &&
        (!hasDrives || (cached->ino == st.st_ino && Nanoseconds(cached->mtime) == Nanoseconds(st.st_mtim)));
    if (!same)
        cached = ReadDriveMap(root, hasDrives ? &st : nullptr);
    return cached;
}

// The drives come in letter order, which decides ties in ParseNative.
std::vector<std::pair<char, fs::path>> MappedDrives() {
    const auto map = Drives();
    std::vector<std::pair<char, fs::path>> drives;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (!map->folders[letter - 'a'].empty())
            drives.emplace_back(letter, map->canonical[letter - 'a']);
    return drives;
}

// Whether path lies in folder; rest gets the part below it.
bool Within(const fs::path& path, const fs::path& folder, fs::path& rest) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty())
            continue;  // a trailing separator
        // Whole components are compared, so /a/bc does not lie in /a/b. A path equal to the folder
        // is within it and leaves rest empty.
        if (p == path.end() || *p != *f)
            return false;
    }
    rest.clear();
    for (; p != path.end(); ++p)
        if (!p->empty())
            rest /= *p;
    return true;
}

// The absolute form of a native path with its links resolved: for a file that exists, what the
// kernel names the file it opens (three calls however deep the path); else as far as it exists.
fs::path Canonical(const fs::path& native) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(native, ec);
    // O_PATH gives a descriptor that only names the file, so no read permission on the file itself
    // is needed.
    const int fd = open(absolute.c_str(), O_PATH | O_CLOEXEC);
    if (fd >= 0) {
        char text[PATH_MAX];
        const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), text, sizeof text);
        close(fd);
        // readlink adds no NUL and cuts silently, so the length is passed on and a completely
        // filled buffer is refused as possibly cut.
        if (n > 0 && static_cast<size_t>(n) < sizeof text && text[0] == '/')
            return fs::path(std::string(text, static_cast<size_t>(n)));
    }
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

DWORD ParseNative(const fs::path& native, Parsed& parsed) {
    const fs::path absolute = Canonical(native);
    size_t bestDepth = 0;
    bool found = false;
    fs::path bestRest;
    for (const auto& [letter, folder] : MappedDrives()) {
        fs::path rest;
        size_t depth = std::distance(folder.begin(), folder.end());
        // The deepest folder wins: with root /r, the file /r/drive_c/x lies in both / (depth 1)
        // and /r/drive_c (depth 3) and becomes C:\x, not a path on Z:. At equal depth the earlier
        // letter stays. The comparison works because both sides have their links resolved.
        if (Within(absolute, folder, rest) && (!found || depth > bestDepth)) {
            found = true;
            bestDepth = depth;
            bestRest = rest;
            parsed = Parsed{letter, {}};
        }
    }
    if (!found)
        return ERROR_PATH_NOT_FOUND;
    for (const auto& name : bestRest)
        parsed.names.push_back(WindowsNameOf(name.string()));
    return ERROR_SUCCESS;
}

}  // namespace

fs::path DriveFolder(char letter) {
    letter = Lower(letter);
    // Keeps the index below within the 26 entries; anything but a letter counts as unmapped.
    if (!(letter >= 'a' && letter <= 'z'))
        return {};
    return Drives()->folders[letter - 'a'];
}

// qualified is written only on success.
DWORD QualifyPath(std::string_view windowsPath, std::string& qualified, bool allowWildcards) {
    Parsed parsed;
    DWORD error = Parse(windowsPath, parsed, allowWildcards);
    if (error == ERROR_SUCCESS)
        qualified = Format(parsed);
    return error;
}

// Control characters include 0x7F here, which HasBadCharacter lets through; bytes of multi-byte
// UTF-8 characters are accepted.
bool IsFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
               std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    });
}

// On success Resolve may have left a lookup for this thread, which detail::TakeLookup can use to
// spare another look at the same file. native is unchanged on failure.
DWORD NativePath(std::string_view windowsPath, fs::path& native, bool allowWildcards) {
    Parsed parsed;
    if (DWORD error = Parse(windowsPath, parsed, allowWildcards); error != ERROR_SUCCESS)
        return error;
    fs::path base = DriveFolder(parsed.drive);
    if (base.empty())
        return ERROR_PATH_NOT_FOUND;
    native = Resolve(parsed, base);
    return ERROR_SUCCESS;
}

std::string WindowsPath(const fs::path& native) {
    Parsed parsed;
    return ParseNative(native, parsed) == ERROR_SUCCESS ? Format(parsed) : std::string();
}

namespace detail {

// Hands out the lookup at most once: it is cleared even when native differs, so an old result is
// not kept for a later call. A link is refused because the recorded data describes the link
// itself, not its target.
bool TakeLookup(const fs::path& native, struct stat& st, bool& found) {
    const bool known = !t_lookup.native.empty() && t_lookup.native == native &&
                       !(t_lookup.found && S_ISLNK(t_lookup.st.st_mode));
    if (known) {
        st = t_lookup.st;
        found = t_lookup.found;
    }
    t_lookup.native.clear();
    return known;
}

DWORD ErrorForPath(int err, const fs::path& native) {
    // ENOENT stands both for a missing file and for a missing folder above it, which Windows
    // reports as different errors, so the parent is checked to tell them apart.
    if (err == ENOENT && native.has_parent_path()) {
        struct stat st;
        if (stat(native.parent_path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return ERROR_PATH_NOT_FOUND;
    }
    return Win32ErrorFromErrno(err);
}

}  // namespace detail
}  // namespace lk

using lk::detail::CopyOrNeed;
using lk::detail::FromUtf8;
using lk::detail::Utf8Of;

namespace {

template <typename Char>
DWORD FullPathName(const Char* path, DWORD size, Char* buffer, Char** filePart) {
    std::string qualified;
    if (DWORD error = lk::QualifyPath(Utf8Of(path), qualified, true); error != ERROR_SUCCESS) {
        SetLastError(error);
        return 0;
    }
    // A path that ends in a separator keeps it, as GetFullPathName keeps it.
    size_t n = path ? lk::detail::Length(path) : 0;
    // Format has dropped the trailing separator, so "C:\a\" arrives as "C:\a" and gets it back; a
    // drive's root already has one.
    if (n && (path[n - 1] == '\\' || path[n - 1] == '/') && qualified.back() != '\\')
        qualified += '\\';
    auto text = FromUtf8<Char>(qualified);
    DWORD result = CopyOrNeed(text, buffer, size);
    // A result below size means that the text was written; otherwise filePart is left alone. For
    // "C:\a\b.txt" the last backslash is at 4, so it points to buffer + 5; after a trailing
    // backslash there is no name and it becomes null.
    if (filePart && result < size) {
        size_t slash = text.find_last_of('\\');
        *filePart = slash + 1 < text.size() ? buffer + slash + 1 : nullptr;
    }
    return result;
}

template <typename Char>
DWORD CurrentDirectory(DWORD size, Char* buffer) {
    std::error_code ec;
    std::string path = lk::WindowsPath(std::filesystem::current_path(ec));
    // ec is looked at first, as it holds the real cause; an empty path without it means that no
    // drive holds the folder.
    if (ec || path.empty()) {
        SetLastError(ec ? Win32ErrorFromErrno(ec.value()) : ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return CopyOrNeed(FromUtf8<Char>(path), buffer, size);
}

template <typename Char>
BOOL ChangeDirectory(const Char* path) {
    std::filesystem::path native;
    if (DWORD error = lk::NativePath(Utf8Of(path), native); error != ERROR_SUCCESS)
        return lk::detail::Fail(error);
    // The native working folder is the only record of the current folder, so this change affects
    // the whole process and is what CurrentFolder reads next. A path that runs into something
    // other than a folder gives ERROR_DIRECTORY.
    if (chdir(native.c_str()) != 0)
        return lk::detail::Fail(errno == ENOTDIR ? ERROR_DIRECTORY : lk::detail::ErrorForPath(errno, native));
    return TRUE;
}

template <typename Char>
UINT DriveType(const Char* root) {
    std::string text = Utf8Of(root);
    // "\" stands for the root of the current drive.
    if (text.empty())
        text = "\\";
    std::string qualified;
    if (lk::QualifyPath(text, qualified) != ERROR_SUCCESS)
        return DRIVE_NO_ROOT_DIR;
    // The result depends on the mapping alone. qualified[0] is upper case, which DriveFolder
    // accepts.
    return lk::DriveFolder(qualified[0]).empty() ? DRIVE_NO_ROOT_DIR : DRIVE_FIXED;
}

}  // namespace

DWORD GetFullPathNameA(LPCSTR path, DWORD size, LPSTR buffer, LPSTR* filePart) {
    return FullPathName(path, size, buffer, filePart);
}
DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR buffer, LPWSTR* filePart) {
    return FullPathName(path, size, buffer, filePart);
}
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    return CurrentDirectory(size, buffer);
}
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
    return CurrentDirectory(size, buffer);
}
BOOL SetCurrentDirectoryA(LPCSTR path) {
    return ChangeDirectory(path);
}
BOOL SetCurrentDirectoryW(LPCWSTR path) {
    return ChangeDirectory(path);
}
UINT GetDriveTypeA(LPCSTR root) {
    return DriveType(root);
}
UINT GetDriveTypeW(LPCWSTR root) {
    return DriveType(root);
}

DWORD GetLogicalDrives() {
    DWORD mask = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (!lk::DriveFolder(letter).empty())
            mask |= 1u << (letter - 'a');
    return mask;
}
