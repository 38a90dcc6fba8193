/*
 * Exercises folder creation, the consent question and path completion on real directories below a
 * test root. The tests act through Windows paths and verify through the native ones, DriveD()
 * being the native side of D:. Message boxes are answered by a ScriptedResponder, whose answer
 * must be set before the call that asks.
 */
#include "LinkSupport/FolderPath.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Responder.h"

namespace fs = std::filesystem;

namespace {

class FolderPathTest : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        fs::create_directories(root() / "drives" / "d");
    }
    fs::path DriveD() const { return root() / "drives" / "d"; }
    // D:\n\n\... with that many levels.
    static std::string Deep(int levels) {
        // Each level adds two characters: Deep(100) is 202 long and Deep(200) is 402.
        std::string path = "D:";
        for (int k = 0; k < levels; ++k)
            path += "\\n";
        return path;
    }
};

TEST_F(FolderPathTest, CreatesEveryMissingFolderAbove) {
    EXPECT_TRUE(CreateFolderPath("D:\\a\\b\\c"));
    EXPECT_TRUE(fs::is_directory(DriveD() / "a" / "b" / "c"));
    EXPECT_TRUE(CreateFolderPath("D:\\a\\b\\c"));  // already there
    EXPECT_TRUE(CreateFolderPath(Deep(100)));
}

TEST_F(FolderPathTest, FailsWithoutLoopingOrTakingAFileForTheFolder) {
    EXPECT_FALSE(CreateFolderPath(""));
    // No folder above this path exists either, so the climb towards the root has to end by itself.
    EXPECT_FALSE(CreateFolderPath("Q:\\x\\y"));
    std::ofstream(DriveD() / "file") << "not a folder";
    EXPECT_FALSE(CreateFolderPath("D:\\file"));
    // Here the file stands where a parent folder is needed.
    EXPECT_FALSE(CreateFolderPath("D:\\file\\sub"));

    // A path too deep for the step limit gives up.
    EXPECT_FALSE(CreateFolderPath(Deep(200)));
}

TEST_F(FolderPathTest, AMissingFolderIsCreatedOnlyWithTheUsersConsent) {
    constexpr const char* kQuestion =
        "The storage location \"%s\" does not exist. Would you like to create it?";
    lk::ui::ScriptedResponder responder;
    responder.AnswerNextMessageBox(IDNO);
    // The percent signs show that the path goes into the question as plain text and is not itself
    // read as a format.
    EXPECT_FALSE(ConfirmCreateFolder("D:\\Scans %d %n", kQuestion, "Storage"));
    EXPECT_FALSE(fs::exists(DriveD() / "Scans %d %n"));
    responder.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(ConfirmCreateFolder("D:\\Scans %d %n", kQuestion, "Storage"));
    EXPECT_TRUE(fs::is_directory(DriveD() / "Scans %d %n"));
    EXPECT_TRUE(ConfirmCreateFolder("D:\\Scans %d %n", kQuestion, "Storage"));  // there: not asked

    responder.AnswerNextMessageBox(IDYES);
    EXPECT_FALSE(ConfirmCreateFolder("Q:\\Scans", kQuestion, "Storage"));  // no such drive

    const auto asked = responder.messageBoxes();
    // Five calls have been made but only three asked: the refusal, the consent and the one for Q:.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(WideToUtf8(asked[0].text),
              "The storage location \"D:\\Scans %d %n\" does not exist. Would you like to create it?");
    EXPECT_EQ(WideToUtf8(asked[0].caption), "Storage");
    EXPECT_EQ(asked[0].style, MB_YESNO);
    EXPECT_EQ(asked[0].owner, nullptr);
}

TEST_F(FolderPathTest, QualifiesTypedPathsUnderTheCurrentDrive) {
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    fs::create_directories(root() / "drive_c" / "here");
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\here"));
    fs::create_directories(root() / "drive_c" / "here" / "sub");
    // A relative name is put under the root of the current drive, not under the current folder:
    // with C:\here current, "scans" becomes C:\scans. A name that already exists from the current
    // folder stays as typed.
    const struct {
        const char* typed;
        const char* qualified;
    } cases[] = {
        {"scans", "C:\\scans"},
        {"\\scans", "C:\\scans"},
        {"scans\\2026", "C:\\scans\\2026"},
        {"\\\\server\\share\\scans", "\\\\server\\share\\scans"},
        {"D:\\scans", "D:\\scans"},
        {"D:scans", "D:scans"},
        {"sub", "sub"},  // exists in the current folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(QualifyPath(c.typed), c.qualified) << c.typed;
}

}  // namespace
