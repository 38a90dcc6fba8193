#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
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

// Where the bytes of a file come from: fills the buffer, returns how many it gave (0 at the end).
using ByteSource = std::function<size_t(char* buffer, size_t size)>;

// The lines of a .reg file, one at a time, decoded as they are read, so that a file of any size
// costs no more than its longest line: UTF-16LE after its byte order mark, UTF-8 after its own,
// else the ANSI code page the file was written in.
class LineSource {
  public:
    LineSource(ByteSource source, UINT ansiCodePage) : source_(std::move(source)), codePage_(ansiCodePage) {
        Fill();
        if (buffer_.starts_with("\xFF\xFE")) {
            utf16_ = true;
            begin_ = 2;
        } else if (buffer_.starts_with("\xEF\xBB\xBF")) {
            codePage_ = CP_UTF8;
            begin_ = 3;
        }
    }

    // The next line without its line feed; false after the last one.
    bool Next(WString& line) {
        const size_t unit = utf16_ ? 2 : 1;
        size_t searched = begin_;  // the pending line holds no line feed before this
        for (;;) {
            for (size_t i = searched; i + unit <= buffer_.size(); i += unit)
                if (buffer_[i] == '\n' && (unit == 1 || buffer_[i + 1] == '\0')) {
                    Take(i - begin_, line);
                    begin_ = i + unit;
                    return true;
                }
            const size_t pending = buffer_.size() - begin_;
            if (!Fill()) {  // the last line, without a line feed
                if (buffer_.empty())
                    return false;
                Take(buffer_.size(), line);
                begin_ = buffer_.size();
                return true;
            }
            searched = pending - pending % unit;
        }
    }

  private:
    void Take(size_t bytes, WString& line) const {
        const std::string_view raw(buffer_.data() + begin_, bytes);
        line = utf16_ ? BytesWide(std::span(reinterpret_cast<const BYTE*>(raw.data()), raw.size()))
                      : AnsiToWide(raw, codePage_);
    }
    // Drops the lines already given and reads more; false at the end of the file.
    bool Fill() {
        buffer_.erase(0, begin_);
        begin_ = 0;
        const size_t had = buffer_.size();
        buffer_.resize(had + kBlock);
        const size_t got = source_(buffer_.data() + had, kBlock);
        buffer_.resize(had + got);
        return got > 0;
    }

    static constexpr size_t kBlock = 1 << 16;
    ByteSource source_;
    UINT codePage_;
    bool utf16_ = false;
    std::string buffer_;
    size_t begin_ = 0;  // where the next line starts in buffer_
};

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
    Parser(LineSource& lines, UINT ansiCodePage) : lines_(lines), codePage_(ansiCodePage) {}

    std::vector<Change> Parse() {
        WString first;
        lines_.Next(first);
        line_ = 1;
        const WStringView header = Trim(first);
        if (header == kVersion5Header)
            regedit4_ = false;
        else if (header == kRegedit4Header)
            regedit4_ = true;
        else
            throw ParseError{1,
                             "not a registry file: the first line must be \"Windows Registry Editor Version "
                             "5.00\" or \"REGEDIT4\""};
        for (WString text; NextLine(text);) {
            const WStringView line = Trim(text);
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
    bool NextLine(WString& text) {
        const bool more = lines_.Next(text);
        line_ += more;
        return more;
    }

    [[noreturn]] void Error(const std::string& message) const { throw ParseError{Number(), message}; }
    unsigned Number() const { return line_; }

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
        // Each line's bytes go straight into the value, so that a large one is held once.
        WString text(data.substr(1));
        for (;;) {
            WStringView bytes = text;
            const bool continued = !bytes.empty() && bytes.back() == u'\\';
            if (continued)
                bytes.remove_suffix(1);
            HexBytes(bytes, change.data);
            if (!continued)
                break;
            if (!NextLine(text))
                throw ParseError{change.line, "the file ends inside a continued line"};
            text = WString(Trim(text));
        }
        if (regedit4_ && IsStringType(change.type))
            change.data = WideBytes(AnsiToWide(
                std::string_view(reinterpret_cast<const char*>(change.data.data()), change.data.size()),
                codePage_));
    }

    // The comma-separated bytes of one line, which may end in a comma.
    void HexBytes(WStringView bytes, std::vector<BYTE>& data) const {
        for (size_t start = 0; start < bytes.size();) {
            const size_t end = std::min(bytes.find(u',', start), bytes.size());
            const WStringView item = Trim(bytes.substr(start, end - start));
            const auto v = ParseHex(item, 2);
            if (!v && !(item.empty() && end == bytes.size()))
                Error("bad hex byte \"" + WideToUtf8(item) + "\"");
            if (v)
                data.push_back(static_cast<BYTE>(*v));
            start = end + 1;
        }
    }

    LineSource& lines_;
    UINT codePage_;
    unsigned line_ = 0;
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

LONG ImportRegBytes(const ByteSource& source, RegImportCounts* counts, RegFileError* error,
                    UINT ansiCodePage) {
    if (error)
        *error = {};
    std::vector<Change> changes;
    try {
        LineSource lines(source, ansiCodePage);
        changes = Parser(lines, ansiCodePage).Parse();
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

}  // namespace

LONG ImportRegText(std::string_view bytes, RegImportCounts* counts, RegFileError* error, UINT ansiCodePage) {
    size_t at = 0;
    return ImportRegBytes(
        [&](char* buffer, size_t size) {
            const size_t n = std::min(size, bytes.size() - at);
            std::memcpy(buffer, bytes.data() + at, n);
            at += n;
            return n;
        },
        counts, error, ansiCodePage);
}

LONG ImportRegFile(const std::filesystem::path& file, RegImportCounts* counts, RegFileError* error,
                   UINT ansiCodePage) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(error, ERROR_FILE_NOT_FOUND, 0, "cannot open " + file.string());
    return ImportRegBytes(
        [&](char* buffer, size_t size) {
            in.read(buffer, static_cast<std::streamsize>(size));
            return static_cast<size_t>(in.gcount());
        },
        counts, error, ansiCodePage);
}

}  // namespace lk
