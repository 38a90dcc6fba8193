#include <fstream>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

using RegistryKeys = FreshRoot;

bool Exists(HKEY root, WStringView path) {
    RegKey key;
    return key.Open(root, path) == ERROR_SUCCESS;
}

TEST_F(RegistryKeys, AKeyNameIsAnythingButABackslashAndEveryNameItTakesCanBeCreated) {
    // The store's own names and names people give scanners, configurations and destinations.
    for (const std::string& name : std::vector<std::string>{
             "*0B6E3E43-58C1-4C55-9C4C-3D0E3C1A5D2F*", "New configuration1", "fi-7160/7260", "Scans!",
             "R&D: 2026", "..", "a..b", std::string(255, 'k')}) {
        EXPECT_TRUE(IsKeyName(name)) << name;
        RegKey key;
        EXPECT_EQ(key.Create(HKEY_CURRENT_USER, u"Software\\Names\\" + AnsiToWide(name)), ERROR_SUCCESS)
            << name;
    }
    for (const std::string& name : std::vector<std::string>{"", "a\\b", "\\", std::string(256, 'k')})
        EXPECT_FALSE(IsKeyName(name)) << name;
}

TEST_F(RegistryKeys, CreateMakesParentsAndOpensWithoutRegardToCase) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Qel\\Larkspan\\Deep", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\qel\\LARKSPAN\\deep\\", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    EXPECT_EQ(SubkeyNames(MakeKey(HKEY_CURRENT_USER, u"software\\QEL")), std::vector<WString>{u"Larkspan"});
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Nothing", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\Software", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\\\Qel", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
    // HKEY_CURRENT_USER is the current user's hive under HKEY_USERS.
    EXPECT_TRUE(Exists(HKEY_USERS, Utf8ToWide(RegistryUserName()) + u"\\Software\\Qel\\Larkspan"));
}

// Every script's names open their key in any case: Greek polytonic, Armenian, the Latin digraphs.
TEST_F(RegistryKeys, NamesOfEveryScriptOpenInAnyCase) {
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"Ἀρχεῖα", u"ἀΡΧΕῖΑ"}, {u"Արխիվ", u"ԱՐԽԻՎ"}, {u"ǅemal", u"ǄEMAL"}, {u"Łódź", u"ŁÓDŹ"}};
    for (const auto& [created, opened] : names) {
        HKEY key = nullptr;
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (WString(u"Software\\Scripts\\") + created).c_str(), 0,
                                  nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        EXPECT_TRUE(Exists(HKEY_CURRENT_USER, WString(u"Software\\Scripts\\") + opened))
            << WideToUtf8(opened);
    }
    EXPECT_EQ(SubkeyNames(MakeKey(HKEY_CURRENT_USER, u"Software\\Scripts")).size(), 4u);
}

TEST_F(RegistryKeys, SubkeysEnumerateSortedWithoutRegardToCase) {
    RegKey parent = MakeKey(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Sorted");
    for (const char16_t* name : {u"beta", u"_under", u"Alpha", u"Zulu", u"gamma", u"alpha2"})
        MakeKey(parent.Handle(), name);
    // Upper case order, as Windows sorts: "_" comes after the letters.
    EXPECT_EQ(SubkeyNames(parent),
              (std::vector<WString>{u"Alpha", u"alpha2", u"beta", u"gamma", u"Zulu", u"_under"}));
    char16_t name[4];
    DWORD cch = 4;
    EXPECT_EQ(RegEnumKeyExW(parent.Handle(), 0, name, &cch, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA);
    cch = 4;
    EXPECT_EQ(RegEnumKeyExW(parent.Handle(), 6, name, &cch, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    DWORD subkeys = 0, longest = 0;
    ASSERT_EQ(RegQueryInfoKeyW(parent.Handle(), nullptr, nullptr, nullptr, &subkeys, &longest, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, 6u);
    EXPECT_EQ(longest, 6u);

    // Deleting by descending index while enumerating removes every subkey.
    for (DWORD i = subkeys; i-- > 0;) {
        char16_t found[16];
        DWORD n = 16;
        ASSERT_EQ(RegEnumKeyExW(parent.Handle(), i, found, &n, nullptr, nullptr, nullptr, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteKeyW(parent.Handle(), found), ERROR_SUCCESS);
    }
    EXPECT_TRUE(SubkeyNames(parent).empty());
}

TEST_F(RegistryKeys, LeafDeleteRefusesAKeyWithSubkeys) {
    MakeKey(HKEY_CURRENT_USER, u"Software\\Tree\\Leaf");
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Tree"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Tree\\LEAF"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Tree\\Leaf"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Tree"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u""), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryKeys, AHandleToADeletedKeyReportsKeyDeleted) {
    RegKey key = MakeKey(HKEY_CURRENT_USER, u"Software\\Doomed");
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Doomed"), ERROR_SUCCESS);
    EXPECT_EQ(key.WriteDword(u"x", 1), ERROR_KEY_DELETED);
    DWORD v = 0;
    EXPECT_EQ(key.ReadDword(u"x", v), ERROR_KEY_DELETED);
    RegKey child;
    EXPECT_EQ(child.Create(key.Handle(), u"Child"), ERROR_KEY_DELETED);
    // Recreating the key does not bring the old handle back to life.
    MakeKey(HKEY_CURRENT_USER, u"Software\\Doomed");
    EXPECT_EQ(key.WriteDword(u"x", 1), ERROR_KEY_DELETED);

    EXPECT_EQ(RegFlushKey(key.Handle()), ERROR_KEY_DELETED);
    EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);

    HKEY raw = key.Release();
    EXPECT_EQ(RegCloseKey(raw), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(raw), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegFlushKey(raw), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(RegistryKeys, DeleteTreeRemovesAllOrClearsTheKey) {
    RegKey top = MakeKey(HKEY_CURRENT_USER, u"Software\\Big");
    ASSERT_EQ(top.WriteDword(u"Top", 1), ERROR_SUCCESS);
    for (int i = 0; i < 5; ++i) {
        RegKey k = MakeKey(top.Handle(), u"Child" + Utf8ToWide(std::to_string(i)) + u"\\Grandchild");
        ASSERT_EQ(k.WriteDword(u"v", 1), ERROR_SUCCESS);
    }
    ASSERT_EQ(RegDeleteTreeW(top.Handle(), nullptr), ERROR_SUCCESS);  // contents only
    EXPECT_TRUE(Exists(HKEY_CURRENT_USER, u"Software\\Big"));
    EXPECT_TRUE(SubkeyNames(top).empty());
    EXPECT_TRUE(ValueNames(top).empty());
    MakeKey(top.Handle(), u"Again\\And again");
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Big"), ERROR_SUCCESS);
    EXPECT_FALSE(Exists(HKEY_CURRENT_USER, u"Software\\Big"));
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Big"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryKeys, CopyTreeMergesIntoTheDestination) {
    RegKey source = MakeKey(HKEY_CURRENT_USER, u"Software\\Main");
    ASSERT_EQ(source.WriteDword(u"Shared", 1), ERROR_SUCCESS);
    ASSERT_EQ(source.WriteString(u"Text", u"new"), ERROR_SUCCESS);
    for (int i = 0; i < 20; ++i) {
        RegKey k = MakeKey(source.Handle(), u"Scanner" + Utf8ToWide(std::to_string(i)) + u"\\Events");
        for (int j = 0; j < 10; ++j)
            ASSERT_EQ(k.WriteDword(u"e" + Utf8ToWide(std::to_string(j)), j), ERROR_SUCCESS);
    }
    RegKey backup = MakeKey(HKEY_CURRENT_USER, u"Software\\Backup");
    ASSERT_EQ(backup.WriteString(u"Text", u"old"), ERROR_SUCCESS);
    ASSERT_EQ(backup.WriteDword(u"OnlyInBackup", 7), ERROR_SUCCESS);
    MakeKey(backup.Handle(), u"Retired");

    ASSERT_EQ(RegCopyTreeW(HKEY_CURRENT_USER, u"Software\\Main", backup.Handle()), ERROR_SUCCESS);
    WString text;
    ASSERT_EQ(backup.ReadString(u"Text", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"new");
    EXPECT_EQ(ValueNames(backup), (std::vector<WString>{u"Text", u"OnlyInBackup", u"Shared"}));
    EXPECT_EQ(SubkeyNames(backup).size(), 21u);
    RegKey events;
    ASSERT_EQ(events.Open(backup.Handle(), u"Scanner7\\Events"), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(events).size(), 10u);
    EXPECT_EQ(RegCopyTreeW(HKEY_CURRENT_USER, u"Software\\Missing", backup.Handle()), ERROR_FILE_NOT_FOUND);

    // A copy into its own subtree copies what was there when it began, and ends.
    ASSERT_EQ(RegCopyTreeW(source.Handle(), nullptr, MakeKey(source.Handle(), u"Scanner0\\Copy").Handle()),
              ERROR_SUCCESS);
    EXPECT_TRUE(Exists(source.Handle(), u"Scanner0\\Copy\\Scanner19\\Events"));
    EXPECT_FALSE(Exists(source.Handle(), u"Scanner0\\Copy\\Scanner0\\Copy\\Scanner0"));
}

TEST_F(RegistryKeys, EachRootHasItsOwnRegistry) {
    ASSERT_EQ(MakeKey(HKEY_CURRENT_USER, u"Software\\Here").WriteDword(u"x", 1), ERROR_SUCCESS);
    RegKey held = MakeKey(HKEY_CURRENT_USER, u"Software\\Here");
    const auto other = root() / "other";
    SetRootFolder(other);
    EXPECT_FALSE(Exists(HKEY_CURRENT_USER, u"Software\\Here"));
    EXPECT_EQ(held.WriteDword(u"x", 2), ERROR_KEY_DELETED);  // a key of the old root
    EXPECT_TRUE(std::filesystem::exists(other / "registry.db"));
}

TEST_F(RegistryKeys, AFileThatIsNoDatabaseIsReportedCorrupt) {
    std::ofstream(RegistryPath(), std::ios::binary) << std::string(4096, 'x');
    SetRootFolder(root());  // a new generation: the registry opens the file again
    RegKey key;
    EXPECT_EQ(key.Create(HKEY_CURRENT_USER, u"Software\\X"), ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE"), ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(std::filesystem::file_size(RegistryPath()), 4096u);  // left as it was
}

}  // namespace
}  // namespace lk::testing
