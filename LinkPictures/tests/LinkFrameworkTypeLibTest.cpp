// LINKFRAMEWORKLib as the picture links module carries it: registered, loaded back by its LIBID,
// and serving the IDispatch side of a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "LinkContract/LinkFrameworkTypeLib.h"
#include "LinkContract/LinkValues.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/Picture.h"
#include "Platform/Com/tests/RegistrySnapshot.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using namespace lk::com;
using lk::testing::KeyExists;
using lk::testing::Snapshot;
using lk::testing::TextValue;

// A link with one destination, LinkIdBaseStorage, that notes which member was called last.
class CFakeLink : public ComObject<CFakeLink, Dispatch<IPicdockLink, LIBID_LINKFRAMEWORKLib>> {
  public:
    // The slot (index into IPicdockLinkMembers) of the member called last.
    int reached = -1;
    // Set by Transfer alone, so it keeps its value through calls to other members.
    ULONG lastHwnd = 0;
    // Written by Reach: members without a host pass it null and so clear this. Flag, Text,
    // GetNextLink and GetLinkPresentation bypass Reach and leave the value of an earlier call.
    bool hadHost = false;

    // The first number handed to Text, Flag, Reach and Transfer is the member's index in
    // IPicdockLinkMembers, and EveryMemberResolvesAndReachesItsSlot compares it with its loop
    // counter. Moving a member in that table means renumbering here.
    HRESULT get_NativeExtensions(ULONG id, BSTR* extensions) override {
        return Text(0, id, u"BMP,TIF,JPG", extensions);
    }
    HRESULT get_Image_TIFF_G4(ULONG id, LONG* pVal) override { return Flag(1, id, pVal); }
    HRESULT get_Image_JPEG(ULONG id, LONG* pVal) override { return Flag(2, id, pVal); }
    HRESULT get_Image_GIF(ULONG id, LONG* pVal) override { return Flag(3, id, pVal); }
    HRESULT get_Text_HTML(ULONG id, LONG* pVal) override { return Flag(4, id, pVal); }
    HRESULT get_Text_ASCII(ULONG id, LONG* pVal) override { return Flag(5, id, pVal); }
    HRESULT get_Text_RTL(ULONG id, LONG* pVal) override { return Flag(6, id, pVal); }
    HRESULT get_AcceptAll(ULONG id, LONG* pVal) override { return Flag(7, id, pVal); }
    HRESULT get_AcceptStack(ULONG id, LONG* pVal) override { return Flag(8, id, pVal); }
    HRESULT GetFirstLink(IUnknown* host, ULONG* value) override {
        Reach(9, host);
        *value = LinkIdBaseStorage;
        return S_OK;
    }
    // Hands the id back as the next one and writes it before the check, so *next changes even when
    // the id is refused.
    HRESULT GetNextLink(ULONG id, ULONG* next) override {
        reached = 10;
        *next = id;
        return id == LinkIdBaseStorage ? S_OK : E_INVALIDARG;
    }
    HRESULT GetLinkName(ULONG id, BSTR* name) override { return Text(11, id, u"Transfer to Storage", name); }
    HRESULT GetLinkPresentation(ULONG id, IPicture** picture) override {
        // Noted before the id check, as in Flag and Text: a call that is refused still counts as
        // having reached its slot.
        reached = 12;
        if (id != LinkIdBaseStorage)
            return E_INVALIDARG;
        // A picture of type PICTYPE_NONE needs no bitmap or other handle, so the rest of the
        // description stays zero. The test only asks whether an IPicture comes back.
        PICTDESC desc{sizeof desc, static_cast<UINT>(PICTYPE_NONE), {}};
        return OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, reinterpret_cast<void**>(picture));
    }
    HRESULT ShowContextMenu(ULONG, IUnknown* host, ULONG hwnd, ULONG* special) override {
        return Transfer(13, host, hwnd, special);
    }
    HRESULT GetPropertiesGUID(GUID*) override { return Reach(14, nullptr); }
    HRESULT StartTransfer(IUnknown* host) override { return Reach(15, host); }
    // Unlike the members that go through Flag and Text, a wrong id returns before anything is
    // noted: reached, lastHwnd, hadHost and *special stay as they were.
    HRESULT ExecuteTransfer(ULONG id, IUnknown* host, ULONG hwnd, ULONG* special) override {
        return id == LinkIdBaseStorage ? Transfer(16, host, hwnd, special) : E_INVALIDARG;
    }
    HRESULT GetVersion(ULONG* version) override {
        *version = LinkInterfaceVersion;
        return Reach(17, nullptr);
    }
    HRESULT GetLinkType(ULONG* type) override {
        *type = LinkTypeStorage | LinkTypeConfigurable;
        return Reach(18, nullptr);
    }
    HRESULT GetConfigurationGUID(GUID*) override { return Reach(19, nullptr); }
    HRESULT GetLinkPreferences(BSTR, _LKPREFCONFIG*) override { return Reach(20, nullptr); }

  private:
    // Last step of the members that cannot fail. It returns S_OK so that they can note the call
    // and return in one statement.
    HRESULT Reach(int slot, IUnknown* host) {
        reached = slot;
        hadHost = host != nullptr;
        return S_OK;
    }
    // Answers 1 for the one link id. For another id it fails and leaves *value unwritten.
    HRESULT Flag(int slot, ULONG id, LONG* value) {
        reached = slot;
        if (id != LinkIdBaseStorage)
            return E_INVALIDARG;
        *value = 1;
        return S_OK;
    }
    // The string is allocated anew for each successful call and belongs to the caller, who frees
    // it. On failure *out is not touched.
    HRESULT Text(int slot, ULONG id, LPCOLESTR text, BSTR* out) {
        reached = slot;
        if (id != LinkIdBaseStorage)
            return E_INVALIDARG;
        *out = SysAllocString(text);
        return S_OK;
    }
    // Shared by the two members that take a window. It writes through special without a check, so
    // the caller has to supply a number to write to.
    HRESULT Transfer(int slot, IUnknown* host, ULONG hwnd, ULONG* special) {
        lastHwnd = hwnd;
        *special = SpecialHandlingCdWizard;
        return Reach(slot, host);
    }
};

// Holds a plain number, so clearing it later frees nothing.
VARIANT UI4(ULONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UI4;
    v.ulVal = value;
    return v;
}

// Allocates a BSTR that the variant owns. Passing the variant to CallByName hands over that
// ownership.
VARIANT Text(LPCOLESTR text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
}

// Takes a reference of its own, which balances the Release that VariantClear does in CallByName. A
// null object gives a VT_UNKNOWN variant holding null, for which there is nothing to release.
VARIANT Unknown(IUnknown* object) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UNKNOWN;
    v.punkVal = object;
    if (object)
        object->AddRef();
    return v;
}

// Points at the caller's number instead of copying it, which is how a test sees what the method
// wrote. The number has to outlive the call; VariantClear leaves it alone because of VT_BYREF.
VARIANT ByRef(ULONG* value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UI4 | VT_BYREF;
    v.pulVal = value;
    return v;
}

// Invokes the member of that name with args (given in parameter order, freed after the call).
HRESULT CallByName(IDispatch* object, const std::string& name, WORD kind, std::vector<VARIANT> args,
                   VARIANT* result, EXCEPINFO* excep = nullptr) {
    // GetIDsOfNames takes non-const strings, hence a local copy whose buffer can be passed.
    WString wide = Utf8ToWide(name);
    LPOLESTR names[] = {wide.data()};
    DISPID dispid = DISPID_UNKNOWN;
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid);
    // DISPPARAMS holds its arguments last first. For ExecuteTransfer the list id, host, hwnd,
    // special becomes special, hwnd, host, id, so rgvarg[0] is special.
    std::reverse(args.begin(), args.end());
    // All arguments are positional: no named ones, hence the null pointer and the count 0.
    DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    // An unknown name skips Invoke and its error is what the caller gets. The arguments are still
    // freed below.
    if (SUCCEEDED(hr))
        hr = object->Invoke(dispid, IID_NULL, 0, kind, &params, result, excep, nullptr);
    // args came by value, but copying a VARIANT copies only its pointers. The strings and
    // references are therefore freed here and must not be cleared by the caller as well.
    for (VARIANT& arg : args)
        VariantClear(&arg);
    return hr;
}

// Arguments for every parameter the caller supplies, from the member's description: link ids
// and window handles are LinkIdBaseStorage, hosts null, texts empty, in/out numbers *inOut.
std::vector<VARIANT> ArgumentsFor(const FUNCDESC& func, ULONG* inOut) {
    std::vector<VARIANT> args;
    // Walks the parameters in declared order, the order CallByName expects before it reverses
    // them.
    for (SHORT k = 0; k < func.cParams; ++k) {
        const ELEMDESC& param = func.lprgelemdescParam[k];
        // The return value comes back in Invoke's result and is not an argument. This test has to
        // precede the one for PARAMFLAG_FOUT, since a return value is an out parameter too and
        // would otherwise be passed by reference.
        if (param.paramdesc.wParamFlags & PARAMFLAG_FRETVAL)
            continue;
        if (param.paramdesc.wParamFlags & PARAMFLAG_FOUT)
            args.push_back(ByRef(inOut));
        else if (param.tdesc.vt == VT_UNKNOWN)
            args.push_back(Unknown(nullptr));
        else if (param.tdesc.vt == VT_BSTR)
            args.push_back(Text(u""));
        else
            args.push_back(UI4(LinkIdBaseStorage));
    }
    return args;
}

class LinkFrameworkTypeLibTest : public lk::testing::FreshRoot {
  protected:
    // Registration is a precondition of every dispatch call on link_: without it GetIDsOfNames
    // fails with TYPE_E_LIBNOTREGISTERED. If an ASSERT here fails, the test body is not run, so
    // tests may rely on link_ being set.
    void SetUp() override {
        FreshRoot::SetUp();
        ComPtr<ITypeLib> lib;
        ASSERT_EQ(LoadTypeLib(ModulePath().c_str(), lib.ReleaseAndGetAddressOf()), S_OK);
        ASSERT_EQ(RegisterTypeLib(lib.Get(), ModulePath().c_str(), nullptr), S_OK);
        link_.Attach(MakeObject<CFakeLink>());
    }

    // The canonical path has its symbolic links resolved and throws if the module does not exist.
    // SetUp registers this very string, so the test can compare it with the registry text exactly.
    static WString ModulePath() {
        return WindowsModulePath(std::filesystem::canonical(BinFolder() / "libPlainPictures.so"));
    }

    ComPtr<CFakeLink> link_;
};

// Relative to HKEY_CLASSES_ROOT. The GUID has to be that of LIBID_LINKFRAMEWORKLib, because the
// test unregisters by LIBID and then expects this key to be gone.
const WString kLibKey = u"TypeLib\\{3D9FD6DE-605D-40A2-A484-4A95E74B4883}";

TEST_F(LinkFrameworkTypeLibTest, RegistersTheLibraryAndItsDualInterface) {
    // SetUp names no help folder, and HELPDIR is then expected to be the module's folder: the path
    // up to, but without, its last backslash.
    WString folder = ModulePath().substr(0, ModulePath().find_last_of(u'\\'));
    const struct {
        WString key;
        std::string text;
    } values[] = {
        {kLibKey + u"\\1.0", "LinkFrameWork 1.0 Type Library"},
        {kLibKey + u"\\1.0\\0\\win64", WideToUtf8(ModulePath())},
        {kLibKey + u"\\1.0\\FLAGS", "0"},
        {kLibKey + u"\\1.0\\HELPDIR", WideToUtf8(folder)},
    };
    for (const auto& [key, text] : values)
        EXPECT_EQ(TextValue(HKEY_CLASSES_ROOT, key), text) << WideToUtf8(key);
    // Only the dual interface gets a key; the record, the enumeration and the classes do not.
    EXPECT_EQ(Snapshot(HKEY_LOCAL_MACHINE, u"Software\\Classes\\Interface"),
              "REGEDIT4\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Interface]\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Interface\\{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}]\r\n"
              "@=\"IPicdockLink\"\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Interface\\{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}"
              "\\ProxyStubClsid]\r\n"
              "@=\"{00020424-0000-0000-C000-000000000046}\"\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Interface\\{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}"
              "\\ProxyStubClsid32]\r\n"
              "@=\"{00020424-0000-0000-C000-000000000046}\"\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Interface\\{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}"
              "\\TypeLib]\r\n"
              "@=\"{3D9FD6DE-605D-40A2-A484-4A95E74B4883}\"\r\n"
              "\"Version\"=\"1.0\"\r\n\r\n");

    // What every link's IDispatch side loads: the library by its LIBID, version 1.0.
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(LoadRegTypeLib(LIBID_LINKFRAMEWORKLib, 1, 0, 0, lib.ReleaseAndGetAddressOf()), S_OK);
    BSTR name = nullptr;
    // Index -1 asks for the library's own name; indexes from 0 up would name its types.
    ASSERT_EQ(lib->GetDocumentation(-1, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(WString(name), u"LINKFRAMEWORKLib");
    SysFreeString(name);
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(lib->GetTypeInfoOfGuid(IID_IPicdockLink, info.ReleaseAndGetAddressOf()), S_OK);
    EXPECT_EQ(lib->GetTypeInfoOfGuid(CLSID_PicdockLink, info.ReleaseAndGetAddressOf()), S_OK);
    // Lets go of the type info and the library before their registration is removed.
    info.Reset();
    lib.Reset();

    // Version, language and SYS_WIN64 have to match what was registered, here the 1.0\0\win64
    // branch checked above.
    ASSERT_EQ(UnRegisterTypeLib(LIBID_LINKFRAMEWORKLib, 1, 0, 0, SYS_WIN64), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kLibKey));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, u"Interface\\{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}"));
    // Without the library no link answers IDispatch calls.
    ComPtr<CFakeLink> unregistered;
    // A new object is used because link_ was made while the library was still registered.
    unregistered.Attach(MakeObject<CFakeLink>());
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"GetFirstLink")};
    DISPID dispid = 0;
    EXPECT_EQ(unregistered->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid), TYPE_E_LIBNOTREGISTERED);
}

// Each name resolves to its dispatch id, is described in its slot as property get or method,
// and a call by that id reaches that very vtable method.
TEST_F(LinkFrameworkTypeLibTest, EveryMemberResolvesAndReachesItsSlot) {
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(link_->GetTypeInfo(0, 0, info.ReleaseAndGetAddressOf()), S_OK);
    // k serves three times: as index into the member table, as function index in the type info and
    // as the slot the fake should note.
    for (size_t k = 0; k < IPicdockLinkMembers.size(); ++k) {
        const InterfaceMember& member = IPicdockLinkMembers[k];
        SCOPED_TRACE(member.name);
        WString name = Utf8ToWide(member.name);
        LPOLESTR names[] = {name.data()};
        DISPID dispid = DISPID_UNKNOWN;
        EXPECT_EQ(link_->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid), S_OK);
        EXPECT_EQ(dispid, member.memid);

        FUNCDESC* func = nullptr;
        ASSERT_EQ(info->GetFuncDesc(static_cast<UINT>(k), &func), S_OK);
        EXPECT_EQ(func->memid, member.memid);
        EXPECT_EQ(func->invkind, member.invokeKind);
        // Seven entries come first in the vtable, three of IUnknown and four of IDispatch. With
        // 8-byte pointers member 0 lies at 56 and member 16 at 23 * 8 = 184.
        EXPECT_EQ(func->oVft, static_cast<SHORT>((7 + k) * sizeof(void*)));

        // Reset each round, so that a call that never arrives is not mistaken for the one before.
        link_->reached = -1;
        ULONG inOut = 0;
        VARIANT result;
        VariantInit(&result);
        HRESULT hr = CallByName(link_.Get(), std::string(member.name), member.invokeKind,
                                ArgumentsFor(*func, &inOut), &result);
        // GUIDs and records do not travel through IDispatch.
        bool travels = member.name != "GetPropertiesGUID" && member.name != "GetConfigurationGUID" &&
                       member.name != "GetLinkPreferences";
        EXPECT_EQ(hr, travels ? S_OK : DISP_E_BADVARTYPE);
        // The three members that do not travel are turned down before the method runs, so reached
        // keeps its -1.
        EXPECT_EQ(link_->reached, travels ? static_cast<int>(k) : -1);
        VariantClear(&result);
        // The description belongs to info and goes back to it, after ArgumentsFor has read its
        // parameters.
        info->ReleaseFuncDesc(func);
    }
}

TEST_F(LinkFrameworkTypeLibTest, InvokeByNameConvertsArgumentsAndResults) {
    IDispatch* link = link_.Get();
    VARIANT result;
    VariantInit(&result);
    // A link id given as text reaches the method as its number.
    ASSERT_EQ(CallByName(link, "GetLinkName", DISPATCH_METHOD, {Text(u"720896")}, &result), S_OK);
    // The fake's Text refuses any id but LinkIdBaseStorage, so the S_OK above already shows that
    // "720896" arrived as that number.
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(WString(result.bstrVal), u"Transfer to Storage");
    // result is used again below, and the string it owns would leak if overwritten.
    VariantClear(&result);

    ASSERT_EQ(CallByName(link, "Image_JPEG", DISPATCH_PROPERTYGET, {UI4(LinkIdBaseStorage)}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 1);

    // The link's own failure comes back as an exception carrying its code.
    EXCEPINFO excep{};
    // One past the known id makes Text return E_INVALIDARG. Invoke reports that as
    // DISP_E_EXCEPTION and puts the original code in scode.
    EXPECT_EQ(CallByName(link, "NativeExtensions", DISPATCH_PROPERTYGET, {UI4(LinkIdBaseStorage + 1)},
                         &result, &excep),
              DISP_E_EXCEPTION);
    EXPECT_EQ(excep.scode, E_INVALIDARG);

    ULONG special = 0;
    // The link stands in as its own host, since only null or not null is noted. special starts at
    // 0, so its new value can only have come through the reference.
    EXPECT_EQ(CallByName(link, "ExecuteTransfer", DISPATCH_METHOD,
                         {UI4(LinkIdBaseStorage), Unknown(link), UI4(0x5678), ByRef(&special)}, &result),
              S_OK);
    EXPECT_EQ(special, SpecialHandlingCdWizard);
    EXPECT_TRUE(link_->hadHost);
    EXPECT_EQ(link_->lastHwnd, 0x5678u);

    ASSERT_EQ(CallByName(link, "GetLinkPresentation", DISPATCH_METHOD, {UI4(LinkIdBaseStorage)}, &result),
              S_OK);
    ASSERT_EQ(result.vt, VT_UNKNOWN);
    ComPtr<IPicture> picture;
    // Checked with ASSERT because the next line calls through the pointer.
    ASSERT_NE(result.punkVal, nullptr);
    EXPECT_EQ(result.punkVal->QueryInterface(IID_IPicture, picture.AsOut()), S_OK);
    // Releases only the result's reference; picture holds its own from QueryInterface.
    VariantClear(&result);

    ASSERT_EQ(CallByName(link, "GetLinkType", DISPATCH_METHOD, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_UI4);
    // LinkTypeStorage and LinkTypeConfigurable combined, as the fake's GetLinkType returns them.
    EXPECT_EQ(result.ulVal, 0x1000F009u);
}

}  // namespace
