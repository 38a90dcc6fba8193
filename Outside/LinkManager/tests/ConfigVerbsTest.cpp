#include <gtest/gtest.h>

#include "Platform/Testing/FreshRoot.h"

namespace {

class LkhostConfigVerbs : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        Run reg = RunProgram("lkhost", {"register", (BinFolder() / "libRegistry.so").string(),
                                        (BinFolder() / "libScannerDriver.so").string(),
                                        (BinFolder() / "libStorage.so").string()});
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
    Run Config(std::vector<std::string> args) {
        args.insert(args.begin(), "config");
        return RunProgram("lkhost", args);
    }
};

TEST_F(LkhostConfigVerbs, StoresListsShowsAndActivates) {
    Run stored = Config({"store", "Flatbed", "-", "name=Colour", "Xresolution=600", "Index=1"});
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    EXPECT_EQ(stored.out, "stored Colour\n");
    ASSERT_EQ(Config({"store", "Flatbed", "-", "name=Grey", "Index=0"}).exitCode, 0);
    ASSERT_EQ(Config({"event", "Flatbed", "Scan", "name=Scan to PDF", "transfer=0x10008"}).exitCode, 0);

    Run list = Config({"list", "Flatbed"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = list.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(list.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << list.out;
    EXPECT_EQ(lines[0].substr(0, 9), "config\t0\t");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 5), "\tGrey");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 7), "\tColour");
    EXPECT_EQ(lines[2], "event\t0\tScan\tScan to PDF");

    const std::string colour = lines[1].substr(9, 38);
    Run show = Config({"show", "Flatbed", colour});
    EXPECT_NE(show.out.find("name=Colour\nflags=0\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("Xresolution=600\n"), std::string::npos) << show.out;
    ASSERT_EQ(Config({"store", "Flatbed", colour, "Xresolution=1200"}).exitCode, 0);
    EXPECT_NE(Config({"activate", "Flatbed", colour}).out.find("Xresolution=1200\n"), std::string::npos);
    EXPECT_NE(Config({"event", "Flatbed", "Scan"}).out.find("transfer=65544\n"), std::string::npos);
}

// Scanner names as drivers and people give them: every character a key name can hold.
TEST_F(LkhostConfigVerbs, ScannersKeepTheNamesTheyAreGiven) {
    for (const std::string scanner : {"fi-7160/7260", "R&D: 2026", "Scans!", "a..b"}) {
        ASSERT_EQ(Config({"store", scanner, "-", "name=Colour"}).exitCode, 0) << scanner;
        ASSERT_EQ(Config({"event", scanner, "Scan", "name=Scan to PDF"}).exitCode, 0) << scanner;
        Run list = Config({"list", scanner});
        EXPECT_NE(list.out.find("\tColour\nevent\t0\tScan\tScan to PDF\n"), std::string::npos)
            << scanner << ": " << list.out << list.err;
    }
    Run query = RunProgram("lkreg", {"query", "HKCU\\Software\\Qelvane\\Larkspan 4.0\\fi-7160/7260"});
    EXPECT_NE(query.out.find("fi-7160/7260\\ScanProfiles"), std::string::npos) << query.out;
}

TEST_F(LkhostConfigVerbs, RefusesBadNamesAndValues) {
    struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"list", "..\\Elsewhere"}, 1},
        {{"store", "Flatbed", "-", "name=" + std::string(64, 'n')}, 2},
        {{"store", "Flatbed", "-", "Index=many"}, 2},
        {{"store", "Flatbed", "-", "Xresolution=99999999999"}, 2},
        {{"store", "Flatbed", "-", "Resolution=300"}, 2},
        {{"store", "Flatbed", "-", "Colour"}, 2},
        {{"show", "Flatbed", "*missing*"}, 1},
        {{"frobnicate", "Flatbed"}, 2},
    };
    for (const auto& c : cases) {
        Run run = Config(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << run.err;
    }
    Run range = Config({"store", "Flatbed", "-", "Xresolution=99999999999"});
    EXPECT_NE(range.err.find("\"Xresolution=99999999999\": wants a number from -2147483648 to 4294967295"),
              std::string::npos)
        << range.err;
    EXPECT_NE(
        Config({"store", "Flatbed", "-", "Resolution=300"}).err.find("names no field (the fields: keyname"),
        std::string::npos);
    Run list = Config({"list", "Flatbed"});
    EXPECT_EQ(list.out, "");
    // A scanner the store does not know is an error that says what to do, not an empty list.
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_NE(list.err.find("no scanner Flatbed in the store"), std::string::npos) << list.err;
}

TEST_F(LkhostConfigVerbs, NamesAConfigurationByKeyOrNameAndNotesItsDestinationSettings) {
    Run stored = Config(
        {"store", "Flatbed", "-", "name=Archive", "LinkConfig=*6D1C7E0A-2B8F-4C3D-9A5E-1F2B3C4D5E6F*"});
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    EXPECT_NE(stored.err.find("HasLinkConfig=1"), std::string::npos) << stored.err;
    Run shown = Config({"show", "Flatbed", "archive"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("HasLinkConfig=1\nLinkConfig=*6D1C7E0A-2B8F-4C3D-9A5E-1F2B3C4D5E6F*\n"),
              std::string::npos)
        << shown.out;
    ASSERT_EQ(Config({"store", "Flatbed", "Archive", "LinkConfig="}).exitCode, 0);
    EXPECT_NE(Config({"show", "Flatbed", "Archive"}).out.find("HasLinkConfig=0\n"), std::string::npos);

    Run missing = Config({"show", "Flatbed", "*NOPE*"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no configuration *NOPE* of Flatbed"), std::string::npos) << missing.err;
    Run page = RunProgram("lkhost",
                          {"page", "QelLK4.ScanToFolderProps", "--scanner", "Flatbed", "--config", "*NOPE*"});
    EXPECT_EQ(page.exitCode, 1);
    EXPECT_NE(page.err.find("no configuration *NOPE* of Flatbed"), std::string::npos) << page.err;
}

}  // namespace
