// What the PdfRaster tests share: an in-memory output and source, test images made by
// libjpeg and libtiff, and outside tools run on written files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PdfRaster/Encoder.h"
#include "PdfRaster/Reader.h"

using Bytes = std::vector<uint8_t>;

// An output writer into memory that can be told to take only so many bytes in all.
struct MemoryOutput {
    Bytes bytes;
    size_t capacity = SIZE_MAX;

    pdfras_os Os();  // plain heap callbacks and this output as the cookie
};

// A complete JPEG of a smooth test picture, gray (1 component), colour (3) or CMYK (4); with a
// dpi, its JFIF header gives that resolution in dots per inch.
Bytes MakeJpeg(int width, int height, int components, int dpi = 0);
// CCITT Group 4 data of a bitonal test picture, as libtiff writes it in one strip.
Bytes MakeG4(int width, int height);

// Reader callbacks over bytes in memory; the close callback counts its calls.
struct MemorySource {
    Bytes bytes;
    int closes = 0;
};
pdfras_reader* CreateMemoryReader();

// A reader opened on a copy of bytes; nullptr when open fails. The source lives in source.
pdfras_reader* OpenMemory(MemorySource& source);

// A fresh folder for one test's files, inside one folder of this process that goes when the
// process ends.
std::filesystem::path TestFolder();
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& path);

// Runs a shell command; its exit status and its standard output.
struct ToolResult {
    int status;
    std::string output;
};
ToolResult RunTool(const std::string& command);

// One page of a test document and the strips it is written with.
struct TestStrip {
    int rows;
    Bytes data;
    pdfras_compression compression;
};
struct TestPage {
    pdfras_pixelformat format;
    int width;
    double xdpi, ydpi;
    int rotation;
    std::vector<TestStrip> strips;
};

// Pages of every kind the encoder writes: bitonal G4 in two strips, gray8 JPEG, rgb24 JPEG in
// two strips turned 90 degrees, gray16 and bitonal uncompressed.
std::vector<TestPage> SamplePages();

// Writes pages through an encoder into out; false (with a test failure) when a call fails.
bool WritePages(pdfras_encoder* enc, const std::vector<TestPage>& pages);
