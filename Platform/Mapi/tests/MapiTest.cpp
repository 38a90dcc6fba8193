/*
 * Loads the built mail library through LibraryFile and calls its exported MAPISendMail, against a
 * registry and drive C that belong to the test's own root. The first test covers loading and
 * finding an export by name. The second sets one default client after another in the registry and
 * expects MAPI_E_FAILURE for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Base/Errors.h"
#include "Platform/Files/Paths.h"
#include "Platform/Mapi/LibraryFile.h"
#include "Platform/Mapi/Mapi.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

namespace fs = std::filesystem;

class MapiTest : public lk::testing::FreshRoot {
  protected:
    static std::string Built(const char* file) { return lk::WindowsPath(BinFolder() / file); }

    // A null name sets the key's default value, which is where the default client's name is read
    // from. The ASSERT_EQ leaves only this helper when it fails; the calling test goes on.
    static void SetText(const char* subKey, const char* name, const std::string& text) {
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, subKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        // The size counts the closing NUL, as REG_SZ data is stored with it.
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
        RegCloseKey(key);
    }
};

TEST_F(MapiTest, ALibraryIsLoadedFromItsFileOnly) {
    lk::mapi::LibraryFile library;
    EXPECT_EQ(library.Load("C:\\Windows\\System32\\MAPI32.DLL"), ERROR_MOD_NOT_FOUND);
    // A name that is no full path is never looked for, not even in the working folder that holds it.
    const fs::path working = fs::current_path();
    fs::current_path(BinFolder());
    // A bare name, one relative to the folder, one relative to the drive's folder and one without
    // a drive.
    for (const char* name : {"MAPI32.DLL", ".\\MAPI32.DLL", "C:MAPI32.DLL", "\\MAPI32.DLL"})
        EXPECT_EQ(library.Load(name), ERROR_MOD_NOT_FOUND) << name;
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(working);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Load opens it.
    std::ofstream(root() / "drive_c" / "plain.dll") << "no library";
    EXPECT_EQ(library.Load("C:\\plain.dll"), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(library.Find<LPMAPISENDMAIL>("MAPISendMail"), nullptr);

    ASSERT_EQ(library.Load(Built("MAPI32.DLL")), ERROR_SUCCESS);
    EXPECT_NE(library.Find<LPMAPISENDMAIL>("MAPISendMail"), nullptr);
    EXPECT_EQ(library.Find<LPMAPISENDMAIL>("MAPIReadMail"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
}

TEST_F(MapiTest, WithoutAUsableDefaultClientTheMailLibraryFails) {
    lk::mapi::LibraryFile library;
    ASSERT_EQ(library.Load(Built("MAPI32.DLL")), ERROR_SUCCESS);
    const auto send = library.Find<LPMAPISENDMAIL>("MAPISendMail");
    ASSERT_NE(send, nullptr);
    MapiMessage message{};
    EXPECT_EQ(send(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0), MAPI_E_FAILURE);  // none set up

    const std::string clients = kMailClientsKey;
    SetText(clients.c_str(), nullptr, "Gone");
    SetText((clients + "\\Gone").c_str(), "DLLPath", "C:\\Gone\\gone.dll");
    EXPECT_EQ(send(0, 0, &message, 0, 0), MAPI_E_FAILURE);  // its library is missing

    SetText(clients.c_str(), nullptr, "Platform");
    // This file exists and loads, so the failure comes from the null that Find returns, not from
    // Load.
    SetText((clients + "\\Platform").c_str(), "DLLPath", Built("liblkplatform.so"));
    EXPECT_EQ(send(0, 0, &message, 0, 0), MAPI_E_FAILURE);  // no Simple MAPI in it

    // A client's name is one key name, never a path to another key.
    SetText(clients.c_str(), nullptr, "..\\Platform");
    EXPECT_EQ(send(0, 0, &message, 0, 0), MAPI_E_FAILURE);
}

}  // namespace
