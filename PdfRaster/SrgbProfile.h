// The sRGB ICC profile that colour pages declare, built once by lcms2.
#pragma once

#include <cstdint>
#include <span>

namespace pdfraster {

// The profile's bytes; empty when lcms2 could not build it.
std::span<const uint8_t> SrgbProfile();

}  // namespace pdfraster
