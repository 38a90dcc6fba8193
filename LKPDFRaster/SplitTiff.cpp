/*
 * Builds the bytes that stand before and after the strip data of a one-strip TIFF. Place works out
 * where each part of the trailer lies; the header takes the IFD offset from it and the trailer its
 * value offsets. Both must therefore be called with the same page and n, and the trailer must emit
 * its parts in the order Place assumes.
 */
#include "LKPDFRaster/SplitTiff.h"

#include <cstring>
#include <string>

namespace {

constexpr char kSoftware[] = "pdfras_tool 1.0";
constexpr uint16_t kShort = 3, kAscii = 2, kLong = 4, kRational = 5;
// Must equal the number of Entry calls in SplitTiffTrailer.
constexpr uint16_t kEntryCount = 16;

bool IsRgb(const SplitTiffPage& page) {
    return page.format == PDFRAS_READ_RGB24 || page.format == PDFRAS_READ_RGB48;
}

uint16_t BitsPerSample(const SplitTiffPage& page) {
    switch (page.format) {
        case PDFRAS_READ_BITONAL:
            return 1;
        case PDFRAS_READ_GRAY8:
        case PDFRAS_READ_RGB24:
            return 8;
        default:
            return 16;
    }
}

// 2 is RGB, 0 means white is zero and 1 black is zero. Uncompressed 1-bit rows thus count as
// black-is-zero, Group 4 data as white-is-zero.
uint16_t Photometric(const SplitTiffPage& page) {
    if (IsRgb(page))
        return 2;
    return page.format == PDFRAS_READ_BITONAL && page.g4 ? 0 : 1;
}

// A text and its NUL, padded with zeros to an even length.
size_t PaddedLength(size_t textLength) {
    // 15 characters take 16 bytes with their NUL; 4 characters take 6, a NUL and one pad byte.
    return (textLength + 2) & ~size_t{1};
}

std::string DateTimeText(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    size_t length = std::strftime(text, sizeof text, "%Y:%m:%d %H:%M:%S", &local);
    return std::string(text, length);
}

class BigEndian {
  public:
    explicit BigEndian(std::vector<uint8_t>& out) : out_(out) {}
    void U16(uint16_t v) {
        out_.push_back(static_cast<uint8_t>(v >> 8));
        out_.push_back(static_cast<uint8_t>(v));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v >> 16));
        U16(static_cast<uint16_t>(v));
    }
    void Text(const std::string& text) {
        out_.insert(out_.end(), text.begin(), text.end());
        out_.resize(out_.size() + PaddedLength(text.size()) - text.size(), 0);
    }
    // One IFD entry; a 16-bit value stands in the first half of its field, then the pad 0x5555.
    void Entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        U16(tag);
        U16(type);
        U32(count);
        // The short 8 is written as 0x00085555. Three shorts need six bytes and do not fit the
        // field, so value is then their offset.
        U32(type == kShort && count == 1 ? (value << 16) | 0x5555 : value);
    }

  private:
    std::vector<uint8_t>& out_;
};

// Offsets of the trailer's parts, from the file start.
struct Layout {
    uint32_t padded;  // N
    uint32_t xres, yres, bits, software, dateTime, ifd;
};

// The 8-byte header puts the trailer at padded + 8. For a gray page with n = 101: padded 102, xres
// 110, yres 118, software 126, dateTime 142, ifd 162. Only RGB has the six bytes of sample sizes
// at bits.
Layout Place(const SplitTiffPage& page, uint32_t n, size_t dateTimeLength) {
    Layout at{};
    at.padded = n + (n & 1);
    at.xres = at.padded + 8;
    at.yres = at.padded + 16;
    at.bits = at.padded + 24;
    at.software = at.padded + (IsRgb(page) ? 30 : 24);
    at.dateTime = at.software + static_cast<uint32_t>(PaddedLength(std::strlen(kSoftware)));
    at.ifd = at.dateTime + static_cast<uint32_t>(PaddedLength(dateTimeLength));
    return at;
}

// Lets the header know the IFD offset before the time is formatted; DateTimeText must yield this
// length.
constexpr size_t kDateTimeLength = 19;  // "YYYY:MM:DD HH:MM:SS"

}  // namespace

uint16_t SplitTiffOrientation(int rotation) {
    // Brings negative angles into 0 to 359: -90 becomes 270 and gives orientation 8. Angles
    // between quarter turns go to the nearest one, 45 already to 90.
    int r = ((rotation % 360) + 360) % 360;
    if (r <= 44)
        return 1;
    if (r <= 134)
        return 6;
    if (r <= 224)
        return 3;
    if (r < 315)
        return 8;
    return 1;
}

std::vector<uint8_t> SplitTiffHeader(const SplitTiffPage& page, uint32_t n) {
    std::vector<uint8_t> out{'M', 'M'};
    BigEndian be(out);
    be.U16(42);
    be.U32(Place(page, n, kDateTimeLength).ifd);
    return out;
}

std::vector<uint8_t> SplitTiffTrailer(const SplitTiffPage& page, uint32_t n, std::time_t now) {
    std::string dateTime = DateTimeText(now);
    Layout at = Place(page, n, dateTime.size());
    bool rgb = IsRgb(page);
    std::vector<uint8_t> out;
    BigEndian be(out);
    if (n & 1)
        out.push_back(0x55);
    // Each resolution is a rational with denominator 1, so fractions are cut off: 300.7 is stored
    // as 300.
    be.U32(static_cast<uint32_t>(page.xdpi));
    be.U32(1);
    be.U32(static_cast<uint32_t>(page.ydpi));
    be.U32(1);
    if (rgb) {
        for (int i = 0; i < 3; ++i)
            be.U16(BitsPerSample(page));
    }
    be.Text(kSoftware);
    be.Text(dateTime);

    be.U16(kEntryCount);
    // TIFF wants the entries in ascending tag order.
    be.Entry(254, kLong, 1, 0);
    be.Entry(256, kLong, 1, page.width);
    be.Entry(257, kLong, 1, page.height);
    if (rgb)
        be.Entry(258, kShort, 3, at.bits);
    else
        be.Entry(258, kShort, 1, BitsPerSample(page));
    be.Entry(259, kShort, 1, page.g4 ? 4 : 1);
    be.Entry(262, kShort, 1, Photometric(page));
    be.Entry(273, kLong, 1, 8);
    be.Entry(274, kShort, 1, SplitTiffOrientation(page.rotation));
    be.Entry(277, kShort, 1, rgb ? 3 : 1);
    be.Entry(278, kLong, 1, page.height);
    // The declared count comes from the page, while n alone decides the offsets.
    be.Entry(279, kLong, 1, page.stripByteCount);
    be.Entry(282, kRational, 1, at.xres);
    be.Entry(283, kRational, 1, at.yres);
    be.Entry(296, kShort, 1, 2);
    be.Entry(305, kAscii, static_cast<uint32_t>(std::strlen(kSoftware) + 1), at.software);
    be.Entry(306, kAscii, static_cast<uint32_t>(dateTime.size() + 1), at.dateTime);
    // No further IFD follows.
    be.U32(0);
    return out;
}
