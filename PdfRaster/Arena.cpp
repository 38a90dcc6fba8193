#include "PdfRaster/Arena.h"

#include <algorithm>

namespace pdfraster {

void* Arena::Allocate(size_t bytes, size_t alignment) {
    size_t at = (used_ + alignment - 1) / alignment * alignment;
    if (blocks_.empty() || at > size_ || bytes > size_ - at) {
        size_t size = std::max(bytes, kBlock);  // a large request has a block of its own
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        size_ = size;
        if (blocks_.size() == 1)
            firstSize_ = size;
        at = 0;
    }
    used_ = at + bytes;
    return blocks_.back().get() + at;
}

void Arena::Reset() {
    if (blocks_.size() > 1)
        blocks_.resize(1);
    size_ = firstSize_;
    used_ = 0;
}

}  // namespace pdfraster
