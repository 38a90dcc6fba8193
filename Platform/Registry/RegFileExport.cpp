#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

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
    Writer(RegFileVersion version, UINT ansiCodePage)
        : regedit4_(version == RegFileVersion::Regedit4), codePage_(ansiCodePage) {
        Line(WString(regedit4_ ? kRegedit4Header : kVersion5Header));
        Line({});
    }

    LONG Tree(const RegPath& top, RegFileError* error) {
        WString at;
        const LONG rc = WalkKeyTree(
            top.root, top.subKey,
            [&](const WString& subKey, const RegKey& key) {
                std::vector<RegValue> values;
                if (const LONG rc = key.Values(values))
                    return rc;
                // The keys above were looked at already: only this key's own name is new.
                const WStringView own = subKey.size() == top.subKey.size()
                                            ? WStringView(subKey)
                                            : WStringView(subKey).substr(subKey.rfind(u'\\') + 1);
                const auto path = [&] { return WideToUtf8(FullRegPath({top.root, subKey})); };
                if (!CarriesName(own, [&] { return "key " + path(); }))
                    return static_cast<LONG>(ERROR_INVALID_DATA);
                text_ += u'[';
                text_ += RootKeyName(top.root);
                if (!subKey.empty())
                    text_ += u'\\' + subKey;
                text_ += u"]\r\n";
                for (const RegValue& v : values)
                    if (!Value(v, path))
                        return static_cast<LONG>(ERROR_INVALID_DATA);
                Line({});
                return static_cast<LONG>(ERROR_SUCCESS);
            },
            &at);
        if (!refused_.empty())
            return Fail(error, rc, 0, refused_);
        if (rc != ERROR_SUCCESS)
            return Fail(error, rc, 0,
                        "cannot read " + WideToUtf8(FullRegPath({top.root, at})) + ": " + ErrorMessage(rc));
        return ERROR_SUCCESS;
    }

    std::string Bytes() const {
        if (regedit4_)
            return WideToAnsi(text_, codePage_);
        std::string bytes = "\xFF\xFE";
        bytes.append(reinterpret_cast<const char*>(text_.data()), text_.size() * 2);
        return bytes;
    }

  private:
    void Line(const WString& line) { text_ += line + u"\r\n"; }

    // A line break ends a line of the file, and REGEDIT4 holds only what its code page does.
    using Naming = std::function<std::string()>;  // what a refusal names, made only then

    bool CarriesName(WStringView name, const Naming& what) {
        if (name.find_first_of(WStringView(u"\r\n\0", 3)) != WStringView::npos)
            return Refuse(what() + ": its name holds a line break, which a .reg file cannot carry");
        if (regedit4_ && AnsiToWide(WideToAnsi(name, codePage_), codePage_) != name)
            return Refuse(what() + ": its name holds a character that REGEDIT4's code page " +
                          std::to_string(codePage_) + " cannot hold");
        return true;
    }
    bool Refuse(const std::string& why) {
        refused_ = "cannot export " + why;
        return false;
    }

    bool Value(const RegValue& v, const Naming& key) {
        const auto what = [&] { return "value \"" + WideToUtf8(v.name) + "\" of " + key(); };
        if (!CarriesName(v.name, what))
            return false;
        const WString name = v.name.empty() ? WString(u"@") : Quote(v.name);
        if (v.type == REG_SZ && IsPlainString(v.data) && (!regedit4_ || InCodePage(v.data))) {
            const WString text = BytesWide(v.data);
            Line(name + u"=" + Quote(WStringView(text).substr(0, text.size() - 1)));
        } else if (v.type == REG_DWORD && v.data.size() == sizeof(DWORD)) {
            DWORD d = 0;
            std::memcpy(&d, v.data.data(), sizeof d);
            char hex[16];
            std::snprintf(hex, sizeof hex, "%08x", d);
            Line(name + u"=dword:" + Ascii(hex));
        } else if (regedit4_ && IsStringType(v.type) && !InCodePage(v.data)) {
            return Refuse(what() + ": its text holds what REGEDIT4's code page " + std::to_string(codePage_) +
                          " cannot hold");
        } else {
            Hex(name, v);
        }
        return true;
    }

    // Whether the UTF-16 bytes of a text come back whole from the code page.
    bool InCodePage(const std::vector<BYTE>& data) const {
        const WString text = BytesWide(data);
        return WideBytes(AnsiToWide(WideToAnsi(text, codePage_), codePage_)) == data;
    }

    void Hex(const WString& name, const RegValue& v) {
        char type[16];
        std::snprintf(type, sizeof type, "(%x)", v.type);
        WString line = name + u"=hex" + (v.type == REG_BINARY ? WString() : Ascii(type)) + u":";
        std::vector<BYTE> data = v.data;
        if (regedit4_ && IsStringType(v.type)) {
            const std::string ansi = WideToAnsi(BytesWide(v.data), codePage_);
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
    UINT codePage_;
    std::string refused_;  // why the export stopped, when a name or text cannot be carried
    WString text_;
};

}  // namespace

LONG ExportRegText(const RegPath& key, RegFileVersion version, std::string& bytes, RegFileError* error,
                   UINT ansiCodePage) {
    if (error)
        *error = {};
    if (RootKeyName(key.root).empty())
        return Fail(error, ERROR_INVALID_PARAMETER, 0, "not a root key");
    Writer writer(version, ansiCodePage);
    if (const LONG rc = writer.Tree(StoredCase(key), error))
        return rc;
    bytes = writer.Bytes();
    return ERROR_SUCCESS;
}

LONG ExportRegFile(const RegPath& key, const std::filesystem::path& file, RegFileVersion version,
                   RegFileError* error, UINT ansiCodePage) {
    std::string bytes;
    if (const LONG rc = ExportRegText(key, version, bytes, error, ansiCodePage))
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
