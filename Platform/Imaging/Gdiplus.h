// Raster images in place of GDI+ (its flat API): GdiplusStartup, GdiplusShutdown,
// GdipLoadImageFromFile, GdipDisposeImage, GdipGetImagePixelFormat, GdipGetImageWidth,
// GdipGetImageHeight, GdipGetImageHorizontalResolution, GdipGetImageVerticalResolution,
// GdipBitmapSetResolution,
// GdipGetImageRawFormat, GdipGetPropertyCount, GdipGetPropertyIdList, GdipGetPropertyItemSize,
// GdipGetPropertyItem, GdipGetImagePaletteSize, GdipGetImagePalette, GdipSetImagePalette,
// GdipBitmapLockBits, GdipBitmapUnlockBits, GdipGetImageEncodersSize, GdipGetImageEncoders and
// GdipSaveImageToFile, with their types, constants and GUIDs.
//
// Files are BMP (uncompressed, RLE8, RLE4, bit fields), GIF (first frame), JPEG, PNG and TIFF
// (first page; strips or tiles). File names are native paths
// in UTF-16. A TIFF's property items are the tags of its first directory as the file stores them
// (type, count and values), so that callers can copy its strips raw. Encoders: BMP, JPEG, PNG and
// TIFF (LZW, none, CCITT3, CCITT4 and RLE). Every call returns a Status; none throws.
#pragma once

#include "Platform/Base/Guid.h"
#include "Platform/Base/Types.h"

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;
using PROPID = ULONG;
using PixelFormat = INT;

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,  // the thread's last error (GetLastError) says which
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};
using GpStatus = Status;

// ---- Start-up --------------------------------------------------------------------------------

using DebugEventProc = void (*)(int level, char* message);
using NotificationHookProc = Status (*)(ULONG_PTR* token);
using NotificationUnhookProc = void (*)(ULONG_PTR token);

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    DebugEventProc DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

struct GdiplusStartupOutput {
    NotificationHookProc NotificationHook;
    NotificationUnhookProc NotificationUnhook;
};

// Versions 1 and 2 are known. Loading, saving and the encoder list need a start-up first and
// give GdiplusNotInitialized without one.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

// ---- Pixel formats ---------------------------------------------------------------------------

inline constexpr PixelFormat PixelFormatIndexed = 0x00010000;
inline constexpr PixelFormat PixelFormatGDI = 0x00020000;
inline constexpr PixelFormat PixelFormatAlpha = 0x00040000;
inline constexpr PixelFormat PixelFormatPAlpha = 0x00080000;
inline constexpr PixelFormat PixelFormatExtended = 0x00100000;
inline constexpr PixelFormat PixelFormatCanonical = 0x00200000;

inline constexpr PixelFormat PixelFormatUndefined = 0;
inline constexpr PixelFormat PixelFormatDontCare = 0;
inline constexpr PixelFormat PixelFormat1bppIndexed = 0x00030101;
inline constexpr PixelFormat PixelFormat4bppIndexed = 0x00030402;
inline constexpr PixelFormat PixelFormat8bppIndexed = 0x00030803;
inline constexpr PixelFormat PixelFormat16bppGrayScale = 0x00101004;
inline constexpr PixelFormat PixelFormat16bppRGB555 = 0x00021005;
inline constexpr PixelFormat PixelFormat16bppRGB565 = 0x00021006;
inline constexpr PixelFormat PixelFormat16bppARGB1555 = 0x00061007;
inline constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
inline constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
inline constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
inline constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;
inline constexpr PixelFormat PixelFormat48bppRGB = 0x0010300C;
inline constexpr PixelFormat PixelFormat64bppARGB = 0x0034400D;
inline constexpr PixelFormat PixelFormat64bppPARGB = 0x001C400E;
inline constexpr PixelFormat PixelFormat32bppCMYK = 0x0000200F;

// Loaded images come in these formats: 1, 4 and 8 bpp indexed (grey images have a grey palette),
// 24bppRGB (bytes B, G, R), 32bppRGB (B, G, R, unused), 32bppARGB (B, G, R, A, not premultiplied)
// and 32bppCMYK (bytes C, M, Y, K, 0 = no ink). Rows run top-down, each a multiple of 4 bytes;
// indexed pixels fill a byte from its highest bit.

// ---- Palettes --------------------------------------------------------------------------------

enum PaletteFlags {
    PaletteFlagsHasAlpha = 0x0001,
    PaletteFlagsGrayScale = 0x0002,
    PaletteFlagsHalftone = 0x0004,
};

struct ColorPalette {
    UINT Flags;
    UINT Count;
    ARGB Entries[1];  // Count entries; the palette's size is that of GdipGetImagePaletteSize
};

// ---- Lock bits -------------------------------------------------------------------------------

enum ImageLockMode {
    ImageLockModeRead = 0x0001,
    ImageLockModeWrite = 0x0002,
    ImageLockModeUserInputBuf = 0x0004,
};

struct Rect {
    INT X;
    INT Y;
    INT Width;
    INT Height;
};
using GpRect = Rect;

struct BitmapData {
    UINT Width;
    UINT Height;
    INT Stride;
    INT PixelFormat;  // a PixelFormat
    void* Scan0;
    UINT_PTR Reserved;
};

// ---- Property items --------------------------------------------------------------------------

struct PropertyItem {
    PROPID id;
    ULONG length;  // bytes of value
    WORD type;
    void* value;  // in host byte order, inside the caller's buffer after the record
};

inline constexpr WORD PropertyTagTypeByte = 1;
inline constexpr WORD PropertyTagTypeASCII = 2;
inline constexpr WORD PropertyTagTypeShort = 3;
inline constexpr WORD PropertyTagTypeLong = 4;
inline constexpr WORD PropertyTagTypeRational = 5;
inline constexpr WORD PropertyTagTypeUndefined = 7;
inline constexpr WORD PropertyTagTypeSLONG = 9;
inline constexpr WORD PropertyTagTypeSRational = 10;

inline constexpr PROPID PropertyTagNewSubfileType = 0x00FE;
inline constexpr PROPID PropertyTagSubfileType = 0x00FF;
inline constexpr PROPID PropertyTagImageWidth = 0x0100;
inline constexpr PROPID PropertyTagImageHeight = 0x0101;
inline constexpr PROPID PropertyTagBitsPerSample = 0x0102;
inline constexpr PROPID PropertyTagCompression = 0x0103;
inline constexpr PROPID PropertyTagPhotometricInterp = 0x0106;
inline constexpr PROPID PropertyTagThreshHolding = 0x0107;
inline constexpr PROPID PropertyTagFillOrder = 0x010A;
inline constexpr PROPID PropertyTagDocumentName = 0x010D;
inline constexpr PROPID PropertyTagImageDescription = 0x010E;
inline constexpr PROPID PropertyTagEquipMake = 0x010F;
inline constexpr PROPID PropertyTagEquipModel = 0x0110;
inline constexpr PROPID PropertyTagStripOffsets = 0x0111;
inline constexpr PROPID PropertyTagOrientation = 0x0112;
inline constexpr PROPID PropertyTagSamplesPerPixel = 0x0115;
inline constexpr PROPID PropertyTagRowsPerStrip = 0x0116;
inline constexpr PROPID PropertyTagStripBytesCount = 0x0117;
inline constexpr PROPID PropertyTagXResolution = 0x011A;
inline constexpr PROPID PropertyTagYResolution = 0x011B;
inline constexpr PROPID PropertyTagPlanarConfig = 0x011C;
inline constexpr PROPID PropertyTagPageName = 0x011D;
inline constexpr PROPID PropertyTagT4Option = 0x0124;
inline constexpr PROPID PropertyTagT6Option = 0x0125;
inline constexpr PROPID PropertyTagResolutionUnit = 0x0128;
inline constexpr PROPID PropertyTagPageNumber = 0x0129;
inline constexpr PROPID PropertyTagSoftwareUsed = 0x0131;
inline constexpr PROPID PropertyTagDateTime = 0x0132;
inline constexpr PROPID PropertyTagArtist = 0x013B;
inline constexpr PROPID PropertyTagHostComputer = 0x013C;
inline constexpr PROPID PropertyTagPredictor = 0x013D;
inline constexpr PROPID PropertyTagColorMap = 0x0140;
inline constexpr PROPID PropertyTagTileWidth = 0x0142;
inline constexpr PROPID PropertyTagTileLength = 0x0143;
inline constexpr PROPID PropertyTagTileOffset = 0x0144;
inline constexpr PROPID PropertyTagTileByteCounts = 0x0145;
inline constexpr PROPID PropertyTagInkSet = 0x014C;
inline constexpr PROPID PropertyTagExtraSamples = 0x0152;
inline constexpr PROPID PropertyTagSampleFormat = 0x0153;
inline constexpr PROPID PropertyTagJPEGProc = 0x0200;
inline constexpr PROPID PropertyTagJPEGInterFormat = 0x0201;
inline constexpr PROPID PropertyTagJPEGInterLength = 0x0202;
inline constexpr PROPID PropertyTagYCbCrSubsampling = 0x0212;
inline constexpr PROPID PropertyTagCopyright = 0x8298;

// ---- Formats, codecs and encoder parameters --------------------------------------------------

inline constexpr GUID ImageFormatUndefined = MakeGuid("{B96B3CA9-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatMemoryBMP = MakeGuid("{B96B3CAA-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatBMP = MakeGuid("{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatEMF = MakeGuid("{B96B3CAC-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatWMF = MakeGuid("{B96B3CAD-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatJPEG = MakeGuid("{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatPNG = MakeGuid("{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatGIF = MakeGuid("{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatTIFF = MakeGuid("{B96B3CB1-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatEXIF = MakeGuid("{B96B3CB2-0728-11D3-9D7B-0000F81EF32E}");
inline constexpr GUID ImageFormatIcon = MakeGuid("{B96B3CB5-0728-11D3-9D7B-0000F81EF32E}");

enum ImageCodecFlags {
    ImageCodecFlagsEncoder = 0x00000001,
    ImageCodecFlagsDecoder = 0x00000002,
    ImageCodecFlagsSupportBitmap = 0x00000004,
    ImageCodecFlagsSupportVector = 0x00000008,
    ImageCodecFlagsSeekableEncode = 0x00000010,
    ImageCodecFlagsBlockingDecode = 0x00000020,
    ImageCodecFlagsBuiltin = 0x00010000,
    ImageCodecFlagsSystem = 0x00020000,
    ImageCodecFlagsUser = 0x00040000,
};

struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName;
    const WCHAR* DllName;
    const WCHAR* FormatDescription;
    const WCHAR* FilenameExtension;
    const WCHAR* MimeType;
    DWORD Flags;
    DWORD Version;
    DWORD SigCount;
    DWORD SigSize;
    const BYTE* SigPattern;
    const BYTE* SigMask;
};

inline constexpr GUID EncoderCompression = MakeGuid("{E09D739D-CCD4-44EE-8EBA-3FBF8BE4FC58}");
inline constexpr GUID EncoderColorDepth = MakeGuid("{66087055-AD66-4C7C-9A18-38A2310B8337}");
inline constexpr GUID EncoderQuality = MakeGuid("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}");
inline constexpr GUID EncoderSaveFlag = MakeGuid("{292266FC-AC40-47BF-8CFC-A85B89A655DE}");

enum EncoderParameterValueType {
    EncoderParameterValueTypeByte = 1,
    EncoderParameterValueTypeASCII = 2,
    EncoderParameterValueTypeShort = 3,
    EncoderParameterValueTypeLong = 4,
    EncoderParameterValueTypeRational = 5,
    EncoderParameterValueTypeLongRange = 6,
    EncoderParameterValueTypeUndefined = 7,
    EncoderParameterValueTypeRationalRange = 8,
};

enum EncoderValue {
    EncoderValueColorTypeCMYK = 0,
    EncoderValueColorTypeYCCK = 1,
    EncoderValueCompressionLZW = 2,
    EncoderValueCompressionCCITT3 = 3,
    EncoderValueCompressionCCITT4 = 4,
    EncoderValueCompressionRle = 5,
    EncoderValueCompressionNone = 6,
    EncoderValueMultiFrame = 18,
    EncoderValueLastFrame = 19,
    EncoderValueFlush = 20,
};

struct EncoderParameter {
    GUID Guid;
    ULONG NumberOfValues;
    ULONG Type;  // an EncoderParameterValueType
    void* Value;
};

struct EncoderParameters {
    UINT Count;
    EncoderParameter Parameter[1];  // Count parameters
};

// ---- Images ----------------------------------------------------------------------------------

// Every image is a bitmap: a GpImage* from GdipLoadImageFromFile may be used as a GpBitmap*.
class GpImage;
class GpBitmap;

Status GdipLoadImageFromFile(const WCHAR* filename, GpImage** image);
Status GdipDisposeImage(GpImage* image);

Status GdipGetImagePixelFormat(GpImage* image, PixelFormat* format);
Status GdipGetImageWidth(GpImage* image, UINT* width);
Status GdipGetImageHeight(GpImage* image, UINT* height);
// Dots per inch from the file (JFIF density, else a JPEG's EXIF resolution; TIFF resolution, PNG
// pHYs, BMP header), 96 when the file has none.
Status GdipGetImageHorizontalResolution(GpImage* image, REAL* resolution);
Status GdipGetImageVerticalResolution(GpImage* image, REAL* resolution);
// The resolution the encoders write (both above 0).
Status GdipBitmapSetResolution(GpBitmap* bitmap, REAL xdpi, REAL ydpi);
Status GdipGetImageRawFormat(GpImage* image, GUID* format);

// Property items (TIFF tags; other formats have none). The size is that of the PropertyItem
// record plus its value; PropertyNotFound for a tag the image lacks.
Status GdipGetPropertyCount(GpImage* image, UINT* numOfProperty);
Status GdipGetPropertyIdList(GpImage* image, UINT numOfProperty, PROPID* list);
Status GdipGetPropertyItemSize(GpImage* image, PROPID propId, UINT* size);
Status GdipGetPropertyItem(GpImage* image, PROPID propId, UINT propSize, PropertyItem* buffer);

// An image without a palette has an empty one (Count 0).
Status GdipGetImagePaletteSize(GpImage* image, INT* size);
Status GdipGetImagePalette(GpImage* image, ColorPalette* palette, INT size);
// Indexed images only, 1 to 2^bpp entries.
Status GdipSetImagePalette(GpImage* image, const ColorPalette* palette);

// rect null = the whole image. In the image's own format the lock reads and writes the image's
// rows (Stride is the image's; a rectangle must start on a byte); in 24bppRGB or 32bppARGB it
// reads a copy. Other formats, writing through a copy and ImageLockModeUserInputBuf give
// NotImplemented.
Status GdipBitmapLockBits(GpBitmap* bitmap, const GpRect* rect, UINT flags, PixelFormat format,
                          BitmapData* lockedBitmapData);
Status GdipBitmapUnlockBits(GpBitmap* bitmap, BitmapData* lockedBitmapData);

Status GdipGetImageEncodersSize(UINT* numEncoders, UINT* size);
Status GdipGetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders);

// Parameters (each of type long, first value used): JPEG EncoderQuality 0 to 100 (default 75);
// TIFF EncoderCompression (default LZW; CCITT3, CCITT4 and Rle at colour depth 1 only) and
// EncoderColorDepth 1, 8 (indexed images), 24 or 32 (default from the image's format).
// EncoderSaveFlag is accepted and has no effect: every file holds one image. BMP and PNG take
// none. A file that cannot be written gives Win32Error and is not left half written.
Status GdipSaveImageToFile(GpImage* image, const WCHAR* filename, const CLSID* clsidEncoder,
                           const EncoderParameters* encoderParams);

}  // namespace Gdiplus
