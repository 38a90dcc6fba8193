#include "PdfRaster/ByteSource.h"

#include <cstdarg>
#include <cstdio>

#include "PdfRaster/ReadFailure.h"

namespace pdfraster {

void ThrowRead(int code, const char* format, ...) {
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    throw ReadFailure{code, text};
}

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

int Cursor::Peek() {
    if (position_ >= source_.Size())
        return -1;
    if (position_ < blockStart_ || position_ >= blockStart_ + blockLength_) {
        uint64_t left = source_.Size() - position_;
        blockLength_ = left < kBlock ? static_cast<size_t>(left) : kBlock;
        blockStart_ = position_;
        source_.Read(blockStart_, block_, blockLength_);
    }
    return static_cast<unsigned char>(block_[position_ - blockStart_]);
}

int Cursor::Get() {
    int byte = Peek();
    if (byte >= 0)
        ++position_;
    return byte;
}

}  // namespace pdfraster
