#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "Platform/Registry/Database.h"
#include "Platform/Registry/RegFileSyntax.h"
#include "Platform/Registry/RegKey.h"

namespace lk {
namespace {

using namespace regfile;

// One change the file asks for, in file order.
struct Change {
    enum Kind { OpenKey, DeleteKey, SetValue, DeleteValue } kind;
    unsigned line;
    RegPath key;
    WString name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct ParseError {
    unsigned line;
    std::string message;
};

WString Decode(std::string_view bytes) {
    if (bytes.size() >= 2 && static_cast<BYTE>(bytes[0]) == 0xFF && static_cast<BYTE>(bytes[1]) == 0xFE) {
        return BytesWide(std::span(reinterpret_cast<const BYTE*>(bytes.data()) + 2, bytes.size() - 2));
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8ToWide(bytes.substr(3));
    return AnsiToWide(bytes);
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

WStringView Trim(WStringView s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == u'\r'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A number of 1 to `maxDigits` hex digits.
std::optional<DWORD> ParseHex(WStringView s, size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits)
        return std::nullopt;
    DWORD v = 0;
    for (char16_t c : s) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        v = v << 4 | static_cast<DWORD>(d);
    }
    return v;
}

class Parser {
  public:
    explicit Parser(WStringView text) {
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find(u'\n', start), text.size());
            lines_.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    std::vector<Change> Parse() {
        const WStringView header = Trim(lines_.empty() ? WStringView() : lines_[0]);
        if (header == kVersion5Header)
            regedit4_ = false;
        else if (header == kRegedit4Header)
            regedit4_ = true;
        else
            throw ParseError{1,
                             "not a registry file: the first line must be \"Windows Registry Editor Version "
                             "5.00\" or \"REGEDIT4\""};
        for (line_ = 1; line_ < lines_.size(); ++line_) {
            const WStringView line = Trim(lines_[line_]);
            if (line.empty() || line.front() == u';')
                continue;
            if (line.front() == u'[')
                KeyLine(line);
            else
                ValueLine(line);
        }
        return std::move(changes_);
    }

  private:
    [[noreturn]] void Error(const std::string& message) const { throw ParseError{Number(), message}; }
    unsigned Number() const { return static_cast<unsigned>(line_ + 1); }

    void KeyLine(WStringView line) {
        if (line.back() != u']')
            Error("a key line must end with \"]\"");
        line = line.substr(1, line.size() - 2);
        const bool remove = !line.empty() && line.front() == u'-';
        if (remove)
            line.remove_prefix(1);
        RegPath key;
        if (!ParseRegPath(line, key))
            Error("unknown root key in \"" + WideToUtf8(line) + "\"");
        if (remove && key.subKey.empty())
            Error("a root key cannot be deleted");
        changes_.push_back({remove ? Change::DeleteKey : Change::OpenKey, Number(), key, {}, REG_NONE, {}});
        current_ = remove ? std::nullopt : std::optional(key);
        inKey_ = true;
    }

    // A quoted text from `s` (just past its opening quote), with \\ and \" undone; `s` is left
    // after the closing quote.
    WString Quoted(WStringView& s) const {
        WString text;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == u'"') {
                s.remove_prefix(i + 1);
                return text;
            }
            if (s[i] == u'\\' && i + 1 < s.size() && (s[i + 1] == u'\\' || s[i + 1] == u'"'))
                ++i;
            text += s[i];
        }
        Error("a quoted text has no closing quote");
    }

    void ValueLine(WStringView line) {
        if (!inKey_)
            Error("a value line comes before the first key line");
        WString name;
        if (line.front() == u'@') {
            line.remove_prefix(1);
        } else if (line.front() == u'"') {
            line.remove_prefix(1);
            name = Quoted(line);
        } else {
            Error("a value line must start with \"@\" or a quoted name");
        }
        line = Trim(line);
        if (line.empty() || line.front() != u'=')
            Error("\"=\" expected after the value name");
        line = Trim(line.substr(1));
        Change change{Change::SetValue, Number(), current_.value_or(RegPath{}), name, REG_NONE, {}};
        Data(line, change);
        if (current_)  // values below a deleted key go with it
            changes_.push_back(std::move(change));
    }

    void Data(WStringView data, Change& change) {
        if (data == u"-") {
            change.kind = Change::DeleteValue;
        } else if (data.starts_with(u'"')) {
            data.remove_prefix(1);
            const WString text = Quoted(data) + u'\0';
            if (!Trim(data).empty())
                Error("unexpected text after the closing quote");
            change.type = REG_SZ;
            change.data = WideBytes(text);
        } else if (data.starts_with(u"dword:")) {
            const auto v = ParseHex(data.substr(6), 8);
            if (!v)
                Error("dword: needs 1 to 8 hex digits");
            change.type = REG_DWORD;
            change.data.resize(sizeof(DWORD));
            std::memcpy(change.data.data(), &*v, sizeof(DWORD));
        } else if (data.starts_with(u"hex")) {
            Hex(data.substr(3), change);
        } else {
            Error("unrecognised value data \"" + WideToUtf8(data.substr(0, 20)) + "\"");
        }
    }

    // hex:..., hex(N):... with their continuation lines.
    void Hex(WStringView data, Change& change) {
        change.type = REG_BINARY;
        if (data.starts_with(u'(')) {
            const size_t close = data.find(u')');
            const auto type =
                close == WStringView::npos ? std::nullopt : ParseHex(data.substr(1, close - 1), 8);
            if (!type)
                Error("hex( needs a type of 1 to 8 hex digits and \")\"");
            change.type = *type;
            data.remove_prefix(close + 1);
        }
        if (!data.starts_with(u':'))
            Error("\":\" expected after hex");
        WString bytes(data.substr(1));
        while (!bytes.empty() && bytes.back() == u'\\') {
            bytes.pop_back();
            if (++line_ >= lines_.size())
                throw ParseError{change.line, "the file ends inside a continued line"};
            bytes += Trim(lines_[line_]);
        }
        for (size_t start = 0; start < bytes.size();) {
            const size_t end = std::min(bytes.find(u',', start), bytes.size());
            const WStringView item = Trim(WStringView(bytes).substr(start, end - start));
            const auto v = ParseHex(item, 2);
            if (!v && !(item.empty() && end == bytes.size()))
                Error("bad hex byte \"" + WideToUtf8(item) + "\"");
            if (v)
                change.data.push_back(static_cast<BYTE>(*v));
            start = end + 1;
        }
        if (regedit4_ && IsStringType(change.type))
            change.data = WideBytes(AnsiToWide(
                std::string_view(reinterpret_cast<const char*>(change.data.data()), change.data.size())));
    }

    std::vector<WStringView> lines_;
    size_t line_ = 0;
    bool regedit4_ = false;
    bool inKey_ = false;
    std::optional<RegPath> current_;  // empty below a [-key] line
    std::vector<Change> changes_;
};

// Opens (creating) the key of a section, from the key of the section before when it lies below
// that one, as an exported tree's keys do, so that a deep tree is not walked from the root for
// every key.
LONG OpenSection(RegKey& key, RegPath& open, const RegPath& wanted) {
    const bool below = key.Valid() && open.root == wanted.root && wanted.subKey.size() > open.subKey.size() &&
                       (open.subKey.empty() || wanted.subKey[open.subKey.size()] == u'\\') &&
                       EqualsNoCase(WStringView(wanted.subKey).substr(0, open.subKey.size()), open.subKey);
    RegKey next;
    const LONG rc =
        below ? next.Create(key.Handle(),
                            WStringView(wanted.subKey).substr(open.subKey.size() + !open.subKey.empty()))
              : next.Create(wanted.root, wanted.subKey);
    key = std::move(next);
    open = wanted;
    return rc;
}

LONG Apply(const std::vector<Change>& changes, RegImportCounts& counts, RegFileError* error) {
    RegKey key;
    RegPath open;
    for (const Change& c : changes) {
        LONG rc = ERROR_SUCCESS;
        switch (c.kind) {
            case Change::OpenKey:
                rc = OpenSection(key, open, c.key);
                counts.keys += rc == ERROR_SUCCESS;
                break;
            case Change::DeleteKey:
                key.Close();
                rc = RegDeleteTreeW(c.key.root, c.key.subKey.c_str());
                rc = rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
                ++counts.deletions;
                break;
            case Change::SetValue:
                rc = key.WriteValue(c.name, c.type, c.data);
                ++counts.values;
                break;
            case Change::DeleteValue:
                rc = key.DeleteValue(c.name);
                rc = rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
                ++counts.deletions;
                break;
        }
        if (rc != ERROR_SUCCESS)
            return Fail(error, rc, c.line,
                        "cannot write " + WideToUtf8(FullRegPath(c.key)) + ": " + ErrorMessage(rc));
    }
    return ERROR_SUCCESS;
}

}  // namespace

LONG ImportRegText(std::string_view bytes, RegImportCounts* counts, RegFileError* error) {
    if (error)
        *error = {};
    const WString text = Decode(bytes);
    std::vector<Change> changes;
    try {
        changes = Parser(text).Parse();
    } catch (const ParseError& e) {
        return Fail(error, ERROR_INVALID_DATA, e.line, e.message);
    }
    RegImportCounts done;
    const LONG rc = registry::Database::Run(true, [&](sqlite3*) -> LONG {
        done = {};
        return Apply(changes, done, error);
    });
    if (rc != ERROR_SUCCESS && (!error || error->code == ERROR_SUCCESS))
        return Fail(error, rc, 0, "cannot import: " + ErrorMessage(rc));
    if (counts)
        *counts = done;
    return rc;
}

LONG ImportRegFile(const std::filesystem::path& file, RegImportCounts* counts, RegFileError* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(error, ERROR_FILE_NOT_FOUND, 0, "cannot open " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ImportRegText(bytes.str(), counts, error);
}

}  // namespace lk
