// lkreg: look inside the registry and change it from the command line.
//   lkreg query KEY [/v NAME | /ve] [/s]
//   lkreg add KEY [/v NAME | /ve] [/t TYPE] [/d DATA] [/f]
//   lkreg delete KEY [/v NAME | /ve | /va] [/f]
//   lkreg export KEY FILE [/y]
//   lkreg import FILE
// KEY starts with a root key: HKLM, HKCU, HKCR, HKU or their long names. "/?", "--help" and
// "-h" show the usage. Exit code 0 on success, 1 on failure, 2 on a usage error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/ProgramOptions.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegFile.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Registry/Transaction.h"

namespace {

using namespace lk;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

const char* const kUsage =
    "lkreg query KEY [/v NAME | /ve] [/s]\n"
    "       lkreg add KEY [/v NAME | /ve] [/t TYPE] [/d DATA] [/f]\n"
    "       lkreg delete KEY [/v NAME | /ve | /va] [/f]\n"
    "       lkreg export KEY FILE [/y]\n"
    "       lkreg import FILE\n"
    "KEY starts with HKLM, HKCU, HKCR, HKU (or HKEY_LOCAL_MACHINE, ...).\n"
    "TYPE is REG_SZ (the default), REG_EXPAND_SZ, REG_MULTI_SZ (items separated by \\0),\n"
    "REG_DWORD, REG_QWORD, REG_BINARY or REG_NONE (hex digits).\n";

struct Failure {
    std::string message;
    bool usage = false;  // a usage error: the usage follows, and the exit code is 2
};

// The command line: positional words and the switches, each with its argument if it takes one.
struct Args {
    std::vector<std::string> words;
    std::map<std::string, std::string> switches;  // lower case, without the slash

    bool Has(const std::string& s) const { return switches.contains(s); }
    std::optional<std::string> Get(const std::string& s) const {
        const auto it = switches.find(s);
        return it == switches.end() ? std::nullopt : std::optional(it->second);
    }
};

Args ParseArgs(int argc, char** argv) {
    static const std::map<std::string, bool> kSwitches = {{"v", true},  {"ve", false}, {"va", false},
                                                          {"s", false}, {"t", true},   {"d", true},
                                                          {"f", false}, {"y", false}};
    Args args;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        const std::string name = word.size() > 1 ? ToLower(std::string_view(word).substr(1)) : std::string();
        const auto known = kSwitches.find(name);
        // A word that starts with "/" and is no switch is a path (of a .reg file).
        if ((word[0] != '/' && word[0] != '-') || (known == kSwitches.end() && word[0] == '/')) {
            args.words.push_back(word);
            continue;
        }
        if (known == kSwitches.end())
            throw Failure{"unknown switch " + word, true};
        if (args.Has(name))
            throw Failure{"switch " + word + " given twice", true};
        if (known->second && i + 1 >= argc)
            throw Failure{"switch " + word + " needs an argument", true};
        args.switches[name] = known->second ? argv[++i] : "";
    }
    return args;
}

std::string Describe(LONG rc) {
    if (rc == ERROR_REGISTRY_CORRUPT)
        return "the registry database " + RegistryPath().string() +
               " is damaged or is not a registry database (error 1015)";
    return ErrorMessage(static_cast<DWORD>(rc)) + " (error " + std::to_string(rc) + ")";
}

void Check(LONG rc, const std::string& what) {
    if (rc == ERROR_FILE_NOT_FOUND)
        throw Failure{what + ": not found"};
    if (rc != ERROR_SUCCESS)
        throw Failure{what + ": " + Describe(rc)};
}

RegPath KeyArgument(const Args& args, size_t index) {
    RegPath path;
    if (!ParseRegPath(Utf8ToWide(args.words[index]), path))
        throw Failure{"unknown root key in \"" + args.words[index] + "\"; use HKLM, HKCU, HKCR or HKU"};
    return path;
}

std::string Show(const RegPath& path) {
    return WideToUtf8(FullRegPath(path));
}

// The value a command names with /v NAME or /ve (the default value); none when neither is given.
std::optional<WString> ValueName(const Args& args) {
    if (args.Has("v") && args.Has("ve"))
        throw Failure{"give /v or /ve, not both"};
    if (args.Has("ve"))
        return WString();
    if (auto v = args.Get("v"))
        return Utf8ToWide(*v);
    return std::nullopt;
}

std::string ShowName(const WString& name) {
    return name.empty() ? "(Default)" : WideToUtf8(name);
}

// Asks on the terminal unless forced; a missing or negative answer cancels.
void Confirm(const std::string& question, bool forced) {
    if (forced)
        return;
    std::cout << question << " (Yes/No)? " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer) || (answer != "y" && answer != "Y" && !EqualsNoCase(answer, "yes")))
        throw Failure{"cancelled"};
}

// ---- Types ------------------------------------------------------------------------------

const std::pair<DWORD, const char*> kTypeNames[] = {
    {REG_NONE, "REG_NONE"},     {REG_SZ, "REG_SZ"},       {REG_EXPAND_SZ, "REG_EXPAND_SZ"},
    {REG_BINARY, "REG_BINARY"}, {REG_DWORD, "REG_DWORD"}, {REG_MULTI_SZ, "REG_MULTI_SZ"},
    {REG_QWORD, "REG_QWORD"},
};

std::string TypeName(DWORD type) {
    for (auto [t, name] : kTypeNames)
        if (t == type)
            return name;
    return "REG_0x" + [&] {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", type);
        return std::string(hex);
    }();
}

DWORD ParseType(const std::string& text) {
    for (auto [t, name] : kTypeNames)
        if (EqualsNoCase(text, name))
            return t;
    throw Failure{"unknown type " + text};
}

std::string Hex(const std::vector<BYTE>& data) {
    std::string out;
    char byte[4];
    for (BYTE b : data) {
        std::snprintf(byte, sizeof byte, "%02X", b);
        out += byte;
    }
    return out;
}

std::string ShowData(const RegValue& v) {
    std::uint64_t number = 0;
    switch (v.type) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            const WString text = BytesWide(v.data);
            return WideToUtf8(WStringView(text).substr(0, text.find(u'\0')));
        }
        case REG_MULTI_SZ: {
            WString text = BytesWide(v.data);
            while (!text.empty() && text.back() == u'\0')
                text.pop_back();
            std::string out = WideToUtf8(text);  // the items, shown with "\0" between them
            for (size_t at = out.find('\0'); at != std::string::npos; at = out.find('\0', at + 2))
                out.replace(at, 1, "\\0");
            return out;
        }
        case REG_DWORD:
        case REG_QWORD:
            if (v.data.size() != (v.type == REG_DWORD ? 4u : 8u))
                return Hex(v.data);
            std::memcpy(&number, v.data.data(), v.data.size());
            return "0x" + [&] {
                char hex[24];
                std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(number));
                return std::string(hex);
            }();
        default:
            return Hex(v.data);
    }
}

std::vector<BYTE> ParseData(DWORD type, const std::string& text) {
    switch (type) {
        case REG_SZ:
        case REG_EXPAND_SZ:
            return WideBytes(Utf8ToWide(text) + u'\0');
        case REG_MULTI_SZ: {
            WString items = Utf8ToWide(text), out;
            for (size_t start = 0; start <= items.size();) {
                const size_t end = std::min(items.find(u"\\0", start), items.size());
                if (end > start)
                    out += items.substr(start, end - start) + u'\0';
                start = end + 2;
            }
            return WideBytes(out + u'\0');
        }
        case REG_DWORD:
        case REG_QWORD: {
            errno = 0;
            char* end = nullptr;
            const unsigned long long v = std::strtoull(text.c_str(), &end, 0);
            const bool fits = type == REG_QWORD || v <= 0xFFFFFFFFull;
            if (text.empty() || *end || errno || !fits || text[0] == '-')
                throw Failure{"bad number \"" + text + "\" for " + TypeName(type)};
            std::vector<BYTE> bytes(type == REG_DWORD ? 4 : 8);
            std::memcpy(bytes.data(), &v, bytes.size());
            return bytes;
        }
        default: {
            if (text.size() % 2)
                throw Failure{"hex data needs an even number of digits"};
            std::vector<BYTE> bytes;
            for (size_t i = 0; i < text.size(); i += 2) {
                const std::string pair = text.substr(i, 2);
                if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                    throw Failure{"bad hex digits \"" + pair + "\""};
                bytes.push_back(static_cast<BYTE>(std::stoul(pair, nullptr, 16)));
            }
            return bytes;
        }
    }
}

// ---- Commands ---------------------------------------------------------------------------

RegKey OpenKey(const RegPath& path, REGSAM access = KEY_READ) {
    RegKey key;
    Check(key.Open(path.root, path.subKey, access), Show(path));
    return key;
}

void PrintValue(const RegValue& v) {
    std::cout << "    " << ShowName(v.name) << "    " << TypeName(v.type) << "    " << ShowData(v) << "\n";
}

// Prints a key's values that match `only` (all when none); returns how many did.
size_t PrintValues(const RegPath& path, const RegKey& key, const std::optional<WString>& only) {
    std::vector<RegValue> values;
    Check(key.Values(values), Show(path));
    size_t matched = 0;
    std::cout << "\n" << Show(path) << "\n";
    for (const RegValue& v : values)
        if (!only || EqualsNoCase(v.name, *only)) {
            PrintValue(v);
            ++matched;
        }
    return matched;
}

// Prints a key and its values, then the names of its subkeys, or with recurse every key below
// it the same way; returns how many values matched `only` (all when none).
size_t PrintKey(const RegPath& path, const RegKey& key, const std::optional<WString>& only, bool recurse) {
    if (!recurse) {
        const size_t matched = PrintValues(path, key, only);
        std::vector<WString> subkeys;
        Check(key.SubkeyNames(subkeys), Show(path));
        if (!only && !subkeys.empty())
            std::cout << "\n";
        for (const WString& name : subkeys)
            if (!only)
                std::cout << Show({path.root, path.subKey.empty() ? name : path.subKey + u"\\" + name})
                          << "\n";
        return matched;
    }
    size_t matched = 0;
    WString at;
    const LONG rc = WalkKeyTree(
        path.root, path.subKey,
        [&](const WString& subKey, const RegKey& below) {
            matched += PrintValues({path.root, subKey}, below, only);
            return static_cast<LONG>(ERROR_SUCCESS);
        },
        &at);
    Check(rc, Show({path.root, at}));
    return matched;
}

int Query(const Args& args) {
    const RegPath path = KeyArgument(args, 1);
    const auto name = ValueName(args);
    const RegKey key = OpenKey(path);
    if (RegValue v; name && !args.Has("s"))
        Check(key.ReadValue(*name, v), Show(path) + " value " + ShowName(*name));
    const size_t matched = PrintKey(path, key, name, args.Has("s"));
    if (name && matched == 0)
        throw Failure{"value " + ShowName(*name) + " not found in " + Show(path) +
                      (args.Has("s") ? " or below" : "")};
    return kSuccess;
}

int Add(const Args& args) {
    const RegPath path = KeyArgument(args, 1);
    const auto name = ValueName(args);
    if (!name && (args.Has("t") || args.Has("d")))
        throw Failure{"/t and /d need /v NAME or /ve"};
    const DWORD type = ParseType(args.Get("t").value_or("REG_SZ"));
    const std::vector<BYTE> data = name ? ParseData(type, args.Get("d").value_or("")) : std::vector<BYTE>();
    if (RegKey key; name && key.Open(path.root, path.subKey) == ERROR_SUCCESS)
        if (RegValue existing; key.ReadValue(*name, existing) == ERROR_SUCCESS)
            Confirm("Value " + ShowName(*name) + " exists in " + Show(path) + ", overwrite", args.Has("f"));
    // The key and its value in one transaction, so that a tree deleted meanwhile cannot come
    // between them.
    std::string failed;
    const LONG rc = RegRunInTransaction([&] {
        RegKey key;
        failed = Show(path);
        LONG rc = key.Create(path.root, path.subKey);
        if (rc == ERROR_SUCCESS && name) {
            failed = Show(path) + " value " + ShowName(*name);
            rc = key.WriteValue(*name, type, data);
        }
        return rc;
    });
    Check(rc, failed);
    std::cout << "Added " << (name ? "value " + ShowName(*name) + " to " : std::string()) << Show(path)
              << "\n";
    return kSuccess;
}

int Delete(const Args& args) {
    const RegPath path = KeyArgument(args, 1);
    const auto name = ValueName(args);
    if (name && args.Has("va"))
        throw Failure{"give /v, /ve or /va, not two of them"};
    RegKey key = OpenKey(path, KEY_ALL_ACCESS);
    if (name) {
        Confirm("Delete value " + ShowName(*name) + " of " + Show(path), args.Has("f"));
        Check(key.DeleteValue(*name), Show(path) + " value " + ShowName(*name));
        std::cout << "Deleted value " << ShowName(*name) << " of " << Show(path) << "\n";
    } else if (args.Has("va")) {
        Confirm("Delete all values of " + Show(path), args.Has("f"));
        std::vector<RegValue> values;
        Check(key.Values(values), Show(path));
        for (const RegValue& v : values)
            Check(key.DeleteValue(v.name), Show(path) + " value " + ShowName(v.name));
        std::cout << "Deleted " << values.size() << " values of " << Show(path) << "\n";
    } else {
        if (path.subKey.empty())
            throw Failure{"a root key cannot be deleted"};
        key.Close();
        Confirm("Delete " + Show(path) + " with all its subkeys and values", args.Has("f"));
        Check(RegDeleteTreeW(path.root, path.subKey.c_str()), Show(path));
        std::cout << "Deleted " << Show(path) << "\n";
    }
    return kSuccess;
}

int Export(const Args& args) {
    const RegPath path = KeyArgument(args, 1);
    const std::filesystem::path file = args.words[2];
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        Confirm("File " + file.string() + " exists, overwrite", args.Has("y"));
    RegFileError error;
    if (ExportRegFile(path, file, RegFileVersion::Version5, &error) != ERROR_SUCCESS)
        throw Failure{error.message};
    std::cout << "Exported " << Show(path) << " to " << file.string() << "\n";
    return kSuccess;
}

int Import(const Args& args) {
    const std::string file = args.words[1];
    RegImportCounts counts;
    RegFileError error;
    if (ImportRegFile(file, &counts, &error) != ERROR_SUCCESS)
        throw Failure{file + ": " +
                      (error.code == ERROR_REGISTRY_CORRUPT ? Describe(error.code) : error.message)};
    std::cout << "Imported " << file << ": " << counts.keys << " keys, " << counts.values << " values, "
              << counts.deletions << " deletions\n";
    return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    struct Command {
        int (*run)(const Args&);
        size_t words;  // after the command's name
    };
    static const std::map<std::string, Command> kCommands = {{"query", {Query, 1}},
                                                             {"add", {Add, 1}},
                                                             {"delete", {Delete, 1}},
                                                             {"export", {Export, 2}},
                                                             {"import", {Import, 1}}};
    const ProgramUsage usage("lkreg", kUsage);
    // A help word asks for the usage wherever it stands, but not as the value of a switch.
    auto help = [](std::string_view word) { return word == "/?" || word == "--help" || word == "-h"; };
    auto takesValue = [](std::string_view word) {
        return word.size() == 2 && (word[0] == '/' || word[0] == '-') &&
               std::string_view("vtdVTD").find(word[1]) != std::string_view::npos;
    };
    for (int i = 1; i < argc; ++i)
        if (help(argv[i]) && !(i > 1 && takesValue(argv[i - 1])))
            return usage.Help();
    if (argc < 2)
        return usage.Error("name a command");
    const auto command = kCommands.find(ToLower(std::string_view(argv[1])));
    if (command == kCommands.end())
        return usage.Error("unknown command \"" + std::string(argv[1]) + "\"");
    try {
        Args args = ParseArgs(argc, argv);
        for (size_t i = command->second.words; i < args.words.size(); ++i)
            if (args.words[i].starts_with('/'))
                throw Failure{"unknown switch " + args.words[i], true};
        if (args.words.size() != command->second.words)
            throw Failure{std::string(argv[1]) + " takes " + std::to_string(command->second.words) +
                              " argument(s) besides its switches",
                          true};
        args.words.insert(args.words.begin(), argv[1]);
        return command->second.run(args);
    } catch (const Failure& f) {
        if (f.usage)
            return usage.Error(f.message);
        usage.Message(f.message);
        return kFailure;
    }
}
