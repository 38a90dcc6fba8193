#include "Platform/Base/Text.h"

#include <algorithm>

namespace {

thread_local UINT t_codePage = CP_UTF8;

UINT Resolve(UINT codePage) {
    return codePage == CP_ACP ? t_codePage : codePage;
}

// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined positions.
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(WString& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives U+FFFD.
char32_t NextUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i++);
    if (b < 0x80)
        return b;
    int extra = (b >= 0xC2 && b <= 0xDF)   ? 1
                : (b >= 0xE0 && b <= 0xEF) ? 2
                : (b >= 0xF0 && b <= 0xF4) ? 3
                                           : -1;
    if (extra < 0)
        return kReplacement;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    return c;
}

// Decodes one UTF-16 code point at text[i], advancing i; a lone surrogate gives U+FFFD.
char32_t NextUtf16(WStringView text, size_t& i) {
    char16_t u = text[i++];
    if (u >= 0xD800 && u <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i++] - 0xDC00);
    if (u >= 0xD800 && u <= 0xDFFF)
        return kReplacement;
    return u;
}

char32_t FoldChar(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130)
            return 'i';
        if (c == 0x178)
            return 0xFF;
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (oddUpper)
            return (c & 1) ? c + 1 : c;
        return (c & 1) ? c : c + 1;
    }
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2))
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c + 32;
    return c;
}

char32_t UpperChar(char32_t c) {
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131 || c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F || c == 0x178)
            return c;
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper)
            return (c & 1) ? c : c - 1;
        return (c & 1) ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 32;
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 32;
    return c;
}

template <typename Map>
WString MapChars(WStringView text, Map map) {
    WString out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        AppendUtf16(out, map(NextUtf16(text, i)));
    return out;
}

int CompareFolded(const WString& a, const WString& b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

UINT GetACP() {
    return t_codePage;
}

bool SetThreadAnsiCodePage(UINT codePage) {
    if (codePage != CP_UTF8 && codePage != CP_1252)
        return false;
    t_codePage = codePage;
    return true;
}

WString Utf8ToWide(std::string_view text) {
    WString out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        AppendUtf16(out, NextUtf8(text, i));
    return out;
}

std::string WideToUtf8(WStringView text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        AppendUtf8(out, NextUtf16(text, i));
    return out;
}

WString AnsiToWide(std::string_view text, UINT codePage) {
    if (Resolve(codePage) == CP_UTF8)
        return Utf8ToWide(text);
    WString out;
    out.reserve(text.size());
    for (unsigned char b : text) {
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F)
            c = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
        out.push_back(c);
    }
    return out;
}

std::string WideToAnsi(WStringView text, UINT codePage) {
    if (Resolve(codePage) == CP_UTF8)
        return WideToUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = NextUtf16(text, i);
        char byte = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = static_cast<char>(c);
        } else {
            auto it = std::find(std::begin(kCp1252High), std::end(kCp1252High), static_cast<char16_t>(c));
            if (c != 0 && it != std::end(kCp1252High))
                byte = static_cast<char>(0x80 + (it - std::begin(kCp1252High)));
            else if (c >= 0x80 && c <= 0x9F)
                byte = static_cast<char>(c);  // undefined positions round-trip as themselves
        }
        out.push_back(byte);
    }
    return out;
}

WString FoldCase(WStringView text) {
    return MapChars(text, FoldChar);
}

std::string FoldCaseUtf8(std::string_view utf8) {
    return WideToUtf8(FoldCase(Utf8ToWide(utf8)));
}

int CompareNoCase(WStringView a, WStringView b) {
    return CompareFolded(FoldCase(a), FoldCase(b));
}

int CompareNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(WStringView(AnsiToWide(a)), WStringView(AnsiToWide(b)));
}

bool EqualsNoCase(WStringView a, WStringView b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

WString ToUpper(WStringView text) {
    return MapChars(text, UpperChar);
}

WString ToLower(WStringView text) {
    return MapChars(text, FoldChar);
}

std::string ToUpper(std::string_view text) {
    return WideToAnsi(ToUpper(WStringView(AnsiToWide(text))));
}

std::string ToLower(std::string_view text) {
    return WideToAnsi(ToLower(WStringView(AnsiToWide(text))));
}
