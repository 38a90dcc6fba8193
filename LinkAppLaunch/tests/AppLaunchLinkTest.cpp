// The application launch link through COM as the link manager drives it: its one destination,
// the global key, the read rules of its settings, the key a transfer takes, the icon it shows,
// and its registration.
#include <gtest/gtest.h>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchImpl.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/tests/ClassesTexts.h"
#include "LinkSupport/tests/FakeHost.h"
#include "Platform/Base/Icon.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Picture.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

// The id GetFirstLink must hand out. The neighbours serve as wrong ids: kId + 1 must be refused as
// an argument, and kId - 1 must not lead on to kId.
constexpr ULONG kId = 64000;
// The strings the link objects made in this process read.
const void* const kResources = AppLaunchPageResources();
// Kept narrow because FakeHostBase is joined as a narrow string; the registry calls take it
// through AnsiToWide.
const std::string kGlobalKey = std::string(FakeHostBase) + "\\App Launch Link";

// Gives each test a new root with the modules registered and a link object that has loaded no list
// yet. The link comes from CoCreateInstance and not from CAppLaunchLinkImpl, so its registration
// is exercised too; tests that need the settings code alone make their own CAppLaunchLinkImpl.
class AppLaunchLink : public lk::testing::FreshRoot {
  protected:
    // The order matters: the base prepares the root, registration writes into it, and
    // CoCreateInstance can find the class only after that. A failed ASSERT here makes gtest skip
    // the test body, so no test runs with an empty link_.
    void SetUp() override {
        FreshRoot::SetUp();
        for (const char* server : {"libAppLaunchLink.so", "libRegistry.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        host_.Attach(lk::com::MakeObject<FakeHost>());
        ASSERT_EQ(CoCreateInstance(CLSID_AppLaunchLinkBase, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid,
                                   link_.AsOut()),
                  S_OK);
    }
    // Undoes SetUp backwards. Both pointers must go before CoUninitialize, which may unload the
    // server module whose code their Release calls run; the root goes last.
    void TearDown() override {
        link_.Reset();
        host_.Reset();
        CoUninitialize();
        FreshRoot::TearDown();
    }
    // Naming one interface settles which IUnknown is passed, which would be ambiguous for an
    // object that implements several interfaces.
    IUnknown* Host() { return static_cast<ILinkTransferSource*>(host_.Get()); }

    // Creates the key if it is missing and opens it otherwise, so the same call prepares a key and
    // comes back to it. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    static lk::RegKey Key(const std::string& path) {
        lk::RegKey key;
        EXPECT_EQ(key.Create(HKEY_CURRENT_USER, AnsiToWide(path)), ERROR_SUCCESS);
        return key;
    }
    // The entry after loading the key, and the load's result.
    static HRESULT Load(const std::string& path, AppLaunchItem& item) {
        // A new object for each load, so no field can survive from an earlier one. The item is
        // copied out because impl ends with this call, and it is copied after a failed load too:
        // FirstItem must have an entry to point at in that case as well.
        CAppLaunchLinkImpl impl;
        const HRESULT hr = impl.LoadSettings(Key(path).Handle());
        item = *impl.FirstItem();
        return hr;
    }

    ComPtr<FakeHost> host_;
    ComPtr<IPicdockLink> link_;
};

TEST_F(AppLaunchLink, TheFirstLinkCreatesTheGlobalKeyAndOffersOneDestination) {
    // The first round meets a root without the global key, the second one finds the key there.
    // Both must give the same id, and the value count below shows that the second round added
    // nothing.
    for (int round = 0; round < 2; ++round) {
        ULONG first = 0;
        ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
        EXPECT_EQ(first, kId);
    }
    ULONG next = 0;
    // The two errors are told apart: asking for what follows the sole destination is E_INVALIDARG,
    // while an id that was not handed out is E_FAIL.
    EXPECT_EQ(link_->GetNextLink(kId, &next), E_INVALIDARG);
    EXPECT_EQ(link_->GetNextLink(kId - 1, &next), E_FAIL);
    lk::RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, AnsiToWide(kGlobalKey)), ERROR_SUCCESS);
    std::vector<lk::RegValue> values;
    ASSERT_EQ(key.Values(values), ERROR_SUCCESS);
    ASSERT_EQ(values.size(), 1u);  // the mark and nothing else
    // An empty name is the key's default value, which is where the mark stands.
    EXPECT_TRUE(values[0].name.empty());
    char mark[16] = {};
    DWORD valueType = 0, size = sizeof mark;
    // Read as bytes so that the stored length can be checked: 7 is the six letters of "Global"
    // plus the closing null. A mark stored without its null would give 6 and fail the comparison
    // below, which builds its string with an explicit length for that reason.
    ASSERT_EQ(
        RegQueryValueExA(key.Handle(), nullptr, nullptr, &valueType, reinterpret_cast<LPBYTE>(mark), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(valueType, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::string(mark, size), std::string("Global", 7));

    BSTR name = nullptr;
    ASSERT_EQ(link_->GetLinkName(kId, &name), S_OK);
    EXPECT_EQ(WString(name), u"App Launch");
    SysFreeString(name);
    EXPECT_EQ(link_->GetLinkName(kId + 1, &name), E_INVALIDARG);
    // Starts at neither 0 nor 1, so a getter that succeeds without setting its result fails in the
    // first row.
    LONG flag = -1;
    // Pairs a getter, as a pointer to member function, with the flag it must give, so that one
    // loop can call them all.
    struct Format {
        HRESULT (IPicdockLink::*get)(ULONG, LONG*);
        LONG value;
    };
    for (const Format& f :
         {Format{&IPicdockLink::get_Image_TIFF_G4, 1}, Format{&IPicdockLink::get_Image_JPEG, 1},
          Format{&IPicdockLink::get_Image_GIF, 1}, Format{&IPicdockLink::get_Text_HTML, 1},
          Format{&IPicdockLink::get_Text_ASCII, 1}, Format{&IPicdockLink::get_Text_RTL, 0},
          Format{&IPicdockLink::get_AcceptAll, 0}, Format{&IPicdockLink::get_AcceptStack, 1}}) {
        // The member pointer is applied to the raw interface pointer, and the call still goes
        // through the interface's virtual table to the link object.
        ASSERT_EQ((link_.Get()->*f.get)(kId, &flag), S_OK);
        EXPECT_EQ(flag, f.value);
    }
    ULONG type = 0;
    EXPECT_EQ(link_->GetLinkType(&type), S_OK);
    EXPECT_EQ(type, 0x1000F005u);
    GUID guid{};
    EXPECT_EQ(link_->GetConfigurationGUID(&guid), S_OK);
    EXPECT_EQ(guid, CLSID_AppLaunchLinkConfiguration);
    // The text and the structure are both real, so E_NOTIMPL is the answer to the call itself and
    // not to a bad argument.
    BSTR text = SysAllocString(u"Scan to App Launch");
    _LKPREFCONFIG prefs{};
    EXPECT_EQ(link_->GetLinkPreferences(text, &prefs), E_NOTIMPL);
    SysFreeString(text);
    EXPECT_EQ(link_->ShowContextMenu(kId, Host(), 0, nullptr), E_NOTIMPL);
    // The link passes the start on to the host, whose counter shows that it arrived exactly once.
    EXPECT_EQ(link_->StartTransfer(Host()), S_OK);
    EXPECT_EQ(host_->transfersStarted, 1);
}

// link_ is new in each test and neither failing GetFirstLink call loads a list. That is why the
// same kId which other tests use is unknown to ExecuteTransfer here.
TEST_F(AppLaunchLink, WithoutAHostThereIsNoDestination) {
    ULONG first = 0;
    EXPECT_EQ(link_->GetFirstLink(nullptr, &first), E_FAIL);
    EXPECT_EQ(link_->GetFirstLink(Host(), nullptr), E_POINTER);
    EXPECT_EQ(link_->ExecuteTransfer(kId, Host(), 0, nullptr), E_INVALIDARG);  // no list loaded yet: no id
}

TEST_F(AppLaunchLink, SettingsAreReadValueByValue) {
    {
        // The block lets go of the writing key before Load opens the same path.
        lk::RegKey key = Key("Software\\Test\\Destination");
        key.WriteString(u"ala_appPath", u"C:\\Apps\\viewer.exe");
        // The view's length of 13 counts the 12 visible characters and the closing null, so the
        // value is stored with its terminator.
        key.WriteValue(u"ala_appArgs", REG_EXPAND_SZ, lk::WideBytes(WStringView(u"-open %TEMP%", 13)));
        key.WriteDword(u"ala_useJobFile", 1);
        key.WriteDword(u"ala_launchEveryImage", 2);  // only 1 is on
        key.WriteDword(u"ala_appendJobStatus", 1);
    }
    AppLaunchItem item;
    ASSERT_EQ(Load("Software\\Test\\Destination", item), S_OK);
    // No value in the key holds the name, so it has to come from the entry itself.
    EXPECT_EQ(item.Name, "App Launch");
    EXPECT_EQ(item.AppPath, "C:\\Apps\\viewer.exe");
    EXPECT_EQ(item.AppArgs, "-open %TEMP%");  // not expanded
    EXPECT_TRUE(item.UseJobFile);
    // The stored 2 turns this off, although the setting is on when its value is missing, as the
    // last check of this test shows. The default therefore stands in for an absent value and not
    // for an unexpected one.
    EXPECT_FALSE(item.LaunchEveryImage);
    // This and GenerateMetaData were not written: for them a missing value means off.
    EXPECT_FALSE(item.EnableAdvancedUI);
    EXPECT_FALSE(item.GenerateMetaData);
    EXPECT_TRUE(item.AppendJobStatus);

    // A destination key needs its program path as a string; the global key does not.
    Key("Software\\Test\\NoPath").WriteDword(u"ala_useJobFile", 1);
    EXPECT_EQ(Load("Software\\Test\\NoPath", item), E_FAIL);
    Key("Software\\Test\\NumberPath").WriteDword(u"ala_appPath", 1);
    EXPECT_EQ(Load("Software\\Test\\NumberPath", item), E_FAIL);
    // The mark is compared with its case. "global" leaves this an ordinary destination key, which
    // then fails for want of a program path, while "Global" below loads with an empty one.
    Key("Software\\Test\\LowerCase").WriteString(u"", u"global");
    EXPECT_EQ(Load("Software\\Test\\LowerCase", item), E_FAIL);
    Key("Software\\Test\\Global").WriteString(u"", u"Global");
    ASSERT_EQ(Load("Software\\Test\\Global", item), S_OK);
    EXPECT_EQ(item.AppPath, "");
    EXPECT_TRUE(item.LaunchEveryImage);  // missing: on
}

TEST_F(AppLaunchLink, SavingWritesTheSevenValuesInTheirOrder) {
    CAppLaunchLinkImpl impl;
    // Makes the entry without loading any key. The reference taken next points into impl, so
    // changing the item changes what SaveSettings writes.
    impl.BuildLinkItems();
    AppLaunchItem& item = *impl.FirstItem();
    // Blanks, an ampersand and a colon must come back from the registry unchanged.
    item.AppPath = "C:\\Program Files\\R&D: 2026\\app.exe";
    item.AppArgs = "-x";
    item.EnableAdvancedUI = true;
    item.LaunchEveryImage = false;
    lk::RegKey key = Key("Software\\Test\\Saved");
    ASSERT_EQ(impl.SaveSettings(key.Handle()), S_OK);
    std::vector<lk::RegValue> values;
    ASSERT_EQ(key.Values(values), ERROR_SUCCESS);
    std::vector<std::string> names;
    for (const lk::RegValue& value : values)
        names.push_back(WideToUtf8(value.name));
    // Comparing whole lists checks the order as well as the names, so a swapped, missing or
    // additional value fails.
    EXPECT_EQ(names, (std::vector<std::string>{"ala_appPath", "ala_appArgs", "ala_useJobFile",
                                               "ala_enableAdvancedUI", "ala_launchEveryImage",
                                               "ala_generateMetaData", "ala_appendJobStatus"}));
    AppLaunchItem again;
    ASSERT_EQ(Load("Software\\Test\\Saved", again), S_OK);
    EXPECT_EQ(again.AppPath, item.AppPath);
    // Both flags were saved as the opposite of what a missing value means, so a load that fell
    // back to its defaults would fail here.
    EXPECT_TRUE(again.EnableAdvancedUI);
    EXPECT_FALSE(again.LaunchEveryImage);
}

TEST_F(AppLaunchLink, ATransferTakesTheDestinationKeyOnlyWhenItNamesAProgram) {
    // The expected paths are built on the profile path the configuration object reports, since
    // that is where the tested function must look for the destination.
    ComPtr<ILarkspanConfig> config;
    ASSERT_EQ(
        CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_ALL, ILarkspanConfig::iid, config.AsOut()),
        S_OK);
    BSTR profile = nullptr;
    ASSERT_EQ(config->GetLinkCustomProfile(&profile), S_OK);
    const std::string base = WideToAnsi(WStringView(profile));
    SysFreeString(profile);
    // In a registry path only the backslash separates keys, so the asterisks, the braces and the
    // slash in "fi-7160/7260" are parts of single key names.
    Key(base + "\\*{0F6E}*").WriteString(u"ala_appPath", u"C:\\Apps\\viewer.exe");
    Key(base + "\\Empty").WriteString(u"ala_appPath", u"");
    Key(base + "\\fi-7160/7260").WriteString(u"ala_appPath", u"C:\\Apps\\fi.exe");
    // Too long to start, but the destination's own: its transfer fails, never runs the global program.
    Key(base + "\\Long").WriteString(u"ala_appPath", u"C:\\" + WString(300, u'p') + u"\\app.exe");
    struct Case {
        std::string destination;
        LONG kind;
        bool taken;
    };
    // The same existing key is taken with kind 1 and refused with kind 0. "Empty" exists but its
    // path is empty, "Missing" has no key, and a name that starts with "..\" is refused although
    // the key after it exists.
    for (const Case& c : {Case{"*{0F6E}*", 1, true}, Case{"fi-7160/7260", 1, true}, Case{"Long", 1, true},
                          Case{"*{0F6E}*", 0, false}, Case{"Empty", 1, false}, Case{"Missing", 1, false},
                          Case{"..\\*{0F6E}*", 1, false}}) {
        // The tested function learns the destination and its kind from the host, so both are set
        // before the call.
        host_->destination = c.destination;
        host_->kind = c.kind;
        std::string path;
        EXPECT_EQ(SUCCEEDED(CAppLaunchLinkUtil::GetTransferDestinationKeyPath(Host(), path)), c.taken)
            << c.destination;
        if (c.taken) {
            EXPECT_EQ(path, base + "\\" + c.destination);
        }
    }
}

TEST_F(AppLaunchLink, ThePictureIsTheProgramsIconOrTheModulesOwn) {
    ULONG first = 0;
    ASSERT_EQ(link_->GetFirstLink(Host(), &first), S_OK);
    // Stores the program, has the link read its settings again through GetFirstLink, and only then
    // asks for the picture. The width of the icon tells which one came back.
    const auto iconWidth = [this](const std::string& program) {
        Key(kGlobalKey).WriteString(u"ala_appPath", AnsiToWide(program));
        ULONG id = 0;
        EXPECT_EQ(link_->GetFirstLink(Host(), &id), S_OK);
        ComPtr<IPicture> picture;
        EXPECT_EQ(link_->GetLinkPresentation(kId, picture.ReleaseAndGetAddressOf()), S_OK);
        OLE_HANDLE handle = 0;
        LONG width = 0, height = 0;
        if (picture)
            picture->get_Handle(&handle);
        // OLE_HANDLE has 32 bits, so it is widened to pointer size before it becomes an HICON.
        // Without a picture the handle is still 0 and the failure shows in the comparison, not as
        // a call through a null pointer.
        lk::IconSize(reinterpret_cast<HICON>(static_cast<ULONG_PTR>(handle)), &width, &height);
        return width;
    };
    EXPECT_EQ(iconWidth("C:\\"), 32);                                       // a folder: the module's own
    EXPECT_EQ(iconWidth(lk::WindowsPath(BinFolder() / "lkui_iconic")), 2);  // a program's first icon
    ComPtr<IPicture> picture;
    EXPECT_EQ(link_->GetLinkPresentation(kId + 1, picture.ReleaseAndGetAddressOf()), E_INVALIDARG);
}

TEST_F(AppLaunchLink, PathsStandOnTheCommandLineQuotedOnceWhenTheyMust) {
    // The folders exist but the files do not: a path can stand bare when its folder is there,
    // whether or not the file is. They are created in mixed case and asked for in capitals, so the
    // lookup must ignore case.
    std::filesystem::create_directories(root() / "drive_c" / "Scans");
    std::filesystem::create_directories(root() / "drive_c" / "My Scans");
    struct Case {
        std::string path;
        std::string text;
    };
    // 9 characters of folder, 260 of name and 4 of extension make 273, more than MAX_PATH (260).
    // The folder exists and the path has no blank, yet it must come back quoted whole.
    const std::string tooLong = "C:\\Scans\\" + std::string(260, 'n') + ".JPG";
    for (const Case& c :
         {Case{"C:\\SCANS\\A.JPG", "C:\\SCANS\\A.JPG"},
          Case{"C:\\MY SCANS\\A.JPG", "\"C:\\MY SCANS\\A.JPG\""},
          // No short form of a missing folder: the whole path quoted, once.
          Case{"C:\\NOWHERE\\A.JPG", "\"C:\\NOWHERE\\A.JPG\""},
          Case{"C:\\NO WHERE\\A B.JPG", "\"C:\\NO WHERE\\A B.JPG\""}, Case{tooLong, "\"" + tooLong + "\""}})
        EXPECT_EQ(CAppLaunchLinkUtil::MakeShortCommandPath(c.path).Text(), c.text);
}

TEST_F(AppLaunchLink, RegistrationWritesTheClassesAndUnregistrationTakesThemAway) {
    // Each row is a key below the classes root, a value name, where empty means the default value,
    // and the text expected there. SetUp has already registered the module.
    const lk::testing::ClassesText values[] = {
        {u"QelLK4.AppLaunchLinkWizard\\CurVer", u"", u"QelLK4.AppLaunchLinkWizard.1"},
        {u"CLSID\\{4481AF30-BB1B-4B7D-ABF2-ABE43741BEDB}", u"AppID",
         u"{9882B421-ACB6-4342-B15E-445EBDC1027F}"},
        {u"CLSID\\{4481AF30-BB1B-4B7D-ABF2-ABE43741BEDB}\\TypeLib", u"",
         u"{882F0C33-8C5A-4902-BB80-2510FCF09C7C}"},
        {u"CLSID\\{AFBBF08B-4137-4C33-BE8E-B0D848062ABB}\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {u"QelLK4.AppLaunchLinkConfiguration\\CLSID", u"", u"{2C84F71C-09FE-4D2B-8B1F-91C0F912CFCE}"},
        {u"AppID\\AppLaunchLink.DLL", u"AppID", u"{9882B421-ACB6-4342-B15E-445EBDC1027F}"},
        {u"TypeLib\\{882F0C33-8C5A-4902-BB80-2510FCF09C7C}\\1.0", u"",
         u"AppLaunchLinkModule 1.0 Type Library"},
    };
    lk::testing::ExpectClassesTexts(values);
    lk::RegKey page;
    EXPECT_EQ(page.Open(HKEY_CLASSES_ROOT, u"CLSID\\{AFBBF08B-4137-4C33-BE8E-B0D848062ABB}\\Programmable"),
              ERROR_FILE_NOT_FOUND);  // only the link object is programmable

    // Once registered and unregistered, the classes are as they were before, the roots kept.
    link_.Reset();
    const std::string module = (BinFolder() / "libAppLaunchLink.so").string();
    // Exports through a separate program, so the text shows what the registry really holds, and
    // two exports can be compared as plain strings.
    const auto classes = [this](const char* name) {
        const std::string file = (root() / name).string();
        EXPECT_EQ(RunProgram("lkreg", {"export", "HKLM\\Software\\Classes", file}).exitCode, 0);
        return lk::testing::ReadAll(file);
    };
    // Takes away what SetUp registered, so that the first export shows the state after an
    // unregistration. A second round of register and unregister must then lead back to the same
    // text.
    ASSERT_EQ(RunProgram("lkhost", {"unregister", module}).exitCode, 0);
    const std::string before = classes("before.reg");
    // Needed besides the final comparison: entries that unregistration forgot would stand in both
    // exports and compare equal.
    EXPECT_EQ(before.find("AppLaunch"), std::string::npos);
    ASSERT_EQ(RunProgram("lkhost", {"register", module}).exitCode, 0);
    ASSERT_EQ(RunProgram("lkhost", {"unregister", module}).exitCode, 0);
    EXPECT_EQ(classes("after.reg"), before);
}

}  // namespace
