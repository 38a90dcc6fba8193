#include "PdfRaster/PdfSyntax.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace pdfraster {

char32_t NextCodePoint(std::string_view text, size_t& i) {
    constexpr char32_t kReplacement = 0xFFFD;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i++);
    if (b < 0x80)
        return b;
    int extra = (b >= 0xC2 && b <= 0xDF)   ? 1
                : (b >= 0xE0 && b <= 0xEF) ? 2
                : (b >= 0xF0 && b <= 0xF4) ? 3
                                           : -1;
    if (extra < 0 || i + extra > text.size())
        return kReplacement;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    i += extra;
    return c;
}

size_t FormatNumber(double value, char* buffer) {
    if (!std::isfinite(value))
        value = 0;
    int n = std::snprintf(buffer, 32, "%.6f", value);
    if (n < 0 || n >= 32) {
        std::strcpy(buffer, "0");
        return 1;
    }
    while (n > 0 && buffer[n - 1] == '0')
        --n;
    if (n > 0 && buffer[n - 1] == '.')
        --n;
    buffer[n] = '\0';
    if (std::strcmp(buffer, "-0") == 0) {
        std::strcpy(buffer, "0");
        n = 1;
    }
    return static_cast<size_t>(n);
}

LocalTime ToLocalTime(int64_t t) {
    time_t moment = static_cast<time_t>(t);
    struct tm parts {};
    localtime_r(&moment, &parts);
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>(parts.tm_gmtoff / 60)};
}

namespace {

size_t FormatDate(int64_t t, char* buffer, const char* format) {
    LocalTime lt = ToLocalTime(t);
    int offset = lt.offsetMinutes < 0 ? -lt.offsetMinutes : lt.offsetMinutes;
    int n = std::snprintf(buffer, 32, format, lt.year, lt.month, lt.day, lt.hour, lt.minute, lt.second,
                          lt.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return n < 0 ? 0 : static_cast<size_t>(n);
}

}  // namespace

size_t FormatPdfDate(int64_t t, char* buffer) {
    return FormatDate(t, buffer, "D:%04d%02d%02d%02d%02d%02d%c%02d'%02d'");
}

size_t FormatXmpDate(int64_t t, char* buffer) {
    return FormatDate(t, buffer, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d");
}

}  // namespace pdfraster
