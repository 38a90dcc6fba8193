// Bounded access to the reader's source: every read is checked against the source's size, and a
// cursor walks the bytes one at a time through a small block cache for the parser.
#pragma once

#include <cstdint>

#include "PdfRaster/Reader.h"

namespace pdfraster {

class ByteSource {
  public:
    ByteSource(pdfras_read_fn read, void* source, uint64_t size)
        : read_(read), source_(source), size_(size) {}

    uint64_t Size() const { return size_; }
    // Reads exactly count bytes at offset; a range past the end or a short read throws.
    void Read(uint64_t offset, char* buffer, size_t count) const;

  private:
    pdfras_read_fn read_;
    void* source_;
    uint64_t size_;
};

class Cursor {
  public:
    Cursor(const ByteSource& source, uint64_t position) : source_(source), position_(position) {}

    uint64_t Position() const { return position_; }
    void Seek(uint64_t position) { position_ = position; }
    // The byte at the position, -1 at the end of the source.
    int Peek() {
        if (position_ - blockStart_ < blockLength_)  // also false when position_ < blockStart_
            return static_cast<unsigned char>(block_[position_ - blockStart_]);
        return Refill();
    }
    // The same, moving past it.
    int Get() {
        int byte = Peek();
        if (byte >= 0)
            ++position_;
        return byte;
    }

  private:
    int Refill();  // loads the block at the position; Peek's answer

    static constexpr size_t kBlock = 1024;
    const ByteSource& source_;
    uint64_t position_;
    uint64_t blockStart_ = 0;
    size_t blockLength_ = 0;
    char block_[kBlock];
};

}  // namespace pdfraster
