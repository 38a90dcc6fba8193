/*
 * Decodes a GIF held in memory with giflib into an indexed picture of one byte per pixel. giflib
 * pulls its input through a callback that moves a cursor over the caller's bytes, so the cursor
 * has to outlive the giflib handle. The decoder sizes the canvas by the logical screen, collects
 * the transparent index from the extensions before the first image, fills the canvas, copies that
 * image over it and turns the colour map in force into the palette. Later images are not read.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "Platform/Imaging/Decoders.h"

namespace lk::imaging {

namespace {

struct Source {
    std::span<const BYTE> file;
    size_t pos = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
    auto& source = *static_cast<Source*>(gif->UserData);
    // A short count, down to 0 at the end of the data, tells giflib that the input ran out. pos
    // never passes file.size(), so the subtraction cannot wrap.
    const size_t n = std::min(static_cast<size_t>(count), source.file.size() - source.pos);
    std::memcpy(out, source.file.data() + source.pos, n);
    source.pos += n;
    return static_cast<int>(n);
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, CloseGif>;

// Reads extension blocks up to the next image; the last graphic control block names the
// transparent index (-1 for none).
bool SkipExtension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    // block[0] is the length of the data behind it, and the graphic control data takes 4 bytes. A
    // later control block without transparency sets the index back to -1.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
    }
    // The remaining sub-blocks have to be read until block turns null, or the next record would
    // start in the middle of this extension.
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    return true;
}

// The frame's rows into the canvas, in the order of interlaced passes when the frame says so;
// rows and columns outside the canvas are dropped.
bool ReadFrame(GifFileType* gif, Picture& picture) {
    const GifImageDesc& frame = gif->Image;
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0)
        return false;
    std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
    // First row and step of each pass: an interlaced frame of 10 rows arrives as 0, 8, then 4,
    // then 2, 6, then 1, 3, 5, 7, 9.
    const int passes[][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    const int passCount = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passCount; ++pass) {
        const int step = frame.Interlace ? passes[pass][1] : 1;
        for (int y = frame.Interlace ? passes[pass][0] : 0; y < frame.Height; y += step) {
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
                return false;
            // A row is decoded even when it is dropped, as the compressed data can only be read in
            // sequence. On a canvas 100 wide, a frame 20 wide at Left 90 keeps 10 columns.
            const long row = static_cast<long>(frame.Top) + y;
            if (row >= static_cast<long>(picture.height) || static_cast<UINT>(frame.Left) >= picture.width)
                continue;
            const size_t visible = std::min<size_t>(line.size(), picture.width - frame.Left);
            std::memcpy(picture.Row(static_cast<UINT>(row)) + frame.Left, line.data(), visible);
        }
    }
    return true;
}

std::vector<ARGB> PaletteGif(const ColorMapObject& map, int transparent) {
    std::vector<ARGB> palette(static_cast<size_t>(map.ColorCount));
    for (int i = 0; i < map.ColorCount; ++i)
        palette[i] =
            MakeArgb(i == transparent ? 0 : 0xFF, map.Colors[i].Red, map.Colors[i].Green, map.Colors[i].Blue);
    return palette;
}

}  // namespace

// The first frame on the logical screen, as 8 bpp indexed.
Status DecodeGif(std::span<const BYTE> file, Picture& picture) {
    Source source{file};
    int error = 0;
    GifHandle gif(DGifOpen(&source, ReadBytes, &error));
    if (!gif)
        return Gdiplus::GenericError;
    if (const Status s = AllocatePixels(picture, Gdiplus::PixelFormat8bppIndexed,
                                        static_cast<UINT>(gif->SWidth), static_cast<UINT>(gif->SHeight));
        s != Gdiplus::Ok)
        return s;
    picture.rawFormat = Gdiplus::ImageFormatGIF;

    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (record != IMAGE_DESC_RECORD_TYPE) {
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE)
            return Gdiplus::GenericError;
        if (record == EXTENSION_RECORD_TYPE && !SkipExtension(gif.get(), transparent))
            return Gdiplus::GenericError;
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        return Gdiplus::GenericError;
    const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    if (!map)
        return Gdiplus::GenericError;
    // The frame may cover only part of the screen; what it leaves free shows as transparent when
    // there is such an index.
    std::fill(picture.pixels.begin(), picture.pixels.end(),
              static_cast<BYTE>(transparent >= 0 ? transparent : gif->SBackGroundColor));
    if (!ReadFrame(gif.get(), picture))
        return Gdiplus::GenericError;
    picture.palette = PaletteGif(*map, transparent);
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
