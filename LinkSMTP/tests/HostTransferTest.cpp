// The SMTP link driven by the installed link manager, as a person runs it: lkhost setup, links
// and transfer in a fresh root, with the agent stand-in in the Links folder beside the host.
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Files/KnownFolders.h"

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

}  // namespace
