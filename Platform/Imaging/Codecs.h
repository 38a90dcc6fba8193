// The encoders GdipGetImageEncoders lists, by CLSID, format and MIME type.
#pragma once

#include "Platform/Imaging/Encoders.h"

namespace lk::imaging {

struct Codec {
    CLSID clsid;
    GUID format;
    const WCHAR* name;
    const WCHAR* description;
    const WCHAR* extensions;
    const WCHAR* mimeType;
    Encoder encode;
};

const Codec* FindEncoder(REFCLSID clsid);

}  // namespace lk::imaging
