/*
 * Works out a JPEG's dots per inch from what libjpeg gathered while reading the header.
 * KeepExifMarkers has to run before the header is read, or marker_list holds no APP1 blocks for
 * JpegResolution to search. The EXIF payload is parsed as a small TIFF file by ReadTiffTags, and
 * Rational and Unit pick their values out of the resulting tags.
 */
#include "Platform/Imaging/JpegResolution.h"

#include <cstring>

#include "Platform/Imaging/TiffTags.h"

namespace lk::imaging {

namespace {

constexpr BYTE kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr WORD kInch = 2, kCentimetre = 3;

const Property* Find(const std::vector<Property>& tags, Gdiplus::PROPID id) {
    for (const Property& tag : tags)
        if (tag.id == id)
            return &tag;
    return nullptr;
}

// A RATIONAL's first value, 0 when it is missing or has a zero denominator.
double Rational(const std::vector<Property>& tags, Gdiplus::PROPID id) {
    const Property* tag = Find(tags, id);
    if (!tag || tag->type != Gdiplus::PropertyTagTypeRational || tag->value.size() < 8)
        return 0;
    // ReadTiffTags has already put both halves in host order, numerator first, so plain copies are
    // enough: 300 and 1 give 300.0.
    uint32_t numerator = 0, denominator = 0;
    std::memcpy(&numerator, tag->value.data(), 4);
    std::memcpy(&denominator, tag->value.data() + 4, 4);
    return denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
}

WORD Unit(const std::vector<Property>& tags) {
    const Property* tag = Find(tags, Gdiplus::PropertyTagResolutionUnit);
    if (!tag || tag->type != Gdiplus::PropertyTagTypeShort || tag->value.size() < 2)
        return kInch;  // the TIFF default
    WORD unit = 0;
    std::memcpy(&unit, tag->value.data(), 2);
    return unit;
}

// JFIF states a density only with a unit; unit 0 gives the pixels' aspect ratio alone.
std::optional<Dpi> JfifResolution(const jpeg_decompress_struct& info) {
    if (!info.saw_JFIF_marker || info.X_density == 0 || info.Y_density == 0)
        return std::nullopt;
    if (info.density_unit == 1)
        return Dpi{static_cast<float>(info.X_density), static_cast<float>(info.Y_density)};
    // Unit 2 is dots per centimetre: a density of 118 becomes 118 * 2.54 = 299.72 dpi.
    if (info.density_unit == 2)
        return Dpi{static_cast<float>(info.X_density * 2.54), static_cast<float>(info.Y_density * 2.54)};
    return std::nullopt;
}

}  // namespace

void KeepExifMarkers(jpeg_decompress_struct& info) {
    // 0xFFFF is above the longest payload a marker can have, so blocks are kept uncut.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
}

std::optional<Dpi> ExifResolution(std::span<const BYTE> app1) {
    if (app1.size() < sizeof kExifHeader || std::memcmp(app1.data(), kExifHeader, sizeof kExifHeader) != 0)
        return std::nullopt;
    // TIFF offsets count from the byte after the six-byte header, so the span has to start there.
    const std::vector<Property> tags = ReadTiffTags(app1.subspan(sizeof kExifHeader));
    const WORD unit = Unit(tags);
    if (unit != kInch && unit != kCentimetre)
        return std::nullopt;
    const double scale = unit == kCentimetre ? 2.54 : 1;
    const double x = Rational(tags, Gdiplus::PropertyTagXResolution) * scale;
    const double y = Rational(tags, Gdiplus::PropertyTagYResolution) * scale;
    // Rational gives 0 for a missing or unusable value, so both axes must be present for the block
    // to count.
    if (x <= 0 || y <= 0)
        return std::nullopt;
    return Dpi{static_cast<float>(x), static_cast<float>(y)};
}

Dpi JpegResolution(const jpeg_decompress_struct& info) {
    if (std::optional<Dpi> jfif = JfifResolution(info))
        return *jfif;
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        // A file may hold several APP1 blocks, XMP among them; those without a usable EXIF
        // resolution are passed over.
        if (m->marker != JPEG_APP0 + 1)
            continue;
        if (std::optional<Dpi> exif = ExifResolution({m->data, m->data_length}))
            return *exif;
    }
    return {};
}

}  // namespace lk::imaging
