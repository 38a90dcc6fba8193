#include "PdfRaster/Arena.h"

#include <algorithm>

namespace pdfraster {

void* Arena::AllocateBlock(size_t bytes) {
    size_t size = std::max(bytes, kBlock);  // a large request has a block of its own
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    if (blocks_.size() == 1)
        firstSize_ = size;
    size_ = size;
    used_ = bytes;
    return blocks_.back().get();
}

void Arena::Reset() {
    if (blocks_.size() > 1)
        blocks_.resize(1);
    size_ = firstSize_;
    used_ = 0;
}

}  // namespace pdfraster
