/*
 * Treats paths purely as strings, with one template per operation that serves both char and WCHAR
 * through the thin public functions at the end. NameStart, ExtensionStart and RootLength find the
 * offsets at which a path may be cut, and the editing templates build on them. Joining goes
 * through Combine and Canonical. The shell-style editors that can lengthen a path by more than a
 * backslash build the result in a separate string and hand it to Store, so a result that is too
 * long leaves the path being edited as it was.
 */
#include "Platform/Files/PathText.h"

#include <string>
#include <vector>

namespace {

template <typename Char>
using Text = std::basic_string<Char>;

template <typename Char>
bool IsSep(Char c) {
    return c == '\\' || c == '/';
}

template <typename Char>
size_t Len(const Char* s) {
    return std::char_traits<Char>::length(s);
}

// Copies text into a MAX_PATH buffer; false (and nothing written) when it does not fit.
template <typename Char>
bool Store(Char* buffer, const Text<Char>& text) {
    // The longest text that fits has MAX_PATH - 1 characters, as the NUL takes the last place.
    if (text.size() >= MAX_PATH)
        return false;
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    return true;
}

// Start of the last name: after the last separator, or after "X:".
template <typename Char>
size_t NameStart(const Text<Char>& path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i)
        if (IsSep(path[i]) || (i == 1 && path[i] == ':'))
            start = i + 1;
    return start;
}

template <typename Char>
size_t ExtensionStart(const Text<Char>& path) {
    size_t name = NameStart(path);
    size_t dot = path.find_last_of(Char('.'));
    return (dot == Text<Char>::npos || dot < name) ? path.size() : dot;
}

template <typename Char>
size_t RootLength(const Text<Char>& path) {
    if (path.size() >= 2 && path[1] == ':')
        return (path.size() >= 3 && IsSep(path[2])) ? 3 : 2;
    if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1])) {
        // \\server\share
        size_t server = path.find_first_of(Text<Char>{'\\', '/'}, 2);
        if (server == Text<Char>::npos)
            return path.size();
        size_t share = path.find_first_of(Text<Char>{'\\', '/'}, server + 1);
        return share == Text<Char>::npos ? path.size() : share + 1;
    }
    return (!path.empty() && IsSep(path[0])) ? 1 : 0;
}

// Drops "." and ".." names, as PathCombine canonicalises.
template <typename Char>
Text<Char> Canonical(const Text<Char>& path) {
    size_t root = RootLength(path);
    std::vector<Text<Char>> names;
    size_t i = root;
    // The bound is inclusive so that a path ending in a separator yields one last empty name. That
    // name is kept while empty names in the middle are dropped, so "C:\a\\b\" becomes "C:\a\b\".
    while (i <= path.size()) {
        size_t end = i;
        while (end < path.size() && !IsSep(path[end]))
            ++end;
        Text<Char> name = path.substr(i, end - i);
        if (name == Text<Char>{'.', '.'}) {
            // A ".." with nothing left to remove is ignored, so "C:\..\a" gives "C:\a" and the
            // root stays whole.
            if (!names.empty())
                names.pop_back();
        } else if (name != Text<Char>{'.'} && !(name.empty() && end < path.size())) {
            names.push_back(name);
        }
        i = end + 1;
    }
    Text<Char> out = path.substr(0, root);
    for (size_t k = 0; k < names.size(); ++k) {
        if (k && !names[k - 1].empty())
            out += Char('\\');
        out += names[k];
    }
    return out;
}

template <typename Char>
bool IsRelative(const Text<Char>& path) {
    return !(path.size() >= 2 && path[1] == ':') && !(!path.empty() && IsSep(path[0]));
}

template <typename Char>
Text<Char> Combine(Text<Char> dir, Text<Char> file) {
    if (!file.empty() && !IsRelative(file) && !(IsSep(file[0]) && !(file.size() > 1 && IsSep(file[1]))))
        return Canonical(file);  // a path with a drive or a UNC path stands alone
    size_t skip = 0;
    while (skip < file.size() && IsSep(file[skip]))
        ++skip;
    file.erase(0, skip);
    if (!dir.empty() && !file.empty() && !IsSep(dir.back()))
        dir += Char('\\');
    return Canonical(dir + file);
}

template <typename Char>
void SplitPath(const Char* path, Char* drive, Char* dir, Char* fname, Char* ext) {
    Text<Char> p = path ? path : Text<Char>();
    size_t driveLen = (p.size() >= 2 && p[1] == ':') ? 2 : 0;
    size_t name = NameStart(p);
    size_t extension = ExtensionStart(p);
    auto put = [](Char* out, const Text<Char>& part, size_t max) {
        if (out) {
            // A part that is too long is cut to max - 1 characters, which leaves room for the NUL.
            size_t n = std::min(part.size(), max - 1);
            std::copy(part.begin(), part.begin() + n, out);
            out[n] = 0;
        }
    };
    put(drive, p.substr(0, driveLen), _MAX_DRIVE);
    put(dir, p.substr(driveLen, name - driveLen), _MAX_DIR);
    put(fname, p.substr(name, extension - name), _MAX_FNAME);
    put(ext, p.substr(extension), _MAX_EXT);
}

template <typename Char>
void MakePath(Char* path, const Char* drive, const Char* dir, const Char* fname, const Char* ext) {
    Text<Char> out;
    if (drive && *drive) {
        // Only the first character of the drive is used, so "C" and "C:" give the same result.
        out += drive[0];
        out += Char(':');
    }
    if (dir && *dir) {
        out += dir;
        if (!IsSep(out.back()))
            out += Char('\\');
    }
    if (fname)
        out += fname;
    if (ext && *ext) {
        if (*ext != '.')
            out += Char('.');
        out += ext;
    }
    std::copy(out.begin(), out.end(), path);
    path[out.size()] = 0;
}

template <typename Char>
BOOL Append(Char* path, const Char* more) {
    if (!path || !more)
        return FALSE;
    // Char is named explicitly because it cannot be deduced from a pointer that still has to
    // become a string.
    return Store(path, Combine<Char>(path, more)) ? TRUE : FALSE;
}

template <typename Char>
Char* CombineInto(Char* dest, const Char* dir, const Char* file) {
    if (!dest || (!dir && !file))
        return nullptr;
    Text<Char> result = Combine<Char>(dir ? dir : Text<Char>(), file ? file : Text<Char>());
    if (!Store(dest, result)) {
        dest[0] = 0;
        return nullptr;
    }
    return dest;
}

template <typename Char>
Char* AddBackslash(Char* path) {
    size_t n = Len(path);
    if (n && IsSep(path[n - 1]))
        return path + n;
    // Both the backslash and the NUL must fit, so the longest path that can take one has MAX_PATH
    // - 2 characters.
    if (n + 1 >= MAX_PATH)
        return nullptr;
    path[n] = '\\';
    path[n + 1] = 0;
    return path + n + 1;
}

template <typename Char>
Char* RemoveBackslash(Char* path) {
    size_t n = Len(path);
    // When the root is the whole text its separator is part of it: "C:\" has length 3 and root 3
    // and stays, while "C:\a\" has length 5 and root 3 and is cut.
    if (n && IsSep(path[n - 1]) && RootLength(Text<Char>(path)) != n) {
        path[n - 1] = 0;
        return path + n - 1;
    }
    return path + n;
}

template <typename Char>
BOOL RemoveFileSpec(Char* path) {
    Text<Char> p = path;
    size_t root = RootLength(p);
    size_t cut = p.find_last_of(Text<Char>{'\\', '/'});
    Text<Char> result;
    // A last separator inside the root must survive: in "C:\a" it is at 2, below the root length
    // 3, so the root is kept. In "C:\a\b" it is at 4 and the text before it remains.
    if (cut == Text<Char>::npos || cut < root)
        result = p.substr(0, root);  // "a" -> "", "C:a" -> "C:", "C:\a" -> "C:\"
    else
        result = p.substr(0, cut);
    if (result.size() < root)
        result = p.substr(0, root);
    if (result == p)
        return FALSE;
    Store(path, result);
    return TRUE;
}

template <typename Char>
Char* FindFileName(const Char* path) {
    return const_cast<Char*>(path) + NameStart(Text<Char>(path));
}

template <typename Char>
Char* FindExtension(const Char* path) {
    return const_cast<Char*>(path) + ExtensionStart(Text<Char>(path));
}

template <typename Char>
BOOL RenameExtension(Char* path, const Char* ext) {
    Text<Char> p = path;
    return Store(path, p.substr(0, ExtensionStart(p)) + ext) ? TRUE : FALSE;
}

template <typename Char>
void RemoveExtension(Char* path) {
    // Without an extension this overwrites the terminating NUL with itself.
    path[ExtensionStart(Text<Char>(path))] = 0;
}

template <typename Char>
void StripPath(Char* path) {
    // The name is copied out first because source and destination lie in the same buffer.
    Text<Char> name = FindFileName(path);
    std::copy(name.begin(), name.end(), path);
    path[name.size()] = 0;
}

template <typename Char>
BOOL QuoteSpaces(Char* path) {
    Text<Char> p = path;
    if (p.find(Char(' ')) == Text<Char>::npos)
        return FALSE;
    return Store(path, Char('"') + p + Char('"')) ? TRUE : FALSE;
}

template <typename Char>
void UnquoteSpaces(Char* path) {
    Text<Char> p = path;
    // The size test keeps a lone quote from counting as both the opening and the closing one,
    // which would make size - 2 wrap.
    if (p.size() >= 2 && p.front() == '"' && p.back() == '"')
        Store(path, p.substr(1, p.size() - 2));
}

}  // namespace

void _splitpath(const char* p, char* d, char* dir, char* f, char* e) {
    SplitPath(p, d, dir, f, e);
}
void _wsplitpath(const WCHAR* p, WCHAR* d, WCHAR* dir, WCHAR* f, WCHAR* e) {
    SplitPath(p, d, dir, f, e);
}
void _makepath(char* p, const char* d, const char* dir, const char* f, const char* e) {
    MakePath(p, d, dir, f, e);
}
void _wmakepath(WCHAR* p, const WCHAR* d, const WCHAR* dir, const WCHAR* f, const WCHAR* e) {
    MakePath(p, d, dir, f, e);
}
BOOL PathAppendA(LPSTR path, LPCSTR more) {
    return Append(path, more);
}
BOOL PathAppendW(LPWSTR path, LPCWSTR more) {
    return Append(path, more);
}
LPSTR PathCombineA(LPSTR dest, LPCSTR dir, LPCSTR file) {
    return CombineInto(dest, dir, file);
}
LPWSTR PathCombineW(LPWSTR dest, LPCWSTR dir, LPCWSTR file) {
    return CombineInto(dest, dir, file);
}
LPSTR PathAddBackslashA(LPSTR path) {
    return AddBackslash(path);
}
LPWSTR PathAddBackslashW(LPWSTR path) {
    return AddBackslash(path);
}
LPSTR PathRemoveBackslashA(LPSTR path) {
    return RemoveBackslash(path);
}
LPWSTR PathRemoveBackslashW(LPWSTR path) {
    return RemoveBackslash(path);
}
BOOL PathRemoveFileSpecA(LPSTR path) {
    return RemoveFileSpec(path);
}
BOOL PathRemoveFileSpecW(LPWSTR path) {
    return RemoveFileSpec(path);
}
LPSTR PathFindFileNameA(LPCSTR path) {
    return FindFileName(path);
}
LPWSTR PathFindFileNameW(LPCWSTR path) {
    return FindFileName(path);
}
LPSTR PathFindExtensionA(LPCSTR path) {
    return FindExtension(path);
}
LPWSTR PathFindExtensionW(LPCWSTR path) {
    return FindExtension(path);
}
BOOL PathRenameExtensionA(LPSTR path, LPCSTR ext) {
    return RenameExtension(path, ext);
}
BOOL PathRenameExtensionW(LPWSTR path, LPCWSTR ext) {
    return RenameExtension(path, ext);
}
void PathRemoveExtensionA(LPSTR path) {
    RemoveExtension(path);
}
void PathRemoveExtensionW(LPWSTR path) {
    RemoveExtension(path);
}
void PathStripPathA(LPSTR path) {
    StripPath(path);
}
void PathStripPathW(LPWSTR path) {
    StripPath(path);
}
BOOL PathIsRelativeA(LPCSTR path) {
    // The null test comes first because a string cannot be built from a null pointer; null gives
    // FALSE.
    return path && IsRelative(Text<char>(path));
}
BOOL PathIsRelativeW(LPCWSTR path) {
    return path && IsRelative(Text<WCHAR>(path));
}
BOOL PathQuoteSpacesA(LPSTR path) {
    return QuoteSpaces(path);
}
BOOL PathQuoteSpacesW(LPWSTR path) {
    return QuoteSpaces(path);
}
void PathUnquoteSpacesA(LPSTR path) {
    UnquoteSpaces(path);
}
void PathUnquoteSpacesW(LPWSTR path) {
    UnquoteSpaces(path);
}
