/*
 * Loads a whole UTF-16LE file into memory and turns its byte pairs into code units, leaving out
 * the byte-order mark.
 */
#include "Outside/TextFiles/Utf16File.h"

#include <cstdio>

#include "Platform/Files/FileIo.h"

namespace lk::outside {

std::optional<WString> ReadUtf16File(const std::string& windowsPath) {
    FILE* file = OpenStream(windowsPath.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, n);
    std::fclose(file);
    // A file of just FF FE passes and gives an empty text, not nullopt.
    if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE' || bytes.size() % 2)
        return std::nullopt;
    WString text;
    // The low byte comes first: 41 00 gives 0x0041.
    for (size_t k = 2; k < bytes.size(); k += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) |
                                             static_cast<unsigned char>(bytes[k + 1]) << 8));
    return text;
}

}  // namespace lk::outside
