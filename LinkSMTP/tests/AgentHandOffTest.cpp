// The hand-off to the agent as it happens in an installation: the host's program file in a
// folder with blanks, the agent stand-in in "Links" beside it; judged by what the agent
// recorded of its command line, the job file and the destination values it read.
#include <gtest/gtest.h>

#include "LinkSupport/PasswordScrambling.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"

namespace {

constexpr const char* kFolder = "C:\\Program Files\\Larkspan 4";
const std::string kHost = std::string(kFolder) + "\\lkhost";
const std::string kAgent = std::string(kFolder) + "\\Links\\SMTPAgent.exe";

class AgentHandOff : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        for (const char* server : {"libSMTP.so", "libRegistry.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CopyProgram("smtp_test_host", kHost);
        LinkProgram("SMTPAgent.exe", kAgent);
    }
    static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
};

TEST_F(AgentHandOff, TheAgentGetsTheJobFileAsOneArgumentAndReadsTheDestination) {
    lk::RegKey settings;
    ASSERT_EQ(settings.Create(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\Office"),
              ERROR_SUCCESS);
    settings.WriteDword(u"smtpSMTPS", 2);
    settings.WriteString(u"smtpHost", u"mail.example.org");
    settings.WriteString(u"smtpPassword", AnsiToWide(ScramblePassword("pass word")));

    const Run run =
        RunInstalled(kHost, {"transfer", "1", "Office", "C:\\Scans\\page 1.pdf", "C:\\Scans\\b.tif"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0x00000000\n") << run.err;
    const std::vector<std::string> record = AwaitRecord("SMTPAgent", 8);
    ASSERT_EQ(record.size(), 8u);
    // Sorted: the job file, its three lines, the three values found, the command line.
    const std::string job = record[0].substr(std::string("job file: ").size());
    EXPECT_EQ(job.rfind("lkS"), job.rfind('\\') + 1) << job;
    EXPECT_EQ(record[1], "line 1: Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\Office");
    EXPECT_EQ(record[2], "line 2: C:\\Scans\\page 1.pdf");
    EXPECT_EQ(record[3], "line 3: C:\\Scans\\b.tif");
    EXPECT_EQ(record[4], "setting smtpHost=mail.example.org");
    EXPECT_EQ(record[5], "setting smtpPassword=pass word");
    EXPECT_EQ(record[6], "setting smtpSMTPS=2");
    EXPECT_EQ(record[7], "started: " + Quoted(kAgent) + " " + job);
}

TEST_F(AgentHandOff, AJobPathWithBlanksIsTheRestOfTheLine) {
    const std::string job = "C:\\Job Files\\job \"one\".tmp";
    const Run run = RunInstalled(kHost, {"launch", job});
    EXPECT_EQ(run.out, "0x00000000\n") << run.err;
    const std::vector<std::string> record = AwaitRecord("SMTPAgent", 3);
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0], "job file unreadable");
    EXPECT_EQ(record[1], "job file: " + job);
    EXPECT_EQ(record[2], "started: " + Quoted(kAgent) + " " + job);
}

TEST_F(AgentHandOff, AnOldLinkManagerIsWarnedAndOffersNothing) {
    CopyProgram("smtp_old_host", kHost + "-old");
    const Run old = RunInstalled(kHost + "-old", {"first"});
    EXPECT_EQ(old.out, "0x80004005\n");
    EXPECT_NE(old.err.find(
                  "message box \"Qelvane Larkspan 4.0 - SMTP Link - Version Warning (4.6.7.0)\": SMTP Link - "
                  "This Link Manager Version (4.6.7.0) is too old to run this link."),
              std::string::npos)
        << old.err;
    // 5.0.0.0 passes, though its low word is below that of 4.6.7.0.
    const Run current = RunInstalled(kHost, {"first"});
    EXPECT_EQ(current.out, "0x00000000\n") << current.err;
}

}  // namespace
