// lkhost setup over an installation: what it copies into place is whole or not there.
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Files/KnownFolders.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Testing/ReadAll.h"
#include "Platform/Testing/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

using LkhostSetup = lk::testing::InstalledRoot;

TEST_F(LkhostSetup, ACopyThatRunsOutOfSpaceLeavesTheHostThatWasThere) {
    const fs::path folder = Native(lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4");
    lk::testing::SmallDisk disk(folder, 1024 * 1024);  // less than the host program
    LK_REQUIRE_SMALL_DISK(disk);
    std::ofstream(folder / "lkhost") << "the host that was there";
    const Run setup = RunProgram("lkhost", {"setup"});
    EXPECT_NE(setup.exitCode, 0);
    EXPECT_NE(setup.err.find("cannot install the host"), std::string::npos) << setup.err;
    EXPECT_EQ(lk::testing::ReadAll(folder / "lkhost"), "the host that was there");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "lkhost");
}

}  // namespace
