// The enumerations of the configuration records. They are bit sets (the colour modes combine
// with one driver-interface bit), 32 bits wide on every platform; the type library describes
// them as 32-bit signed integers, which is the same bits. The base is unsigned because
// LKCNFGFLAG_REMOVE is the sign bit, and so that |, & and ~ keep the enumeration's type.
#pragma once

#include "Platform/Base/Types.h"

enum _LKCNFGFLAG : DWORD {
    LKCNFGFLAG_UNDEF = 0,
    LKCNFGFLAG_IMAGES = 0x1,
    LKCNFGFLAG_TEXT = 0x2,
    LKCNFGFLAG_PDF = 0x4,
    LKCNFGFLAG_EMAIL = 0x8,
    LKCNFGFLAG_FAX = 0x10,
    LKCNFGFLAG_COPY = 0x20,
    LKCNFGFLAG_STORE = 0x40,
    LKCNFGFLAG_DOCS = 0x80,
    LKCNFGFLAG_STI = 0x100,
    LKCNFGFLAG_ALL = 0x1FF,
    LKCNFGFLAG_SHOWALL = 0x1000,
    LKCNFGFLAG_MKCOPY = 0x2000,
    LKCNFGFLAG_SWPRGSS = 0x4000,
    LKCNFGFLAG_SWSTATS = 0x8000,
    LKCNFGFLAG_INSTDELIVERY = 0x10000,
    LKCNFGFLAG_BCNFG = 0x7F000,
    LKCNFGFLAG_JOBSEP = 0x20000,
    LKCNFGFLAG_MULTI_DEST = 0x40000,
    LKCNFGFLAG_EDGECLEANUP = 0x80000,
    LKCNFGFLAG_USEADF = 0x100000,
    LKCNFGFLAG_USEFB = 0x200000,
    LKCNFGFLAG_USE_GRX_TWAIN = 0x800000,
    LKCNFGFLAG_LOCK = 0x1000000,
    LKCNFGFLAG_SAVE = 0x10000000,
    LKCNFGFLAG_USEREDIT = 0x20000000,
    LKCNFGFLAG_NOCOPY = 0x2000000,
    LKCNFGFLAG_PRELOCK = 0x4000000,
    LKCNFGFLAG_RETRY = 0x8000000,
    LKCNFGFLAG_NEWCOPY = 0x40000000,
    LKCNFGFLAG_REMOVE = 0x80000000,
};

enum _LKCNFGMODE : DWORD {
    LKCNFGMODE_BITONAL = 1,
    LKCNFGMODE_GREY = 2,
    LKCNFGMODE_COLOR = 4,
    LKCNFGMODE_GREY16 = 8,
    LKCNFGMODE_COLOR48 = 16,
    LKCNFGMODE_ISIS = 0x10000,
    LKCNFGMODE_WIA = 0x20000,
    LKCNFGMODE_TWAIN = 0x40000,
    LKCNFGMODE_KOFAX = 0x80000,
    LKCNFGMODE_AUTOSCAN = 0x100,
    LKCNFGMODE_GRX_TWAIN = 0x200,
};

// Output document types; the image formats carry their multi-page and multi-task support bits
// in the upper half.
enum _LKTRANSFER : DWORD {
    LKTRANSFER_UNDEF = 0,
    LKTRANSFER_BMP = 0x20001,
    LKTRANSFER_JPG = 0x20002,
    LKTRANSFER_TIFF = 0x30004,
    LKTRANSFER_PDF = 0x10008,
    LKTRANSFER_TXT = 0x10,
    LKTRANSFER_RTF = 0x20,
    LKTRANSFER_DOC = 0x40,
    LKTRANSFER_CSV = 0x80,
    LKTRANSFER_XLS = 0x100,
    LKTRANSFER_HTML = 0x200,
    LKTRANSFER_SPDF = 0x400,
    LKTRANSFER_IPDF = 0x800,
    LKTRANSFER_GIF = 0x1000,
    LKTRANSFER_PNG = 0x2000,
    LKTRANSFER_DOCX = 0x4000,
    LKTRANSFER_PDFA = 0x8000,
    LKTRANSFER_MPSUPP = 0x10000,
    LKTRANSFER_MTSUPP = 0x20000,
    LKTRANSFER_MPAGE = 0x100000,
    LKTRANSFER_MTASK = 0x200000,
    LKTRANSFER_OCR = 0x400000,
};

// Copy-folder layout bits.
enum _LKCPYFLAG : DWORD {
    LKCPYFLAG_BYWEEK = 1,
    LKCPYFLAG_BYMONTH = 2,
    LKCPYFLAG_BYBUTTON = 4,
    LKCPYFLAG_BYTYPE = 8,
};

static_assert(LKCNFGFLAG_ALL == 0x1FF && LKCNFGFLAG_BCNFG == 0x7F000);
static_assert(LKTRANSFER_BMP == (LKTRANSFER_MTSUPP | 1) && LKTRANSFER_JPG == (LKTRANSFER_MTSUPP | 2));
static_assert(LKTRANSFER_TIFF == (LKTRANSFER_MPSUPP | LKTRANSFER_MTSUPP | 4));
static_assert(LKTRANSFER_PDF == (LKTRANSFER_MPSUPP | 8));
static_assert(sizeof(_LKCNFGFLAG) == 4 && sizeof(_LKCNFGMODE) == 4 && sizeof(_LKTRANSFER) == 4 &&
              sizeof(_LKCPYFLAG) == 4);

// Bit operators that keep the enumeration's type, so that `flags |= LKCNFGFLAG_SAVE` and
// `flags & ~LKCNFGFLAG_SAVE` need no casts.
template <typename E>
inline constexpr bool IsConfigBitSet = false;
template <>
inline constexpr bool IsConfigBitSet<_LKCNFGFLAG> = true;
template <>
inline constexpr bool IsConfigBitSet<_LKCNFGMODE> = true;
template <>
inline constexpr bool IsConfigBitSet<_LKTRANSFER> = true;
template <>
inline constexpr bool IsConfigBitSet<_LKCPYFLAG> = true;

template <typename E>
requires IsConfigBitSet<E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<DWORD>(a) | static_cast<DWORD>(b));
}
template <typename E>
requires IsConfigBitSet<E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<DWORD>(a) & static_cast<DWORD>(b));
}
template <typename E>
requires IsConfigBitSet<E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<DWORD>(a));
}
template <typename E>
requires IsConfigBitSet<E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <typename E>
requires IsConfigBitSet<E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}
