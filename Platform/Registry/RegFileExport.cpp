#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Platform/Files/Replacement.h"
#include "Platform/Registry/RegFileSyntax.h"
#include "Platform/Registry/RegKey.h"

namespace lk {
namespace {

using namespace regfile;

// The registry editor wraps hex data so that no line passes this column.
constexpr size_t kLineWidth = 80;

WString Quote(WStringView text) {
    WString out = u"\"";
    for (char16_t c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

WString Ascii(const char* text) {
    return Utf8ToWide(text);
}

// A REG_SZ that a quoted text gives back exactly: whole characters, one NUL at the end, no
// other NUL and no line break.
bool IsPlainString(const std::vector<BYTE>& data) {
    if (data.size() < 2 || data.size() % 2)
        return false;
    const WString text = BytesWide(data);
    return text.find_first_of(WStringView(u"\0\r\n", 3)) == text.size() - 1;
}

// The path with each name in the case it was created with, as the editor writes it; the path
// as given when part of it is missing (reading it then fails).
RegPath StoredCase(const RegPath& path) {
    RegPath stored{path.root, {}};
    RegKey at;
    WStringView rest = path.subKey;
    while (!rest.empty()) {
        const size_t slash = std::min(rest.find(u'\\'), rest.size());
        const WStringView name = rest.substr(0, slash);
        std::vector<WString> names;
        if (at.Open(stored.root, stored.subKey) != ERROR_SUCCESS || at.SubkeyNames(names) != ERROR_SUCCESS)
            return path;
        const auto found =
            std::find_if(names.begin(), names.end(), [&](const WString& n) { return EqualsNoCase(n, name); });
        if (found == names.end())
            return path;
        stored.subKey += (stored.subKey.empty() ? u"" : u"\\") + *found;
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    return stored;
}

class Writer {
  public:
    explicit Writer(RegFileVersion version) : regedit4_(version == RegFileVersion::Regedit4) {
        Line(WString(regedit4_ ? kRegedit4Header : kVersion5Header));
        Line({});
    }

    LONG Key(const RegPath& path, RegFileError* error) {
        RegKey key;
        std::vector<RegValue> values;
        std::vector<WString> subkeys;
        LONG rc = key.Open(path.root, path.subKey);
        if (rc == ERROR_SUCCESS)
            rc = key.Values(values);
        if (rc == ERROR_SUCCESS)
            rc = key.SubkeyNames(subkeys);
        if (rc != ERROR_SUCCESS)
            return Fail(error, rc, 0,
                        "cannot read " + WideToUtf8(FullRegPath(path)) + ": " + ErrorMessage(rc));
        Line(u"[" + FullRegPath(path) + u"]");
        for (const RegValue& v : values)
            Value(v);
        Line({});
        for (const WString& name : subkeys)
            if (const LONG r =
                    Key({path.root, path.subKey.empty() ? name : path.subKey + u"\\" + name}, error))
                return r;
        return ERROR_SUCCESS;
    }

    std::string Bytes() const {
        if (regedit4_)
            return WideToAnsi(text_);
        std::string bytes = "\xFF\xFE";
        bytes.append(reinterpret_cast<const char*>(text_.data()), text_.size() * 2);
        return bytes;
    }

  private:
    void Line(const WString& line) { text_ += line + u"\r\n"; }

    void Value(const RegValue& v) {
        const WString name = v.name.empty() ? WString(u"@") : Quote(v.name);
        if (v.type == REG_SZ && IsPlainString(v.data)) {
            const WString text = BytesWide(v.data);
            Line(name + u"=" + Quote(WStringView(text).substr(0, text.size() - 1)));
        } else if (v.type == REG_DWORD && v.data.size() == sizeof(DWORD)) {
            DWORD d = 0;
            std::memcpy(&d, v.data.data(), sizeof d);
            char hex[16];
            std::snprintf(hex, sizeof hex, "%08x", d);
            Line(name + u"=dword:" + Ascii(hex));
        } else {
            Hex(name, v);
        }
    }

    void Hex(const WString& name, const RegValue& v) {
        char type[16];
        std::snprintf(type, sizeof type, "(%x)", v.type);
        WString line = name + u"=hex" + (v.type == REG_BINARY ? WString() : Ascii(type)) + u":";
        std::vector<BYTE> data = v.data;
        if (regedit4_ && IsStringType(v.type)) {
            const std::string ansi = WideToAnsi(BytesWide(v.data));
            data.assign(ansi.begin(), ansi.end());
        }
        for (size_t i = 0; i < data.size(); ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, i + 1 < data.size() ? "%02x," : "%02x", data[i]);
            if (line.size() + std::strlen(byte) + 1 > kLineWidth) {  // room for the backslash
                Line(line + u"\\");
                line = u"  ";
            }
            line += Ascii(byte);
        }
        Line(line);
    }

    bool regedit4_;
    WString text_;
};

}  // namespace

LONG ExportRegText(const RegPath& key, RegFileVersion version, std::string& bytes, RegFileError* error) {
    if (error)
        *error = {};
    if (RootKeyName(key.root).empty())
        return Fail(error, ERROR_INVALID_PARAMETER, 0, "not a root key");
    Writer writer(version);
    if (const LONG rc = writer.Key(StoredCase(key), error))
        return rc;
    bytes = writer.Bytes();
    return ERROR_SUCCESS;
}

LONG ExportRegFile(const RegPath& key, const std::filesystem::path& file, RegFileVersion version,
                   RegFileError* error) {
    std::string bytes;
    if (const LONG rc = ExportRegText(key, version, bytes, error))
        return rc;
    // Beside the file until it is whole: a failed export leaves the file that was there.
    FileReplacement out;
    if (out.OpenNative(file) != ERROR_SUCCESS ||
        std::fwrite(bytes.data(), 1, bytes.size(), out.Stream()) != bytes.size() ||
        out.Commit() != ERROR_SUCCESS)
        return Fail(error, ERROR_CANTWRITE, 0, "cannot write " + file.string());
    return ERROR_SUCCESS;
}

}  // namespace lk
