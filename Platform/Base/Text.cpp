/*
 * Converts text between UTF-8, UTF-16 and the ANSI code pages, and maps case for comparison and
 * display. UTF-16 is the hub: narrow text is widened before its case is mapped or compared, and
 * narrowed again where a string is the result. UTF-8 and Windows-1252 are converted here, the
 * other code pages by iconv. Each thread has its own current ANSI code page, which Resolve puts in
 * place of CP_ACP, and its own iconv converters. Malformed input does not stop a conversion; a
 * substitute character takes its place.
 */
#include "Platform/Base/Text.h"

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The process's locale, as the C library reads it: the first of these that is set.
std::string_view LocaleName() {
    // A variable set to an empty value counts as unset, and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

// Worked out once for the process, so changing the locale variables later does not affect threads
// started afterwards.
UINT ProcessAnsiCodePage() {
    static const UINT codePage = AnsiCodePageOfLocale(LocaleName());
    return codePage;
}

// A thread starts with the process's code page, not with that of the thread that created it.
thread_local UINT t_codePage = ProcessAnsiCodePage();

// A character set's name folded for lookup: lower case, without "-" and "_".
std::string FoldedCharset(std::string_view name) {
    std::string folded;
    // "ISO-8859-2" becomes "iso88592". The cast to unsigned char is needed because tolower is
    // undefined for negative values other than EOF.
    for (char c : name)
        if (c != '-' && c != '_')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The names must be spelled as FoldedCharset leaves them, or the lookup misses them. The code page
// serves the same script but need not have the same bytes: koi8r gives 1251, though the two encode
// Cyrillic differently.
struct CharsetCodePage {
    const char* charset;
    UINT codePage;
};
constexpr CharsetCodePage kCharsets[] = {
    {"utf8", CP_UTF8},   {"cp1250", 1250},      {"windows1250", 1250}, {"iso88592", 1250},
    {"cp1251", 1251},    {"windows1251", 1251}, {"iso88595", 1251},    {"koi8r", 1251},
    {"koi8u", 1251},     {"cp1252", 1252},      {"windows1252", 1252}, {"iso88591", 1252},
    {"iso885915", 1252}, {"cp1253", 1253},      {"windows1253", 1253}, {"iso88597", 1253},
    {"cp1254", 1254},    {"windows1254", 1254}, {"iso88599", 1254},    {"cp932", 932},
    {"sjis", 932},       {"shiftjis", 932},     {"eucjp", 932},        {"cp936", 936},
    {"gbk", 936},        {"gb2312", 936},       {"gb18030", 936},      {"euccn", 936},
    {"cp949", 949},      {"euckr", 949},        {"cp950", 950},        {"big5", 950},
    {"big5hkscs", 950},
};

// The ANSI code page of a language (and country) as Windows gives it.
struct LanguageCodePage {
    const char* language;
    UINT codePage;
};
// The country plays no part here, so AnsiCodePageOfLocale must deal with the zh locales that use
// 950 before it searches this table.
constexpr LanguageCodePage kLanguages[] = {
    {"pl", 1250}, {"cs", 1250}, {"sk", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"ro", 1250},
    {"sq", 1250}, {"bs", 1250}, {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"mk", 1251},
    {"sr", 1251}, {"el", 1253}, {"tr", 1254}, {"az", 1254}, {"ja", 932},  {"ko", 949},  {"zh", 936},
};

UINT Resolve(UINT codePage) {
    return codePage == CP_ACP ? t_codePage : codePage;
}

// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined positions.
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point up to 0x10FFFF. U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D,
// give 0xD83D and its lower ten, 0x200, give 0xDE00.
void AppendUtf16(WString& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// The lead byte tells the length, and each later byte carries six bits: U+20AC becomes E2 82 AC.
// Surrogate values are not checked here; NextUtf16 has already replaced lone ones.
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
    // The number of continuation bytes to follow. C0 and C1 could only begin overlong forms, and
    // F5 and above would exceed U+10FFFF, so they are refused along with stray continuation bytes.
    int extra = (b >= 0xC2 && b <= 0xDF)   ? 1
                : (b >= 0xE0 && b <= 0xEF) ? 2
                : (b >= 0xF0 && b <= 0xF4) ? 3
                                           : -1;
    if (extra < 0)
        return kReplacement;
    // Drops the length marks of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three continuation bytes.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it is decoded afresh: E2 82 41
        // gives U+FFFD and then "A".
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    // The smallest value that needs each length. Anything below is an overlong form, such as E0 80
    // 80, which would otherwise decode to zero.
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    return c;
}

// Decodes one UTF-16 code point at text[i], advancing i; a lone surrogate gives U+FFFD.
char32_t NextUtf16(WStringView text, size_t& i) {
    char16_t u = text[i++];
    // The second unit is consumed only when it completes a pair; after a lone high surrogate it is
    // left for the next call. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i++] - 0xDC00);
    if (u >= 0xD800 && u <= 0xDFFF)
        return kReplacement;
    return u;
}

// The case mappings of every script, from the C library's Unicode tables (C.UTF-8 holds them
// whatever locale the program runs in).
locale_t UnicodeCase() {
    // Null when the C library has no such locale; FoldChar and UpperChar then map ASCII letters
    // only.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

// Letters whose upper case is another letter's (dotless i and I, long s and S, micro sign and
// Greek mu, final and medial sigma): each keeps its own case, as the registry and the file
// system keep them apart.
bool KeepsItsCase(char32_t c) {
    return c == 0x131 || c == 0x17F || c == 0xB5 || c == 0x3C2;
}

// Folding goes to lower case. The letters of KeepsItsCase need no test here, being lower case
// already. ASCII is answered first, without the locale.
char32_t FoldChar(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    locale_t locale = UnicodeCase();
    return locale ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale)) : c;
}

char32_t UpperChar(char32_t c) {
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    locale_t locale = UnicodeCase();
    // Without this test long s would become S and no longer be told apart from it in upper case.
    if (!locale || KeepsItsCase(c))
        return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
}

// The code pages beyond UTF-8 and 1252, which iconv converts: the other interface languages'.
constexpr std::pair<UINT, const char*> kIconvCodePages[] = {
    {1250, "CP1250"}, {1251, "CP1251"}, {1253, "CP1253"}, {1254, "CP1254"},
    {932, "CP932"},   {936, "CP936"},   {949, "CP949"},   {950, "CP950"},
};

// The iconv functions below treat the memory of a WString as UTF-16LE bytes and the other way
// round.
static_assert(std::endian::native == std::endian::little, "UTF-16LE is the layout of WString");

struct IconvClose {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// The thread's converter between codePage and UTF-16 (toWide: from the code page), opened on
// first use; null for a code page iconv does not convert.
iconv_t Converter(UINT codePage, bool toWide) {
    // An iconv descriptor holds conversion state and cannot serve two threads at once, hence a set
    // for each thread, closed when the thread ends. The two directions need separate descriptors.
    thread_local std::map<std::pair<UINT, bool>, std::unique_ptr<void, IconvClose>> open;
    auto known = std::find_if(std::begin(kIconvCodePages), std::end(kIconvCodePages),
                              [&](const auto& entry) { return entry.first == codePage; });
    if (known == std::end(kIconvCodePages))
        return nullptr;
    auto& cd = open[{codePage, toWide}];
    if (!cd) {
        iconv_t made = toWide ? iconv_open("UTF-16LE", known->second) : iconv_open(known->second, "UTF-16LE");
        // iconv_open reports failure as -1, not null. The map entry then stays empty, so the next
        // call tries again.
        if (made == reinterpret_cast<iconv_t>(-1))
            return nullptr;
        cd.reset(made);
    }
    // Puts the descriptor back in its initial state, so that nothing from the previous text
    // carries over.
    iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
    return static_cast<iconv_t>(cd.get());
}

// Runs iconv over `in` into `out`; at a sequence it cannot convert, `refused` appends what stands
// for it and says how many bytes it takes.
template <typename Out, typename Refused>
void ConvertAll(iconv_t cd, std::string_view in, Out& out, Refused refused) {
    // iconv's interface takes a non-const pointer, though it only reads the input.
    char* from = const_cast<char*>(in.data());
    size_t left = in.size();
    char buffer[1024];
    while (left > 0) {
        char* to = buffer;
        size_t room = sizeof buffer;
        const size_t rc = iconv(cd, &from, &left, &to, &room);
        const size_t made = sizeof buffer - room;
        // Appended before the result is examined, because iconv stores what it converted before it
        // stopped. The buffer's size is even, so a UTF-16 unit is not split between two rounds.
        out.append(reinterpret_cast<const typename Out::value_type*>(buffer),
                   made / sizeof(typename Out::value_type));
        // E2BIG only means that the buffer is full, and the next round goes on from there. Other
        // errors, including a sequence cut short at the end of the input, go to refused, which
        // must return at least 1 or the loop would not advance.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            const size_t skip = std::min(left, refused(out, std::string_view(from, left)));
            from += skip;
            left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

WString IconvToWide(iconv_t cd, std::string_view text) {
    WString out;
    ConvertAll(cd, text, out, [](WString& o, std::string_view) {
        o.push_back(static_cast<char16_t>(kReplacement));
        // Skipping a single byte lets decoding resume at the earliest place where a good sequence
        // may begin.
        return size_t{1};
    });
    return out;
}

std::string IconvFromWide(iconv_t cd, WStringView text) {
    std::string out;
    // iconv counts in bytes, so the length is twice the number of code units.
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    ConvertAll(cd, bytes, out, [](std::string& o, std::string_view rest) {
        o.push_back('?');
        // One character: a surrogate pair or one code unit.
        auto unit = [&](size_t k) {
            return static_cast<char16_t>(static_cast<unsigned char>(rest[k]) |
                                         static_cast<unsigned char>(rest[k + 1]) << 8);
        };
        // Offsets are in bytes, so the second unit is at 2, and the size test must come first to
        // keep the reads inside rest. Taking a pair whole gives one "?" for the character instead
        // of two.
        const bool pair = rest.size() >= 4 && unit(0) >= 0xD800 && unit(0) <= 0xDBFF && unit(2) >= 0xDC00 &&
                          unit(2) <= 0xDFFF;
        return size_t{pair ? 4u : 2u};
    });
    return out;
}

// Maps whole code points, so that letters beyond U+FFFF get their case mapping too. Lone
// surrogates come out as U+FFFD, which makes strings that differ only in them fold alike.
template <typename Map>
WString MapChars(WStringView text, Map map) {
    WString out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        AppendUtf16(out, map(NextUtf16(text, i)));
    return out;
}

// Orders by UTF-16 code unit, not by code point or by any language's rules: a surrogate pair sorts
// before U+E000 to U+FFFF.
int CompareFolded(const WString& a, const WString& b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

UINT AnsiCodePageOfLocale(std::string_view locale) {
    // The modifier comes after the charset and has to go before the charset is looked up:
    // "de_DE.ISO-8859-15@euro" is then found as iso885915 and gives 1252.
    locale = locale.substr(0, locale.find('@'));
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return CP_UTF8;
    if (const size_t dot = locale.find('.'); dot != std::string_view::npos) {
        const std::string charset = FoldedCharset(locale.substr(dot + 1));
        for (const CharsetCodePage& c : kCharsets)
            if (charset == c.charset)
                return c.codePage;
        // With a charset that kCharsets does not list, the language decides: "ru_RU.CP866" gives
        // 1251.
        locale = locale.substr(0, dot);
    }
    const std::string_view language = locale.substr(0, locale.find('_'));
    const std::string_view country =
        locale.size() > language.size() ? locale.substr(language.size() + 1) : "";
    // Must come before the table, whose zh entry would give 936 for these countries as well.
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO"))
        return 950;
    for (const LanguageCodePage& l : kLanguages)
        if (language == l.language)
            return l.codePage;
    return CP_1252;
}

UINT GetACP() {
    return t_codePage;
}

bool SetThreadAnsiCodePage(UINT codePage) {
    // UTF-8 and 1252 need no converter; another code page is accepted only if iconv opens one.
    // CP_ACP is refused too, for Resolve would then hand back CP_ACP itself. A refusal leaves the
    // thread's code page unchanged.
    if (codePage != CP_UTF8 && codePage != CP_1252 && !Converter(codePage, true))
        return false;
    t_codePage = codePage;
    return true;
}

WString Utf8ToWide(std::string_view text) {
    WString out;
    // Enough for any input: one to three UTF-8 bytes give one unit at most, and four give two.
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
    // No converter means 1252 or a code page that iconv does not offer; both continue with the
    // 1252 table below.
    if (iconv_t cd = Converter(Resolve(codePage), true))
        return IconvToWide(cd, text);
    WString out;
    out.reserve(text.size());
    for (unsigned char b : text) {
        char16_t c = b;
        // Outside this range 1252 bytes equal their code points. 0x80 becomes U+20AC, while the
        // undefined 0x81 stays U+0081, which WideToAnsi turns back into the same byte.
        if (b >= 0x80 && b <= 0x9F)
            c = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
        out.push_back(c);
    }
    return out;
}

std::string WideToAnsi(WStringView text, UINT codePage) {
    if (Resolve(codePage) == CP_UTF8)
        return WideToUtf8(text);
    if (iconv_t cd = Converter(Resolve(codePage), false))
        return IconvFromWide(cd, text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = NextUtf16(text, i);
        // Stays when no branch below finds a byte. One byte is written for each code point, so a
        // surrogate pair does not give two.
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

// Both ends are UTF-8 whatever the thread's ANSI code page is, unlike the narrow ToLower.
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
    // Comparing the lengths first spares two folded copies. It does not change the answer, since
    // these one-to-one case mappings keep the number of UTF-16 units.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

// The lengths cannot be compared first here: in UTF-8 a letter's two cases may differ in size, as
// U+023A takes two bytes and its lower case U+2C65 three.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

WString ToUpper(WStringView text) {
    return MapChars(text, UpperChar);
}

WString ToLower(WStringView text) {
    return MapChars(text, FoldChar);
}

// Bytes cannot be mapped one by one: in a double-byte code page such as 932 the second byte of a
// character may have the value of an ASCII letter. Widening first keeps such characters whole.
std::string ToUpper(std::string_view text) {
    return WideToAnsi(ToUpper(WStringView(AnsiToWide(text))));
}

std::string ToLower(std::string_view text) {
    return WideToAnsi(ToLower(WStringView(AnsiToWide(text))));
}
