// The SMTP link driven by the installed link manager, as a person runs it: lkhost setup, links
// and transfer in a fresh root, with the agent stand-in in the Links folder beside the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Platform/Files/KnownFolders.h"
#include "Platform/Testing/InstalledRoot.h"

namespace {

class SMTPHostTransfer : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        const Run setup = RunProgram("lkhost", {"setup"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        folder_ = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4";
    }
    Run Host(const std::vector<std::string>& args) const { return RunInstalled(folder_ + "\\lkhost", args); }

    std::string folder_;
};

TEST_F(SMTPHostTransfer, ListsTheOneDestination) {
    const Run links = Host({"links", "QelLK4.SMTPWizard"});
    ASSERT_EQ(links.exitCode, 0) << links.err;
    EXPECT_EQ(links.out.rfind("0xFA00 \"SMTP\"\n  type: 0x1000F004\n", 0), 0u) << links.out;
}

TEST_F(SMTPHostTransfer, TheAgentBesideTheHostGetsTheDocuments) {
    const std::string page = "C:\\Scans\\page one.tif";
    std::filesystem::create_directories(Native("C:\\Scans"));
    std::ofstream(Native(page)) << "page";
    const Run transfer = Host({"transfer", "QelLK4.SMTPWizard", "SMTP", Native(page).string()});
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    EXPECT_NE(transfer.out.find("result: 0x00000000 (S_OK)"), std::string::npos) << transfer.out;
    const std::vector<std::string> record = AwaitRecord("SMTPAgent", 4);
    ASSERT_EQ(record.size(), 4u) << transfer.err;
    EXPECT_EQ(record[1], "line 1: ");
    EXPECT_EQ(record[2], "line 2: " + page);
    EXPECT_EQ(record[3].rfind("started: \"" + folder_ + "\\Links\\SMTPAgent.exe\" ", 0), 0u) << record[3];
}

// A password typed into the configuration page reaches the agent: the page stores it scrambled
// in the configuration's own key, and the agent unscrambles it with the same key text. The
// scrambling needs no cryptographic library: with none of OpenSSL's modules at hand it works.
TEST_F(SMTPHostTransfer, ThePasswordThePageSavedReachesTheAgent) {
    struct NoOpensslModules {
        explicit NoOpensslModules(const std::filesystem::path& empty) {
            std::filesystem::create_directories(empty);
            setenv("OPENSSL_MODULES", empty.c_str(), 1);
        }
        ~NoOpensslModules() { unsetenv("OPENSSL_MODULES"); }
    } noModules(root() / "no-modules");
    const std::string password = "R&D: 2026 pass!";
    const Run page = RunProgram("lkhost", {"page", "QelLK4.SMTPConfiguration", "--store", "--set",
                                           "205=" + password, "--apply", "--ok"});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    const Run profiles =
        RunProgram("lkreg", {"query", "HKCU\\Software\\Qelvane\\Larkspan 4.0\\LinkProfiles"});
    const size_t star = profiles.out.find("LinkProfiles\\*");
    ASSERT_NE(star, std::string::npos) << profiles.out;
    const std::string key = profiles.out.substr(star + 13, 38);
    ASSERT_EQ(key.back(), '*') << key;
    const Run store =
        RunProgram("lkhost", {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}", "store",
                              "Flatbed", "-", "name=Mail", "HasLinkConfig=1", "LinkConfig=" + key});
    ASSERT_EQ(store.exitCode, 0) << store.err;

    const std::string document = "C:\\Scans\\page.tif";
    std::filesystem::create_directories(Native("C:\\Scans"));
    std::ofstream(Native(document)) << "page";
    const Run transfer = Host({"transfer", "QelLK4.SMTPWizard", "SMTP", Native(document).string(),
                               "--scanner", "Flatbed", "--config", "Mail"});
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    const std::vector<std::string> record = AwaitRecord("SMTPAgent", 14);
    EXPECT_NE(std::find(record.begin(), record.end(), "setting smtpPassword=" + password), record.end())
        << ::testing::PrintToString(record);
}

}  // namespace
