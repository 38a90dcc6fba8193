/*
 * Imports registry templates in .reg syntax and checks what ends up under a scanner's key: a
 * well-formed template is read back value by value, while malformed or out-of-place ones must give
 * an error code and leave no key.
 */
#include "ConfigStore/TemplateImport.h"

#include <gtest/gtest.h>

#include "ConfigStore/RegKey.h"
#include "ConfigStore/ScannerSettings.h"
#include "ConfigStore/StoreLayout.h"
#include "Platform/Testing/FreshRoot.h"

namespace lk::config {
namespace {

constexpr char kScanner[] = "Flatbed A4";

class TemplateImportTest : public testing::FreshRoot {};

TEST_F(TemplateImportTest, WritesTheScannersKeyWithItsTokens) {
    constexpr char text[] =
        "REGEDIT4\r\n"
        "; a scanner's calibration\r\n"
        "[%ROOT%]\r\n"
        "\"CurrentGamma\"=dword:00000002\r\n"
        "\"Model\"=\"Flatbed \\\"A4\\\" \\\\ 2\"\r\n"
        "[%ROOT%\\CalibrationProfiles]\r\n"
        "\"Gamma - %GAMMA%\"=%GAMMA_VALUES=2.2%\r\n"
        "\"Gamma - 1\"=hex:00,10, 20,ff\r\n";
    ASSERT_EQ(ImportTemplateText(kScanner, text), S_OK);
    RegKey scanner;
    ASSERT_EQ(scanner.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner)), ERROR_SUCCESS);
    EXPECT_EQ(scanner.String("Model"), "Flatbed \"A4\" \\ 2");
    // The 256 bytes checked here can only be the table made from %GAMMA_VALUES=2.2%, since the
    // other profile, "Gamma - 1", holds four.
    std::optional<std::vector<BYTE>> table = CurrentCalibration(kScanner);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 256u);
    EXPECT_EQ((*table)[0], 0);
    EXPECT_EQ((*table)[255], 255);
    EXPECT_EQ((*table)[128], 186);  // 255 * (128/255)^(1/2.2)
    RegKey profiles;
    ASSERT_EQ(profiles.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner, kCalibrationProfiles)),
              ERROR_SUCCESS);
    EXPECT_EQ(profiles.Binary("Gamma - 1"), (std::vector<BYTE>{0x00, 0x10, 0x20, 0xFF}));
}

TEST_F(TemplateImportTest, ImportsNothingFromATemplateThatReachesOutOrDoesNotParse) {
    // In order: a section outside the root after a good one, a doubled backslash, no backslash
    // after the root, a dword of one digit, a hex byte of three digits, a gamma of 0, an unclosed
    // string and a value before any section.
    const char* texts[] = {
        "[%ROOT%]\n\"a\"=dword:00000001\n[HKEY_CURRENT_USER\\Software\\Elsewhere]\n\"b\"=dword:00000001\n",
        "[%ROOT%\\\\Other]\n\"b\"=dword:00000001\n",
        "[%ROOT%Other]\n\"b\"=dword:00000001\n",
        "[%ROOT%]\n\"a\"=dword:1\n",
        "[%ROOT%]\n\"a\"=hex:100\n",
        "[%ROOT%]\n\"a\"=%GAMMA_VALUES=0%\n",
        "[%ROOT%]\n\"a\"=\"open\n",
        "\"a\"=dword:00000001\n",
    };
    for (const char* text : texts) {
        EXPECT_EQ(ImportTemplateText(kScanner, text), E_FAIL) << text;
        RegKey key;
        // The first text opens with a valid section, so the missing key shows that its value was
        // not left behind when the later section was refused.
        EXPECT_NE(key.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner)), ERROR_SUCCESS) << text;
    }
    EXPECT_EQ(ImportTemplateText("..\\x", "[%ROOT%]\n"), E_INVALIDARG);
}

}  // namespace
}  // namespace lk::config
