// The Registry server as its callers meet it: registered, created by CLSID, and driving the
// stand-in scanner driver.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <fstream>

#include "ConfigStore/ILarkspanConfig.h"
#include "ConfigStore/RegKey.h"
#include "ConfigStore/StoreLayout.h"
#include "Outside/ScannerDriver/StandInScanner.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/Categories.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/TypeLib.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using lk::config::RegKey;

constexpr char kClassKey[] = "CLSID\\{AB5E8EFC-1FCD-4940-B2A5-C3F5FCD7255B}";

// Text in a BSTR for one call.
struct Text {
    // Meant to be written as an argument: the temporary lives until the end of the full
    // expression, so the string outlasts the call and is freed right after it.
    explicit Text(const char16_t* s) : b(SysAllocString(s)) {}
    ~Text() { SysFreeString(b); }
    operator BSTR() const { return b; }
    BSTR b;
};

class RegistryServerTest : public lk::testing::FreshRoot {
  protected:
    // The order matters: the root must be in place before anything is registered, since
    // registration writes to its registry, and COM must be initialised before a test creates an
    // object.
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
        ASSERT_EQ(Call("libRegistry.so", "DllRegisterServer"), S_OK);
        ASSERT_EQ(Call("libScannerDriver.so", "DllRegisterServer"), S_OK);
        ASSERT_EQ(driver_.Create(HKEY_LOCAL_MACHINE, kStandInScannerKey), ERROR_SUCCESS);
    }
    // Undoes SetUp in reverse. The tests hold their interface pointers in locals, so these are
    // released before CoUninitialize runs.
    void TearDown() override {
        driver_.Close();
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // A library that does not load and an entry that is not found both give E_FAIL, so the
    // caller's S_OK check covers them. Both servers export the same entry names; looking them up
    // through the library's own handle reaches the right one.
    static HRESULT Call(const char* library, const char* entry) {
        void* module = dlopen((BinFolder() / library).c_str(), RTLD_NOW | RTLD_LOCAL);
        auto function = module ? reinterpret_cast<HRESULT (*)()>(dlsym(module, entry)) : nullptr;
        return function ? function() : E_FAIL;
    }
    // Uses EXPECT because ASSERT needs a function returning void. After a failed creation the test
    // therefore goes on with whatever pointer it got.
    static ComPtr<ILarkspanConfig> Store() {
        ComPtr<ILarkspanConfig> store;
        EXPECT_EQ(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, IID_ILarkspanConfig,
                                   store.AsOut()),
                  S_OK);
        return store;
    }
    RegKey driver_;
};

TEST_F(RegistryServerTest, RegistersClassAppIdAndTypeLibrary) {
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CLASSES_ROOT, kClassKey), ERROR_SUCCESS);
    EXPECT_EQ(key.String(""), "LarkspanConfig Class");
    // The class key itself names no AppID; the link from file name to AppID is held below
    // "AppID\\Registry.DLL", checked further down.
    EXPECT_EQ(key.String("AppID"), std::nullopt);
    ASSERT_EQ(key.Open(HKEY_CLASSES_ROOT, std::string(kClassKey) + "\\InprocServer32"), ERROR_SUCCESS);
    EXPECT_EQ(key.String("ThreadingModel"), "Both");
    ASSERT_EQ(key.Open(HKEY_CLASSES_ROOT, "AppID\\{BDE00DF9-DDFD-4D62-8C60-E0005F171767}"), ERROR_SUCCESS);
    EXPECT_EQ(key.String(""), "Registry");
    ASSERT_EQ(key.Open(HKEY_CLASSES_ROOT, "AppID\\Registry.DLL"), ERROR_SUCCESS);
    EXPECT_EQ(key.String("AppID"), "{BDE00DF9-DDFD-4D62-8C60-E0005F171767}");
    ASSERT_EQ(key.Open(HKEY_CLASSES_ROOT, "TypeLib\\{8F22CE5C-19F0-4FEB-B5CA-B942253AFC90}\\1.0"),
              ERROR_SUCCESS);
    EXPECT_EQ(key.String(""), "Registry 1.0 Type Library");

    CLSID byProgId{};
    ASSERT_EQ(CLSIDFromProgID(u"QelLk4.EventConfig", &byProgId), S_OK);
    EXPECT_EQ(byProgId, CLSID_LarkspanConfig);
    EXPECT_TRUE(Store());

    // Unregistering must take away both the class and the AppID entry, so that no key points to a
    // server that is gone.
    ASSERT_EQ(Call("libRegistry.so", "DllUnregisterServer"), S_OK);
    EXPECT_NE(key.Open(HKEY_CLASSES_ROOT, kClassKey), ERROR_SUCCESS);
    EXPECT_NE(key.Open(HKEY_CLASSES_ROOT, "AppID\\Registry.DLL"), ERROR_SUCCESS);
}

TEST_F(RegistryServerTest, TypeLibraryDescribesTheInterfaceInSlotOrder) {
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(LoadRegTypeLib(LIBID_LKREGISTRY, 1, 0, 0, lib.ReleaseAndGetAddressOf()), S_OK);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(lib->GetTypeInfoOfGuid(IID_ILarkspanConfig, info.ReleaseAndGetAddressOf()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    // The library must list as many functions as the member table, or the slot-by-slot comparison
    // below would miss extra ones.
    EXPECT_EQ(attr->cFuncs, ILarkspanConfigMembers.size());
    info->ReleaseTypeAttr(attr);
    for (UINT slot = 0; slot < ILarkspanConfigMembers.size(); ++slot) {
        FUNCDESC* func = nullptr;
        ASSERT_EQ(info->GetFuncDesc(slot, &func), S_OK);
        // GetNames hands over a string that the caller frees, and the FUNCDESC goes back to the
        // type info that supplied it. Both have to happen in each round.
        BSTR name = nullptr;
        UINT count = 0;
        ASSERT_EQ(info->GetNames(func->memid, &name, 1, &count), S_OK);
        EXPECT_EQ(WideToUtf8(WStringView(name, SysStringLen(name))), ILarkspanConfigMembers[slot].name);
        EXPECT_EQ(func->memid, ILarkspanConfigMembers[slot].memid);
        SysFreeString(name);
        info->ReleaseFuncDesc(func);
    }
    for (const char16_t* type : {u"_LKCONFIG", u"_LKEVENT", u"_LKCFGMAP", u"_LKCNFGFLAG", u"_LKTRANSFER"}) {
        BOOL found = FALSE;
        // The cast is needed because IsName takes a writable buffer: it may correct the case of
        // the name in place.
        EXPECT_EQ(lib->IsName(const_cast<LPOLESTR>(type), 0, &found), S_OK);
        EXPECT_TRUE(found);
    }
}

TEST_F(RegistryServerTest, StandInDriverIsFoundThroughItsCategory) {
    ComPtr<ICatInformation> categories;
    ASSERT_EQ(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                               uuidof<ICatInformation>(), categories.AsOut()),
              S_OK);
    ComPtr<IEnumGUID> classes;
    // One implemented category is asked for. A required count of -1 with a null list means that
    // required categories are ignored.
    ASSERT_EQ(categories->EnumClassesOfCategories(1, &CATID_ScannerDriver, static_cast<ULONG>(-1), nullptr,
                                                  classes.ReleaseAndGetAddressOf()),
              S_OK);
    GUID found{};
    ULONG fetched = 0;
    ASSERT_EQ(classes->Next(1, &found, &fetched), S_OK);
    EXPECT_EQ(found, CLSID_StandInScanner);
}

TEST_F(RegistryServerTest, NewConfigurationTakesTheDriversDefaultsForTheSelectedDevice) {
    // The two resolutions differ, and the left edge is not 0, so a swapped axis or a forgotten
    // offset would give another page size.
    struct {
        const char* name;
        DWORD value;
    } defaults[] = {
        {"DeviceKind", 2},   {"DataType", LKCNFGMODE_COLOR}, {"PixelBits", 24},    {"Intensity", 5},
        {"Contrast", 6},     {"Xresolution", 300},           {"Yresolution", 200}, {"AreaLeft", 300},
        {"AreaRight", 2850}, {"AreaBottom", 2200},           {"Duplex", 1},        {"Mirror", 1}};
    for (auto d : defaults)
        driver_.SetDword(d.name, d.value);
    ComPtr<ILarkspanConfig> store = Store();
    // The part after "#" picks the device: the driver is expected to have been told to select
    // number 2.
    ASSERT_EQ(store->SetActiveHardware(CLSID_StandInScanner, const_cast<LPSTR>("Duo#2")), S_OK);
    LONG count = -1;
    ASSERT_EQ(store->LoadConfigInfo(Text(u"Duo#2"), LKCNFGFLAG_ALL, &count), S_OK);
    // The pointer is read while the store is alive and is not freed by the tests.
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store->GetActiveConfig(&active), S_OK);
    EXPECT_EQ(driver_.Dword("SelectedDevice"), 2u);
    EXPECT_EQ(active->hwguid, CLSID_StandInScanner);
    EXPECT_EQ(active->DataType, LKCNFGMODE_COLOR);
    EXPECT_EQ(active->PixelBits, 24);
    EXPECT_EQ(active->Xresolution, 300);
    // 2550 pixels at 300 per inch are 8.5 inches, kept in thousandths of an inch.
    EXPECT_EQ(active->PageWidth, 8500);    // (2850 - 300) * 1000 / 300
    EXPECT_EQ(active->PageHeight, 11000);  // 2200 * 1000 / 200
    EXPECT_EQ(active->Duplex, 1);
    EXPECT_EQ(active->ShowProgress, 1);
    // 38 characters starting with a star: a new configuration already has a generated key name of
    // the kind StoreConfig gives to a nameless record.
    EXPECT_EQ(std::strlen(active->keyname), 38u);
    EXPECT_EQ(active->keyname[0], '*');
}

TEST_F(RegistryServerTest, ZeroResolutionGivesNoPageSize) {
    // An area is given but no resolution, so the page size formula would divide by zero; width and
    // height are expected to be 0 instead.
    driver_.SetDword("AreaRight", 1000);
    driver_.SetDword("AreaBottom", 1000);
    ComPtr<ILarkspanConfig> store = Store();
    ASSERT_EQ(store->SetActiveHardware(CLSID_StandInScanner, const_cast<LPSTR>("Flatbed")), S_OK);
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store->GetActiveConfig(&active), S_OK);
    EXPECT_EQ(active->PageWidth, 0);
    EXPECT_EQ(active->PageHeight, 0);
    EXPECT_FALSE(driver_.Dword("SelectedDevice"));  // a single-device driver is not asked to select
}

TEST_F(RegistryServerTest, EventsAreThoseOfTheDriversButtons) {
    ComPtr<ILarkspanConfig> store = Store();
    ASSERT_EQ(store->SetActiveHardware(CLSID_StandInScanner, const_cast<LPSTR>("Duo")), S_OK);
    // "Retired" will have no button and "Email", listed below, has no event, so only Scan and Copy
    // are in both sets.
    for (const char* button : {"Scan", "Copy", "Retired"}) {
        _LKEVENT e{};
        std::strcpy(e.keyname, button);
        ASSERT_EQ(store->StoreEventInfo(Text(u"Duo"), &e), S_OK);
    }
    // The list belongs to the device named before the colon. Case does not matter, so "scan" and
    // "COPY" match the stored names and the count is 2.
    driver_.SetString("Buttons", "Duo:scan,COPY,Email");
    LONG count = 0;
    ASSERT_EQ(store->LoadEventInfo(Text(u"Duo"), &count), S_OK);
    EXPECT_EQ(count, 2);

    // A driver that hands out no default settings is not asked for its buttons.
    driver_.SetString("Fail", "GetDefaultScanSettings");
    // With no button list there is no filter, so "Retired" is counted as well.
    ASSERT_EQ(store->LoadEventInfo(Text(u"Duo"), &count), S_OK);
    EXPECT_EQ(count, 3);

    // Neither does a driver that cannot be created fail the store.
    driver_.SetString("Fail", "Create");
    ASSERT_EQ(store->LoadEventInfo(Text(u"Duo"), &count), S_OK);
    EXPECT_EQ(count, 3);
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store->GetActiveConfig(&active), S_OK);
    // Without a driver the active configuration is a bare one: it has its default name but no
    // generated key name.
    EXPECT_EQ(active->keyname[0], 0);
    EXPECT_STREQ(active->name, "New configuration");
}

TEST_F(RegistryServerTest, LinkEnginesAndTheirCache) {
    ASSERT_EQ(Call("libLkTestLinkEngine.so", "DllRegisterServer"), S_OK);
    RegKey manager;
    ASSERT_EQ(manager.Create(HKEY_CURRENT_USER, lk::config::MainKeyPath("LinkManager 4.0")), ERROR_SUCCESS);
    // The engine named by "GUID" comes first, at index 0, although no such class is registered.
    // The engines found through their category follow, which puts the test engine at index 1.
    manager.SetString("GUID", "{11111111-2222-3333-4444-555555555555}");
    ComPtr<ILarkspanConfig> store = Store();
    // With no place to put a cache, this call only fills the list of engines and asks none of them
    // to rebuild; the count checked below shows that.
    ASSERT_EQ(store->LoadLinkInfo(0, nullptr), S_OK);
    GUID clsid{};
    ASSERT_EQ(store->GetLinkEngineCLSID(0, &clsid), S_OK);
    EXPECT_EQ(clsid, MakeGuid("{11111111-2222-3333-4444-555555555555}"));
    ASSERT_EQ(store->GetLinkEngineCLSID(1, &clsid), S_OK);
    EXPECT_EQ(clsid, MakeGuid("{3E1D2C4B-5A69-4788-9A0B-1C2D3E4F5061}"));
    EXPECT_EQ(store->GetLinkEngineCLSID(2, &clsid), E_INVALIDARG);

    // Without a cache file named, the engines are asked once to rebuild it, in vain.
    IStorage* cache = nullptr;
    EXPECT_EQ(store->LoadLinkInfo(0, &cache), E_FAIL);
    // The test engine counts the call before it fails for lack of "LinkCache", hence 1 and not 0.
    EXPECT_EQ(manager.Dword("Rebuilds"), 1u);
    // A missing cache is rebuilt; one that is there is not. The platform has no compound files
    // to hand out.
    manager.SetString("LinkCache", "C:\\LinkCache.lkc");
    // The result comes from opening the storage, after the rebuild: the file's existence and the
    // raised count show that the engine ran.
    EXPECT_EQ(store->LoadLinkInfo(0, &cache), E_NOTIMPL);
    EXPECT_TRUE(std::filesystem::exists(root() / "drive_c" / "LinkCache.lkc"));
    EXPECT_EQ(store->LoadLinkInfo(1, &cache), E_NOTIMPL);
    // One call from the failed attempt and one for the missing file. The last load found the file
    // and added none.
    EXPECT_EQ(manager.Dword("Rebuilds"), 2u);
    EXPECT_EQ(cache, nullptr);
}

// The server installed in a folder of its own in the root, with the scanner templates in its
// "Profiles" folder.
class InstalledRegistryTest : public lk::testing::FreshRoot {
  protected:
    // Copies the server into the root before loading it, because the store takes its install
    // folder from where its module lies. Registration through this copy makes CoCreateInstance
    // load the same file.
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
        install_ = root() / "drive_c" / "Larkspan";
        std::filesystem::create_directories(install_ / "Profiles");
        std::filesystem::copy_file(BinFolder() / "libRegistry.so", install_ / "libRegistry.so");
        void* module = dlopen((install_ / "libRegistry.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        auto registerServer =
            module ? reinterpret_cast<HRESULT (*)()>(dlsym(module, "DllRegisterServer")) : nullptr;
        ASSERT_TRUE(registerServer);
        ASSERT_EQ(registerServer(), S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, IID_ILarkspanConfig,
                                   store_.AsOut()),
                  S_OK);
    }
    // store_ is a member and would outlive this function, so it is released here, before COM shuts
    // down and the root goes away.
    void TearDown() override {
        store_.Reset();
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // Binary mode keeps the bytes as given, so that a copied file can be compared exactly.
    void Template(const std::string& name, const std::string& text) {
        std::ofstream(install_ / "Profiles" / name, std::ios::binary) << text;
    }
    // Turns the Windows path that the store returns into the host's path below the root before
    // reading. A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& windowsPath) {
        std::filesystem::path native;
        EXPECT_EQ(lk::NativePath(windowsPath, native), ERROR_SUCCESS);
        std::ifstream in(native, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Takes over a returned string: converts it, frees it and hands back a copy, so the BSTR must
    // not be used again. The length comes from SysStringLen, not from a search for the NUL.
    static std::string Take(BSTR b) {
        std::string s = WideToAnsi(WStringView(b, SysStringLen(b)));
        SysFreeString(b);
        return s;
    }
    std::filesystem::path install_;
    ComPtr<ILarkspanConfig> store_;
};

TEST_F(InstalledRegistryTest, InstallFolderIsTheModulesFolder) {
    BSTR folder = nullptr;
    ASSERT_EQ(store_->GetLKInstallFolder(&folder), S_OK);
    EXPECT_TRUE(EqualsNoCase(Take(folder), std::string_view("C:\\Larkspan")));
}

TEST_F(InstalledRegistryTest, TwainSettingsFileIsACopyOfTheTemplateMadeOnce) {
    Template("Flatbed.twain", "[twain]\nx=1\n");
    BSTR file = nullptr;
    ASSERT_EQ(store_->GetTwainConfigurationFile(Text(u"Flatbed"), &file), S_OK);
    std::string copy = Take(file);
    const std::string folder = lk::KnownFolderPath(CSIDL_APPDATA) + "\\Larkspan 4.0\\L";
    // Checks the prefix only, since the GUID in the file name differs from run to run; the length
    // and the ending are checked next.
    ASSERT_EQ(copy.rfind(folder, 0), 0u) << copy;
    EXPECT_EQ(copy.size(), folder.size() + 36 + 5);  // GUID text without braces, "K.ini"
    EXPECT_EQ(copy.substr(copy.size() - 5), "K.ini");
    EXPECT_EQ(Read(copy), "[twain]\nx=1\n");
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, lk::config::ScannerKeyPath("Flatbed", "TwainSettings")),
              ERROR_SUCCESS);
    // The recorded path is what makes the copy a one-time affair: the second call returns it,
    // while a new copy would have another GUID in its name.
    EXPECT_EQ(key.String("IniFile"), copy);
    ASSERT_EQ(store_->GetTwainConfigurationFile(Text(u"Flatbed"), &file), S_OK);
    EXPECT_EQ(Take(file), copy);
}

TEST_F(InstalledRegistryTest, WithoutATemplateNoSettingsFileIsRecorded) {
    BSTR file = nullptr;
    ASSERT_EQ(store_->GetTwainConfigurationFile(Text(u"Missing"), &file), S_OK);
    // With nothing to copy, the caller gets the path where the template would be. The
    // "TwainSettings" key exists afterwards, but no "IniFile" is recorded, so a template added
    // later is not shut out by a stale entry.
    EXPECT_TRUE(EqualsNoCase(Take(file), std::string_view("C:\\Larkspan\\Profiles\\Missing.twain")));
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, lk::config::ScannerKeyPath("Missing", "TwainSettings")),
              ERROR_SUCCESS);
    EXPECT_EQ(key.String("IniFile"), std::nullopt);
}

TEST_F(InstalledRegistryTest, UiStartupCopiesTheIsisTemplate) {
    Template("Flatbed.isis", "isis");
    // Selects the profile first, because the path of the copy is recorded below the current UI
    // profile and not below the scanner.
    ASSERT_EQ(store_->SetUIInterfaceProfile(Text(u"Simple")), S_OK);
    SHORT scan = 0, device = 0;
    BSTR file = nullptr;
    ASSERT_EQ(store_->UIInterfaceStartupSettings(Text(u"Flatbed"), &scan, &device, &file), S_OK);
    ASSERT_NE(file, nullptr);
    std::string copy = Take(file);
    EXPECT_EQ(Read(copy), "isis");
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, lk::config::UiProfilePath("Simple")), ERROR_SUCCESS);
    EXPECT_EQ(key.String("IniFile"), copy);
}

TEST_F(InstalledRegistryTest, CopyFolderDefaultsBelowTheDocuments) {
    _LKCPYFLAG flags{};
    BSTR path = nullptr;
    LONG count = -1;
    ASSERT_EQ(store_->CopyToFolderSettings(Text(u"Flatbed"), &flags, &path, &count), S_OK);
    std::string folder = Take(path);
    EXPECT_EQ(folder, lk::KnownFolderPath(CSIDL_PERSONAL) + "\\My Scanned Documents");
    EXPECT_EQ(flags, LKCPYFLAG_BYMONTH | LKCPYFLAG_BYTYPE);
    EXPECT_EQ(count, 0);
    std::filesystem::path native;
    ASSERT_EQ(lk::NativePath(folder, native), ERROR_SUCCESS);
    // Asking for the settings also creates the default folder.
    EXPECT_TRUE(std::filesystem::is_directory(native));

    // Once options are stored they replace both defaults, and the path comes back exactly as
    // given.
    ASSERT_EQ(store_->StoreCopyFolderOptions(Text(u"Flatbed"), LKCPYFLAG_BYWEEK, Text(u"D:\\Copies")), S_OK);
    ASSERT_EQ(store_->UpdateCopyCount(Text(u"Flatbed"), 2), S_OK);
    ASSERT_EQ(store_->CopyToFolderSettings(Text(u"Flatbed"), &flags, &path, &count), S_OK);
    EXPECT_EQ(Take(path), "D:\\Copies");
    EXPECT_EQ(flags, LKCPYFLAG_BYWEEK);
    EXPECT_EQ(count, 2);
}

TEST_F(InstalledRegistryTest, CalibrationComesFromTheScannersTemplateWhenTheRegistryHasNone) {
    // The template is registry text with placeholders: %ROOT% stands for the key the values belong
    // to and %GAMMA% for the gamma in the profile's name. Nothing is imported by the test; the
    // store has to fall back to this file by itself.
    Template("Flatbed.lk4",
             "[%ROOT%]\n\"CurrentGamma\"=dword:00000003\n[%ROOT%\\CalibrationProfiles]\n"
             "\"Gamma - %GAMMA%\"=hex:01,02,03\n");
    BYTE data[8] = {};
    // The buffer is larger than the three bytes of the template, and the call still succeeds.
    ASSERT_EQ(store_->GetCalibrationData(Text(u"Flatbed"), sizeof data, data), S_OK);
    EXPECT_EQ(data[0], 1);
    EXPECT_EQ(data[2], 3);
    LONG gamma = 0;
    // The default gamma falls back to the same template, where "CurrentGamma" is 3.
    ASSERT_EQ(store_->GetDefualtGamma(Text(u"Flatbed"), &gamma), S_OK);
    EXPECT_EQ(gamma, 3);
}

}  // namespace
