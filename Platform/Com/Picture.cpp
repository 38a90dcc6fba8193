/*
 * Makes OLE pictures over icons. OleCreatePictureIndirect checks the descriptor, wraps the icon in
 * a reference-counted IconPicture and returns the interface asked for. The getters that answer
 * pass through Give, which holds the one null check for their out pointers; width and height go
 * through Size and Himetric first.
 */
#include "Platform/Com/Picture.h"

#include "Platform/Com/Object.h"

namespace {

// 96 pixels to the inch, 2540 HIMETRIC units to the inch.
constexpr LONG Himetric(LONG pixels) {
    // Adding 48, half of 96, rounds to the nearest unit: 32 pixels give (81280 + 48) / 96 = 847,
    // where plain division gives 846. The product is taken in 64 bits because a LONG would
    // overflow above about 845,000 pixels.
    return static_cast<LONG>((static_cast<LONGLONG>(pixels) * 2540 + 48) / 96);
}

class IconPicture : public lk::com::ComObject<IconPicture, IPicture> {
  public:
    IconPicture(SHORT type, HICON icon, bool own) : type_(type), icon_(icon), own_(own) {}
    ~IconPicture() override {
        if (own_ && icon_)
            DestroyIcon(icon_);
    }

    HRESULT get_Handle(OLE_HANDLE* handle) override {
        return Give(handle, static_cast<OLE_HANDLE>(reinterpret_cast<ULONG_PTR>(icon_)));
    }
    HRESULT get_hPal(OLE_HANDLE* palette) override { return Give(palette, OLE_HANDLE{0}); }
    HRESULT get_Type(SHORT* type) override { return Give(type, type_); }
    HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override { return Size(width, true); }
    HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override { return Size(height, false); }
    HRESULT Render(void*, LONG, LONG, LONG, LONG, LONG, LONG, LONG, LONG, const void*) override {
        return E_NOTIMPL;
    }
    HRESULT set_hPal(OLE_HANDLE) override { return E_NOTIMPL; }
    HRESULT get_CurDC(void**) override { return E_NOTIMPL; }
    HRESULT SelectPicture(void*, void**, OLE_HANDLE*) override { return E_NOTIMPL; }
    HRESULT get_KeepOriginalFormat(BOOL* keep) override { return Give(keep, BOOL{FALSE}); }
    HRESULT put_KeepOriginalFormat(BOOL) override { return S_OK; }
    HRESULT PictureChanged() override { return S_OK; }
    HRESULT SaveAsFile(IUnknown*, BOOL, LONG*) override { return E_NOTIMPL; }
    HRESULT get_Attributes(DWORD* attributes) override { return Give(attributes, DWORD{0}); }

  private:
    // T is deduced from both arguments, so their types must match exactly; hence OLE_HANDLE{0} and
    // BOOL{FALSE} in the callers instead of plain constants.
    template <typename T>
    static HRESULT Give(T* out, T value) {
        if (!out)
            return E_POINTER;
        *out = value;
        return S_OK;
    }
    HRESULT Size(LONG* out, bool width) const {
        // Without an icon both stay 0, and Himetric(0) is 48 / 96 = 0.
        LONG w = 0, h = 0;
        if (icon_)
            lk::IconSize(icon_, &w, &h);
        return Give(out, Himetric(width ? w : h));
    }

    SHORT type_;
    HICON icon_;
    bool own_;
};

}  // namespace

HRESULT OleCreatePictureIndirect(LPPICTDESC desc, REFIID riid, BOOL own, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // A null desc counts as uninitialized and gives an empty picture. So PICTYPE_ICON below
    // implies a desc that can be read.
    SHORT type = desc ? static_cast<SHORT>(desc->picType) : PICTYPE_UNINITIALIZED;
    if (desc && desc->cbSizeofstruct != sizeof(PICTDESC))
        return E_INVALIDARG;
    if (type != PICTYPE_ICON && type != PICTYPE_NONE && type != PICTYPE_UNINITIALIZED)
        return E_NOTIMPL;
    HICON icon = type == PICTYPE_ICON ? desc->icon.hicon : nullptr;
    if (type == PICTYPE_ICON && !lk::IconData(icon))
        return E_INVALIDARG;
    IconPicture* picture = lk::com::MakeObject<IconPicture>(type, icon, own != FALSE);
    if (!picture)
        return E_OUTOFMEMORY;
    // QueryInterface takes the caller's reference and Release drops the one from creation. If the
    // interface is refused, that was the last one, and the picture goes together with an icon it
    // owns.
    HRESULT hr = picture->QueryInterface(riid, object);
    picture->Release();
    return hr;
}
