// OLE pictures: IPicture, PICTDESC and OleCreatePictureIndirect, for icons (the picture may
// own its icon and then destroys it with itself). Drawing members are placeholders in their
// slots: there is no display.
#pragma once

#include "Platform/Base/Icon.h"
#include "Platform/Com/Unknown.h"

using OLE_HANDLE = UINT;
using OLE_XSIZE_HIMETRIC = LONG;
using OLE_YSIZE_HIMETRIC = LONG;

inline constexpr SHORT PICTYPE_UNINITIALIZED = -1;
inline constexpr SHORT PICTYPE_NONE = 0;
inline constexpr SHORT PICTYPE_BITMAP = 1;
inline constexpr SHORT PICTYPE_METAFILE = 2;
inline constexpr SHORT PICTYPE_ICON = 3;
inline constexpr SHORT PICTYPE_ENHMETAFILE = 4;

struct PICTDESC {
    UINT cbSizeofstruct;
    UINT picType;
    union {
        struct {
            void* hbitmap;
            void* hpal;
        } bmp;
        struct {
            HICON hicon;
        } icon;
    };
};
using LPPICTDESC = PICTDESC*;

struct IPicture : IUnknown {
    static constexpr IID iid = MakeGuid("{7BF80980-BF32-101A-8BBB-00AA00300CAB}");
    virtual HRESULT get_Handle(OLE_HANDLE* handle) = 0;
    virtual HRESULT get_hPal(OLE_HANDLE* palette) = 0;
    virtual HRESULT get_Type(SHORT* type) = 0;
    virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
    virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
    virtual HRESULT Render(void* dc, LONG x, LONG y, LONG cx, LONG cy, LONG xSrc, LONG ySrc, LONG cxSrc,
                           LONG cySrc, const void* bounds) = 0;
    virtual HRESULT set_hPal(OLE_HANDLE palette) = 0;
    virtual HRESULT get_CurDC(void** dc) = 0;
    virtual HRESULT SelectPicture(void* dcIn, void** dcOut, OLE_HANDLE* bitmapOut) = 0;
    virtual HRESULT get_KeepOriginalFormat(BOOL* keep) = 0;
    virtual HRESULT put_KeepOriginalFormat(BOOL keep) = 0;
    virtual HRESULT PictureChanged() = 0;
    virtual HRESULT SaveAsFile(IUnknown* stream, BOOL saveMemCopy, LONG* size) = 0;
    virtual HRESULT get_Attributes(DWORD* attributes) = 0;
};
inline constexpr IID IID_IPicture = IPicture::iid;

// A picture over desc's icon (PICTYPE_ICON; PICTYPE_NONE gives an empty picture); with own
// the picture destroys the icon when it goes. Other kinds give E_NOTIMPL, a desc whose size
// field is wrong E_INVALIDARG.
HRESULT OleCreatePictureIndirect(LPPICTDESC desc, REFIID riid, BOOL own, void** object);
