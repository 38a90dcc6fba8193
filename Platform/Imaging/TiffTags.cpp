/*
 * Reads the first directory of a classic TIFF or BigTIFF file into Property items with values in
 * host byte order. ReadTiffTags settles byte order and field sizes from the header, then walks the
 * entries, looking up each type in kTypes and having Values convert the data. Reader does the
 * bounds checks and the byte order, and Has must succeed before Number is called on a range.
 * Entries that cannot be used are skipped, so the result may be partial or empty.
 */
#include "Platform/Imaging/TiffTags.h"

#include <algorithm>
#include <optional>

namespace lk::imaging {

namespace {

// TIFF field types, by number.
enum : WORD {
    kByte = 1,
    kAscii,
    kShort,
    kLong,
    kRational,
    kSByte,
    kUndefined,
    kSShort,
    kSLong,
    kSRational,
    kFloat,
    kDouble,
    kIfd,
    kLong8 = 16,
    kSLong8,
    kIfd8
};

// Describes how a stored type is read and which GDI+ type it is reported as. swapUnit differs from
// elementSize for rationals, whose 8 bytes are two separate 4-byte numbers.
struct FieldType {
    WORD stored;
    unsigned elementSize;  // bytes of one value
    unsigned swapUnit;     // bytes swapped together
    WORD reported;
};

const FieldType kTypes[] = {
    {kByte, 1, 1, Gdiplus::PropertyTagTypeByte},
    {kAscii, 1, 1, Gdiplus::PropertyTagTypeASCII},
    {kShort, 2, 2, Gdiplus::PropertyTagTypeShort},
    {kLong, 4, 4, Gdiplus::PropertyTagTypeLong},
    {kRational, 8, 4, Gdiplus::PropertyTagTypeRational},
    {kSByte, 1, 1, Gdiplus::PropertyTagTypeUndefined},
    {kUndefined, 1, 1, Gdiplus::PropertyTagTypeUndefined},
    {kSShort, 2, 2, Gdiplus::PropertyTagTypeUndefined},
    {kSLong, 4, 4, Gdiplus::PropertyTagTypeSLONG},
    {kSRational, 8, 4, Gdiplus::PropertyTagTypeSRational},
    {kFloat, 4, 4, Gdiplus::PropertyTagTypeUndefined},
    {kDouble, 8, 8, Gdiplus::PropertyTagTypeUndefined},
    {kIfd, 4, 4, Gdiplus::PropertyTagTypeLong},
    {kLong8, 8, 8, Gdiplus::PropertyTagTypeLong},
    {kSLong8, 8, 8, Gdiplus::PropertyTagTypeSLONG},
    {kIfd8, 8, 8, Gdiplus::PropertyTagTypeLong},
};

class Reader {
  public:
    Reader(std::span<const BYTE> file, bool bigEndian) : file_(file), big_(bigEndian) {}

    bool Has(ULONGLONG pos, ULONGLONG bytes) const {
        // Subtracting avoids the wrap that pos + bytes could suffer with offsets from the file: in
        // 100 bytes, pos 90 leaves 10, so a request for 20 fails.
        return pos <= file_.size() && bytes <= file_.size() - pos;
    }

    // An unsigned value of 1 to 8 bytes in the file's byte order; Has() must hold.
    ULONGLONG Number(size_t pos, unsigned bytes) const {
        ULONGLONG v = 0;
        for (unsigned k = 0; k < bytes; ++k)
            v |= static_cast<ULONGLONG>(file_[pos + (big_ ? bytes - 1 - k : k)]) << (8 * k);
        return v;
    }

  private:
    std::span<const BYTE> file_;
    bool big_;
};

void AppendHost(std::vector<BYTE>& out, ULONGLONG v, unsigned bytes) {
    // Lowest byte first, which is host order on a little-endian machine.
    for (unsigned k = 0; k < bytes; ++k)
        out.push_back(static_cast<BYTE>(v >> (8 * k)));
}

// The entry's values in host order, or nothing for a 64-bit value that does not fit in 32 bits.
std::optional<std::vector<BYTE>> Values(const Reader& r, size_t at, ULONGLONG count, const FieldType& type) {
    // True for the 64-bit integer types, which are reported as 32-bit ones and so shrink to 4
    // bytes per value. Doubles keep all 8.
    const bool narrow = type.elementSize == 8 && type.swapUnit == 8 && type.stored != kDouble;
    std::vector<BYTE> out;
    // Counts swap units, not values: one RATIONAL is 1 * 8 / 4 = 2 numbers.
    for (ULONGLONG i = 0; i < count * type.elementSize / type.swapUnit; ++i) {
        const ULONGLONG v = r.Number(at + i * type.swapUnit, type.swapUnit);
        if (!narrow) {
            AppendHost(out, v, type.swapUnit);
            continue;
        }
        // A signed value fits if sign-extending its low 32 bits gives it back: -1 passes, 2^31
        // does not. One misfit drops the whole entry.
        const bool fits =
            type.stored == kSLong8 ? static_cast<LONGLONG>(v) == static_cast<LONG>(v) : v <= 0xFFFFFFFFu;
        if (!fits)
            return std::nullopt;
        AppendHost(out, v, 4);
    }
    return out;
}

}  // namespace

std::vector<Property> ReadTiffTags(std::span<const BYTE> file) {
    std::vector<Property> tags;
    if (file.size() < 8 || (file[0] != file[1]) || (file[0] != 'I' && file[0] != 'M'))
        return tags;
    const Reader r(file, file[0] == 'M');
    const auto magic = r.Number(2, 2);
    const bool big = magic == 43;
    if (!big && magic != 42)
        return tags;
    // The BigTIFF header is 16 bytes long and states its offset size, which has to be 8.
    if (big && (!r.Has(8, 8) || r.Number(4, 2) != 8))
        return tags;
    const unsigned offsetSize = big ? 8 : 4;
    const unsigned countSize = big ? 8 : 2;
    const unsigned entrySize = big ? 20 : 12;
    const ULONGLONG directory = r.Number(big ? 8 : 4, offsetSize);
    if (!r.Has(directory, countSize))
        return tags;
    const ULONGLONG entries = r.Number(directory, countSize);
    for (ULONGLONG i = 0; i < entries; ++i) {
        const ULONGLONG entry = directory + countSize + i * entrySize;
        // A directory cut off by the end of the file keeps the tags read so far. This also ends
        // the loop early when the entry count is forged.
        if (!r.Has(entry, entrySize))
            break;
        const auto id = static_cast<Gdiplus::PROPID>(r.Number(entry, 2));
        const auto stored = static_cast<WORD>(r.Number(entry + 2, 2));
        const ULONGLONG count = r.Number(entry + 4, offsetSize);
        const auto* type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                        [&](const FieldType& t) { return t.stored == stored; });
        // A value takes at least one byte, so a count above the file size cannot be met. The test
        // also keeps the multiplication below from overflowing.
        if (type == std::end(kTypes) || count > file.size())
            continue;
        const ULONGLONG bytes = count * type->elementSize;
        const size_t field = entry + 4 + offsetSize;
        // Values that fit in the offset field are stored in it. In classic TIFF two SHORTs (4
        // bytes) are inline, while a RATIONAL (8 bytes) is reached through an offset; BigTIFF
        // holds both inline.
        const ULONGLONG at = bytes <= offsetSize ? field : r.Number(field, offsetSize);
        const bool known =
            std::any_of(tags.begin(), tags.end(), [&](const Property& p) { return p.id == id; });
        // The first usable entry for an id wins; one that was skipped does not block a later
        // duplicate.
        if (known || !r.Has(at, bytes))
            continue;
        if (auto values = Values(r, at, count, *type))
            tags.push_back({id, type->reported, std::move(*values)});
    }
    return tags;
}

}  // namespace lk::imaging
