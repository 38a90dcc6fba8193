/*
 * Has lcms2 serialise its built-in sRGB profile on the first call and serves the same bytes after
 * that.
 */
#include "PdfRaster/SrgbProfile.h"

#include <lcms2.h>

#include <vector>

namespace pdfraster {

namespace {

std::vector<uint8_t> BuildProfile() {
    std::vector<uint8_t> bytes;
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (!profile)
        return bytes;
    cmsUInt32Number size = 0;
    // A null buffer only asks for the size; the second call fills the bytes.
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(size);
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
            bytes.clear();
    }
    cmsCloseProfile(profile);
    return bytes;
}

}  // namespace

std::span<const uint8_t> SrgbProfile() {
    // Static, so the returned span stays valid.
    static const std::vector<uint8_t> profile = BuildProfile();
    return profile;
}

}  // namespace pdfraster
