// The tags of a TIFF's first directory as the file stores them: libtiff gives values converted
// to its own types, while a caller that copies strips raw needs the stored types and values.
#pragma once

#include <span>
#include <vector>

#include "Platform/Imaging/Picture.h"

namespace lk::imaging {

// Classic and BigTIFF, either byte order. Values come in host byte order; the TIFF types that
// have no property type of their own are reported as Undefined bytes, 64-bit values as Long
// when they fit in 32 bits (the tag is left out otherwise). An entry that points outside the
// file is left out; a damaged directory gives the entries read before the damage.
std::vector<Property> ReadTiffTags(std::span<const BYTE> file);

}  // namespace lk::imaging
