#include "PdfRaster/Arena.h"

namespace pdfraster {

void* Arena::AllocateBlock(size_t bytes) {
    size_t size = std::max(bytes, kBlock);  // a large request has a block of its own
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    size_ = size;
    used_ = bytes;
    return blocks_.back().bytes.get();
}

void Arena::Rewind(Mark mark) {
    blocks_.resize(std::max(mark.blocks, std::min<size_t>(blocks_.size(), 1)));
    size_ = blocks_.empty() ? 0 : blocks_.back().size;
    used_ = mark.used;
}

}  // namespace pdfraster
