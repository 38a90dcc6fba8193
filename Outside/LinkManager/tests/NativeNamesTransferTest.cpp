// Scanned files whose native names Windows cannot hold ("..\private\keep.tif", a trailing blank, a
// line break), handed to the Storage, SMTP and upload links by the installed link manager: each
// link moves or hands over exactly the file it was given, never a neighbour of a similar name.
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

namespace fs = std::filesystem;
using lk::testing::ReadAll;

const char* const kNames[] = {"..\\private\\keep.tif", "plain.tif ", "line\nbreak.tif"};

class NativeNamesTransfer : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        const Run setup = RunProgram("lkhost", {"setup"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        host_ = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4\\lkhost";
        // The neighbours a name that escapes or is trimmed would reach.
        inbox_ = root() / "scans" / "inbox";
        fs::create_directories(root() / "scans" / "private");
        fs::create_directories(inbox_);
        std::ofstream(root() / "scans" / "private" / "keep.tif") << "private";
        std::ofstream(inbox_ / "plain.tif") << "neighbour";
        for (const char* name : kNames)
            std::ofstream(inbox_ / name) << name;
    }
    Run Transfer(const std::string& link, const std::string& destination) const {
        std::vector<std::string> args{"transfer", link, destination};
        for (const char* name : kNames)
            args.push_back((inbox_ / name).string());
        return RunInstalled(host_, args);
    }
    void ExpectNeighboursUntouched() const {
        EXPECT_EQ(ReadAll(root() / "scans" / "private" / "keep.tif"), "private");
        EXPECT_EQ(ReadAll(inbox_ / "plain.tif"), "neighbour");
    }
    // An agent's job file names each document by a Windows path that opens that very file.
    void ExpectAgentGotEachFile(const std::string& agent, size_t firstDocumentLine) const {
        const size_t lines = firstDocumentLine + std::size(kNames);
        const std::vector<std::string> record = AwaitRecord(agent, lines + 1);
        ASSERT_GE(record.size(), lines);
        for (size_t k = 0; k < std::size(kNames); ++k) {
            const std::string prefix = "line " + std::to_string(firstDocumentLine + k) + ": ";
            ASSERT_EQ(record[firstDocumentLine + k].rfind(prefix, 0), 0u) << record[firstDocumentLine + k];
            EXPECT_EQ(Native(record[firstDocumentLine + k].substr(prefix.size())), inbox_ / kNames[k]);
        }
    }

    std::string host_;
    fs::path inbox_;
};

TEST_F(NativeNamesTransfer, BurnToCdMovesExactlyTheFilesItWasGiven) {
    const Run transfer = Transfer("Storage.FolderCopy", "Burn to CD-ROM");
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    EXPECT_NE(transfer.out.find("result: 0x00000000 (S_OK)"), std::string::npos) << transfer.out;
    const fs::path staged = Native(lk::KnownFolderPath(CSIDL_CDBURN_AREA) + "\\TIF Documents");
    for (const char* name : kNames) {
        EXPECT_FALSE(fs::exists(inbox_ / name)) << name;
        EXPECT_EQ(ReadAll(staged / name), name);
    }
    ExpectNeighboursUntouched();
}

TEST_F(NativeNamesTransfer, TheSMTPAgentGetsExactlyTheFilesItWasGiven) {
    const Run transfer = Transfer("QelLK4.SMTPWizard", "SMTP");
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    ExpectAgentGotEachFile("SMTPAgent", 2);
    ExpectNeighboursUntouched();
}

TEST_F(NativeNamesTransfer, TheUploadAgentGetsExactlyTheFilesItWasGiven) {
    const Run transfer = Transfer("QelLK4.UploadLinkWizard", "FTP Transfer");
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    ExpectAgentGotEachFile("UploadLinkAgent", 3);
    ExpectNeighboursUntouched();
}

}  // namespace
