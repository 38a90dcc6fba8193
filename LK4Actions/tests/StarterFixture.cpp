/*
 * Builds on an installed root by registering a scanner driver, naming its scanner and creating the
 * product key and log folder. Tests then change the scanner through the registry, and read back
 * the product values and log lines that the starter left.
 */
#include "LK4Actions/tests/StarterFixture.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "Outside/ScannerDriver/StandInScanner.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"

namespace fs = std::filesystem;

void StarterRoot::SetUp() {
    InstalledRoot::SetUp();
    CoInitialize(nullptr);
    void* module = dlopen((BinFolder() / "libScannerDriver.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    auto registerServer =
        module ? reinterpret_cast<HRESULT (*)()>(dlsym(module, "DllRegisterServer")) : nullptr;
    // Null when the library did not load as well as when the entry point is missing, so one check
    // covers both.
    ASSERT_TRUE(registerServer);
    ASSERT_EQ(registerServer(), S_OK);
    SetScanner(u"FriendlyName", u"Flatbed");
    lk::RegKey product;
    ASSERT_EQ(product.Create(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0"), ERROR_SUCCESS);
    // Begins at 1 so that the starter's write shows: StartMonitor sets 0 after finding a scanner
    // and leaves 1 when there is none.
    ASSERT_EQ(product.WriteDword(u"MustExit", 1), ERROR_SUCCESS);
    fs::create_directories(root() / "drive_c" / "Log");
}

void StarterRoot::TearDown() {
    CoUninitialize();
    InstalledRoot::TearDown();
}

void StarterRoot::SetScanner(const char16_t* name, DWORD value) {
    lk::RegKey key;
    // A failed ASSERT leaves only this helper; the failure is recorded, but the calling test goes
    // on.
    ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, AnsiToWide(kStandInScannerKey)), ERROR_SUCCESS);
    ASSERT_EQ(key.WriteDword(name, value), ERROR_SUCCESS);
}

void StarterRoot::SetScanner(const char16_t* name, const char16_t* text) {
    lk::RegKey key;
    ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, AnsiToWide(kStandInScannerKey)), ERROR_SUCCESS);
    ASSERT_EQ(key.WriteString(name, text), ERROR_SUCCESS);
}

// -1 means that the key or value could not be read; a DWORD widened to long long is never
// negative, so the two cannot be confused.
long long StarterRoot::ProductValue(const char16_t* name) {
    lk::RegKey key;
    DWORD value = 0;
    if (key.Open(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0") != ERROR_SUCCESS ||
        key.ReadDword(name, value) != ERROR_SUCCESS)
        return -1;
    return value;
}

std::vector<std::string> StarterRoot::LogMessages() const {
    std::ifstream in(root() / "drive_c" / "Log" / "ServiceStarter.log", std::ios::binary);
    std::vector<std::string> messages;
    for (std::string line; std::getline(in, line);) {
        // "2026/12/31 09:46:06:000 text\r"
        EXPECT_GE(line.size(), 25u);
        EXPECT_EQ(line.substr(19, 5), ":000 ");
        EXPECT_EQ(line.back(), '\r');
        // The stamp fills positions 0 to 23 and "\r" is last: the sample's 29 characters leave 4
        // from position 24, "text".
        messages.push_back(line.substr(24, line.size() - 25));
    }
    return messages;
}
