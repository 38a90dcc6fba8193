/*
 * Tests the automation strings and variants, the task allocator and the icon picture. The variant
 * tests build their sources with Of and Text, convert them with VariantChangeType and compare both
 * type and value. Ownership is checked along the way: who frees a string, a block of memory or an
 * icon, and what must be left after that.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Base/Resources.h"
#include "Platform/Com/Automation.h"
#include "Platform/Com/Memory.h"
#include "Platform/Com/Picture.h"

namespace {

TEST(Bstr, HoldsItsByteLengthBeforeAndANulAfter) {
    // The text has a NUL inside, so the length must be passed; counting up to the first NUL would
    // give 2 instead of 5.
    BSTR s = SysAllocStringLen(u"ab\0cd", 5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 5u);
    EXPECT_EQ(SysStringByteLen(s), 10u);
    DWORD prefix = 0;
    // The four bytes in front of the characters hold the length in bytes: 5 characters of 2 bytes
    // make 10, without the closing NUL.
    std::memcpy(&prefix, reinterpret_cast<BYTE*>(s) - 4, 4);
    EXPECT_EQ(prefix, 10u);
    EXPECT_EQ(s[5], u'\0');
    // The old string is freed and s is pointed at the new one, so an earlier copy of the pointer
    // must not be used after this.
    EXPECT_TRUE(SysReAllocString(&s, u"longer text"));
    EXPECT_EQ(WString(s), u"longer text");
    SysFreeString(s);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    // Byte strings may have an odd length, so the byte count is checked here and not the character
    // count.
    BSTR bytes = SysAllocStringByteLen("abc", 3);
    EXPECT_EQ(SysStringByteLen(bytes), 3u);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "abc");
    SysFreeString(bytes);
    BSTR zeros = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(WString(zeros, 3), WString(3, u'\0'));
    SysFreeString(zeros);
}

// The value fills all eight bytes and a narrower member reads the low ones, which relies on
// little-endian order: -5 as VT_I2 is read from 0xFFFB.
VARIANT Of(VARTYPE vt, LONGLONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    v.llVal = value;
    return v;
}

// The variant owns the new string, so the caller must clear it.
VARIANT Text(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
}

TEST(Variant, ChangeTypeConvertsAndChecksRanges) {
    struct Case {
        VARIANT from;
        VARTYPE to;
        HRESULT hr;
        LONGLONG value;
    } cases[] = {
        {Of(VT_I2, -5), VT_I4, S_OK, -5},
        {Of(VT_I4, 70000), VT_I2, DISP_E_OVERFLOW, 0},
        {Of(VT_I4, -1), VT_UI4, DISP_E_OVERFLOW, 0},
        {Of(VT_UI4, 0xFFFFFFFF), VT_I4, DISP_E_OVERFLOW, 0},
        {Of(VT_UI4, 0xFFFFFFFF), VT_I8, S_OK, 0xFFFFFFFF},
        {Of(VT_I4, 7), VT_BOOL, S_OK, static_cast<USHORT>(VARIANT_TRUE)},
        {Of(VT_BOOL, static_cast<USHORT>(VARIANT_TRUE)), VT_I4, S_OK, -1},
        {Of(VT_EMPTY, 0), VT_I4, S_OK, 0},
        {Text(u" 42 "), VT_UI4, S_OK, 42},
        {Text(u"-3"), VT_I2, S_OK, static_cast<USHORT>(-3)},
        {Text(u"4x"), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {Text(u""), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {Text(u"99999999999"), VT_I4, DISP_E_OVERFLOW, 0},
        {Text(u"true"), VT_BOOL, S_OK, static_cast<USHORT>(VARIANT_TRUE)},
    };
    for (Case& c : cases) {
        VARIANT out;
        VariantInit(&out);
        EXPECT_EQ(VariantChangeType(&out, &c.from, 0, c.to), c.hr) << c.from.vt << "->" << c.to;
        if (SUCCEEDED(c.hr)) {
            EXPECT_EQ(out.vt, c.to);
            LONGLONG got = 0;
            // Only as many bytes as the target type has are copied into the zeroed number. A VT_I2
            // of -3 therefore reads as 65533, which is why the table casts such values to USHORT.
            std::memcpy(&got, &out.llVal, c.to == VT_I8 ? 8 : c.to == VT_I4 || c.to == VT_UI4 ? 4 : 2);
            // Read as a signed LONG so that -5 stays -5; the four copied bytes alone would give
            // 4294967291.
            if (c.to == VT_I4)
                got = out.lVal;
            EXPECT_EQ(got, c.value) << c.from.vt << "->" << c.to;
        } else {
            // A failed conversion must leave the destination as it was, here still empty.
            EXPECT_EQ(out.vt, VT_EMPTY);
        }
        VariantClear(&out);
        VariantClear(&c.from);
    }
}

TEST(Variant, ChangeTypeToTextAndByReference) {
    VARIANT v = Of(VT_I4, -12), out;
    VariantInit(&out);
    ASSERT_EQ(VariantChangeType(&out, &v, 0, VT_BSTR), S_OK);
    EXPECT_EQ(WString(out.bstrVal), u"-12");
    VARIANT b = Of(VT_BOOL, static_cast<USHORT>(VARIANT_FALSE));
    // out still holds "-12"; the conversion frees it before storing the new text, so no clear is
    // needed between these calls.
    ASSERT_EQ(VariantChangeType(&out, &b, VARIANT_ALPHABOOL, VT_BSTR), S_OK);
    EXPECT_EQ(WString(out.bstrVal), u"False");
    ASSERT_EQ(VariantChangeType(&out, &b, 0, VT_BSTR), S_OK);
    EXPECT_EQ(WString(out.bstrVal), u"0");

    // By reference: the value pointed at; in place: dest is source.
    ULONG n = 9;
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_UI4 | VT_BYREF;
    ref.pulVal = &n;
    ASSERT_EQ(VariantChangeType(&out, &ref, 0, VT_BSTR), S_OK);
    EXPECT_EQ(WString(out.bstrVal), u"9");
    // The source string "9" is parsed before it is freed, so converting in place works.
    ASSERT_EQ(VariantChangeType(&out, &out, 0, VT_I2), S_OK);
    EXPECT_EQ(out.vt, VT_I2);
    EXPECT_EQ(out.iVal, 9);

    VARIANT copy;
    VariantInit(&copy);
    VARIANT text = Text(u"copy me");
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
    // Different pointers show that the string was duplicated, so both variants can be cleared.
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(WString(copy.bstrVal), u"copy me");
    VariantClear(&copy);
    VariantClear(&text);
    EXPECT_EQ(text.vt, VT_EMPTY);
}

TEST(TaskMemory, ReallocatesAndFrees) {
    void* p = CoTaskMemRealloc(nullptr, 8);
    ASSERT_NE(p, nullptr);
    std::memset(p, 7, 8);
    p = CoTaskMemRealloc(p, 64);
    EXPECT_EQ(static_cast<BYTE*>(p)[7], 7);
    // Size 0 frees the block and returns null, so p must not be used or freed after this.
    EXPECT_EQ(CoTaskMemRealloc(p, 0), nullptr);
    CoTaskMemFree(nullptr);
}

const DWORD kPixels[4] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF};
const lk::IconResource kIcon{2, 2, kPixels};
// Icon 5 is the one LoadIcon finds below; 6 is not in the table and must fail.
const lk::ModuleResources kResources{lk::Resource::Of(5, kIcon)};

TEST(Picture, OwnsItsIcon) {
    HICON icon = LoadIcon(lk::this_module::Handle(), 5);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(lk::this_module::Handle(), 6), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = icon;
    IPicture* picture = nullptr;
    // TRUE hands the icon over to the picture, so the test must not destroy it while the picture
    // lives.
    ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, reinterpret_cast<void**>(&picture)), S_OK);
    SHORT type = 0;
    OLE_HANDLE handle = 0;
    LONG width = 0;
    picture->get_Type(&type);
    picture->get_Handle(&handle);
    picture->get_Width(&width);
    EXPECT_EQ(type, PICTYPE_ICON);
    EXPECT_EQ(handle, static_cast<OLE_HANDLE>(reinterpret_cast<ULONG_PTR>(icon)));
    // An inch is 2540 HIMETRIC units, so 2 * 2540 / 96 = 52.9, rounded to 53.
    EXPECT_EQ(width, 53);  // two pixels at 96 per inch in HIMETRIC
    picture->Release();
    EXPECT_FALSE(DestroyIcon(icon));  // the picture destroyed it
}

}  // namespace
