// Bounded access to the reader's source: every read is checked against the source's size, and a
// cursor walks the bytes for the parser. A page's strip objects can be read at once into a
// window, so that parsing them and reading their data cost one read of the source rather than
// several each; every read takes what the window holds and reads only the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "PdfRaster/Reader.h"

namespace pdfraster {

class ByteSource {
  public:
    ByteSource(pdfras_read_fn read, void* source, uint64_t size)
        : read_(read), source_(source), size_(size) {}
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    uint64_t Size() const { return size_; }
    // Reads exactly count bytes at offset; a range past the end or a short read throws.
    void Read(uint64_t offset, char* buffer, size_t count) const;
    // Makes the window hold [offset, offset + count) when that is no larger than the window and
    // lies inside the source (otherwise leaves the window as it is), reading at least ahead
    // bytes when it reads: the next pages' objects usually follow.
    void Prefetch(uint64_t offset, uint64_t count, uint64_t ahead = kWindow) const;
    // The window's bytes from offset to its end; none when it does not hold offset.
    std::span<const char> Held(uint64_t offset) const {
        if (offset < windowStart_ || offset - windowStart_ >= windowLength_)
            return {};
        auto at = static_cast<size_t>(offset - windowStart_);
        return {window_.get() + at, windowLength_ - at};
    }
    // Changes whenever the window is read again, so that a view of it can tell it is stale.
    uint64_t Generation() const { return generation_; }

    static constexpr size_t kWindow = 1 << 20;

  private:
    pdfras_read_fn read_;
    void* source_;
    uint64_t size_;
    mutable std::unique_ptr<char[]> window_;
    mutable uint64_t windowStart_ = 0;
    mutable size_t windowLength_ = 0;
    mutable uint64_t generation_ = 0;
};

class Cursor {
  public:
    Cursor(const ByteSource& source, uint64_t position) : source_(source), position_(position) {}
    Cursor(const Cursor&) = delete;  // the block may point into the cursor's own buffer
    Cursor& operator=(const Cursor&) = delete;

    uint64_t Position() const { return position_; }
    void Seek(uint64_t position) { position_ = position; }
    // The byte at the position, -1 at the end of the source.
    int Peek() {
        // The first test is also false when position_ < blockStart_.
        if (position_ - blockStart_ < blockLength_ && generation_ == source_.Generation())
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
    // The bytes held from the position on: at least one unless the source has ended.
    std::span<const char> Available() {
        if (Peek() < 0)
            return {};
        auto at = static_cast<size_t>(position_ - blockStart_);
        return {block_ + at, blockLength_ - at};
    }
    void Skip(size_t count) { position_ += count; }

  private:
    // Points the block at the position, in the source's window when it holds the position, else
    // read into the cursor's own buffer; Peek's answer.
    int Refill();

    // Reads start small, as most objects are, and double up to the buffer's size.
    static constexpr size_t kFirstRefill = 512, kBuffer = 4096;
    size_t refill_ = kFirstRefill;
    const ByteSource& source_;
    uint64_t position_;
    uint64_t blockStart_ = 0;
    size_t blockLength_ = 0;
    uint64_t generation_ = 0;  // of the window the block was taken from
    const char* block_ = nullptr;
    char buffer_[kBuffer];
};

}  // namespace pdfraster
