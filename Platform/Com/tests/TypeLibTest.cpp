/*
 * Builds a small type library from a static description and checks it from both sides: what the
 * type infos report, and what happens when a call is made through them. The TypeLibTest fixture
 * creates the library afresh for each test and takes the interface's type info from it. Invoke on
 * that type info then calls a real CShelf through its vtable, so the description and the C++
 * interface have to agree on order and types. A second suite covers the errors for a library that
 * nobody registered.
 */
#include <gtest/gtest.h>

#include "Platform/Com/Object.h"
#include "Platform/Com/TypeLib.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using namespace lk::com;

// The four methods follow the three slots of IUnknown and the four of IDispatch, so get_Count sits
// in slot 7 and Clear in slot 10. Moving or adding a method changes the slot numbers the tests
// expect.
struct IShelf : IDispatch {
    static constexpr IID iid = MakeGuid("{44444444-0000-0000-0000-000000000001}");
    virtual HRESULT get_Count(ULONG index, LONG* count) = 0;
    virtual HRESULT Label(BSTR text, IUnknown* owner, ULONG* inOut) = 0;
    virtual HRESULT Where(GUID* where) = 0;
    virtual HRESULT Clear() = 0;
};

// Blue is 4 while its index in the enumeration is 1, so a mix-up of value and index shows in the
// tests.
enum Colour : LONG { Red = 1, Blue = 4 };

const GUID kLibId = MakeGuid("{44444444-0000-0000-0000-0000000000FF}");

// The order of the types is their index in the library: 0 is IShelf, 1 is Size, 2 is Colour. Size
// names Colour before it is described, so references by name have to resolve forwards too. The
// numbers 5 to 8 are the member ids the tests pass to Invoke.
const TypeLibDesc kLibrary{
    .name = u"ShelfLib",
    .libid = kLibId,
    .help = u"Shelf 1.0 Type Library",
    .types = {{.kind = TKIND_INTERFACE,
               .name = u"IShelf",
               .guid = IShelf::iid,
               .help = u"IShelf Interface",
               .flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION,
               .base = IID_IDispatch,
               .methods = {PropertyGet<&IShelf::get_Count>(u"Count", 5,
                                                           {In(u"index", VT_UI4), RetVal(u"count", VT_I4)}),
                           Method<&IShelf::Label>(
                               u"Label", 6,
                               {In(u"text", VT_BSTR), In(u"owner", VT_UNKNOWN), InOut(u"inOut", VT_UI4)}),
                           Method<&IShelf::Where>(u"Where", 7, {RetVal(u"where", VT_USERDEFINED, u"GUID")}),
                           Method<&IShelf::Clear>(u"Clear", 8, {})}},
              {.kind = TKIND_RECORD,
               .name = u"Size",
               .fields = {{u"Kind", VT_USERDEFINED, u"Colour"}, {u"Width", VT_I4}}},
              {.kind = TKIND_ENUM, .name = u"Colour", .constants = {{u"Red", Red}, {u"Blue", Blue}}}}};

// The object's own IDispatch methods all answer E_NOTIMPL, so a call that succeeds in the tests
// must have gone from the type info straight to the vtable slot.
class CShelf : public ComObject<CShelf, IShelf> {
  public:
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT get_Count(ULONG index, LONG* count) override {
        // Indexes 0 to 9 give ten times the index, so 3 gives 30; 99 fails and leaves *count
        // untouched.
        if (index > 9)
            return E_INVALIDARG;
        *count = static_cast<LONG>(index) * 10;
        return S_OK;
    }
    HRESULT Label(BSTR text, IUnknown* owner, ULONG* inOut) override {
        // A null BSTR stands for the empty string and must not reach the WString constructor.
        label = WString(text ? text : u"");
        hadOwner = owner != nullptr;
        *inOut += 1;
        return S_OK;
    }
    HRESULT Where(GUID* where) override {
        *where = GUID_NULL;
        return S_OK;
    }
    HRESULT Clear() override {
        label.clear();
        return S_OK;
    }
    WString label;
    bool hadOwner = false;
};

class TypeLibTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests use lib_ and info_
    // without checking them.
    void SetUp() override {
        ASSERT_EQ(CreateTypeLib(kLibrary, lib_.ReleaseAndGetAddressOf()), S_OK);
        ASSERT_EQ(lib_->GetTypeInfoOfGuid(IShelf::iid, info_.ReleaseAndGetAddressOf()), S_OK);
    }
    ComPtr<ITypeLib> lib_;
    ComPtr<ITypeInfo> info_;
};

TEST_F(TypeLibTest, DescribesTheInterfaceInSlotOrder) {
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info_->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
    EXPECT_EQ(attr->cFuncs, 4);
    // Three slots of IUnknown, four of IDispatch and four of its own make 11, although cFuncs
    // counts just the last four.
    EXPECT_EQ(attr->cbSizeVft, 11 * sizeof(void*));
    EXPECT_EQ(attr->wTypeFlags, TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION);
    info_->ReleaseTypeAttr(attr);

    FUNCDESC* func = nullptr;
    ASSERT_EQ(info_->GetFuncDesc(1, &func), S_OK);
    EXPECT_EQ(func->memid, 6);
    EXPECT_EQ(func->invkind, INVOKE_FUNC);
    // Label is function 1, so its slot is 7 + 1 = 8, which is byte offset 64 with 8-byte pointers.
    EXPECT_EQ(func->oVft, 8 * static_cast<SHORT>(sizeof(void*)));
    ASSERT_EQ(func->cParams, 3);
    EXPECT_EQ(func->lprgelemdescParam[0].tdesc.vt, VT_BSTR);
    // A by-reference parameter is described as a pointer whose target carries the real type, here
    // VT_PTR to VT_UI4.
    EXPECT_EQ(func->lprgelemdescParam[2].tdesc.vt, VT_PTR);
    EXPECT_EQ(func->lprgelemdescParam[2].tdesc.lptdesc->vt, VT_UI4);
    EXPECT_EQ(func->lprgelemdescParam[2].paramdesc.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOUT);
    info_->ReleaseFuncDesc(func);
    // Functions are numbered 0 to 3, so 4 is the first index past the end.
    EXPECT_EQ(info_->GetFuncDesc(4, &func), TYPE_E_ELEMENTNOTFOUND);

    BSTR names[4] = {};
    UINT count = 0;
    // The member's own name comes first and its parameters follow: Count, index, count. The array
    // has room for four, so the 3 comes from the type info and not from the array's size.
    ASSERT_EQ(info_->GetNames(5, names, 4, &count), S_OK);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(WString(names[0]), u"Count");
    EXPECT_EQ(WString(names[2]), u"count");
    // The caller owns the returned strings and frees as many as were filled in.
    for (UINT k = 0; k < count; ++k)
        SysFreeString(names[k]);

    BSTR doc = nullptr;
    // Member id -1 asks for the documentation of the library itself.
    ASSERT_EQ(lib_->GetDocumentation(-1, nullptr, &doc, nullptr, nullptr), S_OK);
    EXPECT_EQ(WString(doc), u"Shelf 1.0 Type Library");
    SysFreeString(doc);
}

TEST_F(TypeLibTest, DescribesRecordsAndEnumerations) {
    ComPtr<ITypeInfo> colours;
    ASSERT_EQ(lib_->GetTypeInfo(2, colours.ReleaseAndGetAddressOf()), S_OK);
    VARDESC* var = nullptr;
    ASSERT_EQ(colours->GetVarDesc(1, &var), S_OK);
    EXPECT_EQ(var->varkind, VAR_CONST);
    EXPECT_EQ(var->lpvarValue->lVal, Blue);
    colours->ReleaseVarDesc(var);
    ComPtr<ITypeInfo> size;
    ASSERT_EQ(lib_->GetTypeInfo(1, size.ReleaseAndGetAddressOf()), S_OK);
    ASSERT_EQ(size->GetVarDesc(1, &var), S_OK);
    // Kind, an enumeration, takes the first 4 bytes, which puts Width at offset 4.
    EXPECT_EQ(var->oInst, 4u);
    EXPECT_EQ(var->elemdescVar.tdesc.vt, VT_I4);
    size->ReleaseVarDesc(var);
}

TEST_F(TypeLibTest, InvokeConvertsArgumentsAndPassesByReference) {
    CShelf* shelf = MakeObject<CShelf>();
    // DISPPARAMS holds arguments last to first: args[2] is text, args[1] is owner and args[0] is
    // inOut.
    VARIANT args[3];
    for (VARIANT& v : args)
        VariantInit(&v);
    ULONG counter = 41;
    args[2].vt = VT_I4;  // text: a number becomes its text
    args[2].lVal = 12;
    args[1].vt = VT_UNKNOWN;
    args[1].punkVal = shelf;
    // The variant holds a reference of its own, which VariantClear gives back further down.
    shelf->AddRef();
    args[0].vt = VT_UI4 | VT_BYREF;
    args[0].pulVal = &counter;
    DISPPARAMS params{args, nullptr, 3, 0};
    // Invoke takes an untyped pointer and calls through its vtable, so it has to be given the
    // IShelf pointer.
    IShelf* self = shelf;
    EXPECT_EQ(info_->Invoke(self, 6, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(shelf->label, u"12");
    EXPECT_TRUE(shelf->hadOwner);
    EXPECT_EQ(counter, 42u);

    // An in/out argument passed by value is refused, and named as the bad one.
    args[0].vt = VT_UI4;
    args[0].ulVal = 1;
    // Starts at a value no argument has, so that the 0 expected below must have been written by
    // Invoke.
    UINT argError = 9;
    EXPECT_EQ(info_->Invoke(self, 6, DISPATCH_METHOD, &params, nullptr, nullptr, &argError),
              DISP_E_TYPEMISMATCH);
    // The index counts in the reversed array, so 0 is inOut, the method's last parameter.
    EXPECT_EQ(argError, 0u);
    VariantClear(&args[1]);

    // The method's failure comes back as an exception with its code.
    VARIANT index, result;
    VariantInit(&index);
    VariantInit(&result);
    index.vt = VT_I4;
    index.lVal = 99;
    DISPPARAMS one{&index, nullptr, 1, 0};
    EXCEPINFO excep{};
    EXPECT_EQ(info_->Invoke(self, 5, DISPATCH_PROPERTYGET, &one, &result, &excep, nullptr), DISP_E_EXCEPTION);
    EXPECT_EQ(excep.scode, E_INVALIDARG);
    // The signed 3 is converted to the unsigned index parameter, and the return value parameter
    // comes back in result.
    index.lVal = 3;
    EXPECT_EQ(info_->Invoke(self, 5, DISPATCH_PROPERTYGET, &one, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 30);
    // A property get is no method, and a GUID does not travel through IDispatch.
    EXPECT_EQ(info_->Invoke(self, 5, DISPATCH_METHOD, &one, &result, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(info_->Invoke(self, 7, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_BADVARTYPE);
    // A method without parameters.
    EXPECT_EQ(info_->Invoke(self, 8, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);
    // The first call had left "12" here, so an empty label shows that Clear really ran.
    EXPECT_EQ(shelf->label, u"");
    shelf->Release();
}

class RegisteredTypeLibTest : public lk::testing::FreshRoot {};

TEST_F(RegisteredTypeLibTest, AnUnregisteredLibraryIsNotFound) {
    ComPtr<ITypeLib> lib;
    EXPECT_EQ(LoadRegTypeLib(kLibId, 1, 0, 0, lib.ReleaseAndGetAddressOf()), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(LoadTypeLib(u"Z:\\no\\such\\module.so", lib.ReleaseAndGetAddressOf()), TYPE_E_CANTLOADLIBRARY);
    // Removing what was never registered is reported as an error too, not passed off as success.
    EXPECT_EQ(UnRegisterTypeLib(kLibId, 1, 0, 0, SYS_WIN64), TYPE_E_LIBNOTREGISTERED);
}

}  // namespace
