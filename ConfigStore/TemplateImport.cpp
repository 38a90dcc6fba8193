#include "ConfigStore/TemplateImport.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ConfigStore/RegKey.h"
#include "ConfigStore/ScannerSettings.h"
#include "ConfigStore/SettingsFiles.h"
#include "ConfigStore/StoreLayout.h"

namespace lk::config {
namespace {

constexpr std::string_view kRootToken = "%ROOT%";
constexpr std::string_view kGammaToken = "%GAMMA%";
constexpr std::string_view kGammaValues = "%GAMMA_VALUES=";

// One value to write: below the scanner's key, `sub` (empty for the key itself).
struct Assignment {
    std::string sub;
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool gammaInName = false;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "[%ROOT%]" or "[%ROOT%\a\b]": the part below the scanner's key, each name checked.
std::optional<std::string> KeyLine(std::string_view line) {
    std::string_view path = line.substr(1, line.size() - 2);
    if (!path.starts_with(kRootToken))
        return std::nullopt;
    path.remove_prefix(kRootToken.size());
    if (path.empty())
        return std::string();
    if (path.front() != '\\')
        return std::nullopt;
    path.remove_prefix(1);
    for (size_t start = 0; start <= path.size();) {
        size_t end = std::min(path.find('\\', start), path.size());
        if (!IsStoreKeyName(path.substr(start, end - start)))
            return std::nullopt;
        start = end + 1;
    }
    return std::string(path);
}

// A quoted text at the start of `s`; `s` moves past it.
std::optional<std::string> Quoted(std::string_view& s) {
    if (s.empty() || s.front() != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            if (++i == s.size() || (s[i] != '\\' && s[i] != '"'))
                return std::nullopt;
            c = s[i];
        }
        out.push_back(c);
    }
    return std::nullopt;
}

std::optional<std::vector<BYTE>> HexBytes(std::string_view s) {
    std::vector<BYTE> bytes;
    for (size_t start = 0; !Trim(s).empty() && start <= s.size();) {
        size_t end = std::min(s.find(',', start), s.size());
        std::string_view item = Trim(s.substr(start, end - start));
        unsigned value = 0;
        auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value, 16);
        if (item.empty() || item.size() > 2 || ec != std::errc() || ptr != item.data() + item.size())
            return std::nullopt;
        bytes.push_back(static_cast<BYTE>(value));
        start = end + 1;
    }
    return bytes;
}

std::vector<BYTE> GammaTable(double gamma) {
    std::vector<BYTE> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<BYTE>(std::lround(255.0 * std::pow(i / 255.0, 1.0 / gamma)));
    return table;
}

bool ParseData(std::string_view data, Assignment& a) {
    if (data.starts_with('"')) {
        std::optional<std::string> text = Quoted(data);
        if (!text || !Trim(data).empty())
            return false;
        a.type = REG_SZ;
        a.data.assign(text->begin(), text->end());
        a.data.push_back(0);
        return true;
    }
    if (data.starts_with("dword:")) {
        std::string_view digits = data.substr(6);
        DWORD value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.size() != 8 || ec != std::errc() || ptr != digits.data() + digits.size())
            return false;
        a.type = REG_DWORD;
        a.data.assign(reinterpret_cast<BYTE*>(&value), reinterpret_cast<BYTE*>(&value) + sizeof value);
        return true;
    }
    if (data.starts_with("hex:")) {
        std::optional<std::vector<BYTE>> bytes = HexBytes(data.substr(4));
        if (!bytes)
            return false;
        a.type = REG_BINARY;
        a.data = std::move(*bytes);
        return true;
    }
    if (data.starts_with(kGammaValues) && data.ends_with('%')) {
        std::string number(data.substr(kGammaValues.size(), data.size() - kGammaValues.size() - 1));
        char* end = nullptr;
        double gamma = std::strtod(number.c_str(), &end);
        if (number.empty() || *end != 0 || !(gamma > 0.0) || !std::isfinite(gamma))
            return false;
        a.type = REG_BINARY;
        a.data = GammaTable(gamma);
        return true;
    }
    return false;
}

// `"name"=data`, or `@=data` for the key's default value.
std::optional<Assignment> ValueLine(std::string_view line, const std::string& sub) {
    Assignment a;
    a.sub = sub;
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        std::optional<std::string> name = Quoted(line);
        if (!name)
            return std::nullopt;
        a.name = std::move(*name);
    }
    line = Trim(line);
    if (!line.starts_with('=') || !ParseData(Trim(line.substr(1)), a))
        return std::nullopt;
    a.gammaInName = a.name.find(kGammaToken) != std::string::npos;
    return a;
}

std::optional<std::vector<Assignment>> Parse(std::string_view text) {
    std::vector<Assignment> assignments;
    std::optional<std::string> sub;
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.starts_with(';') || line == "REGEDIT4" ||
            line.starts_with("Windows Registry Editor"))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            if (!(sub = KeyLine(line)))
                return std::nullopt;
            continue;
        }
        std::optional<Assignment> a = sub ? ValueLine(line, *sub) : std::nullopt;
        if (!a)
            return std::nullopt;
        assignments.push_back(std::move(*a));
    }
    return assignments;
}

std::string WithGamma(std::string name, std::string_view scanner) {
    const std::string gamma = std::to_string(CurrentGamma(scanner).value_or(0));
    for (size_t at; (at = name.find(kGammaToken)) != std::string::npos;)
        name.replace(at, kGammaToken.size(), gamma);
    return name;
}

}  // namespace

HRESULT ImportTemplateText(std::string_view scanner, std::string_view text) {
    if (!IsStoreKeyName(scanner))
        return E_INVALIDARG;
    std::optional<std::vector<Assignment>> assignments = Parse(text);
    if (!assignments)
        return E_FAIL;
    for (const Assignment& a : *assignments) {
        RegKey key;
        std::string path = a.sub.empty() ? ScannerKeyPath(scanner) : ScannerKeyPath(scanner, a.sub);
        std::string name = a.gammaInName ? WithGamma(a.name, scanner) : a.name;
        if (key.Create(HKEY_CURRENT_USER, path) != ERROR_SUCCESS ||
            RegSetValueExA(key.get(), name.c_str(), 0, a.type, a.data.data(),
                           static_cast<DWORD>(a.data.size())) != ERROR_SUCCESS)
            return E_FAIL;
    }
    return S_OK;
}

HRESULT ImportScannerTemplate(std::string_view scanner) {
    std::optional<std::string> path = ProfileTemplate(scanner, ".lk4");
    std::optional<std::string> text = path ? ReadTextFile(*path) : std::nullopt;
    return text ? ImportTemplateText(scanner, *text) : E_FAIL;
}

}  // namespace lk::config
