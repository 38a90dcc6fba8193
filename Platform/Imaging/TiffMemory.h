// libtiff over memory: a whole file to read, or a buffer that grows as libtiff writes. Its
// messages stay quiet; the callers report failures through their Status.
#pragma once

#include <tiffio.h>

#include <memory>
#include <span>
#include <vector>

#include "Platform/Base/Types.h"

namespace lk::imaging {

struct TiffMemory {
    std::span<const BYTE> input;          // reading
    std::vector<BYTE>* output = nullptr;  // writing
    size_t pos = 0;
};

struct CloseTiff {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, CloseTiff>;

// mode "r" or "w"; memory must outlive the handle.
TiffHandle OpenTiff(TiffMemory& memory, const char* mode);

}  // namespace lk::imaging
