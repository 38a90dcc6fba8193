// The outside image converter that the picture links hand bitmaps to: class
// {5BF3BAA1-0524-43D9-91A5-ED42883464D4}, interface {B6521579-0F7D-477E-A65B-8146EF588AE0}.
// Only ConvertImage, the fifteenth method after IUnknown's three, is ever called; the slots
// before it keep their places and answer E_NOTIMPL.
#pragma once

#include "LinkPictures/PicturesIds.h"
#include "Platform/Com/Automation.h"

struct IImageConverter : IUnknown {
    static constexpr IID iid = IID_IImageConverter;
    virtual HRESULT Unused3() { return E_NOTIMPL; }
    virtual HRESULT Unused4() { return E_NOTIMPL; }
    virtual HRESULT Unused5() { return E_NOTIMPL; }
    virtual HRESULT Unused6() { return E_NOTIMPL; }
    virtual HRESULT Unused7() { return E_NOTIMPL; }
    virtual HRESULT Unused8() { return E_NOTIMPL; }
    virtual HRESULT Unused9() { return E_NOTIMPL; }
    virtual HRESULT Unused10() { return E_NOTIMPL; }
    virtual HRESULT Unused11() { return E_NOTIMPL; }
    virtual HRESULT Unused12() { return E_NOTIMPL; }
    virtual HRESULT Unused13() { return E_NOTIMPL; }
    virtual HRESULT Unused14() { return E_NOTIMPL; }
    virtual HRESULT Unused15() { return E_NOTIMPL; }
    virtual HRESULT Unused16() { return E_NOTIMPL; }
    // flags: ConvertScreenDpi and ConvertJpeg; on success *converted names the document to pass
    // on (the caller frees it).
    virtual HRESULT ConvertImage(BSTR document, LONG flags, BSTR* converted) = 0;  // 17
};
