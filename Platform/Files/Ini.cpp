/*
 * A call resolves the file name, loads the whole file as UTF-16 lines, answers from those lines
 * and drops them, so nothing is cached between calls. Readers go from Load through FindSection and
 * FindKey to CopyValue or CopyList; a write edits the lines and hands them to Save in the encoding
 * Load found. One mutex, taken in GetString, GetSection, GetSectionNames and WriteString, covers
 * that path between threads. It is not recursive, so none of these four may call another.
 */
#include "Platform/Files/Ini.h"

#include <unistd.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "Platform/Files/Detail.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Replacement.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace {

// One process at a time reads and rewrites a file, as the profile functions serialise.
std::mutex g_mutex;

enum class Encoding { Ansi, Utf16, Utf8 };

// The file as lines without their endings. Lines that are neither header nor key stay in place
// here, which is how a rewrite keeps them.
struct Ini {
    std::vector<WString> lines;
    Encoding encoding = Encoding::Ansi;
};

// A carriage return is dropped only at the end, where a stray one can be left over from a line
// ending; blanks inside the text stay.
WString Trim(WStringView text) {
    size_t a = 0, b = text.size();
    while (a < b && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (b > a && (text[b - 1] == u' ' || text[b - 1] == u'\t' || text[b - 1] == u'\r'))
        --b;
    return WString(text.substr(a, b - a));
}

// The name in a header line, or nothing for other lines. Text after the bracket is ignored, and a
// header that is never closed runs to the end of the line: "[ Main ] x" and "[Main" both give
// "Main".
std::optional<WString> SectionName(const WString& line) {
    WString t = Trim(line);
    if (t.empty() || t[0] != u'[')
        return std::nullopt;
    size_t close = t.find(u']');
    return Trim(WStringView(t).substr(1, close == WString::npos ? WString::npos : close - 1));
}

struct KeyLine {
    WString key, value;
};

// Splits at the first "=", so "a = b=c" gives key "a" and value "b=c". A line without "=" is a key
// with an empty value; blank lines and lines that start with "[" give nothing.
std::optional<KeyLine> ParseKey(const WString& line) {
    WString t = Trim(line);
    if (t.empty() || t[0] == u'[')
        return std::nullopt;
    size_t eq = t.find(u'=');
    if (eq == WString::npos)
        return KeyLine{t, {}};
    return KeyLine{Trim(WStringView(t).substr(0, eq)), Trim(WStringView(t).substr(eq + 1))};
}

// An empty result means the name has no native path. Load then finds nothing to open and readers
// fall back to their default, while WriteString reports the error.
fs::path Resolve(const std::string& file) {
    std::string path = file;
    if (file.find_first_of("\\/:") == std::string::npos)
        path = lk::KnownFolderPath(CSIDL_WINDOWS) + "\\" + file;
    fs::path native;
    return lk::NativePath(path, native) == ERROR_SUCCESS ? native : fs::path();
}

// A file that is not there gives no lines and the ANSI encoding, which is also how a new file gets
// written.
Ini Load(const fs::path& native) {
    Ini ini;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return ini;
    std::ostringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    WString text;
    // The casts matter: where char is signed, a byte 0xFF reads as -1 and would never equal 0xFF.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        ini.encoding = Encoding::Utf16;
        // Low byte first, starting after the mark. An odd byte at the end has no partner and is
        // left out.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
    } else if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        ini.encoding = Encoding::Utf8;
        text = Utf8ToWide(std::string_view(bytes).substr(3));
    } else {
        text = AnsiToWide(bytes);
    }
    size_t start = 0;
    // Splits at line feeds and strips one carriage return, so both kinds of line ending load
    // alike. A final line feed adds no empty line: "a\r\nb\r\n" gives two lines, and saving them
    // does not make the file grow.
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        WString line = text.substr(start, end == WString::npos ? WString::npos : end - start);
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        ini.lines.push_back(std::move(line));
        start = end == WString::npos ? text.size() : end + 1;
    }
    return ini;
}

// Each line gets CR LF, the last one too, whatever ending it was loaded with. The byte-order mark
// goes back in front, since Load drops it from the text.
DWORD Save(const fs::path& native, const Ini& ini) {
    WString text;
    for (const auto& line : ini.lines)
        text += line + u"\r\n";
    std::string bytes;
    if (ini.encoding == Encoding::Utf16) {
        bytes = "\xFF\xFE";
        for (char16_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
    } else if (ini.encoding == Encoding::Utf8) {
        bytes = "\xEF\xBB\xBF" + WideToUtf8(text);
    } else {
        bytes = WideToAnsi(text);
    }
    // Written beside the file and renamed over it, so that a failed write loses nothing.
    lk::FileReplacement out;
    if (DWORD error = out.OpenNative(native); error != ERROR_SUCCESS)
        return error;
    // A short write leaves before Commit, the step that puts the new contents in place.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.Stream()) != bytes.size())
        return ERROR_DISK_FULL;
    return out.Commit();
}

// The section's lines: [first, end) after its header; npos when there is no such section.
struct Range {
    // With first and end both 0, FindKey has nothing to walk and reports no key when the section
    // is missing.
    size_t header = WString::npos, first = 0, end = 0;
};

Range FindSection(const Ini& ini, const WString& name) {
    Range range;
    for (size_t i = 0; i < ini.lines.size(); ++i) {
        auto section = SectionName(ini.lines[i]);
        if (!section)
            continue;
        if (range.header != WString::npos) {
            range.end = i;
            return range;
        }
        if (EqualsNoCase(WStringView(*section), WStringView(name)))
            range = Range{i, i + 1, ini.lines.size()};
    }
    return range;
}

// The index is into the lines of the whole file, not the section, so callers can use it directly.
// The first of several equal keys wins.
size_t FindKey(const Ini& ini, const Range& range, const WString& key) {
    for (size_t i = range.first; i < range.end; ++i)
        if (auto line = ParseKey(ini.lines[i]);
            line && EqualsNoCase(WStringView(line->key), WStringView(key)))
            return i;
    return WString::npos;
}

// The length test keeps a lone quote from counting as both ends of a pair. Blanks inside the
// quotes survive, as trimming came before.
WString Unquote(const WString& value) {
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

// A list of texts, each ended by a NUL and the whole by another; cut to size - 2 when long.
template <typename Char>
DWORD CopyList(const std::vector<WString>& items, Char* buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    // Built in full first, since the length that decides on cutting is known only after conversion
    // to the caller's character type.
    std::basic_string<Char> all;
    for (const auto& item : items) {
        all += FromUtf8<Char>(WideToUtf8(item));
        all += Char(0);
    }
    // The extra one is the NUL that ends the list. "a" and "b" take 4 characters with their own
    // NULs, so a size of 5 holds them; a size of 4 gets "a", three NULs and the result 2.
    if (all.size() + 1 <= size) {
        std::copy(all.begin(), all.end(), buffer);
        buffer[all.size()] = 0;
        // An empty list has no item to supply the first NUL, so both are written here when there
        // is room.
        if (all.empty() && size > 1)
            buffer[1] = 0;
        return static_cast<DWORD>(all.size());
    }
    // Keeps size - 2 below from wrapping round, as DWORD is unsigned.
    if (size < 2) {
        buffer[0] = 0;
        return 0;
    }
    std::copy(all.begin(), all.begin() + (size - 2), buffer);
    buffer[size - 2] = 0;
    buffer[size - 1] = 0;
    return size - 2;
}

// Returns the characters copied without the NUL: "hello" into a size of 4 leaves "hel" and returns
// 3. A null or zero-sized buffer gets nothing.
template <typename Char>
DWORD CopyValue(const WString& value, Char* buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    auto text = FromUtf8<Char>(WideToUtf8(value));
    size_t n = std::min<size_t>(text.size(), size - 1);
    std::copy(text.begin(), text.begin() + n, buffer);
    buffer[n] = 0;
    return static_cast<DWORD>(n);
}

WString Wide(LPCSTR text) {
    return Utf8ToWide(Utf8Of(text));
}
WString Wide(LPCWSTR text) {
    return text ? WString(text) : WString();
}

std::vector<WString> SectionNames(const Ini& ini) {
    std::vector<WString> names;
    for (const auto& line : ini.lines)
        if (auto name = SectionName(line))
            names.push_back(*name);
    return names;
}

// With keysOnly the names alone, otherwise the trimmed lines with their quotes left on. Blank
// lines are skipped, as an empty item would look like the end of the list.
std::vector<WString> SectionLines(const Ini& ini, const Range& range, bool keysOnly) {
    std::vector<WString> items;
    if (range.header == WString::npos)
        return items;
    for (size_t i = range.first; i < range.end; ++i)
        if (auto line = ParseKey(ini.lines[i]))
            items.push_back(keysOnly ? line->key : Trim(ini.lines[i]));
    return items;
}

// A null section lists the sections and a null key lists the section's keys. The default is used
// only when the key is not found: a key with an empty value gives an empty text.
template <typename Char>
DWORD GetString(const Char* section, const Char* key, const Char* defaultValue, Char* buffer, DWORD size,
                const Char* file) {
    std::lock_guard lock(g_mutex);
    Ini ini = Load(Resolve(Utf8Of(file)));
    if (!section)
        return CopyList(SectionNames(ini), buffer, size);
    Range range = FindSection(ini, Trim(Wide(section)));
    if (!key)
        return CopyList(SectionLines(ini, range, true), buffer, size);
    if (range.header != WString::npos)
        if (size_t at = FindKey(ini, range, Trim(Wide(key))); at != WString::npos)
            return CopyValue(Unquote(ParseKey(ini.lines[at])->value), buffer, size);
    WString fallback = Wide(defaultValue);
    while (!fallback.empty() && fallback.back() == u' ')
        fallback.pop_back();
    return CopyValue(fallback, buffer, size);
}

// Takes no lock itself, because GetString does and a second lock on the same thread would hang.
template <typename Char>
UINT GetInt(const Char* section, const Char* key, INT defaultValue, const Char* file) {
    if (!section || !key)
        return static_cast<UINT>(defaultValue);
    Char buffer[64];
    const Char empty[1] = {0};
    // A length of 0 stands for a missing key as well as an empty value, so both give the default.
    if (GetString(section, key, empty, buffer, 64, file) == 0)
        return static_cast<UINT>(defaultValue);
    const Char* p = buffer;
    bool negative = *p == '-';
    if (negative)
        ++p;
    unsigned base = (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) ? 16 : 10;
    if (base == 16)
        p += 2;
    UINT value = 0;
    // Stops at the first character that is no digit of the base, the closing NUL included: "12ab"
    // gives 12 and "abc" gives 0. "-0x1F" reads 1 * 16 + 15 = 31 and returns it negated modulo
    // 2^32, which is -31 when seen as an INT.
    for (;; ++p) {
        unsigned digit = (*p >= '0' && *p <= '9')                 ? unsigned(*p - '0')
                         : (base == 16 && *p >= 'a' && *p <= 'f') ? unsigned(*p - 'a' + 10)
                         : (base == 16 && *p >= 'A' && *p <= 'F') ? unsigned(*p - 'A' + 10)
                                                                  : 99;
        if (digit >= base)
            break;
        value = value * base + digit;
    }
    return negative ? 0u - value : value;
}

template <typename Char>
DWORD GetSection(const Char* section, Char* buffer, DWORD size, const Char* file) {
    std::lock_guard lock(g_mutex);
    Ini ini = Load(Resolve(Utf8Of(file)));
    return CopyList(SectionLines(ini, FindSection(ini, Trim(Wide(section))), false), buffer, size);
}

template <typename Char>
DWORD GetSectionNames(Char* buffer, DWORD size, const Char* file) {
    std::lock_guard lock(g_mutex);
    return CopyList(SectionNames(Load(Resolve(Utf8Of(file)))), buffer, size);
}

// The lock is held from Load to Save. Were it released between them, two threads could start from
// the same lines and the later save would undo the earlier one.
template <typename Char>
BOOL WriteString(const Char* section, const Char* key, const Char* value, const Char* file) {
    if (!section && !key && !value)
        return TRUE;  // flushes nothing: every write reaches the file at once
    if (!section || !file)
        return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard lock(g_mutex);
    fs::path native = Resolve(Utf8Of(file));
    if (native.empty())
        return Fail(ERROR_PATH_NOT_FOUND);
    Ini ini = Load(native);
    WString name = Trim(Wide(section));
    Range range = FindSection(ini, name);
    if (!key || !value) {
        // Deleting what is not there succeeds without rewriting the file.
        if (range.header == WString::npos)
            return TRUE;
        if (!key) {
            // The range runs up to the next header, so the section's comments and blank lines go
            // with it.
            ini.lines.erase(ini.lines.begin() + range.header, ini.lines.begin() + range.end);
        } else {
            size_t at = FindKey(ini, range, Trim(Wide(key)));
            if (at == WString::npos)
                return TRUE;
            ini.lines.erase(ini.lines.begin() + at);
        }
    } else {
        WString k = Trim(Wide(key)), v = Wide(value);
        if (range.header == WString::npos) {
            ini.lines.push_back(u"[" + name + u"]");
            ini.lines.push_back(k + u"=" + v);
        } else if (size_t at = FindKey(ini, range, k); at != WString::npos) {
            // The key keeps the spelling it has in the file, whatever case the caller used, but
            // the blanks around "=" go.
            ini.lines[at] = ParseKey(ini.lines[at])->key + u"=" + v;
        } else {
            size_t insert = range.end;
            // Steps back over blank lines so that a new key joins the section's text and the gap
            // before the next header stays. In "[A]", "x=1", "", "[B]" the insert position moves
            // from 3 to 2. Stopping at range.first keeps the key below its header.
            while (insert > range.first && Trim(ini.lines[insert - 1]).empty())
                --insert;
            ini.lines.insert(ini.lines.begin() + insert, k + u"=" + v);
        }
    }
    DWORD error = Save(native, ini);
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR s, LPCSTR k, LPCSTR d, LPSTR b, DWORD n, LPCSTR f) {
    return GetString(s, k, d, b, n, f);
}
DWORD GetPrivateProfileStringW(LPCWSTR s, LPCWSTR k, LPCWSTR d, LPWSTR b, DWORD n, LPCWSTR f) {
    return GetString(s, k, d, b, n, f);
}
UINT GetPrivateProfileIntA(LPCSTR s, LPCSTR k, INT d, LPCSTR f) {
    return GetInt(s, k, d, f);
}
UINT GetPrivateProfileIntW(LPCWSTR s, LPCWSTR k, INT d, LPCWSTR f) {
    return GetInt(s, k, d, f);
}
DWORD GetPrivateProfileSectionA(LPCSTR s, LPSTR b, DWORD n, LPCSTR f) {
    return GetSection(s, b, n, f);
}
DWORD GetPrivateProfileSectionW(LPCWSTR s, LPWSTR b, DWORD n, LPCWSTR f) {
    return GetSection(s, b, n, f);
}
DWORD GetPrivateProfileSectionNamesA(LPSTR b, DWORD n, LPCSTR f) {
    return GetSectionNames(b, n, f);
}
DWORD GetPrivateProfileSectionNamesW(LPWSTR b, DWORD n, LPCWSTR f) {
    return GetSectionNames(b, n, f);
}
BOOL WritePrivateProfileStringA(LPCSTR s, LPCSTR k, LPCSTR v, LPCSTR f) {
    return WriteString(s, k, v, f);
}
BOOL WritePrivateProfileStringW(LPCWSTR s, LPCWSTR k, LPCWSTR v, LPCWSTR f) {
    return WriteString(s, k, v, f);
}
