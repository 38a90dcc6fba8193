/*
 * Supplies the PdfRaster tests with input and a place for output, so that the encoder and reader
 * can run without real devices. The encoder writes through callbacks into a MemoryOutput, and a
 * reader pulls bytes back from a MemorySource. Both objects travel as untyped cookies, so they
 * have to stay in place while the library uses them. Sample pages combine freshly compressed JPEG
 * and G4 strips with raw ones, and WritePages feeds them to an encoder call by call. Files go to
 * per-call folders, where command-line tools can inspect them.
 */
#include "PdfRaster/tests/TestSupport.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <tiffio.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Testing/TempFolder.h"

namespace {

size_t WriteToMemory(const uint8_t* data, size_t offset, size_t count, void* cookie) {
    auto* out = static_cast<MemoryOutput*>(cookie);
    if (!data || count == 0)
        return 0;
    // The inner min keeps the unsigned subtraction from wrapping if bytes already exceeds
    // capacity. With capacity 100, 90 bytes held and count 25, room is 10, so 10 bytes are stored
    // and 10 is returned: a short write the caller can notice.
    size_t room = out->capacity - std::min(out->capacity, out->bytes.size());
    size_t taken = std::min(room, count);
    out->bytes.insert(out->bytes.end(), data + offset, data + offset + taken);
    return taken;
}

size_t ReadMemory(void* source, uint64_t offset, char* buffer, size_t length) {
    const Bytes& bytes = static_cast<MemorySource*>(source)->bytes;
    if (offset >= bytes.size())
        return 0;
    // The check above guarantees offset is below the size, so this cannot wrap. For 10 bytes,
    // offset 8 and length 16, it copies 2.
    size_t count = std::min<uint64_t>(length, bytes.size() - offset);
    std::memcpy(buffer, bytes.data() + offset, count);
    return count;
}

uint64_t MemorySize(void* source) {
    return static_cast<MemorySource*>(source)->bytes.size();
}

void CloseMemory(void* source) {
    ++static_cast<MemorySource*>(source)->closes;
}

}  // namespace

pdfras_os MemoryOutput::Os() {
    // The cookie is this object's address, so the MemoryOutput must neither move nor die while the
    // returned callbacks are in use.
    return {std::malloc, std::free, nullptr, WriteToMemory, this, std::memset};
}

Bytes MakeJpeg(int width, int height, int components, int dpi) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates and grows one itself; the final pointer and size are
    // stored only when compression finishes.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    // This has to follow jpeg_set_defaults, which resets the density fields. Unit 1 means dots per
    // inch.
    if (dpi > 0) {
        cinfo.density_unit = 1;
        cinfo.X_density = cinfo.Y_density = static_cast<UINT16>(dpi);
    }
    jpeg_set_quality(&cinfo, 80, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width * components));
    // jpeg_write_scanlines advances next_scanline, which ends the loop. In row 2, sample 40 is
    // (280 + 6) & 0xFF = 30.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<JSAMPLE>((i * 7 + cinfo.next_scanline * 3) & 0xFF);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor leaves the output buffer to the caller, so it is copied here and
    // then freed.
    Bytes jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

Bytes MakeG4(int width, int height) {
    std::filesystem::path path = TestFolder() / "g4.tif";
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    // One strip spans the full height, so raw strip 0 read back below is the entire G4 stream.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, height);
    // Rows are padded to whole bytes: 850 pixels take 107. The loop paints a checkerboard of cells
    // 4 bytes (32 pixels) wide and 32 rows high; byte 4 is 0xFF in row 0 and 0x00 in row 32.
    std::vector<uint8_t> row(static_cast<size_t>((width + 7) / 8));
    for (int y = 0; y < height; ++y) {
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = ((x / 4 + static_cast<size_t>(y) / 32) % 2) ? 0xFF : 0x00;
        TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0);
    }
    // Closing writes out the pending strip and the directory, which the reopening below depends
    // on.
    TIFFClose(tif);
    tif = TIFFOpen(path.c_str(), "r");
    Bytes g4(static_cast<size_t>(TIFFRawStripSize(tif, 0)));
    TIFFReadRawStrip(tif, 0, g4.data(), static_cast<tmsize_t>(g4.size()));
    TIFFClose(tif);
    return g4;
}

pdfras_reader* CreateMemoryReader() {
    return pdfras_reader_create(PDFRAS_API_LEVEL, ReadMemory, MemorySize, CloseMemory);
}

// The reader's callbacks get the address of source, so source must outlive the reader, and its
// closes count can be checked afterwards.
pdfras_reader* OpenMemory(MemorySource& source) {
    pdfras_reader* reader = CreateMemoryReader();
    if (reader && pdfras_reader_open(reader, &source))
        return reader;
    pdfras_reader_destroy(reader);
    return nullptr;
}

std::filesystem::path TestFolder() {
    // One folder of this process's own, removed when the process ends.
    static const lk::testing::TempFolder scratch("lkpdfraster");
    static std::atomic<int> counter{0};
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The counter separates repeated calls within one test, giving names such as Foo-0 and Foo-1.
    // Outside a running test there is no test info, and "test" stands in.
    std::filesystem::path folder =
        scratch.path() / (std::string(info ? info->name() : "test") + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened yields empty Bytes, the same as an empty file.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

ToolResult RunTool(const std::string& command) {
    ToolResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> chunk;
    size_t n;
    // Output is drained to its end before pclose waits, since a child blocked on a full pipe would
    // never exit.
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        result.output.append(chunk.data(), n);
    int status = pclose(pipe);
    // A status of -1 means the pipe could not be opened or the shell did not exit normally.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<TestPage> SamplePages() {
    // 10 rows of 10 two-byte samples, and 3 rows of 17 one-bit pixels, each row rounded up to 3
    // bytes. These sizes must match the widths and row counts in the page list below.
    Bytes gray16(10 * 10 * 2), bitonal(3 * 3);
    for (size_t i = 0; i < gray16.size(); ++i)
        gray16[i] = static_cast<uint8_t>(i * 13);
    for (size_t i = 0; i < bitonal.size(); ++i)
        bitonal[i] = static_cast<uint8_t>(0xA5 ^ i);
    return {
        {PDFRAS_BITONAL,
         850,
         100,
         100,
         0,
         {{600, MakeG4(850, 600), PDFRAS_CCITTG4}, {500, MakeG4(850, 500), PDFRAS_CCITTG4}}},
        {PDFRAS_GRAY8, 400, 150, 150, 0, {{300, MakeJpeg(400, 300, 1), PDFRAS_JPEG}}},
        {PDFRAS_RGB24,
         200,
         300,
         150,
         90,
         {{100, MakeJpeg(200, 100, 3), PDFRAS_JPEG}, {100, MakeJpeg(200, 100, 3), PDFRAS_JPEG}}},
        {PDFRAS_GRAY16, 10, 72, 72, 0, {{10, gray16, PDFRAS_UNCOMPRESSED}}},
        {PDFRAS_BITONAL, 17, 200, 200, 0, {{3, bitonal, PDFRAS_UNCOMPRESSED}}},
    };
}

bool WritePages(pdfras_encoder* enc, const std::vector<TestPage>& pages) {
    bool ok = true;
    for (const TestPage& page : pages) {
        // Once a call fails, ok short-circuits the remaining encoder calls, so the error text
        // reported at the end belongs to the first failure.
        ok = ok && pdfras_encoder_set_resolution(enc, page.xdpi, page.ydpi) &&
             pdfras_encoder_set_rotation(enc, page.rotation) && pdfras_encoder_start_page(enc, page.width) &&
             pdfras_encoder_set_pixelformat(enc, page.format);
        for (const TestStrip& strip : page.strips) {
            ok = ok && pdfras_encoder_set_compression(enc, strip.compression) &&
                 pdfras_encoder_write_strip(enc, strip.rows, strip.data.data(), strip.data.size());
        }
        ok = ok && pdfras_encoder_end_page(enc);
    }
    EXPECT_TRUE(ok) << pdfras_encoder_error_text(enc);
    return ok;
}
