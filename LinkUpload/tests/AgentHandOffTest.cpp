// The hand-off to the agent as it happens in an installation: the host's program file in a
// folder with blanks, the agent stand-in in "Links" beside it; judged by what the agent
// recorded of its command line, the job file and the destination values it read.
#include <gtest/gtest.h>

#include <fstream>

#include "LinkSupport/PasswordScrambling.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"

namespace {

constexpr const char* kFolder = "C:\\Program Files\\Larkspan 4";
const std::string kHost = std::string(kFolder) + "\\lkhost";
const std::string kAgent = std::string(kFolder) + "\\Links\\UploadLinkAgent.exe";

class UploadHandOff : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        for (const char* server : {"libUploadLink.so", "libRegistry.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CopyProgram("upload_test_host", kHost);
    }
    static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
};

TEST_F(UploadHandOff, TheAgentGetsTheQuotedJobFileAndReadsTheDestination) {
    LinkProgram("UploadLinkAgent.exe", kAgent);
    lk::RegKey settings;
    ASSERT_EQ(settings.Create(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\Office"),
              ERROR_SUCCESS);
    settings.WriteDword(u"ftpProtocol", 2);
    settings.WriteString(u"ftpHost", u"files.example.org");
    settings.WriteString(u"ftpPassword", AnsiToWide(ScramblePassword("pass word")));

    const Run run =
        RunInstalled(kHost, {"transfer", "1", "Office", "C:\\Scans\\page 1.pdf", "C:\\Scans\\b.tif"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0x00000000\n") << run.err;
    const std::vector<std::string> record = AwaitRecord("UploadLinkAgent", 9);
    ASSERT_EQ(record.size(), 9u);
    // Sorted: the job file, its four lines, the three values found, the command line.
    const std::string job = record[0].substr(std::string("job file: ").size());
    EXPECT_EQ(job.rfind("lkS"), job.rfind('\\') + 1) << job;
    EXPECT_EQ(record[1], "line 1: Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\Office");
    EXPECT_EQ(record[2], "line 2: 2");
    EXPECT_EQ(record[3], "line 3: C:\\Scans\\page 1.pdf");
    EXPECT_EQ(record[4], "line 4: C:\\Scans\\b.tif");
    EXPECT_EQ(record[5], "setting ftpHost=files.example.org");
    EXPECT_EQ(record[6], "setting ftpPassword=pass word");
    EXPECT_EQ(record[7], "setting ftpProtocol=2");
    EXPECT_EQ(record[8], "started: " + Quoted(kAgent) + " " + job);
}

TEST_F(UploadHandOff, AJobPathWithBlanksIsTheRestOfTheLine) {
    LinkProgram("UploadLinkAgent.exe", kAgent);
    const std::string job = "C:\\Job Files\\job one.tmp";
    const Run run = RunInstalled(kHost, {"launch", job});
    EXPECT_EQ(run.out, "0x00000000\n") << run.err;
    const std::vector<std::string> record = AwaitRecord("UploadLinkAgent", 3);
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[1], "job file: " + job);
    EXPECT_EQ(record[2], "started: " + Quoted(kAgent) + " " + job);
}

TEST_F(UploadHandOff, AMissingOrUnstartableAgentIsSaidAndFails) {
    const Run missing = RunInstalled(kHost, {"launch", "C:\\job.tmp"});
    EXPECT_EQ(missing.out, "0x80004005\n");
    EXPECT_NE(missing.err.find("Helper Agent for Upload Link Not Found on System"), std::string::npos)
        << missing.err;
    // A file that is no program: the start fails with the system's error, never S_OK.
    std::filesystem::create_directories(Native(kAgent).parent_path());
    std::ofstream(Native(kAgent)) << "not a program\n";
    const Run unstartable = RunInstalled(kHost, {"launch", "C:\\job.tmp"});
    EXPECT_EQ(unstartable.out.rfind("0x8007", 0), 0u) << unstartable.out << unstartable.err;
    EXPECT_NE(unstartable.err.find("Larkspan 4 Secure FTP Helper Agent Creation Failed"), std::string::npos)
        << unstartable.err;
}

}  // namespace
