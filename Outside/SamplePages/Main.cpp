// lksamplepages FOLDER: writes a few scanned pages to try the links with, as a scanner would
// leave them: page-1.tif (bitonal, CCITT G4) and page-2.tif (bitonal, G4) at 200 dpi, and
// page-3.jpg (grey JPEG). Each page shows a few bars, so that it is not blank.
//
// Exit codes: 0 written, 1 a page could not be written, 2 a usage error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <tiffio.h>

#include "Platform/Base/ProgramOptions.h"

namespace {

constexpr int kWidth = 1700;  // A4-ish width at 200 dpi
constexpr int kHeight = 2200;

// The page's pixel at (x, y): 0 black, 255 white; bars differ from page to page.
unsigned char Pixel(int page, int x, int y) {
    bool bar = (y / 40) % (4 + page) == 0 && x > 100 && x < kWidth - 100 - 200 * page;
    return bar ? 0 : 255;
}

bool WriteTiff(const std::string& path, int page) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 200.0);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 200.0);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kHeight);
    std::vector<unsigned char> row((kWidth + 7) / 8);
    bool ok = true;
    for (int y = 0; y < kHeight && ok; ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < kWidth; ++x)
            if (Pixel(page, x, y) == 0)
                row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));  // MinIsWhite: 1 is black
        ok = TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

bool WriteJpeg(const std::string& path, int page) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = kWidth / 2;
    info.image_height = kHeight / 2;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    info.density_unit = 1;
    info.X_density = info.Y_density = 100;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(info.image_width);
    while (info.next_scanline < info.image_height) {
        for (JDIMENSION x = 0; x < info.image_width; ++x)
            row[x] =
                Pixel(page, static_cast<int>(x) * 2, static_cast<int>(info.next_scanline) * 2) ? 230 : 40;
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const lk::ProgramUsage usage("lksamplepages", "lksamplepages FOLDER\n");
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseOptions(usage, argc, argv, {}, operands))
        return *exit;
    if (operands.size() != 1)
        return usage.Error("name the folder for the pages");
    const std::string& folder = operands[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool ok = WriteTiff(folder + "/page-1.tif", 1) && WriteTiff(folder + "/page-2.tif", 2) &&
                    WriteJpeg(folder + "/page-3.jpg", 3);
    if (!ok) {
        usage.Message("cannot write the pages into " + folder);
        return 1;
    }
    std::printf("%s/page-1.tif\n%s/page-2.tif\n%s/page-3.jpg\n", folder.c_str(), folder.c_str(),
                folder.c_str());
    return 0;
}
