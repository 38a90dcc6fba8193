#include "ConfigStore/CLarkspanConfig.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/RegKey.h"
#include "ConfigStore/StoreLayout.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Memory.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using lk::config::RegKey;
using lk::config::ScannerKeyPath;

constexpr char kScanner[] = "Flatbed A4";

// A BSTR owned by the test.
struct Text {
    explicit Text(std::u16string_view s) : b(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
    ~Text() { SysFreeString(b); }
    operator BSTR() const { return b; }
    BSTR b;
};

std::string Take(BSTR b) {
    std::string s = WideToAnsi(WStringView(b, SysStringLen(b)));
    SysFreeString(b);
    return s;
}

template <size_t N>
void Put(CHAR (&field)[N], std::string_view text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

class LarkspanConfigTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        store_ = New();
        ASSERT_EQ(store_->SetActiveHardware(GUID_NULL, const_cast<LPSTR>(kScanner)), S_OK);
    }
    void TearDown() override {
        store_.Reset();
        FreshRoot::TearDown();
    }
    static ComPtr<ILarkspanConfig> New() {
        ComPtr<ILarkspanConfig> store;
        store.Attach(lk::com::MakeObject<CLarkspanConfig>());
        return store;
    }
    // Stores a configuration with that key name, display name and index.
    void Stored(std::string_view keyname, std::string_view name = "", USHORT index = 0) {
        _LKCONFIG c{};
        Put(c.keyname, keyname);
        Put(c.name, name);
        c.Index = index;
        ASSERT_EQ(store_->StoreConfigInfo(Text(u"Flatbed A4"), &c), S_OK);
    }
    LONG Load() {
        LONG count = -1;
        EXPECT_EQ(store_->LoadConfigInfo(Text(u"Flatbed A4"), LKCNFGFLAG_ALL, &count), S_OK);
        return count;
    }
    static bool KeyExists(const std::string& path) {
        RegKey key;
        return key.Open(HKEY_CURRENT_USER, path) == ERROR_SUCCESS;
    }
    ComPtr<ILarkspanConfig> store_;
};

TEST_F(LarkspanConfigTest, EmptyListGetsNewConfigurationHandedOutAsOneBlock) {
    EXPECT_EQ(Load(), 0);
    _LKCONFIG* first = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&first), S_OK);
    EXPECT_STREQ(first->name, "New configuration");
    _LKCONFIG* second = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&second), S_OK);
    EXPECT_EQ(first, second);
    _LKCONFIG entry{};
    EXPECT_EQ(store_->GetConfig(0, &entry), S_OK);
    EXPECT_STREQ(entry.name, "New configuration");
}

TEST_F(LarkspanConfigTest, TheActiveScannerIsSharedByEveryObject) {
    const GUID driver = MakeGuid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    ASSERT_EQ(store_->SetActiveHardware(driver, const_cast<LPSTR>("Other")), S_OK);
    ComPtr<ILarkspanConfig> second = New();
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(second->GetActiveConfig(&active), S_OK);
    EXPECT_EQ(active->hwguid, driver);
    active->flags = LKCNFGFLAG_SAVE;
    ASSERT_EQ(second->StoreActiveConfig(), S_OK);
    EXPECT_TRUE(KeyExists(ScannerKeyPath("Other", "ScanProfiles")));
}

TEST_F(LarkspanConfigTest, NewConfigurationNameIsUniqueByKeyNameAndByName) {
    Stored("*New configuration*", "", 0);
    Stored("*New configuration0*", "", 1);
    ASSERT_EQ(Load(), 2);
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    EXPECT_STREQ(active->name, "New configuration1");

    // Names are what a person sees: a stored "New configuration1" under a GUID key counts too.
    active->flags = LKCNFGFLAG_SAVE;
    ASSERT_EQ(store_->StoreActiveConfig(), S_OK);
    ASSERT_EQ(Load(), 3);
    ASSERT_EQ(store_->SetActiveConfig(-1), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    EXPECT_STREQ(active->name, "New configuration2");
}

TEST_F(LarkspanConfigTest, IndexesOutsideTheListAreRefused) {
    Stored("*a*");
    ASSERT_EQ(Load(), 1);
    _LKCONFIG c{};
    _LKEVENT e{};
    for (LONG index : {-1, 1, 0x7FFFFFFF}) {
        EXPECT_EQ(store_->GetConfig(index, &c), E_INVALIDARG) << index;
        EXPECT_EQ(store_->DeleteConfigInfo(index), E_INVALIDARG) << index;
        EXPECT_EQ(store_->GetEvent(index, &e), E_INVALIDARG) << index;
    }
    EXPECT_EQ(store_->GetConfig(0, nullptr), E_INVALIDARG);
}

TEST_F(LarkspanConfigTest, StoreActiveConfigWritesOnlyWhatThePageMarked) {
    EXPECT_EQ(store_->StoreActiveConfig(), S_FALSE);  // no active configuration
    Load();
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    EXPECT_EQ(store_->StoreActiveConfig(), S_FALSE);
    EXPECT_FALSE(KeyExists(ScannerKeyPath(kScanner, lk::config::kScanProfiles)));

    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    active->flags = LKCNFGFLAG_SAVE | LKCNFGFLAG_PDF;
    active->DataType = LKCNFGMODE_BITONAL;
    active->Moire = 1;
    ASSERT_EQ(store_->StoreActiveConfig(), S_OK);
    ASSERT_EQ(Load(), 1);
    _LKCONFIG stored{};
    ASSERT_EQ(store_->GetConfig(0, &stored), S_OK);
    EXPECT_EQ(stored.flags, LKCNFGFLAG_PDF);
    EXPECT_EQ(stored.Moire, 0);
    EXPECT_EQ(std::strlen(stored.keyname), 38u);  // a configuration without a driver gets its key here
}

TEST_F(LarkspanConfigTest, ProductKeyComesBackFromTheBackup) {
    Stored("*kept*", "Kept");
    store_.Reset();  // final release: backup
    ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, lk::config::kMainKey), ERROR_SUCCESS);
    ASSERT_FALSE(KeyExists(lk::config::kMainKey));
    store_ = New();
    EXPECT_TRUE(KeyExists(lk::config::kMainKey));
    ASSERT_EQ(Load(), 1);
    _LKCONFIG c{};
    ASSERT_EQ(store_->GetConfig(0, &c), S_OK);
    EXPECT_STREQ(c.name, "Kept");

    // A release while the product key is gone keeps the backup as it was.
    ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, lk::config::kMainKey), ERROR_SUCCESS);
    store_.Reset();
    store_ = New();
    ASSERT_EQ(Load(), 1);
}

// The backup merges: what only it holds stays, so a product key that something re-created in
// part before a store restored it costs no configuration. What the store itself deletes goes
// from the backup at once, so it never comes back.
TEST_F(LarkspanConfigTest, TheBackupKeepsWhatOnlyItHoldsButNotWhatTheStoreDeleted) {
    Stored("*a*", "A", 0);
    Stored("*b*", "B", 1);
    Stored("*c*", "C", 2);
    ASSERT_EQ(store_->StoreCalibrationData(Text(u"Flatbed A4"), 3, 1,
                                           reinterpret_cast<BYTE*>(const_cast<char*>("x"))),
              S_OK);
    ASSERT_EQ(Load(), 3);
    ASSERT_EQ(store_->SetActiveConfig(0), S_OK);
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    ASSERT_EQ(store_->SetConfigRegistryDWORD(Text(u"Extra"), 1), S_OK);
    store_.Reset();  // the backup holds it all

    store_ = New();
    ASSERT_EQ(Load(), 3);
    ASSERT_EQ(store_->DeleteConfigInfo(1), S_OK);  // "*b*"
    ASSERT_EQ(store_->SetActiveConfig(0), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    ASSERT_EQ(store_->DeleteConfigRegistryValue(Text(u"x"), Text(u"Extra")), S_OK);
    RegKey scanner;  // behind the store's back: the backup keeps it
    ASSERT_EQ(scanner.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner), KEY_ALL_ACCESS), ERROR_SUCCESS);
    ASSERT_EQ(scanner.DeleteValue("CurrentGamma"), ERROR_SUCCESS);
    scanner.Close();
    store_.Reset();

    // The product key is lost, and something writes one value of it before a store comes.
    ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, lk::config::kMainKey), ERROR_SUCCESS);
    RegKey partial;
    ASSERT_EQ(partial.Create(HKEY_CURRENT_USER, lk::config::kMainKey), ERROR_SUCCESS);
    ASSERT_EQ(partial.SetDword("MustExit", 0), ERROR_SUCCESS);
    partial.Close();
    store_ = New();
    EXPECT_EQ(Load(), 0);
    store_.Reset();

    const std::string backup = std::string(lk::config::kBackupKey) + "\\" + kScanner;
    EXPECT_TRUE(KeyExists(backup + "\\ScanProfiles\\*a*"));
    EXPECT_TRUE(KeyExists(backup + "\\ScanProfiles\\*c*"));
    EXPECT_FALSE(KeyExists(backup + "\\ScanProfiles\\*b*"));
    RegKey copy;
    ASSERT_EQ(copy.Open(HKEY_CURRENT_USER, backup), ERROR_SUCCESS);
    EXPECT_EQ(copy.Dword("CurrentGamma"), 3u);

    // Lost once more, the product key comes back with every configuration the store kept.
    ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, lk::config::kMainKey), ERROR_SUCCESS);
    store_ = New();
    ASSERT_EQ(Load(), 2);
    _LKCONFIG c{};
    ASSERT_EQ(store_->GetConfig(1, &c), S_OK);
    EXPECT_STREQ(c.keyname, "*c*");
    ASSERT_EQ(store_->SetActiveConfig(0), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    ULONG extra = 0;
    EXPECT_EQ(store_->GetConfigRegistryDWORD(Text(u"Extra"), &extra), E_FAIL);
    RegKey main;
    ASSERT_EQ(main.Open(HKEY_CURRENT_USER, lk::config::kMainKey), ERROR_SUCCESS);
    EXPECT_EQ(main.Dword("MustExit"), 0u);
}

TEST_F(LarkspanConfigTest, TheActiveEntryFollowsItsStoreAnEarlierDeletionAndBeingForgotten) {
    Stored("*a*", "A", 0);
    Stored("*b*", "B", 1);
    Stored("*c*", "C", 2);
    ASSERT_EQ(Load(), 3);
    _LKCONFIG* active = nullptr;
    _LKCONFIG shown{};
    // What StoreActiveConfig wrote is what GetConfig shows, without another load.
    ASSERT_EQ(store_->SetActiveConfig(2), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    Put(active->name, "C2");
    active->flags = LKCNFGFLAG_SAVE;
    ASSERT_EQ(store_->StoreActiveConfig(), S_OK);
    ASSERT_EQ(store_->GetConfig(2, &shown), S_OK);
    EXPECT_STREQ(shown.name, "C2");

    // Deleting an earlier entry moves the active index with its entry.
    ASSERT_EQ(store_->SetActiveConfig(2), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    ASSERT_EQ(store_->DeleteConfigInfo(0), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    EXPECT_STREQ(active->keyname, "*c*");
    Put(active->name, "C3");
    active->flags = LKCNFGFLAG_SAVE;
    ASSERT_EQ(store_->StoreActiveConfig(), S_OK);
    ASSERT_EQ(store_->GetConfig(1, &shown), S_OK);
    EXPECT_STREQ(shown.name, "C3");
    ASSERT_EQ(store_->GetConfig(0, &shown), S_OK);
    EXPECT_STREQ(shown.name, "B");

    // A forgotten active copy stays the caller's: the next one is another block.
    ASSERT_EQ(store_->SetActiveConfig(1), S_OK);
    _LKCONFIG* old = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&old), S_OK);
    ASSERT_EQ(store_->SetActiveConfig(-1), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    EXPECT_NE(active, old);
    EXPECT_STREQ(old->keyname, "*c*");
    EXPECT_STREQ(old->name, "C3");
}

TEST_F(LarkspanConfigTest, DeletingAnUnstoredEntryLeavesScanProfilesAlone) {
    Stored("*a*");
    ASSERT_EQ(Load(), 1);
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);  // no driver: empty key name
    ASSERT_EQ(active->keyname[0], 0);
    ASSERT_EQ(store_->DeleteConfigInfo(1), S_OK);
    EXPECT_TRUE(KeyExists(ScannerKeyPath(kScanner, "ScanProfiles\\*a*")));
    EXPECT_EQ(store_->StoreActiveConfig(), S_FALSE);
}

TEST_F(LarkspanConfigTest, GetConfigDetailsMakesTheFoundEntryTheActiveCopy) {
    Stored("*a*", "A", 0);
    Stored("*b*", "B", 1);
    _LKCONFIG found{};
    ASSERT_EQ(store_->GetConfigDetails(const_cast<LPSTR>(kScanner), const_cast<LPSTR>("*A*"), &found), S_OK);
    ASSERT_EQ(store_->GetConfigDetails(const_cast<LPSTR>(kScanner), const_cast<LPSTR>("*b*"), &found), S_OK);
    EXPECT_STREQ(found.name, "B");
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    EXPECT_STREQ(active->keyname, "*b*");
    Put(active->name, "B2");
    active->flags = LKCNFGFLAG_SAVE;
    ASSERT_EQ(store_->StoreActiveConfig(), S_OK);
    ASSERT_EQ(Load(), 2);
    _LKCONFIG a{}, b{};
    store_->GetConfig(0, &a);
    store_->GetConfig(1, &b);
    EXPECT_STREQ(a.name, "A");
    EXPECT_STREQ(b.name, "B2");
    EXPECT_EQ(store_->GetConfigDetails(const_cast<LPSTR>(kScanner), const_cast<LPSTR>("*c*"), &found),
              E_INVALIDARG);
}

TEST_F(LarkspanConfigTest, LoadingAScannerWithoutConfigurationsForgetsThePrevious) {
    Stored("*a*");
    ASSERT_EQ(Load(), 1);
    LONG count = -1;
    ASSERT_EQ(store_->LoadConfigInfo(Text(u"Other"), LKCNFGFLAG_ALL, &count), S_OK);
    EXPECT_EQ(count, 0);
    _LKCONFIG c{};
    EXPECT_EQ(store_->GetConfig(0, &c), E_INVALIDARG);
}

TEST_F(LarkspanConfigTest, NamesThatWouldLeaveTheirKeyAreRefused) {
    LONG count = 0;
    _LKCONFIG c{};
    _LKEVENT e{};
    Put(e.keyname, "Scan");
    for (std::u16string_view bad : {u"", u"a\\b", u"..\\..\\Classes", u"\\"}) {
        Text name(bad);
        EXPECT_EQ(store_->LoadConfigInfo(name, LKCNFGFLAG_ALL, &count), E_INVALIDARG);
        EXPECT_EQ(store_->StoreConfigInfo(name, &c), E_INVALIDARG);
        EXPECT_EQ(store_->StoreEventInfo(name, &e), E_INVALIDARG);
        EXPECT_EQ(store_->UpdateCopyCount(name, 1), E_INVALIDARG);
        EXPECT_EQ(store_->SetUIInterfaceProfile(name), bad.empty() ? S_OK : E_INVALIDARG);
    }
    EXPECT_EQ(store_->SetActiveHardware(GUID_NULL, const_cast<LPSTR>("a\\b")), E_INVALIDARG);
    EXPECT_EQ(store_->StoreCalibrationData(Text(u"Flatbed A4"), 1, -1, nullptr), E_INVALIDARG);
    EXPECT_EQ(store_->SetConfigRegistryBinary(Text(u"x"), reinterpret_cast<BYTE*>(&count), -4), E_INVALIDARG);
    EXPECT_EQ(store_->SetConfigRegistryBinary(Text(u"x"), nullptr, 4), E_INVALIDARG);
}

TEST_F(LarkspanConfigTest, ARefusedScannerLeavesNoScannerActive) {
    LONG count = 0;
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    active->flags |= LKCNFGFLAG_SAVE;
    EXPECT_EQ(store_->SetActiveHardware(GUID_NULL, const_cast<LPSTR>("fi-7160\\7260")), E_INVALIDARG);
    // The edits were meant for the refused scanner: they reach no other one's key.
    EXPECT_EQ(store_->StoreActiveConfig(), E_FAIL);
    EXPECT_EQ(store_->LoadConfigInfo(Text(u"Flatbed A4"), LKCNFGFLAG_ALL, &count), S_OK);
    EXPECT_EQ(count, 0);
}

TEST_F(LarkspanConfigTest, AScannerNameNoFileCanBearHasNoSettingsTemplate) {
    BSTR file = nullptr;
    ASSERT_EQ(store_->GetTwainConfigurationFile(Text(u"fi-7160/7260"), &file), S_OK);
    EXPECT_EQ(Take(file), "");
}

TEST_F(LarkspanConfigTest, GenericValuesFollowTheirPath) {
    RegKey profiles, event;
    ASSERT_EQ(profiles.Create(HKEY_CURRENT_USER, ScannerKeyPath(kScanner, "ScanProfiles")), ERROR_SUCCESS);
    profiles.SetString("ClaridexConfig", "enhance");
    ASSERT_EQ(event.Create(HKEY_CURRENT_USER, ScannerKeyPath(kScanner, "EventProfiles\\Scan")),
              ERROR_SUCCESS);
    event.SetString("Note", "in event");

    BSTR text = nullptr;
    // Without an active configuration, plain names have no key.
    EXPECT_EQ(store_->GetConfigRegistryString(Text(u"Default/ClaridexConfig"), &text), E_FAIL);
    Stored("*a*");
    Load();
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->SetActiveConfig(0), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);

    ASSERT_EQ(store_->GetConfigRegistryString(Text(u"Default/ClaridexConfig"), &text), S_OK);
    EXPECT_EQ(Take(text), "enhance");
    ASSERT_EQ(store_->GetConfigRegistryString(Text(u"EventProfiles\\Scan\\Note"), &text), S_OK);
    EXPECT_EQ(Take(text), "in event");
    ASSERT_EQ(store_->SetConfigRegistryDWORD(Text(u"EventProfiles\\Count"), 7), S_OK);
    ULONG number = 0;
    ASSERT_EQ(store_->GetConfigRegistryDWORD(Text(u"EventProfiles\\\\Count"), &number), S_OK);
    EXPECT_EQ(number, 7u);
    ASSERT_EQ(store_->SetConfigRegistryString(Text(u"Own"), Text(u"mine")), S_OK);
    RegKey own;
    ASSERT_EQ(own.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner, "ScanProfiles\\*a*")), ERROR_SUCCESS);
    EXPECT_EQ(own.String("Own"), "mine");
    BYTE bytes[] = {1, 2, 3};
    ASSERT_EQ(store_->SetConfigRegistryBinary(Text(u"Blob"), bytes, 3), S_OK);
    BYTE* back = nullptr;
    LONG size = 0;
    ASSERT_EQ(store_->GetConfigRegistryBinary(Text(u"Blob"), &back, &size), S_OK);
    ASSERT_EQ(size, 3);
    EXPECT_EQ(std::memcmp(back, bytes, 3), 0);
    CoTaskMemFree(back);
    EXPECT_EQ(store_->GetConfigRegistryBinary(Text(u"Blob"), &back, nullptr), E_INVALIDARG);
    EXPECT_EQ(store_->GetConfigRegistryDWORD(Text(u"Own"), &number), E_FAIL);  // wrong type

    EXPECT_EQ(store_->GetConfigRegistryString(Text(u"Other\\Value"), &text), E_FAIL);
    EXPECT_EQ(store_->SetConfigRegistryString(Text(u"EventProfiles\\a\\b\\Value"), Text(u"x")), E_INVALIDARG);
}

TEST_F(LarkspanConfigTest, DeletingAValueThatIsNotThereFails) {
    Stored("*a*");
    Load();
    _LKCONFIG* active = nullptr;
    ASSERT_EQ(store_->SetActiveConfig(0), S_OK);
    ASSERT_EQ(store_->GetActiveConfig(&active), S_OK);
    ASSERT_EQ(store_->SetConfigRegistryDWORD(Text(u"Gone"), 1), S_OK);
    EXPECT_EQ(store_->DeleteConfigRegistryValue(Text(u"x"), Text(u"Gone")), S_OK);
    EXPECT_EQ(store_->DeleteConfigRegistryValue(Text(u"x"), Text(u"Gone")),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));

    RegKey profiles;
    ASSERT_EQ(profiles.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner, "ScanProfiles"), KEY_ALL_ACCESS),
              ERROR_SUCCESS);
    profiles.SetString("ClaridexConfig", "x");
    EXPECT_EQ(store_->DeleteConfigRegistryValue(Text(u"x"), Text(u"Default/ClaridexConfig")), S_OK);
    EXPECT_FALSE(profiles.String("ClaridexConfig"));
    EXPECT_EQ(store_->DeleteConfigRegistryValue(Text(u"EventProfiles\\Nope"), Text(u"v")), E_FAIL);
}

TEST_F(LarkspanConfigTest, OcrSwitchesAreOnOnlyAt0x77) {
    LONG sendEmpty = -1, showMessages = -1;
    EXPECT_EQ(store_->GetOCRFlags(&sendEmpty, &showMessages), E_FAIL);
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER,
                         std::string(lk::config::kMainKey) + "\\LinkManager 4.0\\Text Documents"),
              ERROR_SUCCESS);
    struct {
        DWORD stored;
        LONG read;
    } cases[] = {{0x77, 1}, {1, 0}, {0x99, 0}, {0, 0}};
    for (auto c : cases) {
        key.SetDword("ShowMessages", c.stored);
        ASSERT_EQ(store_->GetOCRFlags(&sendEmpty, &showMessages), S_OK);
        EXPECT_EQ(showMessages, c.read) << c.stored;
        EXPECT_EQ(sendEmpty, 0);
    }
}

TEST_F(LarkspanConfigTest, CopyCountAddsAndResets) {
    Text scanner(u"Flatbed A4");
    ASSERT_EQ(store_->UpdateCopyCount(scanner, 3), S_OK);
    ASSERT_EQ(store_->UpdateCopyCount(scanner, 4), S_OK);
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner)), ERROR_SUCCESS);
    EXPECT_EQ(key.Dword("CopyCount"), 7u);
    ASSERT_EQ(store_->UpdateCopyCount(scanner, -1), S_OK);
    EXPECT_EQ(key.Dword("CopyCount"), 0u);
}

TEST_F(LarkspanConfigTest, CalibrationRoundTrip) {
    Text scanner(u"Flatbed A4");
    BYTE table[4] = {9, 8, 7, 6};
    ASSERT_EQ(store_->StoreCalibrationData(scanner, 2, 4, table), S_OK);
    LONG gamma = 0;
    ASSERT_EQ(store_->GetDefualtGamma(scanner, &gamma), S_OK);
    EXPECT_EQ(gamma, 2);
    BYTE back[8] = {};
    ASSERT_EQ(store_->GetCalibrationData(scanner, 3, back), S_OK);
    EXPECT_EQ(std::memcmp(back, table, 3), 0);
    EXPECT_EQ(back[3], 0);  // no more than asked for
    EXPECT_EQ(store_->GetDefualtGamma(Text(u"Other"), &gamma), E_FAIL);
    EXPECT_EQ(store_->GetCalibrationData(Text(u"Other"), 3, back), E_FAIL);
}

TEST_F(LarkspanConfigTest, UiProfileModes) {
    ASSERT_EQ(store_->SetUIInterfaceProfile(Text(u"Simple")), S_OK);
    SHORT scan = 0, device = 0;
    BSTR file = nullptr;
    ASSERT_EQ(store_->UIInterfaceStartupSettings(Text(u"Flatbed A4"), &scan, &device, &file), S_OK);
    EXPECT_EQ(scan, 2);
    EXPECT_EQ(device, 1);
    EXPECT_EQ(file, nullptr);  // no ".isis" template to copy

    ASSERT_EQ(store_->UIInterfaceSaveSettings(-1, 5), S_OK);
    RegKey key;
    ASSERT_EQ(
        key.Open(HKEY_CURRENT_USER, std::string(lk::config::kMainKey) + "\\UIInterfaceProfiles\\Simple"),
        ERROR_SUCCESS);
    EXPECT_EQ(key.Dword("ScanMode"), 0xFFFFFFFFu);
    ASSERT_EQ(store_->UIInterfaceStartupSettings(Text(u"Flatbed A4"), &scan, &device, &file), S_OK);
    EXPECT_EQ(scan, -1);
    EXPECT_EQ(device, 5);
}

TEST_F(LarkspanConfigTest, PathsOfTheProductKey) {
    BSTR path = nullptr;
    ASSERT_EQ(store_->GetLinkCustomProfile(&path), S_OK);
    EXPECT_EQ(Take(path), "Software\\Qelvane\\Larkspan 4.0\\LinkProfiles");
    ASSERT_EQ(store_->GetUIInterfaceProfile(&path), S_OK);
    EXPECT_EQ(Take(path), "Software\\Qelvane\\Larkspan 4.0\\UIInterfaceProfiles");
    ASSERT_EQ(store_->GetLinkEngineContainer(Text(u"Engine"), &path), S_OK);
    EXPECT_EQ(Take(path), "Software\\Qelvane\\Larkspan 4.0\\Engine");
    LONG close = 0;
    ASSERT_EQ(store_->CanUIInterfaceCloseOnScan(&close), S_OK);
    EXPECT_EQ(close, 1);
    GUID clsid{};
    EXPECT_EQ(store_->GetLinkEngineCLSID(0, nullptr), E_POINTER);
    EXPECT_EQ(store_->GetLinkEngineCLSID(0, &clsid), E_FAIL);
}

TEST_F(LarkspanConfigTest, EventDetailsFromTheListOrStraightFromTheKey) {
    _LKEVENT e{};
    Put(e.keyname, "Scan");
    Put(e.name, "Scan to PDF");
    e.transfer = LKTRANSFER_PDF;
    ASSERT_EQ(store_->StoreEventInfo(Text(u"Flatbed A4"), &e), S_OK);
    _LKEVENT found{};
    ASSERT_EQ(store_->GetEventDetails(const_cast<LPSTR>(kScanner), const_cast<LPSTR>("SCAN"), &found), S_OK);
    EXPECT_STREQ(found.name, "Scan to PDF");
    EXPECT_EQ(found.transfer, LKTRANSFER_PDF);
    EXPECT_EQ(store_->GetEventDetails(const_cast<LPSTR>(kScanner), const_cast<LPSTR>("Copy"), &found),
              E_INVALIDARG);
    LONG count = 0;
    ASSERT_EQ(store_->LoadEventInfo(Text(u"Flatbed A4"), &count), S_OK);
    EXPECT_EQ(count, 1);
}

}  // namespace
