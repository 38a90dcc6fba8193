/*
 * Turns one image file into one page of an encoder's document, copying JPEG and Group 4 data as
 * stored where possible and converting other images through GDI+ first. AddImagePage clears the
 * shared Scratch and runs a Pass, which leaves there the image's facts and either a source to copy
 * from or the name of a converted temporary file. In the second case another Pass, barred from
 * converting, examines that file. WriteJpegPage or WriteG4Page then reads the source file's bytes
 * and hands them to the encoder, and the temporary file is deleted at the end.
 */
#include "LKPDFRaster/PageImagePreparation.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/PassThroughProbe.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Paths.h"

using namespace Gdiplus;

namespace {

// Shared by opening and loading. There is no wait after the last attempt, so ten attempts sleep
// nine times, 4.5 seconds at most.
constexpr int kAttempts = 10;
constexpr std::chrono::milliseconds kRetryDelay{500};
// The TIFF default for RowsPerStrip, meaning all rows lie in one strip; WriteG4Page puts the image
// height in its place.
constexpr uint32_t kOneStrip = 0xFFFFFFFF;

std::string Utf8(WStringView text) {
    return WideToUtf8(text);
}

// The imaging library takes native file names.
WString NativeName(WStringView windowsPath) {
    std::filesystem::path native;
    // A path that cannot be translated is passed on as it came, so any trouble with it shows up at
    // the load or save that uses it.
    if (lk::NativePath(Utf8(windowsPath), native) != ERROR_SUCCESS)
        return WString(windowsPath);
    return native.u16string();
}

// The path with "_TMP" and extension in place of its file name's extension, so the file lands
// beside its source; empty when the file name has no extension. The file is removed once its
// page is in, so a name that is taken already gets a number ("_TMP1", ...): no file of the
// user's is written over or removed.
WString TemporaryPath(WStringView path, WStringView extension) {
    size_t separator = path.find_last_of(u"\\/");
    // The dot must belong to the file name: "C:\scans\a.bmp" with ".JPG" gives
    // "C:\scans\a_TMP.JPG", but in "C:\scans.v2\a" the last dot is in the folder's name and the
    // result is empty.
    size_t dot = path.rfind(u'.');
    if (dot == WStringView::npos || (separator != WStringView::npos && dot < separator))
        return {};
    WString stem = WString(path.substr(0, dot)) + u"_TMP";
    WString candidate = stem + WString(extension);
    // Tries the plain name, then the numbers 1 to 999. The loop also ends when the numbers run
    // out, so the last candidate is tested once more below.
    for (int number = 1; PathFileExistsW(candidate.c_str()) && number < 1000; ++number)
        candidate = stem + Utf8ToWide(std::to_string(number)) + WString(extension);
    return PathFileExistsW(candidate.c_str()) ? WString() : candidate;
}

struct ImageDisposer {
    void operator()(GpImage* image) const { GdipDisposeImage(image); }
};
using UniqueImage = std::unique_ptr<GpImage, ImageDisposer>;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<FILE, FileCloser>;

// Any failure to open is retried, since another program may hold the file for a moment. Null means
// that the error has been recorded.
UniqueFile OpenForReading(WStringView path, WriterError& error) {
    WString name(path);
    for (int attempt = 1;; ++attempt) {
        if (FILE* file = _wfopen(name.c_str(), u"rb"))
            return UniqueFile(file);
        // Kept at once, because later calls may change errno.
        int reason = errno;
        if (attempt == kAttempts) {
            error.Record(kImageOpen, IDS_IMAGE_OPEN, Utf8(path).c_str(), reason);
            return nullptr;
        }
        std::this_thread::sleep_for(kRetryDelay);
    }
}

// Gives 0 for a failure as well as for an empty file; both writers then refuse the page. The
// position is left at the end, which does no harm because ReadAt seeks from the start.
uint64_t FileSize(FILE* file) {
    if (fseeko(file, 0, SEEK_END) != 0)
        return 0;
    off_t end = ftello(file);
    return end < 0 ? 0 : static_cast<uint64_t>(end);
}

// A short read counts as a failure, so a truncated file cannot pass on bytes that were never
// filled in.
bool ReadAt(FILE* file, uint64_t offset, uint8_t* buffer, size_t count) {
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(buffer, 1, count, file) == count;
}

std::unique_ptr<uint8_t[]> Allocate(uint64_t bytes, WStringView path, WriterError& error) {
    // The nothrow form gives null instead of an exception, so a lack of memory costs this page and
    // leaves a recorded error. The bytes are not cleared; ReadAt overwrites them all.
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[bytes]);
    if (!block)
        error.Record(kOutOfMemory, IDS_OUT_OF_MEMORY, Utf8(path).c_str());
    return block;
}

// A TIFF tag read through the property items, with the codes of its two failures.
struct StripTag {
    PROPID id;
    const char* name;
    LONG readFailure;  // the size failure is the next code down
};
constexpr StripTag kCompressionTag{PropertyTagCompression, "PropertyTagCompression", kCompressionRead};
constexpr StripTag kRowsPerStripTag{PropertyTagRowsPerStrip, "PropertyTagRowsPerStrip", kRowsPerStripRead};
constexpr StripTag kStripOffsetsTag{PropertyTagStripOffsets, "PropertyTagStripOffsets", kStripOffsetsRead};
constexpr StripTag kStripByteCountsTag{PropertyTagStripBytesCount, "PropertyTagStripBytesCount",
                                       kStripByteCountsRead};

// The values of a tag: 16-bit for type SHORT, 32-bit otherwise. Null when the image lacks it
// (size = 0) or the read failed (its status in status).
std::optional<std::vector<uint32_t>> TagValues(GpImage* image, PROPID id, UINT& size, Status& status) {
    size = 0;
    // The size covers the PropertyItem structure together with the data its value pointer refers
    // to, so anything smaller than the structure cannot be an item.
    if (GdipGetPropertyItemSize(image, id, &size) != Ok || size < sizeof(PropertyItem)) {
        size = 0;
        return std::nullopt;
    }
    // Elements of 64 bits give the alignment a structure with pointers needs. The count is rounded
    // up: a size of 28 gives (28 + 7) / 8 = 4 elements, or 32 bytes.
    std::vector<uint64_t> buffer((size + sizeof(uint64_t) - 1) / sizeof(uint64_t));
    auto* item = reinterpret_cast<PropertyItem*>(buffer.data());
    status = GdipGetPropertyItem(image, id, size, item);
    if (status != Ok)
        return std::nullopt;
    bool isShort = item->type == PropertyTagTypeShort;
    size_t width = isShort ? 2 : 4;
    // The length is in bytes: 6 bytes of type SHORT make three values, 8 bytes of type LONG make
    // two.
    std::vector<uint32_t> values(item->length / width);
    // Points into the local buffer, so the values must be copied out before returning; memcpy
    // makes no demand on their alignment.
    const auto* bytes = static_cast<const uint8_t*>(item->value);
    for (size_t i = 0; i < values.size(); ++i) {
        if (isShort) {
            uint16_t narrow = 0;
            std::memcpy(&narrow, bytes + i * 2, 2);
            values[i] = narrow;
        } else {
            std::memcpy(&values[i], bytes + i * 4, 4);
        }
    }
    return values;
}

// A tag that only steers the choice of path; its absence means the TIFF default.
uint32_t TagValueOr(GpImage* image, PROPID id, uint32_t fallback) {
    UINT size = 0;
    Status status = Ok;
    // A failed read gives the fallback just as a missing tag does, and nothing is recorded.
    auto values = TagValues(image, id, size, status);
    return values && !values->empty() ? values->front() : fallback;
}

std::optional<CLSID> EncoderFor(WStringView mimeType) {
    UINT count = 0, size = 0;
    if (GdipGetImageEncodersSize(&count, &size) != Ok || count == 0)
        return std::nullopt;
    // The library puts the codecs' strings behind the array in the same block, so the MIME types
    // can be compared only while this buffer lives. The CLSID is returned by value.
    std::vector<uint64_t> buffer((size + sizeof(uint64_t) - 1) / sizeof(uint64_t));
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    if (GdipGetImageEncoders(count, size, codecs) != Ok)
        return std::nullopt;
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].MimeType && WStringView(codecs[i].MimeType) == mimeType)
            return codecs[i].Clsid;
    }
    return std::nullopt;
}

struct LongSetting {
    GUID parameter;
    LONG value;
};

// Saves the image with encoder parameters of type long, one value each.
Status SaveWith(GpImage* image, const WString& file, const CLSID& encoder,
                std::initializer_list<LongSetting> settings) {
    // Filled completely before any address is taken: the parameters below point into this vector,
    // and growing it later would move the values.
    std::vector<LONG> values;
    for (const LongSetting& setting : settings)
        values.push_back(setting.value);
    // EncoderParameters declares room for a single parameter, so the size is worked out from the
    // array's offset and the real count; the TIFF save passes three.
    size_t bytes = offsetof(EncoderParameters, Parameter) + settings.size() * sizeof(EncoderParameter);
    std::vector<uint64_t> buffer((bytes + sizeof(uint64_t) - 1) / sizeof(uint64_t));
    auto* parameters = reinterpret_cast<EncoderParameters*>(buffer.data());
    parameters->Count = static_cast<UINT>(settings.size());
    size_t i = 0;
    for (const LongSetting& setting : settings) {
        parameters->Parameter[i] = {setting.parameter, 1, EncoderParameterValueTypeLong, &values[i]};
        ++i;
    }
    return GdipSaveImageToFile(image, file.c_str(), &encoder, parameters);
}

}  // namespace

// One preparation pass over one image file: loads it, reads what the page needs and decides
// where its page data comes from.
class PageImagePreparation::Pass {
  public:
    Pass(PageImagePreparation& owner, const PageSettings& settings, WriterError& error)
        : scratch_(owner.scratch_), settings_(settings), error_(error) {}

    // mayConvert: a first pass may save a temporary file; the pass over that file may not.
    bool Run(WStringView path, bool mayConvert) {
        // Only a view: the caller's path must outlive the pass.
        path_ = path;
        // Tried first, because a file that can be copied as stored then needs no load through the
        // imaging library.
        if (std::optional<PassThroughImage> image = ProbePassThrough(path))
            return TakeAsStored(*image);
        if (!Load())
            return false;
        GpImage* image = image_.get();
        // A failed query leaves 0, which UsableResolution later refuses.
        REAL xdpi = 0, ydpi = 0;
        GdipGetImagePixelFormat(image, &scratch_.pixelFormat);
        GdipGetImageHorizontalResolution(image, &xdpi);
        GdipGetImageVerticalResolution(image, &ydpi);
        scratch_.xdpi = RoundDpi(xdpi);
        scratch_.ydpi = RoundDpi(ydpi);
        GdipGetImageWidth(image, &scratch_.width);
        GdipGetImageHeight(image, &scratch_.height);
        GdipGetImageRawFormat(image, &scratch_.rawFormat);
        // Only one-bit images can become Group 4 pages; every other pixel format takes the JPEG
        // route.
        if (scratch_.pixelFormat == PixelFormat1bppIndexed)
            return PrepareBitonal(mayConvert);
        return PrepareJpeg(mayConvert);
    }

  private:
    // Beyond what an INT holds stays far beyond what the encoder takes; NaN gives 0.
    static INT RoundDpi(REAL dpi) {
        // Written as a negation because comparisons with NaN are false; testing dpi < 0 would let
        // NaN through to the cast.
        if (!(dpi >= 0))
            return 0;
        // Rounds to the nearest whole number: 299.9994 gives 300 and 72.4 gives 72. The limit lies
        // below the largest INT, so the cast cannot overflow.
        return dpi < 2e9f ? static_cast<INT>(dpi + 0.5f) : std::numeric_limits<INT>::max();
    }

    // A JPEG or Group 4 page known from its header: the same facts as the loaded image gives.
    bool TakeAsStored(const PassThroughImage& image) {
        scratch_.width = image.width;
        scratch_.height = image.height;
        scratch_.xdpi = RoundDpi(static_cast<REAL>(image.xdpi));
        scratch_.ydpi = RoundDpi(static_cast<REAL>(image.ydpi));
        if (image.kind == PassThroughImage::kJpeg) {
            // WriteJpegPage chooses between gray and RGB by this pixel format, so it has to carry
            // the probe's answer.
            scratch_.pixelFormat = image.gray ? PixelFormat8bppIndexed : PixelFormat24bppRGB;
            scratch_.rawFormat = ImageFormatJPEG;
            // Checked after the facts are stored, so they stay in the scratch even when the
            // setting rules the page out. That refusal records no error.
            if (!settings_.jpegCompression)
                return false;
            scratch_.jpegSource = path_;
            return true;
        }
        scratch_.pixelFormat = PixelFormat1bppIndexed;
        scratch_.rawFormat = ImageFormatTIFF;
        scratch_.isCcitt = true;
        // The same fields that ReadStripTags fills, so WriteG4Page need not know which of the two
        // found the strips.
        scratch_.stripOffsets = image.stripOffsets;
        scratch_.stripByteCounts = image.stripByteCounts;
        scratch_.rowsPerStrip = image.rowsPerStrip;
        if (!settings_.bitonalCompression)
            return false;
        scratch_.g4Source = path_;
        return true;
    }

    bool Load() {
        WString native = NativeName(path_);
        Status status = Ok;
        for (int attempt = 1;; ++attempt) {
            GpImage* image = nullptr;
            status = GdipLoadImageFromFile(native.c_str(), &image);
            image_.reset(image);
            // Only OutOfMemory is worth another attempt; any other status, success included, ends
            // the loop at once.
            if (status != OutOfMemory || attempt == kAttempts)
                break;
            image_.reset();
            std::this_thread::sleep_for(kRetryDelay);
        }
        if (status == Ok)
            return true;
        image_.reset();
        error_.Record(status == OutOfMemory ? kOutOfMemory : kImageLoad, IDS_IMAGE_LOAD, Utf8(path_).c_str(),
                      static_cast<int>(status));
        return false;
    }

    bool PrepareBitonal(bool mayConvert) {
        // Has to come before the choice below, because ReadStripTags decides isCcitt. Tags that
        // cannot be used end the pass here, without an attempt to convert.
        if (scratch_.rawFormat == ImageFormatTIFF && !ReadStripTags())
            return false;
        if (!settings_.bitonalCompression)
            return false;
        if (scratch_.isCcitt) {
            scratch_.g4Source = path_;
            return true;
        }
        // Reached in the second pass when the converted file still cannot be copied as it is;
        // stopping here keeps a page from being converted over and over.
        if (!mayConvert)
            return false;
        // Must come before Save, which writes the bits and the palette as they then stand.
        NormalisePalette();
        return Save(u".TIF", u"image/tiff", "TIFF", kTiffSave);
    }

    bool PrepareJpeg(bool mayConvert) {
        if (!settings_.jpegCompression)
            return false;
        // A CMYK JPEG cannot pass as rgb24: it goes through the conversion like other images.
        if (scratch_.rawFormat == ImageFormatJPEG && scratch_.pixelFormat != PixelFormat32bppCMYK) {
            scratch_.jpegSource = path_;
            return true;
        }
        if (!mayConvert)
            return false;
        // The last argument does two jobs: it is the code recorded when saving fails, and Save
        // chooses the encoder settings by it.
        return Save(u".JPG", u"image/jpeg", "JPEG", kJpegSave);
    }

    // Reads where the strips of a CCITT TIFF lie. Only Group 4 strips that a PDF reader shows as
    // the TIFF does (white is zero, bits from the highest) are copied; Group 3, inverted or
    // reversed data and tiles go through the conversion.
    bool ReadStripTags() {
        GpImage* image = image_.get();
        std::vector<uint32_t> compression;
        if (!ReadTag(kCompressionTag, compression) || compression.empty())
            return false;
        // The fallbacks all pass their tests, so a missing tag does not rule out copying, while an
        // explicit FillOrder of 2, for example, does.
        scratch_.isCcitt = compression.front() == 4 && TagValueOr(image, PropertyTagFillOrder, 1) == 1 &&
                           TagValueOr(image, PropertyTagPhotometricInterp, 0) == 0 &&
                           TagValueOr(image, PropertyTagTileWidth, 0) == 0;
        // No error: true with isCcitt unset means that the image should be converted.
        if (!scratch_.isCcitt)
            return true;
        std::vector<uint32_t> rows;
        // A missing tag does not end the pass: rowsPerStrip keeps its initial value.
        if (ReadTag(kRowsPerStripTag, rows) && !rows.empty())
            scratch_.rowsPerStrip = rows.front();
        // The result is not tested here, because a tag that could not be read leaves the list
        // empty and the check below refuses that.
        ReadTag(kStripOffsetsTag, scratch_.stripOffsets);
        if (!ReadTag(kStripByteCountsTag, scratch_.stripByteCounts))
            return false;
        std::string path = Utf8(path_);
        if (scratch_.stripOffsets.empty()) {
            error_.Record(kNoStripOffsets, IDS_NO_STRIP_OFFSETS, path.c_str());
            return false;
        }
        if (scratch_.stripByteCounts.empty()) {
            error_.Record(kNoStripByteCounts, IDS_NO_STRIP_BYTE_COUNTS, path.c_str());
            return false;
        }
        // WriteG4Page walks both lists with one index, so they must have the same length.
        if (scratch_.stripOffsets.size() != scratch_.stripByteCounts.size()) {
            error_.Record(kStripCountsDiffer, IDS_STRIP_COUNTS_DIFFER,
                          static_cast<int>(scratch_.stripOffsets.size()),
                          static_cast<int>(scratch_.stripByteCounts.size()), path.c_str());
            return false;
        }
        return true;
    }

    // False (with the tag's code recorded) when the tag is missing or cannot be read; whether
    // that ends the pass is the caller's choice.
    bool ReadTag(const StripTag& tag, std::vector<uint32_t>& into) {
        UINT size = 0;
        Status status = Ok;
        auto values = TagValues(image_.get(), tag.id, size, status);
        if (values) {
            // Appends, so the list must start empty; AddImagePage clears the scratch before each
            // pass for this reason.
            into.insert(into.end(), values->begin(), values->end());
            return true;
        }
        std::string path = Utf8(path_);
        // TagValues leaves the size at 0 when the tag is missing and keeps the real size when
        // reading it failed, which tells the two codes apart.
        if (size == 0)
            error_.Record(tag.readFailure - 1, IDS_TAG_SIZE, tag.name, path.c_str());
        else
            error_.Record(tag.readFailure, IDS_TAG_READ, tag.name, path.c_str(), static_cast<int>(status));
        return false;
    }

    // A two-colour image whose index 0 is white is turned into one whose index 0 is black.
    void NormalisePalette() {
        GpImage* image = image_.get();
        INT size = 0;
        // Every early return in this method comes before the first change, so an image that does
        // not qualify keeps its bits and palette.
        if (GdipGetImagePaletteSize(image, &size) != Ok || size < static_cast<INT>(sizeof(ColorPalette)))
            return;
        std::vector<uint64_t> buffer((static_cast<size_t>(size) + 7) / 8 + 1);
        auto* palette = reinterpret_cast<ColorPalette*>(buffer.data());
        if (GdipGetImagePalette(image, palette, size) != Ok || palette->Count != 2 ||
            palette->Entries[0] != 0xFFFFFFFF)
            return;
        auto* bitmap = reinterpret_cast<GpBitmap*>(image);
        BitmapData data{};
        if (GdipBitmapLockBits(bitmap, nullptr, ImageLockModeRead | ImageLockModeWrite,
                               PixelFormat1bppIndexed, &data) != Ok)
            return;
        auto* words = static_cast<uint32_t*>(data.Scan0);
        size_t count = static_cast<size_t>(data.Stride < 0 ? -data.Stride : data.Stride) * data.Height / 4;
        // Inverts whole 32-bit words, row padding included, which is not part of the picture. A
        // row of 1700 pixels needs 213 bytes, padded to a stride of 216, or 54 words.
        for (size_t i = 0; i < count; ++i)
            words[i] = ~words[i];
        GdipBitmapUnlockBits(bitmap, &data);
        // Goes together with the inverted bits: a white pixel was 0 and is now 1, and entry 1 is
        // now white, so the picture looks the same. Either change alone would give a negative.
        palette->Entries[0] = 0x00000000;
        palette->Entries[1] = 0xFFFFFFFF;
        GdipSetImagePalette(image, palette);
    }

    bool Save(WStringView extension, WStringView mimeType, const char* kind, LONG failureCode) {
        WString temporary = TemporaryPath(path_, extension);
        // The source name has no extension or no free name was found; the pass fails without
        // recording an error.
        if (temporary.empty())
            return false;
        std::optional<CLSID> encoder = EncoderFor(mimeType);
        // Stays in place when no encoder is found, so that case is reported as a failed save.
        Status status = GenericError;
        if (encoder) {
            WString native = NativeName(temporary);
            // The TIFF must come out as one-bit Group 4, because the second pass can only copy
            // such strips.
            status = failureCode == kJpegSave
                         ? SaveWith(image_.get(), native, *encoder, {{EncoderQuality, settings_.jpegQuality}})
                         : SaveWith(image_.get(), native, *encoder,
                                    {{EncoderSaveFlag, 0},
                                     {EncoderCompression, EncoderValueCompressionCCITT4},
                                     {EncoderColorDepth, 1}});
        }
        if (status != Ok) {
            error_.Record(status == OutOfMemory ? kOutOfMemory : failureCode, IDS_CONVERSION, kind,
                          static_cast<int>(status), 0u);
            return false;
        }
        // Set only after a successful save; this name is what makes AddImagePage run the second
        // pass and delete the file afterwards.
        scratch_.temporaryPath = temporary;
        return true;
    }

    // Results go into the owner's scratch because the pass is gone by the time the page is
    // written.
    Scratch& scratch_;
    const PageSettings& settings_;
    WriterError& error_;
    WStringView path_;
    UniqueImage image_;
};

namespace {

// What the encoder takes, once rounded to whole dots per inch.
bool UsableResolution(INT xdpi, INT ydpi) {
    constexpr INT kMaxDpi = 1000000;
    // Works on rounded values: 0.4 dpi has become 0 and is refused, while 0.5 has become 1 and is
    // accepted.
    return xdpi >= 1 && ydpi >= 1 && xdpi <= kMaxDpi && ydpi <= kMaxDpi;
}

}  // namespace

PageImagePreparation::PageImagePreparation() {
    StartImaging();
}

PageImagePreparation::~PageImagePreparation() {
    // A token of 0 means that the library is not running, so there is nothing to shut down.
    if (token_ != 0)
        GdiplusShutdown(token_);
}

// Does nothing once the library runs. A failed start is not reported; AddImagePage calls this
// again, so each page gives it another chance.
void PageImagePreparation::StartImaging() {
    if (token_ != 0)
        return;
    GdiplusStartupInput input;
    if (GdiplusStartup(&token_, &input, nullptr) != Ok)
        token_ = 0;
}

bool PageImagePreparation::AddImagePage(pdfras_encoder* encoder, WStringView path,
                                        const PageSettings& settings, WriterError& error) {
    StartImaging();
    scratch_ = {};
    // The Pass is a temporary object, so its image is released at the end of this statement. GDI+
    // keeps a file locked while its image exists, and the writers open the file again by name.
    bool prepared = Pass(*this, settings, error).Run(path, true);
    // Copied because the second pass starts from a cleared scratch, which would lose the name
    // needed for the deletion below.
    WString temporary = scratch_.temporaryPath;
    // The image's own resolution: a temporary file may not keep one the encoder refuses.
    const INT xdpi = scratch_.xdpi, ydpi = scratch_.ydpi;
    if (prepared && !temporary.empty()) {
        scratch_ = {};
        // The result is not needed: a pass that fails leaves both sources empty, so neither writer
        // below runs and the page counts as not added.
        Pass(*this, settings, error).Run(temporary, false);
    }
    bool added = false;
    if (prepared && !UsableResolution(xdpi, ydpi))
        error.Record(kResolution, IDS_RESOLUTION, Utf8(path).c_str(), static_cast<int>(xdpi),
                     static_cast<int>(ydpi));
    else if (!scratch_.jpegSource.empty())
        added = WriteJpegPage(encoder, error);
    else if (!scratch_.g4Source.empty())
        added = WriteG4Page(encoder, error);
    // Runs whether or not the page was added, and after the writers have closed their handle on
    // the file.
    if (!temporary.empty())
        DeleteFileW(temporary.c_str());
    return added;
}

namespace {

// The order is the encoder's: resolution before the page starts, pixel format and compression once
// it is open. The first refusal skips the rest.
bool StartPage(pdfras_encoder* encoder, double xdpi, double ydpi, UINT width, pdfras_pixelformat format,
               pdfras_compression compression) {
    return pdfras_encoder_set_resolution(encoder, xdpi, ydpi) &&
           pdfras_encoder_start_page(encoder, static_cast<int>(width)) &&
           pdfras_encoder_set_pixelformat(encoder, format) &&
           pdfras_encoder_set_compression(encoder, compression);
}

// A page whose strips did not all reach the document is left out of it.
bool FinishPage(pdfras_encoder* encoder, bool written) {
    if (written && pdfras_encoder_end_page(encoder))
        return true;
    pdfras_encoder_discard_page(encoder);
    return false;
}

}  // namespace

bool PageImagePreparation::WriteJpegPage(pdfras_encoder* encoder, WriterError& error) {
    const Scratch& s = scratch_;
    bool written =
        StartPage(encoder, s.xdpi, s.ydpi, s.width,
                  s.pixelFormat == PixelFormat8bppIndexed ? PDFRAS_GRAY8 : PDFRAS_RGB24, PDFRAS_JPEG);
    // Opened only once the encoder has accepted the page, so a refused page does not go through
    // the retries.
    UniqueFile file = written ? OpenForReading(s.jpegSource, error) : nullptr;
    written = written && file;
    if (written) {
        uint64_t size = FileSize(file.get());
        std::unique_ptr<uint8_t[]> data = size > 0 ? Allocate(size, s.jpegSource, error) : nullptr;
        // The whole file goes in as a single strip holding all rows, since JPEG data cannot be cut
        // at row boundaries. An empty file has no data pointer and fails here.
        written = data && ReadAt(file.get(), 0, data.get(), size) &&
                  pdfras_encoder_write_strip(encoder, static_cast<int>(s.height), data.get(), size);
    }
    return FinishPage(encoder, written);
}

bool PageImagePreparation::WriteG4Page(pdfras_encoder* encoder, WriterError& error) {
    const Scratch& s = scratch_;
    bool written = StartPage(encoder, s.xdpi, s.ydpi, s.width, PDFRAS_BITONAL, PDFRAS_CCITTG4);
    UniqueFile file = written ? OpenForReading(s.g4Source, error) : nullptr;
    written = written && file;
    uint64_t fileSize = written ? FileSize(file.get()) : 0;
    // Both markers for a single strip become the image height, so the row arithmetic below needs
    // no special case.
    uint64_t rowsPerStrip = s.rowsPerStrip == kOneStrip || s.rowsPerStrip == 0 ? s.height : s.rowsPerStrip;
    for (size_t k = 0; written && k < s.stripOffsets.size(); ++k) {
        // Widened to 64 bits, so that the sum of a large offset and count cannot wrap round and
        // pass the file size test.
        uint64_t offset = s.stripOffsets[k], count = s.stripByteCounts[k];
        // Rows before this strip. With 2200 rows and 1000 per strip, the strips start at 0, 1000
        // and 2000; a fourth would start at 3000 and is refused.
        uint64_t done = k * rowsPerStrip;
        // Offsets and counts come from the file: a strip must lie inside it and hold rows.
        if (count == 0 || offset + count > fileSize || done >= s.height) {
            error.Record(kStripOutsideFile, IDS_STRIP_OUTSIDE, static_cast<int>(k), Utf8(s.g4Source).c_str());
            written = false;
            break;
        }
        std::unique_ptr<uint8_t[]> data = Allocate(count, s.g4Source, error);
        // The last strip holds only what is left: in the same example min(1000, 2200 - 2000) = 200
        // rows.
        auto rows = static_cast<int>(std::min<uint64_t>(rowsPerStrip, s.height - done));
        written = data && ReadAt(file.get(), offset, data.get(), count) &&
                  pdfras_encoder_write_strip(encoder, rows, data.get(), count);
    }
    return FinishPage(encoder, written);
}
