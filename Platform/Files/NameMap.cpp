/*
 * Translates single names, not paths, between their native and Windows forms. WindowsNameOf
 * replaces the characters Windows cannot hold with three-byte twins, and NativeNameOf undoes this;
 * both use the same two Mapped tests, so a change to either test alters both directions together.
 */
#include "Platform/Files/NameMap.h"

namespace lk {
namespace {

constexpr std::string_view kAnywhere = "\\:*?\"<>|";

// 0 must stay unmapped, as TwinAt returns it for "no twin here".
bool MappedAnywhere(unsigned char c) {
    return (c >= 0x01 && c < 0x20) || kAnywhere.find(static_cast<char>(c)) != std::string_view::npos;
}

bool MappedAtEnd(unsigned char c) {
    return c == '.' || c == ' ';
}

// U+F000 + c in UTF-8, for c below 0x80.
void AppendTwin(std::string& out, unsigned char c) {
    // ":" is 0x3A and becomes EF 80 BA; "|" is 0x7C and becomes EF 81 BC.
    out += static_cast<char>(0xEF);
    out += static_cast<char>(0x80 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// The character whose twin starts at text[i], or 0.
unsigned char TwinAt(std::string_view text, size_t i) {
    if (i + 3 > text.size() || static_cast<unsigned char>(text[i]) != 0xEF)
        return 0;
    const auto b1 = static_cast<unsigned char>(text[i + 1]), b2 = static_cast<unsigned char>(text[i + 2]);
    if ((b1 != 0x80 && b1 != 0x81) || (b2 & 0xC0) != 0x80)
        return 0;
    return static_cast<unsigned char>(((b1 & 1) << 6) | (b2 & 0x3F));
}

}  // namespace

std::string WindowsNameOf(std::string_view nativeName) {
    if (nativeName == "." || nativeName == "..")
        return std::string(nativeName);
    // Everything from end on is a trailing blank or dot: in "a.b. " only the last two characters
    // become twins, and in "..." all three do.
    size_t end = nativeName.size();
    while (end > 0 && MappedAtEnd(static_cast<unsigned char>(nativeName[end - 1])))
        --end;
    std::string out;
    out.reserve(nativeName.size());
    for (size_t i = 0; i < nativeName.size(); ++i) {
        const auto c = static_cast<unsigned char>(nativeName[i]);
        if (MappedAnywhere(c) || i >= end)
            AppendTwin(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string NativeNameOf(std::string_view windowsName) {
    // Where the run of blank and dot twins that ends the name starts.
    size_t tail = windowsName.size();
    // Steps by 3, the bytes of one twin.
    while (tail >= 3 && MappedAtEnd(TwinAt(windowsName, tail - 3)))
        tail -= 3;
    std::string out;
    out.reserve(windowsName.size());
    for (size_t i = 0; i < windowsName.size();) {
        const unsigned char c = TwinAt(windowsName, i);
        // Twins of other characters, and blank or dot twins before the tail, are copied as they
        // are, byte by byte.
        if (MappedAnywhere(c) || (i >= tail && MappedAtEnd(c))) {
            out += static_cast<char>(c);
            i += 3;
        } else {
            out += windowsName[i++];
        }
    }
    return out;
}

}  // namespace lk
