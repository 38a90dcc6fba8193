// The records of the configuration store: a scan configuration, its tone map and a button
// event. They are plain fixed-size blocks that every component shares byte for byte, copied
// whole and compared field by field, so their sizes and offsets are fixed here and checked.
// Text fields hold ANSI text NUL-terminated inside the array: a CHAR[40] holds at most 39
// characters. A registry text that fills its whole array (a 64-byte "Name") must be cut to
// leave room for the NUL when it is read into a record.
#pragma once

#include <cstddef>
#include <type_traits>

#include "ConfigStore/ConfigEnums.h"
#include "Platform/Base/Guid.h"

#pragma pack(push, 4)

struct _LKCFGMAP {
    LONG Saturation;
    LONG Sharpen;
    LONG Hue;
    LONG RedGamma;
    LONG GreenGamma;
    LONG BlueGamma;
    LONG GreyGamma;
};

// One scan configuration of one scanner.
struct _LKCONFIG {
    GUID hwguid;  // scanner-driver class; not stored
    CHAR keyname[40];
    CHAR name[64];
    _LKCNFGFLAG flags;
    _LKCNFGMODE DataType;
    LONG PixelBits;
    LONG Intensity;
    LONG Contrast;
    LONG Xresolution;
    LONG Yresolution;
    LONG PageWidth;
    LONG PageHeight;
    LONG ScanHardware;
    LONG Duplex;
    LONG ColorDropOut;
    LONG Negative;
    LONG Mirror;
    LONG Crop;
    LONG Deskew;
    LONG Moire;
    LONG Autorotate90;
    LONG UseToneMap;
    _LKCFGMAP ToneMap;
    LONG ShowProgress;
    LONG HasLinkConfig;
    CHAR LinkConfig[256];
    CHAR LinkSignature[256];  // begins with the link engine's CLSID text; not stored
    LONG HasUIConfig;
    CHAR UIConfig[256];
    CHAR VRSConfig[506];
    USHORT Index;
    USHORT AutoColorDetection;
    USHORT MultiColor;
};

// One button event of one scanner.
struct _LKEVENT {
    GUID hwguid;  // scanner-driver class; not stored
    CHAR keyname[32];
    CHAR name[32];
    _LKCNFGFLAG flags;
    CHAR config[64];
    CHAR Link[256];
    _LKTRANSFER transfer;
    ULONG JPGQuality;
    ULONG PDFQuality;
};

#pragma pack(pop)

static_assert(sizeof(_LKCFGMAP) == 28);
static_assert(sizeof(_LKCONFIG) == 1516);
static_assert(sizeof(_LKEVENT) == 416);
static_assert(std::is_trivially_copyable_v<_LKCONFIG> && std::is_trivially_copyable_v<_LKEVENT>);

static_assert(offsetof(_LKCONFIG, keyname) == 16 && offsetof(_LKCONFIG, name) == 56);
static_assert(offsetof(_LKCONFIG, flags) == 120 && offsetof(_LKCONFIG, DataType) == 124);
static_assert(offsetof(_LKCONFIG, PixelBits) == 128 && offsetof(_LKCONFIG, UseToneMap) == 192);
static_assert(offsetof(_LKCONFIG, ToneMap) == 196 && offsetof(_LKCONFIG, ShowProgress) == 224);
static_assert(offsetof(_LKCONFIG, HasLinkConfig) == 228 && offsetof(_LKCONFIG, LinkConfig) == 232);
static_assert(offsetof(_LKCONFIG, LinkSignature) == 488 && offsetof(_LKCONFIG, HasUIConfig) == 744);
static_assert(offsetof(_LKCONFIG, UIConfig) == 748 && offsetof(_LKCONFIG, VRSConfig) == 1004);
static_assert(offsetof(_LKCONFIG, Index) == 1510 && offsetof(_LKCONFIG, AutoColorDetection) == 1512);
static_assert(offsetof(_LKCONFIG, MultiColor) == 1514);

static_assert(offsetof(_LKEVENT, keyname) == 16 && offsetof(_LKEVENT, name) == 48);
static_assert(offsetof(_LKEVENT, flags) == 80 && offsetof(_LKEVENT, config) == 84);
static_assert(offsetof(_LKEVENT, Link) == 148 && offsetof(_LKEVENT, transfer) == 404);
static_assert(offsetof(_LKEVENT, JPGQuality) == 408 && offsetof(_LKEVENT, PDFQuality) == 412);
