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
    Cursor(const ByteSource& source, uint64_t position) : source_(source), blockStart_(position) {}
    Cursor(const Cursor&) = delete;  // the block may point into the cursor's own buffer
    Cursor& operator=(const Cursor&) = delete;

    uint64_t Position() const { return blockStart_ + static_cast<uint64_t>(at_ - block_); }
    void Seek(uint64_t position) {
        if (position >= blockStart_ && position - blockStart_ <= static_cast<uint64_t>(end_ - block_)) {
            at_ = block_ + (position - blockStart_);
        } else {
            blockStart_ = position;
            block_ = at_ = end_ = nullptr;
        }
    }
    // The byte at the position, -1 at the end of the source.
    int Peek() {
        if (at_ < end_ && generation_ == source_.Generation())
            return static_cast<unsigned char>(*at_);
        return Refill();
    }
    // The same, moving past it.
    int Get() {
        int byte = Peek();
        if (byte >= 0)
            ++at_;
        return byte;
    }
    // The bytes held from the position on: at least one unless the source has ended.
    std::span<const char> Available() {
        if (Peek() < 0)
            return {};
        return {at_, static_cast<size_t>(end_ - at_)};
    }
    // Moves past count of the bytes Available holds.
    void Skip(size_t count) { at_ += count; }

  private:
    // Points the block at the position, in the source's window when it holds the position, else
    // read into the cursor's own buffer; Peek's answer.
    int Refill();

    // Reads start small, as most objects are, and double up to the buffer's size.
    static constexpr size_t kFirstRefill = 512, kBuffer = 4096;
    size_t refill_ = kFirstRefill;
    const ByteSource& source_;
    // The block holds the bytes [blockStart_, blockStart_ + (end_ - block_)); at_ is the position.
    uint64_t blockStart_;
    const char* block_ = nullptr;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    uint64_t generation_ = 0;  // of the window the block was taken from
    char buffer_[kBuffer];
};

}  // namespace pdfraster
