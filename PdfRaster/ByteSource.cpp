#include "PdfRaster/ByteSource.h"

#include <cstdio>

#include "PdfRaster/ReadFailure.h"

namespace pdfraster {

void ByteSource::Read(uint64_t offset, char* buffer, size_t count) const {
    if (offset > size_ || count > size_ - offset)
        ThrowRead(PDFRAS_ERR_SYNTAX, "%zu bytes at offset %llu lie beyond the end of the file", count,
                  static_cast<unsigned long long>(offset));
    if (count == 0)
        return;
    size_t done = read_(source_, offset, buffer, count);
    if (done != count)
        ThrowRead(PDFRAS_ERR_READ, "read %zu of %zu bytes at offset %llu", done, count,
                  static_cast<unsigned long long>(offset));
}

int Cursor::Refill() {
    if (position_ >= source_.Size())
        return -1;
    uint64_t left = source_.Size() - position_;
    blockLength_ = left < kBlock ? static_cast<size_t>(left) : kBlock;
    blockStart_ = position_;
    source_.Read(blockStart_, block_, blockLength_);
    return static_cast<unsigned char>(block_[0]);
}

}  // namespace pdfraster
