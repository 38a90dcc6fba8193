/*
 * Runs registration scripts in two stages: Reader parses the text into a tree of roots, keys and
 * values, then RegisterKey or UnregisterKey walks that tree and changes the registry.
 * Registrar::Run joins the two and holds a PerUserClassesScope around the second. Errors travel as
 * exceptions, ScriptError from the reader and Failure from the registry calls; Run turns both into
 * an HRESULT and a text, which it also leaves in the thread's lastError. A registry failure ends
 * the walk, and what was changed before it stays changed.
 */
#include "Platform/Com/Registrar.h"

#include <charconv>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Base/Resources.h"
#include "Platform/Com/Automation.h"

namespace lk::com {
namespace {

// Each run overwrites this, a successful one with the empty text, so the reason for a failure must
// be fetched before the same thread runs another script.
thread_local std::string lastError;

// ---- Reading ----------------------------------------------------------------------------

struct Token {
    enum Kind { Word, Quoted, Open, Close, Equals, End } kind;
    WString text;
    int line;
};

struct ScriptError {
    int line;
    std::string message;
};

// The data is kept as the bytes RegSetValueExW takes, so the writing stage needs no conversion and
// bad numbers or hex digits are found while reading.
struct Value {
    WString name;  // empty: the key's default value
    DWORD type;
    std::vector<BYTE> data;
};

// A key contains its own kind: std::vector may be a member while Key is still incomplete (since
// C++17).
struct Key {
    enum Flag { Plain, NoRemove, ForceRemove, Delete } flag = Plain;
    WString name;
    std::vector<Value> values;  // the default value (from "= ...") and the "val" entries
    std::vector<Key> subkeys;
};

struct Root {
    HKEY key;
    std::vector<Key> keys;
};

// Control characters count as blanks. Braces are not delimiters, so "Name{" is one word, and a
// block's brace needs a blank before it unless a quoted text or '=' precedes it.
bool IsDelimiter(char16_t c) {
    return c == u'=' || c == u'\'' || c <= u' ';
}

std::string Quote(WStringView text) {
    return "'" + WideToUtf8(text) + "'";
}

class Reader {
  public:
    // A template because the map's comparison type is private to Registrar and cannot be named
    // here. The map is captured by reference and the script kept as a view, so both must outlive
    // the reader.
    template <typename Map>
    Reader(WStringView script, const Map& replacements) : text_(script) {
        replace_ = [&replacements](WStringView name) -> std::optional<WString> {
            auto it = replacements.find(WString(name));
            if (it == replacements.end())
                return std::nullopt;
            return it->second;
        };
    }

    // The first Advance loads the first token. From then on each Read function expects its first
    // token in token_ and leaves the token after its construct there. An empty script gives no
    // roots, which is no error.
    std::vector<Root> Script() {
        std::vector<Root> roots;
        Advance();
        while (token_.kind != Token::End)
            roots.push_back(ReadRoot());
        return roots;
    }

  private:
    // Reports the line of the current token, so a check has to fail before Advance moves past the
    // token it is about.
    [[noreturn]] void Fail(const std::string& message) const { throw ScriptError{token_.line, message}; }

    void Advance() {
        while (pos_ < text_.size() && text_[pos_] <= u' ') {
            if (text_[pos_] == u'\n')
                ++line_;
            ++pos_;
        }
        // The line is stored before the token's text is read: a quoted text that runs over several
        // lines is reported where it opens.
        token_ = {Token::End, {}, line_};
        if (pos_ == text_.size())
            return;
        char16_t c = text_[pos_];
        // A brace that stands alone opens or closes a block; one that starts a word ({GUID}) is
        // part of the name.
        const bool alone = pos_ + 1 == text_.size() || text_[pos_ + 1] <= u' ' || text_[pos_ + 1] == u'}';
        // In "{}" both braces stand alone, as '{' is followed by '}'. In "{%APPID%}" the first is
        // followed by '%', so the whole is one word, closing brace included.
        if (((c == u'{' || c == u'}') && alone) || c == u'=') {
            token_.kind = c == u'{' ? Token::Open : c == u'}' ? Token::Close : Token::Equals;
            ++pos_;
            return;
        }
        WString raw;
        if (c == u'\'') {
            token_.kind = Token::Quoted;
            for (++pos_;; ++pos_) {
                if (pos_ == text_.size())
                    Fail("the quoted text has no closing quote");
                if (text_[pos_] == u'\n')
                    ++line_;
                if (text_[pos_] == u'\'') {
                    // A doubled quote stands for one: 'it''s' reads as it's.
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') {
                        raw += u'\'';
                        ++pos_;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                raw += text_[pos_];
            }
        } else {
            token_.kind = Token::Word;
            while (pos_ < text_.size() && !IsDelimiter(text_[pos_]))
                raw += text_[pos_++];
        }
        // Replacing comes after the token is cut out, so a replacement that holds blanks, quotes
        // or braces, such as a path with spaces, stays within this one token.
        token_.text = Substitute(raw);
    }

    // Replacement text is copied as it is and not searched for further % signs. "50%%" gives
    // "50%", since the two signs have nothing between them.
    WString Substitute(const WString& raw) const {
        WString out;
        for (size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] != u'%') {
                out += raw[k];
                continue;
            }
            size_t end = raw.find(u'%', k + 1);
            if (end == WString::npos)
                Fail("a '%' has no closing '%'");
            if (end == k + 1) {
                out += u'%';
            } else {
                auto value = replace_(WStringView(raw).substr(k + 1, end - k - 1));
                if (!value)
                    Fail("no replacement for %" + WideToUtf8(raw.substr(k + 1, end - k - 1)) + "%");
                out += *value;
            }
            // Goes on from the closing '%', which the loop's ++k then steps over.
            k = end;
        }
        return out;
    }

    // Quoted text never matches, so a key whose name is Delete or val can be written in quotes.
    bool IsWord(std::string_view word) const {
        return token_.kind == Token::Word && EqualsNoCase(token_.text, Utf8ToWide(word));
    }

    void Expect(Token::Kind kind, const char* what) {
        if (token_.kind != kind)
            Fail(std::string(what) + " expected");
        Advance();
    }

    Root ReadRoot() {
        static const struct {
            const char16_t* name;
            HKEY key;
        } kRoots[] = {
            {u"HKCR", HKEY_CLASSES_ROOT},  {u"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
            {u"HKCU", HKEY_CURRENT_USER},  {u"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
            {u"HKLM", HKEY_LOCAL_MACHINE}, {u"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
            {u"HKU", HKEY_USERS},          {u"HKEY_USERS", HKEY_USERS},
        };
        Root root{nullptr, {}};
        for (const auto& r : kRoots)
            if (token_.kind == Token::Word && EqualsNoCase(token_.text, r.name))
                root.key = r.key;
        if (!root.key)
            Fail("a root key (HKCR, HKCU, HKLM, HKU) expected");
        Advance();
        // Directly under a root "val" is no keyword; there it would be read as the name of a key.
        root.keys = ReadBlock(false);
        return root;
    }

    // '{' key* '}' (with "val" entries inside a key).
    std::vector<Key> ReadBlock(bool allowValues, std::vector<Value>* values = nullptr) {
        Expect(Token::Open, "'{'");
        std::vector<Key> keys;
        while (token_.kind != Token::Close) {
            if (token_.kind == Token::End)
                Fail("'}' expected");
            if (allowValues && IsWord("val")) {
                Advance();
                WString name = ReadName(false);
                Expect(Token::Equals, "'='");
                values->push_back(ReadValue(name));
            } else {
                keys.push_back(ReadKey());
            }
        }
        Advance();
        return keys;
    }

    // A key name names one key: not empty, no backslash. A value name may hold anything.
    WString ReadName(bool keyName)
    {
        if (token_.kind != Token::Word && token_.kind != Token::Quoted)
            Fail("a name expected");
        WString name = token_.text;
        if (keyName && (name.empty() || name.find(u'\\') != WString::npos))
            Fail("a key name may be neither empty nor hold a backslash: " + Quote(name));
        Advance();
        return name;
    }

    // Just one modifier is taken: "NoRemove Delete" is a NoRemove key named Delete. Both the value
    // and the block are optional, and the default value comes first in values.
    Key ReadKey() {
        Key key;
        if (IsWord("NoRemove"))
            key.flag = Key::NoRemove;
        else if (IsWord("ForceRemove"))
            key.flag = Key::ForceRemove;
        else if (IsWord("Delete"))
            key.flag = Key::Delete;
        if (key.flag != Key::Plain)
            Advance();
        key.name = ReadName(true);
        if (token_.kind == Token::Equals) {
            Advance();
            key.values.push_back(ReadValue({}));
        }
        if (token_.kind == Token::Open)
            key.subkeys = ReadBlock(true, &key.values);
        return key;
    }

    Value ReadValue(WString name) {
        Value value{std::move(name), REG_NONE, {}};
        // Setting bit 0x20 lowers an ASCII letter, so S, D and B work too. A longer or quoted
        // token gives 0 and fails the test below.
        char16_t kind = token_.kind == Token::Word && token_.text.size() == 1 ? token_.text[0] | 0x20 : 0;
        if (kind != u's' && kind != u'd' && kind != u'b')
            Fail("a value type (s, d or b) expected");
        Advance();
        if (token_.kind != Token::Quoted)
            Fail("a quoted value expected");
        const WString& text = token_.text;
        if (kind == u's') {
            value.type = REG_SZ;
            auto bytes = reinterpret_cast<const BYTE*>(text.c_str());
            // The + 1 takes in the terminating null that c_str() guarantees: 'ab' is stored as 6
            // bytes.
            value.data.assign(bytes, bytes + (text.size() + 1) * sizeof(char16_t));
        } else if (kind == u'd') {
            value.type = REG_DWORD;
            DWORD number = ParseNumber(WideToUtf8(text));
            auto bytes = reinterpret_cast<const BYTE*>(&number);
            value.data.assign(bytes, bytes + sizeof number);
        } else {
            value.type = REG_BINARY;
            value.data = ParseBytes(WideToUtf8(text));
        }
        Advance();
        return value;
    }

    // Takes decimal, negative decimal and 0x hex, and the whole text must be used up. The limits
    // differ by sign: up to 4294967295, or down to -2147483648. A negative number is stored in
    // two's complement, so '-1' becomes 0xFFFFFFFF. '-0x10' fails, as the decimal reading stops at
    // the x.
    DWORD ParseNumber(const std::string& text) const {
        bool hex = text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x';
        bool negative = !hex && !text.empty() && text[0] == '-';
        const char* first = text.data() + (hex ? 2 : negative ? 1 : 0);
        unsigned long long n = 0;
        auto [end, ec] = std::from_chars(first, text.data() + text.size(), n, hex ? 16 : 10);
        // first at the end of the text means there are no digits at all: '' or a lone '-'.
        if (first == text.data() + text.size() || end != text.data() + text.size() || ec != std::errc() ||
            n > (negative ? 0x80000000ull : 0xFFFFFFFFull))
            Fail("a 32-bit number expected, not " + Quote(Utf8ToWide(text)));
        return static_cast<DWORD>(negative ? 0 - n : n);
    }

    // '0aFF' gives the bytes 0x0A and 0xFF, and an empty text gives no bytes. The check on end
    // catches pairs such as '4g', where from_chars stops after one digit.
    std::vector<BYTE> ParseBytes(const std::string& text) const {
        std::vector<BYTE> bytes;
        if (text.size() % 2)
            Fail("binary data needs two hex digits per byte");
        for (size_t k = 0; k < text.size(); k += 2) {
            unsigned v = 0;
            auto [end, ec] = std::from_chars(text.data() + k, text.data() + k + 2, v, 16);
            if (ec != std::errc() || end != text.data() + k + 2)
                Fail("binary data holds a character that is not a hex digit");
            bytes.push_back(static_cast<BYTE>(v));
        }
        return bytes;
    }

    WStringView text_;
    std::function<std::optional<WString>(WStringView)> replace_;
    size_t pos_ = 0;
    int line_ = 1;
    Token token_{Token::End, {}, 1};
};

// ---- Writing ----------------------------------------------------------------------------

struct Failure {
    LONG error;
    std::string message;
};

void Check(LONG error, const std::string& what) {
    if (error != ERROR_SUCCESS)
        throw Failure{error, what + " (error " + std::to_string(error) + ")"};
}

// Closes the key on each way out, including the exceptions Check throws in the middle of a walk.
// It cannot be copied, since two owners would close the key twice.
class KeyHandle {
  public:
    KeyHandle() = default;
    ~KeyHandle() {
        if (key_)
            RegCloseKey(key_);
    }
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    HKEY* Out() { return &key_; }
    HKEY Get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

// A key that is not there counts as deleted, both before the tree goes and between the two calls,
// so repeating a deletion succeeds.
LONG DeleteTreeIfThere(HKEY parent, const WString& name) {
    LONG error = RegDeleteTreeW(parent, name.c_str());
    if (error == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (error == ERROR_SUCCESS)
        error = RegDeleteKeyW(parent, name.c_str());
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

// The parent is created before its subkeys because they are opened through its handle.
// RegCreateKeyExW also opens a key that exists, so registering twice overwrites the values.
// ForceRemove clears the old tree first and goes on; for Delete that is all, and its values and
// subkeys in the script are not used.
void RegisterKey(HKEY parent, const Key& key) {
    if (key.flag == Key::Delete || key.flag == Key::ForceRemove) {
        Check(DeleteTreeIfThere(parent, key.name), "cannot delete " + Quote(key.name));
        if (key.flag == Key::Delete)
            return;
    }
    KeyHandle handle;
    Check(RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, handle.Out(), nullptr),
          "cannot create " + Quote(key.name));
    for (const Value& v : key.values)
        Check(RegSetValueExW(handle.Get(), v.name.c_str(), 0, v.type, v.data.data(),
                             static_cast<DWORD>(v.data.size())),
              "cannot set " + Quote(v.name) + " in " + Quote(key.name));
    for (const Key& sub : key.subkeys)
        RegisterKey(handle.Get(), sub);
}

// Works from the leaves up: subkeys go first, so the count below sees what the script did not
// name. A Delete key has nothing to undo.
void UnregisterKey(HKEY parent, const Key& key) {
    if (key.flag == Key::Delete)
        return;
    if (key.flag == Key::ForceRemove) {
        Check(DeleteTreeIfThere(parent, key.name), "cannot delete " + Quote(key.name));
        return;
    }
    KeyHandle handle;
    LONG error = RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_ALL_ACCESS, handle.Out());
    // Nothing of it left to remove (a name the registry cannot hold was never written).
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_INVALID_PARAMETER)
        return;
    Check(error, "cannot open " + Quote(key.name));
    for (const Key& sub : key.subkeys)
        UnregisterKey(handle.Get(), sub);
    // The default value is not deleted by itself; it goes when its key does.
    for (const Value& v : key.values)
        if (!v.name.empty()) {
            error = RegDeleteValueW(handle.Get(), v.name.c_str());
            Check(error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error, "cannot delete " + Quote(v.name));
        }
    if (key.flag == Key::NoRemove)
        return;
    // RegDeleteKeyW refuses a key that has subkeys, so the count decides: a key shared with other
    // programs stays while they have subkeys in it.
    DWORD subkeys = 0;
    Check(RegQueryInfoKeyW(handle.Get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr),
          "cannot read " + Quote(key.name));
    if (subkeys == 0)
        Check(RegDeleteKeyW(parent, key.name.c_str()), "cannot delete " + Quote(key.name));
}

// Which key stands for HKEY_CLASSES_ROOT now, so that per-user scopes can nest.
HKEY currentClassesOverride = nullptr;

}  // namespace

HRESULT Registrar::AddReplacement(WStringView name, WStringView value) {
    replacements_[WString(name)] = WString(value);
    return S_OK;
}

HRESULT Registrar::ClearReplacements() {
    replacements_.clear();
    return S_OK;
}

HRESULT Registrar::Run(WStringView script, bool registering) {
    errorText_.clear();
    HRESULT hr = S_OK;
    try {
        // The whole tree is built before the redirection and the first registry call. It holds its
        // own copies of all texts and does not need the reader any more.
        std::vector<Root> roots = Reader(script, replacements_).Script();
        // Being inside the try block, the scope ends before a handler runs, so the classes root is
        // back in place on failure as well.
        PerUserClassesScope perUser(perUser_);
        Check(perUser.Status(), "cannot open HKCU\\Software\\Classes");
        for (const Root& root : roots)
            for (const Key& key : root.keys)
                registering ? RegisterKey(root.key, key) : UnregisterKey(root.key, key);
    } catch (const ScriptError& e) {
        errorText_ = "line " + std::to_string(e.line) + ": " + e.message;
        hr = DISP_E_EXCEPTION;
    } catch (const Failure& f) {
        errorText_ = f.message;
        hr = HRESULT_FROM_WIN32(static_cast<DWORD>(f.error));
    }
    lastError = errorText_;
    return hr;
}

HRESULT Registrar::RunResource(HMODULE module, DWORD id, bool registering) {
    const RegistryScript* script = FindResource<RegistryScript>(module, id);
    if (!script) {
        // Run is not reached on this path, so both error texts are set here.
        errorText_ = "the module has no registration script " + std::to_string(id);
        lastError = errorText_;
        return HRESULT_FROM_WIN32(GetLastError());
    }
    return Run(script->text, registering);
}

// When off, classes_ stays null and the status ERROR_SUCCESS, and the destructor has nothing to
// undo. The same null marks a redirection that failed.
PerUserClassesScope::PerUserClassesScope(bool on) {
    if (!on)
        return;
    status_ = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &classes_, nullptr);
    if (status_ == ERROR_SUCCESS)
        status_ = RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_);
    if (status_ != ERROR_SUCCESS) {
        if (classes_)
            RegCloseKey(classes_);
        classes_ = nullptr;
        return;
    }
    // Remembers the redirection of an enclosing scope. With scope A around scope B, B's end puts
    // A's key back, and A's end passes null, which restores the real root. Scopes must therefore
    // end in the reverse order of their start.
    previous_ = std::exchange(currentClassesOverride, classes_);
}

PerUserClassesScope::~PerUserClassesScope() {
    if (!classes_)
        return;
    // The redirection is lifted before the key it points to is closed.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, previous_);
    currentClassesOverride = previous_;
    RegCloseKey(classes_);
}

std::string LastRegistrarError() {
    return lastError;
}

}  // namespace lk::com
