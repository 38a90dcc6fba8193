// lkhost setup puts in place what the README's programs need, and nothing else, each copy whole
// or not there; --remove takes it all away again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Files/KnownFolders.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Testing/ReadAll.h"
#include "Platform/Testing/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

using LkhostSetup = lk::testing::InstalledRoot;

// A key that cannot be opened for whatever reason counts as absent, so a true result also shows
// that the key is readable.
bool KeyExists(const char16_t* path) {
    lk::RegKey key;
    return key.Open(HKEY_LOCAL_MACHINE, path) == ERROR_SUCCESS;
}

TEST_F(LkhostSetup, InstallsWhatTheProgramsNeedAndRemovesIt) {
    Run setup = RunProgram("lkhost", {"setup"});
    ASSERT_EQ(setup.exitCode, 0) << setup.err;
    const std::string product = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4";
    // One list serves both halves of the test: each file must be there after setup and gone after
    // --remove, so a program added here is checked both ways.
    const std::vector<fs::path> placed = {
        Native(product + "\\lkhost"),
        Native(product + "\\ServiceStarter.exe"),
        Native(product + "\\LKSendMail.exe"),
        Native(product + "\\QelButton.exe"),
        Native(product + "\\Links\\LinkLogViewer.exe"),
        Native(lk::KnownFolderPath(CSIDL_SYSTEM) + "\\MAPI32.DLL"),
    };
    for (const fs::path& file : placed)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(KeyExists(u"SYSTEM\\CurrentControlSet\\Services\\Larkspan 4.0 Monitor"));
    EXPECT_TRUE(KeyExists(u"SOFTWARE\\Clients\\Mail\\MailClient"));

    Run classes = RunProgram("lkhost", {"classes"});
    EXPECT_NE(classes.out.find("Storage.FolderCopy"), std::string::npos) << classes.out;
    // The listing must hold the product's links without the test servers, so finding these names
    // would mean that setup registered too much.
    EXPECT_EQ(classes.out.find("LkTest"), std::string::npos) << classes.out;
    EXPECT_EQ(classes.out.find("NotAServer"), std::string::npos) << classes.out;

    // Setting up again changes nothing.
    EXPECT_EQ(RunProgram("lkhost", {"setup"}).exitCode, 0);

    Run removed = RunProgram("lkhost", {"setup", "--remove"});
    ASSERT_EQ(removed.exitCode, 0) << removed.err;
    // symlink_status does not follow links, so a link left behind with its target gone still
    // counts as a leftover; a plain exists would miss it.
    for (const fs::path& file : placed)
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
    // The product folder itself has to go too, not just the files in it.
    EXPECT_FALSE(fs::exists(Native(product)));
    EXPECT_FALSE(KeyExists(u"SYSTEM\\CurrentControlSet\\Services\\Larkspan 4.0 Monitor"));
    EXPECT_FALSE(KeyExists(u"SOFTWARE\\Clients\\Mail\\MailClient"));
    EXPECT_EQ(RunProgram("lkhost", {"classes"}).out, "");
}

TEST_F(LkhostSetup, ACopyThatRunsOutOfSpaceLeavesTheHostThatWasThere) {
    const fs::path folder = Native(lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4");
    // The disk takes the place of the product folder, so the old host below is written to it and
    // setup's copy runs out of room there.
    lk::testing::SmallDisk disk(folder, 1024 * 1024);  // less than the host program
    LK_REQUIRE_SMALL_DISK(disk);
    // The temporary stream is closed at the end of this statement, so the old content is on the
    // disk before setup starts.
    std::ofstream(folder / "lkhost") << "the host that was there";
    const Run setup = RunProgram("lkhost", {"setup"});
    EXPECT_NE(setup.exitCode, 0);
    EXPECT_NE(setup.err.find("cannot install the host"), std::string::npos) << setup.err;
    // The old host must survive byte for byte, which fails if setup empties or overwrites it
    // before the new copy is complete.
    EXPECT_EQ(lk::testing::ReadAll(folder / "lkhost"), "the host that was there");
    // Any other name would be a partial copy that setup left behind when it failed.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "lkhost");
}

}  // namespace
