/*
 * Reads the tail of a PDF, then collects new object bodies in a second buffer that is appended to
 * the file. Open must succeed first, since it yields the old cross-reference offset, the catalog
 * number and the next free object number. SetObject records each body with its future file offset,
 * and Write closes the buffer with a cross-reference section and trailer. The two stream functions
 * turn object text into plain data and back.
 */
#include "Outside/OcrEngine/PdfUpdate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

namespace ocrengine {

namespace fs = std::filesystem;

bool PdfUpdate::Open(const fs::path& file) {
    file_ = file;
    std::ifstream in(file, std::ios::binary);
    pdf_.assign(std::istreambuf_iterator<char>(in), {});
    std::smatch match;
    const std::string end = pdf_.substr(pdf_.size() > 1024 ? pdf_.size() - 1024 : 0);
    if (!std::regex_search(end, match, std::regex(R"(startxref\s+(\d+)\s+%%EOF\s*$)")))
        return false;
    xref_ = std::stol(match[1]);
    // An updated file holds several trailers; the last one is current.
    const size_t at = pdf_.rfind("trailer");
    if (at == std::string::npos)
        return false;
    const std::string trailer = pdf_.substr(at, pdf_.find(">>", at) - at);
    if (!std::regex_search(trailer, match, std::regex(R"(/Root\s+(\d+)\s+0\s+R)")))
        return false;
    root_ = std::stol(match[1]);
    if (!std::regex_search(trailer, match, std::regex(R"(/Size\s+(\d+))")))
        return false;
    size_ = std::stol(match[1]);
    return true;
}

std::string PdfUpdate::ObjectText(long number) const {
    // The newline in front keeps object 2 from matching inside "12 0 obj".
    const std::string start = "\n" + std::to_string(number) + " 0 obj";
    const size_t at = pdf_.find(start);
    const size_t end = at == std::string::npos ? at : pdf_.find("endobj", at);
    return end == std::string::npos ? std::string() : pdf_.substr(at + start.size(), end - at - start.size());
}

void PdfUpdate::SetObject(long number, const std::string& body) {
    // Offsets count from the start of the finished file. update_ begins with a newline, so after a
    // file of 5000 bytes the first object lands at 5001.
    offsets_.emplace_back(number, pdf_.size() + update_.size());
    update_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
}

bool PdfUpdate::Write(const std::string& extraTrailer) {
    const size_t xref = pdf_.size() + update_.size();
    update_ += "xref\n";
    // Once sorted, consecutive numbers share one subsection: objects 3, 4 and 9 give the headings
    // "3 2" and "9 1".
    std::sort(offsets_.begin(), offsets_.end());
    for (size_t k = 0; k < offsets_.size();) {
        size_t last = k;
        while (last + 1 < offsets_.size() && offsets_[last + 1].first == offsets_[last].first + 1)
            ++last;
        update_ += std::to_string(offsets_[k].first) + " " + std::to_string(last - k + 1) + "\n";
        for (; k <= last; ++k) {
            char entry[24];
            // The format demands entries of exactly 20 bytes, here 18 characters and CR LF,
            // because readers seek by that size.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets_[k].second);
            update_ += entry;
        }
    }
    // /Prev leads readers to the older table for objects not replaced here; size_ already counts
    // the numbers NewObject gave out.
    update_ += "trailer\n<< /Size " + std::to_string(size_) + " /Root " + std::to_string(root_) +
               " 0 R /Prev " + std::to_string(xref_) + " " + extraTrailer + " >>\nstartxref\n" +
               std::to_string(xref) + "\n%%EOF\n";
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << update_;
    // Closing flushes the buffer, so a failed write shows in the state tested next.
    out.close();
    return static_cast<bool>(out);
}

bool StreamData(const std::string& objectText, std::string& data) {
    const size_t start = objectText.find("stream");
    const size_t end = objectText.rfind("endstream");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return false;
    size_t from = start + 6;
    from += objectText.compare(from, 2, "\r\n") == 0 ? 2 : 1;
    std::string raw = objectText.substr(from, end - from);
    if (objectText.substr(0, start).find("/FlateDecode") == std::string::npos) {
        data = raw;
        return true;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    data.clear();
    int result = Z_OK;
    char buffer[16384];
    // Z_STREAM_END stops the loop before a line end left in front of endstream matters. Truncated
    // data ends it with Z_BUF_ERROR, and the result is false.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        data.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return result == Z_STREAM_END;
}

std::string FlateStream(const std::string& data) {
    // compressBound gives the worst case; compress then stores the real size, and the resize makes
    // /Length agree with the data.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
             static_cast<uLong>(data.size()));
    packed.resize(size);
    return "<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed +
           "\nendstream";
}

}  // namespace ocrengine
