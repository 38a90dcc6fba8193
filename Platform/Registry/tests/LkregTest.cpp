/*
 * Runs the lkreg program as a process of its own and checks its exit code, its two output streams
 * and what it leaves in the registry. Some tests go on to open the same keys with RegKey in the
 * test's process, so program and library have to agree on one stored registry. Others put
 * something in the way: a second process that deletes, a disk too small for the export, a registry
 * file that holds plain text. Within a test the commands build on one another, so their order
 * matters.
 */
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "Platform/Base/Text.h"
#include "Platform/Registry/tests/RegTestSupport.h"
#include "Platform/Testing/ReadAll.h"
#include "Platform/Testing/SmallDisk.h"

namespace lk::testing {
namespace {

class Lkreg : public FreshRoot {
  protected:
    // With no input given, a command that asks for confirmation gets no answer and gives up with
    // exit code 1, so tests that mean to go through pass /f or /y, or "yes\n".
    Run Reg(const std::vector<std::string>& args, const std::string& input = {}) const {
        return RunProgram("lkreg", args, input);
    }
};

TEST_F(Lkreg, AddQueryDelete) {
    EXPECT_EQ(Reg({"add", "HKCU\\Software\\Tool", "/v", "Name", "/d", "hello"}).exitCode, 0);
    // The root key is accepted by its long name in lower case too, and the number in hex: 0x1f is
    // 31 and is printed as 0x1f again.
    EXPECT_EQ(
        Reg({"add", "hkey_current_user\\Software\\Tool", "/v", "Count", "/t", "REG_DWORD", "/d", "0x1f"})
            .exitCode,
        0);
    EXPECT_EQ(Reg({"add", "HKCU\\Software\\Tool\\Sub", "/ve", "/d", "x"}).exitCode, 0);
    // An argument cannot hold a NUL, so the strings are parted by the two characters backslash and
    // zero, and the query prints them parted the same way.
    EXPECT_EQ(Reg({"add", "HKCU\\Software\\Tool", "/v", "M", "/t", "reg_multi_sz", "/d", "a\\0b"}).exitCode,
              0);
    EXPECT_EQ(Reg({"add", "HKCU\\Software\\Tool", "/v", "B", "/t", "REG_BINARY", "/d", "00ff"}).exitCode, 0);

    const Run all = Reg({"query", "HKCU\\Software\\Tool", "/s"});
    EXPECT_EQ(all.exitCode, 0);
    // The whole text is compared, so the order counts: values come as they were added, not sorted,
    // and a key's values come before its subkeys. Root and type names are printed in one spelling
    // however they were typed, and 00ff comes back as 00FF.
    EXPECT_EQ(all.out,
              "\nHKEY_CURRENT_USER\\Software\\Tool\n"
              "    Name    REG_SZ    hello\n"
              "    Count    REG_DWORD    0x1f\n"
              "    M    REG_MULTI_SZ    a\\0b\n"
              "    B    REG_BINARY    00FF\n"
              "\nHKEY_CURRENT_USER\\Software\\Tool\\Sub\n"
              "    (Default)    REG_SZ    x\n");
    // The value is found without regard to case and printed with its stored name.
    const Run one = Reg({"query", "HKCU\\Software\\Tool", "/v", "count"});
    EXPECT_EQ(one.out, "\nHKEY_CURRENT_USER\\Software\\Tool\n    Count    REG_DWORD    0x1f\n");

    EXPECT_EQ(Reg({"delete", "HKCU\\Software\\Tool", "/v", "Name", "/f"}).exitCode, 0);
    const Run gone = Reg({"query", "HKCU\\Software\\Tool", "/v", "Name"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(gone.err, "lkreg: HKEY_CURRENT_USER\\Software\\Tool value Name: not found\n");
    EXPECT_EQ(Reg({"delete", "HKCU\\Software\\Tool", "/va", "/f"}).exitCode, 0);
    // After /va the key has to open still, with no values left; the delete further down, without
    // /v or /va, takes the key itself.
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Tool"), ERROR_SUCCESS);
    EXPECT_TRUE(ValueNames(key).empty());
    key.Close();
    EXPECT_EQ(Reg({"delete", "HKCU\\Software\\Tool", "/f"}).exitCode, 0);
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Tool"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Lkreg, AsksBeforeOverwritingOrDeleting) {
    ASSERT_EQ(Reg({"add", "HKCU\\Software\\Ask", "/v", "V", "/d", "first"}).exitCode, 0);
    const Run declined = Reg({"add", "HKCU\\Software\\Ask", "/v", "V", "/d", "second"}, "no\n");
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_NE(declined.err.find("cancelled"), std::string::npos);
    EXPECT_EQ(Reg({"delete", "HKCU\\Software\\Ask"}).exitCode, 1);  // no answer at all
    EXPECT_EQ(Reg({"add", "HKCU\\Software\\Ask", "/v", "V", "/d", "second"}, "yes\n").exitCode, 0);
    WString text;
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Ask"), ERROR_SUCCESS);
    ASSERT_EQ(key.ReadString(u"V", text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"second");
}

// A program folds the registry's log into the database when it ends (the last one to have it
// open), so that the next program opens the file without reading a log first.
TEST_F(Lkreg, AProgramLeavesNoLogBehind) {
    ASSERT_EQ(Reg({"add", "HKCU\\Software\\Tool", "/v", "Name", "/d", "hello"}).exitCode, 0);
    // SQLite names its write-ahead log after the database file with "-wal" added. A log that is
    // absent and one that is empty both pass.
    const std::string log = RegistryPath().string() + "-wal";
    EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0);
    // Reading the value back shows that it reached the database and did not vanish with the log.
    EXPECT_NE(Reg({"query", "HKCU\\Software\\Tool", "/v", "Name"}).out.find("hello"), std::string::npos);
}

// The key and its value are one write: another process deleting the tree over and over never
// fails an add.
TEST_F(Lkreg, AddIsOneWriteWhileTheTreeIsDeleted) {
    // The shell puts its first argument after the script in for $0, so the path needs no quoting
    // inside the loop's text. The single quotes keep the shell from touching the backslashes.
    const std::string loop = "while :; do \"$0\" delete 'HKCU\\Software\\Racy' /f; done >/dev/null 2>&1";
    // Built before the fork, so that the child has no strings to make before it calls execl.
    const std::string lkreg = (BinFolder() / "lkreg").string();
    const pid_t deleter = fork();
    ASSERT_GE(deleter, 0);
    if (deleter == 0) {
        setpgid(0, 0);  // so that the loop and its lkreg go together
        execl("/bin/sh", "sh", "-c", loop.c_str(), lkreg.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. Unlike exit, _exit does not run the test program's exit
        // handlers or flush its copied buffers a second time.
        _exit(127);
    }
    int failed = 0;
    // The delete strikes two levels above the key being added, so an add made of separate writes
    // could lose its key before the value is in. /f matters here: without it an add that finds V
    // would ask, get no answer and count as failed.
    for (int k = 0; k < 200; ++k)
        failed += Reg({"add", "HKCU\\Software\\Racy\\Deep\\Key", "/v", "V", "/d", "x", "/f"}).exitCode != 0;
    // The negative number signals the whole process group, the shell and the lkreg it is running.
    // If the child has not reached setpgid yet there is no such group, and the second kill stops
    // it by its own number.
    kill(-deleter, SIGKILL);
    kill(deleter, SIGKILL);
    waitpid(deleter, nullptr, 0);
    EXPECT_EQ(failed, 0);
}

TEST_F(Lkreg, AnExportThatRunsOutOfSpaceLeavesTheFileThatWasThere) {
    // The disk holds 64 KiB and the value 100 KiB, which in hex text takes two digits and a comma
    // for each byte, some 300,000 characters, so the export cannot fit.
    const std::filesystem::path folder = root() / "small", file = folder / "keep.reg";
    SmallDisk disk(folder, 64 * 1024);
    LK_REQUIRE_SMALL_DISK(disk);
    std::ofstream(file) << "old";
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, u"Software\\Big"), ERROR_SUCCESS);
    ASSERT_EQ(key.WriteValue(u"Blob", REG_BINARY, std::vector<BYTE>(100 * 1024, 0xAB)), ERROR_SUCCESS);
    // /y answers the question about the existing file beforehand, so that the failure comes from
    // the write and not from a missing confirmation.
    const Run exported = Reg({"export", "HKCU\\Software\\Big", file.string(), "/y"});
    EXPECT_NE(exported.exitCode, 0);
    EXPECT_EQ(ReadAll(file), "old");
    // A single entry in the folder means that no half-written or temporary file was left beside
    // the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(Lkreg, ExportAndImport) {
    ASSERT_EQ(Reg({"add", "HKLM\\SOFTWARE\\Exported", "/v", "D", "/t", "REG_DWORD", "/d", "7"}).exitCode, 0);
    const std::string file = (root() / "out.reg").string();
    EXPECT_EQ(Reg({"export", "HKLM\\SOFTWARE\\Exported", file}).exitCode, 0);
    EXPECT_EQ(Reg({"export", "HKLM\\SOFTWARE\\Exported", file}).exitCode, 1);  // exists, not confirmed
    EXPECT_EQ(Reg({"export", "HKLM\\SOFTWARE\\Exported", file, "/y"}).exitCode, 0);
    // The key has to be gone before the import, or the value read below could be the one added at
    // the start.
    ASSERT_EQ(Reg({"delete", "HKLM\\SOFTWARE\\Exported", "/f"}).exitCode, 0);
    const Run imported = Reg({"import", file});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported " + file + ": 1 keys, 1 values, 0 deletions\n");
    DWORD v = 0;
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Exported"), ERROR_SUCCESS);
    ASSERT_EQ(key.ReadDword(u"D", v), ERROR_SUCCESS);
    EXPECT_EQ(v, 7u);

    std::ofstream(root() / "bad.reg")
        << "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\X]\r\n\"a\"=hex:1,2,345\r\n";
    const Run bad = Reg({"import", (root() / "bad.reg").string()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("line 3: bad hex byte \"345\""), std::string::npos) << bad.err;
}

TEST_F(Lkreg, ClearErrors) {
    // A usage error exits 2 with the usage after the message; a failure exits 1.
    struct Case {
        std::vector<std::string> args;
        const char* says;
        // Rows that leave this out expect a plain failure; the usage errors set 2.
        int exitCode = 1;
    };
    const Case cases[] = {
        {{"query", "HKXX\\Software"}, "unknown root key"},
        {{"query", "HKCU\\Software\\Nowhere"}, "HKEY_CURRENT_USER\\Software\\Nowhere: not found"},
        {{"add", "HKCU\\Software\\X", "/v", "n", "/t", "REG_DWORD", "/d", "twelve"}, "bad number"},
        {{"add", "HKCU\\Software\\X", "/v", "n", "/t", "REG_WHAT"}, "unknown type"},
        {{"add", "HKCU\\Software\\X", "/q"}, "unknown switch /q", 2},
        {{"add", "HKCU\\Software\\X", "-q"}, "unknown switch -q", 2},
        {{"delete", "HKCU", "/f"}, "root key cannot be deleted"},
        {{"frobnicate"}, "unknown command", 2},
        {{"import"}, "takes 1 argument", 2},
        {{"import", "/nonexistent/file.reg"}, "cannot open"},
    };
    for (const Case& c : cases) {
        const Run run = Reg(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0];
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Holds in both directions: the usage has to appear with exit code 2 and must not appear
        // with 1.
        EXPECT_EQ(run.err.find("usage: ") != std::string::npos, c.exitCode == 2) << run.err;
    }
    // "--help" as a value is data, not a request for the usage.
    const Run added = Reg({"add", "HKCU\\Software\\X", "/v", "n", "/d", "--help"});
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_NE(Reg({"query", "HKCU\\Software\\X", "/v", "n"}).out.find("--help"), std::string::npos);
}

TEST_F(Lkreg, ARegistryThatIsNoDatabaseGetsAClearMessage) {
    // The text is in place before lkreg first opens the registry in this test, so the query meets
    // it as the existing file. The message has to give the file's path as well.
    std::ofstream(RegistryPath(), std::ios::binary) << "this is not a database, just text\n"
                                                    << std::string(2000, '.');
    const Run run = Reg({"query", "HKCU\\Software"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is damaged or is not a registry database"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(RegistryPath().string()), std::string::npos);
}

}  // namespace
}  // namespace lk::testing
