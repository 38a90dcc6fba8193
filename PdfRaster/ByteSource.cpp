/*
 * Serves reads from a prefetched window where it can and from the caller's read function for the
 * rest. Prefetch moves the window and raises the generation, by which a Cursor notices that its
 * block is stale and calls Refill.
 */
#include "PdfRaster/ByteSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "PdfRaster/ReadFailure.h"

namespace pdfraster {

void ByteSource::Read(uint64_t offset, char* buffer, size_t count) const {
    // Subtracting after the first test keeps offset + count from overflowing.
    if (offset > size_ || count > size_ - offset)
        ThrowRead(PDFRAS_ERR_SYNTAX, "%zu bytes at offset %llu lie beyond the end of the file", count,
                  static_cast<unsigned long long>(offset));
    if (offset >= windowStart_ && offset - windowStart_ < windowLength_) {
        auto at = static_cast<size_t>(offset - windowStart_);
        size_t held = std::min(count, windowLength_ - at);
        std::memcpy(buffer, window_.get() + at, held);
        offset += held;
        buffer += held;
        count -= held;
    }
    if (count == 0)
        return;
    size_t done = read_(source_, offset, buffer, count);
    if (done != count)
        ThrowRead(PDFRAS_ERR_READ, "read %zu of %zu bytes at offset %llu", done, count,
                  static_cast<unsigned long long>(offset));
}

void ByteSource::Prefetch(uint64_t offset, uint64_t count, uint64_t ahead) const {
    if (count > kWindow || offset > size_ || count > size_ - offset)
        return;
    if (offset >= windowStart_ && offset + count <= windowStart_ + windowLength_)
        return;  // held already
    if (!window_)
        window_ = std::make_unique_for_overwrite<char[]>(kWindow);
    size_t length =
        static_cast<size_t>(std::min<uint64_t>({std::max(count, ahead), kWindow, size_ - offset}));
    // What the window holds from offset on (less than count, or it would hold it all) moves to
    // its front and is not read again.
    size_t kept = 0;
    if (offset >= windowStart_ && offset - windowStart_ < windowLength_) {
        auto at = static_cast<size_t>(offset - windowStart_);
        kept = windowLength_ - at;
        std::memmove(window_.get(), window_.get() + at, kept);
    }
    // The window is emptied before the read, so that Read does not copy from bytes just moved, and
    // a read that throws leaves no half-filled window behind.
    windowLength_ = 0;
    ++generation_;
    Read(offset + kept, window_.get() + kept, length - kept);
    windowStart_ = offset;
    windowLength_ = length;
}

int Cursor::Refill() {
    // The position is taken first because it is computed from the block pointers replaced below.
    uint64_t position = Position();
    if (position >= source_.Size())
        return -1;
    if (std::span<const char> held = source_.Held(position); !held.empty()) {
        block_ = held.data();
        end_ = block_ + held.size();
    } else {
        auto length = static_cast<size_t>(std::min<uint64_t>(source_.Size() - position, refill_));
        // Successive reads into the buffer ask for 512, 1024, 2048 and then 4096 bytes, less near
        // the end of the source.
        refill_ = std::min(refill_ * 2, kBuffer);
        source_.Read(position, buffer_, length);
        block_ = buffer_;
        end_ = buffer_ + length;
    }
    blockStart_ = position;
    generation_ = source_.Generation();
    at_ = block_;
    return static_cast<unsigned char>(*at_);
}

}  // namespace pdfraster
