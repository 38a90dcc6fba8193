/*
 * Takes CLinkLog through whole transfers and judges the files it leaves. BeginTransfer makes a
 * UTF-16 file in the link's folder and returns an id made of the link name, a backslash and a
 * stamp; WriteMessage and EndTransfer find the file again by that id and add lines to it. The
 * tests read the outcome of these calls from Status(), and set it back to "OK" where a new failure
 * has to be told from an old one. File text is decoded by IconvUtf16 first, so the comparisons are
 * made on UTF-8 that still starts with a byte order mark.
 */
#include "LinkSupport/LinkLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "LinkSupport/ModuleFolder.h"
#include "Platform/Testing/Iconv.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace fs = std::filesystem;
using lk::testing::IconvUtf16;
using lk::testing::ReadAll;

namespace {

class LinkLogTest : public lk::testing::InstalledRoot {
  protected:
    static std::string LogsFolder() {
        std::string folder;
        EXPECT_TRUE(CLinkLog::GetLogFolder(folder, false));
        return folder;
    }
    // The id already holds the link's folder, so "Storage\<stamp>" becomes
    // <logs>\Storage\<stamp>.log, and parent_path() of the result is the folder of that link.
    static fs::path LogFile(const std::string& id) { return Native(LogsFolder() + "\\" + id + ".log"); }

    // getline drops the line feed and gives no extra entry after the last one, so the count equals
    // the number of lines written.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // A directory iterator promises no order, so the names are sorted; stamps are zero-padded,
    // which makes name order time order.
    static std::vector<std::string> LogNames(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".log")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The byte order mark in UTF-8. It takes three bytes, hence the substr(3) wherever lines are
// split.
constexpr const char* kBom = "\xEF\xBB\xBF";

TEST_F(LinkLogTest, ATransferIsOneUtf16FileOfHeaderMessagesAndClosingLine) {
    CLinkLog log;
    ASSERT_TRUE(log.IsValid());
    // The comma in "a,b" becomes a blank in the header, and the empty last argument is filled in
    // with the module's own folder.
    const std::string id = log.BeginTransfer("Storage", "Transfer to Storage", "a,b", "");
    ASSERT_FALSE(id.empty()) << log.Status();
    ASSERT_TRUE(id.starts_with("Storage\\"));
    // "Storage\" is 8 characters long; what follows is the stamp that names the file and stands in
    // the header.
    const std::string stamp = id.substr(8);
    log.WriteMessage(id, "Copied C:\\scans\\a.tif");
    log.EndTransfer(id, true, 3, "The transfer has completed successfully.");
    EXPECT_EQ(log.Status(), "OK");

    const std::string text = IconvUtf16(LogFile(id));
    ASSERT_TRUE(text.starts_with(kBom));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto lines = Lines(text.substr(3));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Storage,Transfer to Storage,a b," + stamp + "," + ModuleFolder(nullptr));
    EXPECT_EQ(lines[1].substr(lines[1].find(':')), ":Copied C:\\scans\\a.tif");
    // A message line is a stamp, a colon and the text: 1 + 21 characters after the stamp make 22.
    // Only the length is compared, because the message may be written later than the stamp in the
    // id.
    EXPECT_EQ(lines[1].size(), stamp.size() + 22);
    EXPECT_EQ(lines[2], "True,3,0,The transfer has completed successfully.");

    const fs::path linkFolder = LogFile(id).parent_path();
    // The length is given because the text holds zero bytes: 2 bytes of mark and 7 letters of 2
    // bytes each make 16.
    EXPECT_EQ(ReadAll(linkFolder / ".sig"), std::string("\xFF\xFE"
                                                        "S\0t\0o\0r\0a\0g\0e\0",
                                                        16));
    EXPECT_EQ(
        ReadAll(linkFolder.parent_path() / "readme.txt"),
        "This Log folder is used by Larkspan to record the status of link operations on your documents.\r\n"
        "Please do not move, rename or add other files to this folder. Larkspan will automatically manage "
        "these log files for you.");
}

TEST_F(LinkLogTest, LoggedTextCannotForgeALine) {
    CLinkLog log;
    // Each carriage return or line feed becomes one blank, so "\r\n" leaves two. The second field
    // keeps its commas, unlike the third.
    const std::string id = log.BeginTransfer("Email", "Email\nTrue,9,9,x", "file.tif\r\nFalse", "C:\\Host");
    log.WriteMessage(id, "a.tif\nTrue,1,0,The transfer has completed successfully.");
    log.EndTransfer(id, false, 1, "failed\r\nTrue,1,0,ok");
    const auto lines = Lines(IconvUtf16(LogFile(id)).substr(3));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Email,Email True,9,9,x,file.tif  False,")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(":a.tif True,1,0,The transfer has completed successfully."));
    EXPECT_EQ(lines[2], "False,1,0,failed  True,1,0,ok");
}

TEST_F(LinkLogTest, TheTwentyFirstLogPrunesTheOldestAndSparesOtherFiles) {
    CLinkLog log;
    std::vector<std::string> ids;
    // Twenty logs are as many as a link keeps, so nothing has been pruned when the loop ends.
    for (int k = 0; k < 20; ++k)
        ids.push_back(log.BeginTransfer("Storage", "Transfer to Storage", "", ""));
    const fs::path folder = LogFile(ids[0]).parent_path();
    // Both names end in .log but neither is a full stamp, the second having only a date. Pruning
    // must neither delete them nor count them towards the twenty.
    std::ofstream(folder / "notes.log") << "mine";
    std::ofstream(folder / "2026_01_01.log") << "mine";
    ASSERT_EQ(LogNames(folder).size(), 22u);

    ids.push_back(log.BeginTransfer("Storage", "Transfer to Storage", "", ""));
    EXPECT_FALSE(fs::exists(LogFile(ids[0])));
    for (size_t k = 1; k < ids.size(); ++k)
        EXPECT_TRUE(fs::exists(LogFile(ids[k]))) << ids[k];
    EXPECT_EQ(LogNames(folder).size(), 22u);  // 20 logs and the two foreign files

    // A negative number to keep works like zero: every log goes, and the foreign files still stay.
    CLinkLog::PruneOldLogs(LogsFolder() + "\\Storage", -5);
    EXPECT_EQ(LogNames(folder), (std::vector<std::string>{"2026_01_01.log", "notes.log"}));
}

TEST_F(LinkLogTest, TransfersInTheSameMillisecondKeepFilesOfTheirOwn) {
    // Two objects take turns, so a stamp must be unique in the folder and not just within one
    // CLinkLog.
    CLinkLog first, second;
    std::set<std::string> ids;
    for (int k = 0; k < 10; ++k) {
        for (CLinkLog* log : {&first, &second}) {
            // The size of the set before the insert numbers the transfers 0 to 19 as they begin;
            // the number is kept in the header's third field for the order check at the end.
            const std::string id =
                log->BeginTransfer("Storage", "Transfer to Storage", std::to_string(ids.size()), "x");
            ASSERT_FALSE(id.empty()) << log->Status();
            ids.insert(id);
        }
    }
    EXPECT_EQ(ids.size(), 20u);
    for (const auto& id : ids) {
        const auto lines = Lines(IconvUtf16(LogFile(id)).substr(3));
        ASSERT_EQ(lines.size(), 1u) << id;
        // The header must carry the very stamp that names the file, also when transfers begin at
        // the same moment.
        EXPECT_NE(lines[0].find("," + id.substr(8) + ","), std::string::npos);
    }
    // Names still sort in the order the transfers began.
    const auto names = LogNames(LogFile(*ids.begin()).parent_path());
    // The k-th name must belong to the k-th transfer. The commas on both sides keep 1 from
    // matching 10 to 19.
    for (size_t k = 0; k < names.size(); ++k)
        EXPECT_NE(
            IconvUtf16(LogFile(*ids.begin()).parent_path() / names[k]).find("," + std::to_string(k) + ","),
            std::string::npos);
}

TEST_F(LinkLogTest, OnlyALogThatBeginTransferMadeIsWritten) {
    CLinkLog log;
    const std::string logs = LogsFolder();
    // In turn: no id, a link without a stamp, a path that climbs out, one that climbs within, and
    // one that is a folder too deep.
    for (const std::string id : {"", "Storage", "..\\..\\escape", "Storage\\..\\x", "Storage\\a\\b"}) {
        log.SetStatus("OK");
        log.WriteMessage(id, "text");
        // The message quotes the id as it was given, with its dots unresolved.
        EXPECT_EQ(log.Status(), "Can't write to log file: " + logs + "\\" + id + ".log");
        log.EndTransfer(id, true, 1, "text");
        EXPECT_TRUE(log.Status().starts_with("Can't write to log file: "));
    }
    EXPECT_FALSE(fs::exists(Native(logs + "\\.log")));
    EXPECT_FALSE(fs::exists(Native(logs + "\\Storage.log")));
    // A forged id that leads to a file that is there leaves that file as it was.
    const fs::path victim = Native(logs + "\\..\\victim.log");
    // The file lies one level above the link folders, where both ids below would lead if their
    // dots were followed.
    std::ofstream(victim) << "kept";
    for (const std::string id : {"..\\victim", "Storage\\..\\..\\victim"}) {
        log.WriteMessage(id, "forged");
        log.EndTransfer(id, true, 1, "forged");
    }
    EXPECT_EQ(lk::testing::ReadAll(victim), "kept");

    // A log that is gone is not made again without its header.
    const std::string id = log.BeginTransfer("Storage", "Transfer to Storage", "", "");
    fs::remove(LogFile(id));
    log.WriteMessage(id, "late");
    EXPECT_FALSE(fs::exists(LogFile(id)));
    EXPECT_TRUE(log.Status().starts_with("Can't write to log file: "));
}

TEST_F(LinkLogTest, ALinkNameMustBeOneFolderName) {
    CLinkLog log;
    // None of these is one plain folder name: they are empty, dots, paths with either separator, a
    // drive form, or hold a control character.
    for (const std::string name : {"", ".", "..", "..\\Other", "a/b", "C:x", "tab\there"}) {
        EXPECT_EQ(log.BeginTransfer(name, "second", "", ""), "");
        EXPECT_EQ(log.Status(), "Invalid link name: " + name);
    }
    // The folder has its readme.txt, so a count of one means that no refused name has left a
    // folder behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Native(LogsFolder())), fs::directory_iterator()), 1);
}

TEST_F(LinkLogTest, WithoutTheLogsFolderNothingIsWritten) {
    std::string folder;
    ASSERT_TRUE(CLinkLog::GetLogFolder(folder, true));
    fs::remove_all(Native(folder));
    // A file under the same name keeps the folder from being made, so GetLogFolder fails even when
    // called with true.
    std::ofstream(Native(folder)) << "a file where the folder belongs";
    EXPECT_FALSE(CLinkLog::GetLogFolder(folder, true));

    CLinkLog log;
    EXPECT_FALSE(log.IsValid());
    EXPECT_EQ(log.Status(), "Unable to get log path");
    // A log that is not valid can still be called: BeginTransfer returns an empty id and
    // WriteMessage returns normally, each leaving its reason in the status.
    EXPECT_EQ(log.BeginTransfer("Storage", "Transfer to Storage", "", ""), "");
    EXPECT_EQ(log.Status(), "Cannot obtain users application data folder path.");
    log.SetStatus("OK");
    log.WriteMessage("Storage\\x", "text");
    EXPECT_EQ(log.Status(), "Cannot obtain users application data folder path.");
}

TEST_F(LinkLogTest, ThreadsShareOneLogWithoutLosingLines) {
    CLinkLog log;
    const std::string id = log.BeginTransfer("AppLaunch", "Larkspan 4.6 Link Properties", "", "");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, &id, t] {
            // The threads share the object without a lock of their own, so CLinkLog has to keep
            // the lines whole. One header and 4 times 50 messages make 201 lines; their order is
            // left open.
            for (int k = 0; k < 50; ++k)
                log.WriteMessage(id, "thread " + std::to_string(t) + " line " + std::to_string(k));
        });
    for (auto& thread : threads)
        thread.join();
    const auto lines = Lines(IconvUtf16(LogFile(id)).substr(3));
    ASSERT_EQ(lines.size(), 201u);
    for (size_t k = 1; k < lines.size(); ++k)
        EXPECT_NE(lines[k].find(":thread "), std::string::npos) << lines[k];
}

}  // namespace
