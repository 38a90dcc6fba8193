/*
 * Drives SHFileOperationA through moves, copies, a deletion and a rename, and checks what is on
 * disk afterwards. Run builds the request and returns the call's result code. The first two tests
 * pass flags that hold back questions; the last one installs a prompt, answers the questions
 * itself and checks how the answer shapes the outcome.
 */
#include <vector>

#include "Platform/Files/ShellFileOperation.h"
#include "Platform/Files/tests/FilesTestSupport.h"

namespace lk::testing {
namespace {

class ShellFileOperationTest : public FilesTest {
  protected:
    // The prompt of the last test refers to that test's local variables, which are gone by now, so
    // it is removed before any later operation could call it.
    void TearDown() override {
        SetFileOperationPrompt(nullptr);
        FilesTest::TearDown();
    }
    // An empty target is passed as a null pointer, as a deletion has none. The two lists are
    // locals that live until the call returns, and the abort flag is handed over only when the
    // caller asks for it.
    static int Run(UINT function, const std::string& from, const std::string& to, FILEOP_FLAGS flags,
                   BOOL* aborted = nullptr) {
        std::string fromList = from + '\0', toList = to + '\0';  // a second NUL ends each list
        SHFILEOPSTRUCTA op{};
        op.wFunc = function;
        op.pFrom = fromList.c_str();
        op.pTo = to.empty() ? nullptr : toList.c_str();
        op.fFlags = flags;
        int result = SHFileOperationA(&op);
        if (aborted)
            *aborted = op.fAnyOperationsAborted;
        return result;
    }
    static constexpr FILEOP_FLAGS kQuiet =
        FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
};

TEST_F(ShellFileOperationTest, MovesFilesAndFoldersIntoAFolder) {
    Write("C:\\scan\\page.htm", "html");
    Write("C:\\scan\\page_Dir\\1.png", "png");
    std::filesystem::create_directories(Native("C:\\cd"));
    // No such target exists, so its last part becomes the file's new name. Where the target is an
    // existing folder, as in the next move, the source goes inside it under its own name.
    EXPECT_EQ(Run(FO_MOVE, "C:\\scan\\page.htm", "C:\\cd\\page.htm.tmp", kQuiet | FOF_NOCOPYSECURITYATTRIBS),
              0);
    EXPECT_EQ(Read("C:\\cd\\page.htm.tmp"), "html");
    EXPECT_EQ(Run(FO_MOVE, "C:\\scan\\page_Dir", "C:\\cd", kQuiet), 0);
    EXPECT_EQ(Read("C:\\cd\\page_Dir\\1.png"), "png");
    EXPECT_FALSE(Exists("C:\\scan\\page_Dir"));
    // A folder that meets one of its name merges into it.
    Write("C:\\scan\\page_Dir\\2.png", "two");
    EXPECT_EQ(Run(FO_MOVE, "C:\\scan\\page_Dir", "C:\\cd", kQuiet), 0);
    EXPECT_EQ(Read("C:\\cd\\page_Dir\\1.png"), "png");
    EXPECT_EQ(Read("C:\\cd\\page_Dir\\2.png"), "two");
    // The quiet flags hold back the message, not the failure: a missing source still gives a
    // nonzero result.
    EXPECT_NE(Run(FO_MOVE, "C:\\scan\\none.htm", "C:\\cd", kQuiet), 0);
}

TEST_F(ShellFileOperationTest, CopiesWildcardsIntoANewFolderAndDeletes) {
    Write("C:\\in\\a.jpg", "a");
    Write("C:\\in\\b.JPG", "b");
    Write("C:\\in\\c.txt", "c");
    // The pattern ignores case, so b.JPG is copied too, and C:\out is created without a question.
    EXPECT_EQ(Run(FO_COPY, "C:\\in\\*.jpg", "C:\\out", kQuiet), 0);
    EXPECT_EQ(Read("C:\\out\\a.jpg"), "a");
    EXPECT_EQ(Read("C:\\out\\b.JPG"), "b");
    EXPECT_FALSE(Exists("C:\\out\\c.txt"));
    EXPECT_TRUE(Exists("C:\\in\\a.jpg"));
    EXPECT_EQ(Run(FO_DELETE, "C:\\out", "", kQuiet | FOF_ALLOWUNDO), 0);
    EXPECT_FALSE(Exists("C:\\out"));
    // The new name has no folder, and the file stays beside its source in C:\in.
    EXPECT_EQ(Run(FO_RENAME, "C:\\in\\c.txt", "d.txt", kQuiet), 0);
    EXPECT_EQ(Read("C:\\in\\d.txt"), "c");
    // A folder copied into itself would keep meeting its own copies, so this is refused with a
    // code of its own.
    EXPECT_EQ(Run(FO_COPY, "C:\\in", "C:\\in\\inner", kQuiet), DE_DESTSUBTREE);
}

TEST_F(ShellFileOperationTest, QuestionsGoToThePrompt) {
    Write("C:\\a\\x.txt", "new");
    Write("C:\\b\\x.txt", "old");
    std::vector<std::pair<FileOperationQuestion, std::string>> asked;
    FileOperationAnswer answer = FileOperationAnswer::No;
    // The answer is captured by reference, so assigning it below changes the next reply without
    // installing a new prompt.
    SetFileOperationPrompt([&](FileOperationQuestion q, const std::string& path, DWORD) {
        asked.emplace_back(q, path);
        return answer;
    });
    BOOL aborted = FALSE;
    // Declining a replacement is not an error: the result is 0, and just the abort flag tells that
    // something was skipped.
    EXPECT_EQ(Run(FO_COPY, "C:\\a\\x.txt", "C:\\b", FOF_SILENT, &aborted), 0);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(Read("C:\\b\\x.txt"), "old");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, FileOperationQuestion::ReplaceFile);
    EXPECT_EQ(asked[0].second, "C:\\b\\x.txt");

    answer = FileOperationAnswer::Yes;
    EXPECT_EQ(Run(FO_COPY, "C:\\a\\x.txt", "C:\\b", FOF_SILENT, &aborted), 0);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(Read("C:\\b\\x.txt"), "new");

    answer = FileOperationAnswer::Cancel;
    asked.clear();
    // Cancelling, unlike No, gives an error code. The question about the folder comes before
    // anything is made, so not even C:\c is left behind.
    EXPECT_EQ(Run(FO_COPY, "C:\\a\\x.txt", "C:\\c\\d\\x.txt", FOF_SILENT, &aborted),
              static_cast<int>(ERROR_CANCELLED));
    EXPECT_TRUE(aborted);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, FileOperationQuestion::CreateFolder);
    EXPECT_FALSE(Exists("C:\\c"));
}

}  // namespace
}  // namespace lk::testing
