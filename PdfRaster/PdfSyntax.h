// The pieces of PDF and XMP syntax the encoder writes: numbers, text strings, dates and XML
// text. Each appends to any string type, so the encoder can keep its memory in the caller's
// allocator.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace pdfraster {

// Decodes the UTF-8 sequence at text[i] and advances i past it; a malformed sequence gives
// U+FFFD and advances one byte.
char32_t NextCodePoint(std::string_view text, size_t& i);

// A real number without exponent, at most six decimals, no trailing zeros ("612", "595.2").
// Writes into buffer (at least 32 bytes) and returns the length.
size_t FormatNumber(double value, char* buffer);

// The broken-down local time of t with its offset from UTC in minutes.
struct LocalTime {
    int year, month, day, hour, minute, second, offsetMinutes;
};
LocalTime ToLocalTime(int64_t t);

// "D:YYYYMMDDHHmmSS+HH'mm'" and "YYYY-MM-DDTHH:MM:SS+HH:MM" for the local time of t.
size_t FormatPdfDate(int64_t t, char* buffer);  // buffer of at least 32 bytes
size_t FormatXmpDate(int64_t t, char* buffer);  // buffer of at least 32 bytes

template <class String>
void AppendUtf16Be(String& out, char32_t c) {
    static const char kHex[] = "0123456789ABCDEF";
    auto unit = [&](unsigned u) {
        for (int shift = 12; shift >= 0; shift -= 4)
            out.push_back(kHex[(u >> shift) & 0xF]);
    };
    if (c < 0x10000) {
        unit(static_cast<unsigned>(c));
    } else {
        c -= 0x10000;
        unit(0xD800 + static_cast<unsigned>(c >> 10));
        unit(0xDC00 + static_cast<unsigned>(c & 0x3FF));
    }
}

// A PDF text string from UTF-8 text: a literal string when the text is printable ASCII
// (parentheses and backslashes escaped), else a hex string of UTF-16BE with its byte order mark.
template <class String>
void AppendPdfText(String& out, std::string_view utf8) {
    bool ascii = true;
    for (char ch : utf8)
        ascii = ascii && ch >= 0x20 && ch <= 0x7E;
    if (ascii) {
        out.push_back('(');
        for (char ch : utf8) {
            if (ch == '(' || ch == ')' || ch == '\\')
                out.push_back('\\');
            out.push_back(ch);
        }
        out.push_back(')');
        return;
    }
    out.append("<FEFF");
    for (size_t i = 0; i < utf8.size();)
        AppendUtf16Be(out, NextCodePoint(utf8, i));
    out.push_back('>');
}

// XML character data or attribute text from UTF-8 text: markup characters escaped, malformed
// sequences and characters XML does not allow replaced by U+FFFD.
template <class String>
void AppendXmlText(String& out, std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        char32_t c = NextCodePoint(utf8, i);
        switch (c) {
            case '&':
                out.append("&amp;");
                continue;
            case '<':
                out.append("&lt;");
                continue;
            case '>':
                out.append("&gt;");
                continue;
            case '"':
                out.append("&quot;");
                continue;
            case '\'':
                out.append("&apos;");
                continue;
            default:
                break;
        }
        bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
        if (allowed && c != 0xFFFD)
            out.append(utf8.data() + start, i - start);
        else
            out.append("\xEF\xBF\xBD");
    }
}

}  // namespace pdfraster
