#include "LinkSupport/HelpLauncher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Registry/Registry.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHost = "C:\\Larkspan\\Bin\\lkhost";
constexpr const char* kBrowser = "C:\\Browser\\Browser.exe";

// Installs the host and the recording browser anew for each test. The language is pinned to en-US,
// so help is looked for in the enu folders whatever the machine's own setting.
class HelpLauncherTest : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        ::setenv("LARKSPAN_UI_LANGUAGE", "en-US", 1);
        CopyProgram("lklinksupport_host", kHost);
        LinkProgram("Browser.exe", kBrowser);
    }
    void TearDown() override {
        ::unsetenv("LARKSPAN_UI_LANGUAGE");
        InstalledRoot::TearDown();
    }

    static void Associate(const std::string& command) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // REG_SZ data is counted with its closing zero, hence size() + 1.
        ASSERT_EQ(RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                                 static_cast<DWORD>(command.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    static void Put(const std::string& windowsPath) {
        const fs::path file = Native(windowsPath);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "help";
    }
    // Runs the host's commands and awaits the pages that count of them open (sorted).
    std::vector<std::string> OpenedPages(const std::vector<std::string>& commands, size_t count = 1) {
        // The browser is a process of its own, so the host's end does not mean that its record is
        // written; the records are therefore awaited.
        const Run run = RunInstalled(kHost, commands);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return AwaitRecord("Browser", count);
    }
};

TEST(HelpLanguage, TheUiLanguagePicksTheHelpFolder) {
    // The low ten bits of a language number give the primary language: 0x0409 and 0x0809 share
    // 0x09 and both yield enu. Chinese shares 0x04 but is split by the remaining bits into cht and
    // chs. The last two rows have no folder of their own and fall back to eng, which is not the
    // same as enu.
    const struct {
        const char* language;
        const char* code;
    } cases[] = {
        {"0x0404", "cht"}, {"0x0C04", "cht"}, {"0x1404", "cht"}, {"0x0804", "chs"}, {"0x1004", "chs"},
        {"0x0407", "deu"}, {"0x0409", "enu"}, {"0x0809", "enu"}, {"0x0C0A", "esp"}, {"0x040C", "fra"},
        {"0x0410", "ita"}, {"0x0412", "kor"}, {"0x0416", "ptb"}, {"0x0816", "ptb"}, {"0x0419", "rus"},
        {"0x041F", "trk"}, {"0x0411", "eng"}, {"0x0413", "eng"},
    };
    for (const auto& c : cases) {
        ::setenv("LARKSPAN_UI_LANGUAGE", c.language, 1);
        EXPECT_EQ(GetHelpLanguageCode(), c.code) << c.language;
    }
    ::unsetenv("LARKSPAN_UI_LANGUAGE");
}

TEST_F(HelpLauncherTest, APageOpensInTheBrowserAtItsAnchor) {
    Associate(std::string("\"") + kBrowser + "\" \"%1\"");
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm");
    // The first command names a page that does not exist; the single record expected shows that it
    // opens nothing and does not stop the second.
    EXPECT_EQ(
        OpenedPages({"help", "LK4Help\\Missing.htm", "#x", "help", "LK4Help\\LK4Help.htm", "#smtp.htm"}),
        (std::vector<std::string>{
            "open: file:///C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm#smtp.htm"}));
}

TEST_F(HelpLauncherTest, TheContextHelpFormOfAPageIsPreferred) {
    // This association has no %1, yet the address must still reach the browser.
    Associate(kBrowser);
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm");
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\lk4help_csh.htm");
    Put("C:\\Larkspan\\Bin\\Help\\enu\\Other\\Other.HTM");
    // The expected list is in sorted order, not command order: capitals sort before small letters,
    // so the lower-cased address of the first command comes last. That one was switched to its
    // _csh form; the second already names it and the third has none, so both keep their spelling.
    EXPECT_EQ(
        OpenedPages({"help", "LK4Help\\LK4Help.HTM", "", "help", "LK4Help\\LK4Help_CSH.htm", "#a", "help",
                     "Other\\Other.HTM", "#b"},
                    3),
        (std::vector<std::string>{"open: file:///C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help_CSH.htm#a",
                                  "open: file:///C:\\Larkspan\\Bin\\Help\\enu\\Other\\Other.HTM#b",
                                  "open: file:///C:\\Larkspan\\Bin\\Help\\enu\\lk4help\\lk4help_csh.htm"}));
}

TEST_F(HelpLauncherTest, HelpBesideTheParentFolderIsFound) {
    Associate(kBrowser);
    // Nothing is put below Bin\Help, so page and popup both have to come from one level up.
    Put("C:\\Larkspan\\Help\\enu\\LK4Help\\LK4Help.htm");
    Put("C:\\Larkspan\\Help\\enu\\LK4Help\\CSHelp.chm");
    EXPECT_EQ(OpenedPages({"help", "LK4Help\\LK4Help.htm", ""}),
              (std::vector<std::string>{"open: file:///C:\\Larkspan\\Help\\enu\\LK4Help\\LK4Help.htm"}));
    const Run run = RunInstalled(kHost, {"popup", "LK4Help", "12400"});
    EXPECT_EQ(
        run.out,
        "popup C:\\Larkspan\\Help\\enu\\LK4Help\\CSHelp.chm|12400|100,170|-1,-1|7,4,5,5|Tahoma,8,,|owned\n");
}

TEST_F(HelpLauncherTest, ThePopupComesFromTheComponentsOwnHelpFirst) {
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\CSHelp.chm");
    Put("C:\\Larkspan\\Help\\enu\\LK4Help\\CSHelp.chm");
    // Both folders hold the popup file and the one below Bin wins; "Missing" has none in either,
    // so its command prints nothing.
    const Run run = RunInstalled(kHost, {"popup", "LK4Help", "7", "popup", "Missing", "8"});
    EXPECT_EQ(
        run.out,
        "popup C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\CSHelp.chm|7|100,170|-1,-1|7,4,5,5|Tahoma,8,,|owned\n");
}

TEST_F(HelpLauncherTest, TheLauncherThatStandsForInternetExplorerGivesWayToIt) {
    const std::string explorer =
        lk::KnownFolderPath(CSIDL_PROGRAM_FILES) + "\\Internet Explorer\\iexplore.exe";
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm");
    // Without Internet Explorer the associated program stays.
    LinkProgram("Browser.exe", "C:\\Windows\\LaunchWinApp.exe");
    Associate("C:\\Windows\\LaunchWinApp.exe %1");
    EXPECT_EQ(
        OpenedPages({"help", "LK4Help\\LK4Help.htm", "#transfer_to_storage.htm"}),
        (std::vector<std::string>{
            "open: file:///C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm#transfer_to_storage.htm"}));
    // Both halves expect the same address, so the old record must go or it would satisfy the
    // second wait.
    fs::remove(root() / "run" / "records" / "Browser.txt");

    // With it, it opens the page; the program of the association is not started.
    fs::remove(Native("C:\\Windows\\LaunchWinApp.exe"));
    LinkProgram("Browser.exe", explorer);
    EXPECT_EQ(
        OpenedPages({"help", "LK4Help\\LK4Help.htm", "#transfer_to_storage.htm"}),
        (std::vector<std::string>{
            "open: file:///C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm#transfer_to_storage.htm"}));
}

TEST_F(HelpLauncherTest, APageOpensItsTopicAfterF1AndElseTheControlsPopup) {
    Associate(kBrowser);
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm");
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\CSHelp.chm");
    // Control 201 leads to popup 12400, while 202 prints nothing, so one line answers both
    // commands.
    const Run popups = RunInstalled(kHost, {"page-help", "none", "201", "page-help", "none", "202"});
    EXPECT_EQ(
        popups.out,
        "popup "
        "C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\CSHelp.chm|12400|100,170|-1,-1|7,4,5,5|Tahoma,8,,|owned\n");
    const Run f1 = RunInstalled(kHost, {"page-help", "f1", "201"});
    // The accelerator's result is the whole output, which shows that F1 replaced the popup for the
    // same control.
    EXPECT_EQ(f1.out, "accelerator S_OK\n");
    EXPECT_EQ(
        AwaitRecord("Browser", 1),
        (std::vector<std::string>{
            "open: file:///C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm#transfer_to_storage.htm"}));
}

TEST_F(HelpLauncherTest, WithoutABrowserNothingOpens) {
    Put("C:\\Larkspan\\Bin\\Help\\enu\\LK4Help\\LK4Help.htm");
    // No association is set here; the host must still end normally, without a record being
    // written.
    const Run run = RunInstalled(kHost, {"help", "LK4Help\\LK4Help.htm", ""});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(fs::exists(root() / "run" / "records" / "Browser.txt"));
}

}  // namespace
