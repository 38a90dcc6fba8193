/*
 * Judges texts by their characters alone, with neither a font nor a window, so the results are the
 * same on a machine without Tahoma. Placeholders and Accelerator scan the raw text, while the two
 * measuring functions first turn it into what the control shows and then add up estimated
 * character widths. WrappedLines cuts that text into pieces and measures them with TextWidth. The
 * tests for letters and capitals and the folding of case follow LC_CTYPE, so a caller with texts
 * beyond ASCII must set a Unicode locale first, as the fixtures do.
 */
#include "Languages/tests/Texts.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <regex>

#include "Platform/Base/Text.h"

namespace lk::languages {
namespace {

// The blocks of East Asian characters that fill a full cell, among them Hangul, kana, ideographs
// and the full-width forms. The range from 0xFF00 stops at 0xFF60 because the half-width forms
// begin right after it.
bool IsWide(char16_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

double CharWidth(char16_t c) {
    if (IsWide(c))
        return 8;
    // The order of the tests matters: "I" is a capital but thin, so it must be caught here at 2
    // before the test for capitals gives it 5. In the same way "M" and "W" get their 6 from the
    // next list.
    if (std::u16string_view(u" .,:;'!|()[]/\\-\u2019\u2018\u00A0ijlftrI").find(c) !=
        std::u16string_view::npos)
        return 2;
    if (std::u16string_view(u"mwMW\u0428\u0429\u0448\u0449\u0416\u0436\u042E\u044E").find(c) !=
        std::u16string_view::npos)
        return 6;
    if (std::iswupper(static_cast<wint_t>(c)))
        return 5;
    if (c >= u'0' && c <= u'9')
        return 4;
    return 3.5;
}

// The text as the control shows it: "&&" is an ampersand, a single "&" marks the accelerator.
std::u16string Shown(std::u16string_view text) {
    // An ampersand with a character after it is dropped and that character is copied unseen, so
    // "&Browse" gives "Browse" and "R&&D" gives "R&D". An ampersand at the very end has nothing to
    // mark and stays.
    std::u16string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace

std::vector<std::u16string> Placeholders(std::u16string_view text) {
    // The alternatives are tried from left to right: an escaped percent sign, a numbered insert
    // with its optional format between exclamation marks, then a printf conversion. With "%%"
    // first, "%%d" is read as a percent sign and a plain "d", not as the insert "%d".
    static const std::regex pattern(
        R"(%(%|[0-9]+(![^!]*!)?|[-+ #0]*[0-9]*(\.[0-9]+)?(l|ll|h|I64)?[sSdiuxXcfgpn]))");
    // The expression works on bytes. It starts at an ASCII percent sign, which never occurs inside
    // a multi-byte UTF-8 character, so translated letters cannot start a false match.
    const std::string utf8 = WideToUtf8(text);
    std::vector<std::u16string> found;
    // "%%" has to be matched for the scan to step over both signs, but it takes no argument and is
    // left out of the result.
    for (auto it = std::sregex_iterator(utf8.begin(), utf8.end(), pattern); it != std::sregex_iterator();
         ++it)
        if (it->str() != "%%")
            found.push_back(Utf8ToWide(it->str()));
    return found;
}

std::optional<char16_t> Accelerator(std::u16string_view text) {
    // Stopping one short of the end keeps text[i + 1] in range, and an ampersand in last place
    // marks nothing. The first marker found decides; later ones are not looked at.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return static_cast<char16_t>(std::towlower(static_cast<wint_t>(text[i + 1])));
        // Steps over the second ampersand of a pair, which would otherwise pass for a marker:
        // "&&&Open" gives "o", from the third one.
        ++i;
    }
    return std::nullopt;
}

// The whole text must equal an entry, marker and case included: "OK" is exempt, "&OK" and "SMTP
// server" are not. The first two lists hold for every language, kShared only for the language
// paired with the word.
bool MaySameAsEnglish(std::u16string_view text, LANGID language) {
    static const std::u16string_view kNames[] = {u"SMTP",         u"FTP",   u"SFTP",   u"FTPS",
                                                 u"CD-ROM",       u"OK",    u"E-mail", u"TLS",
                                                 u"TLS/STARTTLS", u"Bayer", u"OCR"};
    // Recognition languages that the languages in Latin letters name as English does (the name
    // of a small language is mostly its own).
    static const std::u16string_view kLanguageNames[] = {u"Afrikaans",
                                                         u"Agul",
                                                         u"Altai",
                                                         u"Avar",
                                                         u"Aymara",
                                                         u"Bashkir",
                                                         u"Basque",
                                                         u"Bemba",
                                                         u"Blackfoot",
                                                         u"Breton",
                                                         u"Bugotu",
                                                         u"Catalan",
                                                         u"Cebuano",
                                                         u"Chamorro",
                                                         u"Crow",
                                                         u"Dakota",
                                                         u"Dargwa",
                                                         u"Dungan",
                                                         u"Esperanto",
                                                         u"Even",
                                                         u"Evenki",
                                                         u"Gagauz",
                                                         u"Ganda",
                                                         u"Guarani",
                                                         u"Hani",
                                                         u"Hausa",
                                                         u"Ido",
                                                         u"Interlingua",
                                                         u"Jingpo",
                                                         u"Karakalpak",
                                                         u"Kawa",
                                                         u"Kazakh",
                                                         u"Khakas",
                                                         u"Khanty",
                                                         u"Kikuyu",
                                                         u"Kongo",
                                                         u"Koryak",
                                                         u"Kpelle",
                                                         u"Kumyk",
                                                         u"Lak",
                                                         u"Latin",
                                                         u"Luba",
                                                         u"Malinke",
                                                         u"Maltese",
                                                         u"Mansi",
                                                         u"Maori",
                                                         u"Mari",
                                                         u"Maya",
                                                         u"Miao",
                                                         u"Minangkabau",
                                                         u"Mohawk",
                                                         u"Mongol",
                                                         u"Nahuatl",
                                                         u"Nenets",
                                                         u"Nivkh",
                                                         u"Nyanja",
                                                         u"Occidental",
                                                         u"Papiamento",
                                                         u"Quechua (Bolivia)",
                                                         u"Samoan",
                                                         u"Selkup",
                                                         u"Shona",
                                                         u"Somali",
                                                         u"Sotho",
                                                         u"Swahili",
                                                         u"Swazi",
                                                         u"Tabassaran",
                                                         u"Tagalog",
                                                         u"Tatar",
                                                         u"Tok Pisin",
                                                         u"Tswana",
                                                         u"Tun",
                                                         u"Wolof",
                                                         u"Xhosa",
                                                         u"Yiddish",
                                                         u"Zulu"};
    // One row for each language and word: "Port" may stay in German (0x0407) and French (0x040C),
    // but an Italian text (0x0410) that leaves it is reported.
    static const std::pair<LANGID, std::u16string_view> kShared[] = {
        {0x0C0A, u"Error"},    {0x0407, u"Port"},   {0x040C, u"Port"},   {0x040C, u"Message"},
        {0x0410, u"Password"}, {0x0407, u"Server"}, {0x0410, u"Server"}, {0x0407, u"Global"},
        {0x040C, u"Global"},   {0x0C0A, u"Global"}, {0x0416, u"Global"}};
    // Also true for an empty text, so blank controls and entries need no case of their own.
    if (std::none_of(text.begin(), text.end(),
                     [](char16_t c) { return std::iswalpha(static_cast<wint_t>(c)); }))
        return true;
    if (std::find(std::begin(kNames), std::end(kNames), text) != std::end(kNames) ||
        std::find(std::begin(kLanguageNames), std::end(kLanguageNames), text) != std::end(kLanguageNames))
        return true;
    return std::find(std::begin(kShared), std::end(kShared), std::pair{language, text}) != std::end(kShared);
}

// "&Port" measures 12.5: nothing for the marker, 5 for "P", 3.5 for "o" and 2 each for "r" and
// "t".
double TextWidth(std::u16string_view text) {
    double width = 0;
    for (char16_t c : Shown(text))
        width += CharWidth(c);
    return width;
}

// Fills each line with as many pieces as fit. "aaaa aaaa aaaa" at width 25 has words of 14, or 16
// with the blank; 16 + 14 is over 25, so each word takes its own line and the result is 3. The
// width must be above zero, since it serves as a divisor.
int WrappedLines(std::u16string_view text, double width) {
    // Break chances: after a blank, and before and after every East Asian character.
    std::vector<std::u16string> pieces;
    std::u16string piece;
    for (char16_t c : Shown(text)) {
        // Closes the word before a wide character, which then becomes a piece by itself: "ab存储"
        // gives "ab", "存" and "储".
        if (IsWide(c) && !piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += c;
        if (c == u' ' || IsWide(c)) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    // Starts at one, so an empty text still takes a line.
    int lines = 1;
    double used = 0;
    for (const std::u16string& p : pieces) {
        // A blank at the end of a line may hang over the edge, so the fit is tested without it. It
        // still counts in used, where it separates the next word.
        std::u16string_view trimmed(p);
        while (!trimmed.empty() && trimmed.back() == u' ')
            trimmed.remove_suffix(1);
        const double w = TextWidth(trimmed);
        // With used at 0 the piece already stands at the start of a line, and a break would only
        // add an empty one.
        if (used > 0 && used + w > width) {
            ++lines;
            used = 0;
        }
        // A word of 60 at width 25 spills over three lines, so two are added to its own. Its full
        // width then goes into used, which makes the next piece start a new line.
        if (w > width)
            lines += static_cast<int>(std::ceil(w / width)) - 1;
        used += TextWidth(p);
    }
    return lines;
}

}  // namespace lk::languages
