// An incremental update of a PDF file that Tesseract rendered: objects added or given a new
// version, with their cross-reference section and a trailer that points back at the file's
// last one, appended to the file. Tesseract writes flat dictionaries and a classic cross-reference
// table, which is all this reads.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ocrengine {

class PdfUpdate {
  public:
    // Reads the file and its last trailer; false when it is no PDF of that kind.
    bool Open(const std::filesystem::path& file);

    const std::string& Bytes() const { return pdf_; }
    long Root() const { return root_; }
    // A number for a new object.
    long NewObject() { return size_++; }
    // The text between "N 0 obj" and "endobj" of the file; empty when it has no such object.
    std::string ObjectText(long number) const;
    // The object's new body (a dictionary, a stream with its dictionary).
    void SetObject(long number, const std::string& body);

    // Appends the objects, their cross-reference section and the trailer (/Size, /Root, /Prev
    // and the extra entries); false when the file cannot be written.
    bool Write(const std::string& extraTrailer);

  private:
    std::filesystem::path file_;
    std::string pdf_;
    std::string update_ = "\n";
    std::vector<std::pair<long, size_t>> offsets_;
    long root_ = 0, size_ = 0, xref_ = 0;
};

// The stream data of a stream object's text, inflated when it is FlateDecode; false when the
// text holds no stream or it cannot be inflated.
bool StreamData(const std::string& objectText, std::string& data);
// A FlateDecode stream object of the data.
std::string FlateStream(const std::string& data);

}  // namespace ocrengine
