/*
 * Drives the PDF/raster server from outside, through the lkhost program and through an object made
 * by CoCreateInstance. The tests here register the server per user first, since both routes have
 * to find it in the registry, and then judge it by exit codes, printed text, registry values and
 * the files left on disk. The fixture for failed writes also builds a small valid document and
 * keeps its bytes, so a build that dies can be shown to have left the older file untouched.
 * Independent tools such as pdfinfo and qpdf check the documents produced.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "LKPDFRaster/ILKQelPDFRaster.h"
#include "LKPDFRaster/tests/RasterTestSupport.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

// Relative to a hive, so the same path can be looked up under the user's root and the machine's.
const WString kClassKey = u"Software\\Classes\\CLSID\\{7183EBBE-1B14-416E-8687-62DB15D770F2}";

// A BSTR has to go back through SysFreeString, not delete or free; with this deleter the strings
// made here and those handed out by the server are released even when an assertion leaves the test
// early.
struct BstrFree {
    void operator()(OLECHAR* text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<OLECHAR, BstrFree>;
// The copy ends at the first null character of the text, because only c_str() is passed on.
Bstr MakeBstr(const WString& text) {
    return Bstr(SysAllocString(text.c_str()));
}

// A REG_SZ value as text; "<none>" when the key or value is missing.
std::string Value(HKEY root, const WString& key, LPCWSTR name = nullptr) {
    WCHAR buffer[1024];
    DWORD bytes = sizeof buffer;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &bytes) != ERROR_SUCCESS)
        return "<none>";
    // The byte count includes the terminating null, which must not end up in the text: "1.0" is 8
    // bytes, 8 / 2 - 1 = 3 characters. The test for zero keeps the subtraction from wrapping round
    // to a huge length.
    return WideToUtf8(WStringView(buffer, bytes / 2 ? bytes / 2 - 1 : 0));
}

class ServerTest : public lk::testing::FreshRoot {
  protected:
    std::string Server() const { return (BinFolder() / "libLKPDFRaster.so").string(); }

    // An ASSERT in a helper returns from the helper alone, not from the test that called it.
    void RegisterPerUser() {
        Run reg = RunProgram("lkhost", {"register", "--user", Server()});
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
};

TEST_F(ServerTest, RegistersPerUserAndUnregistersAgain) {
    RegisterPerUser();
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey), "LKQelPDFRaster Class");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey, u"AppID"), "{9AB8026B-51B5-4834-B549-BC15DC14ED6D}");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey + u"\\InprocServer32", u"ThreadingModel"), "Apartment");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey + u"\\ProgID"), "QelLK4.LKQelPDFRaster.1");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey + u"\\VersionIndependentProgID"), "QelLK4.LKQelPDFRaster");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey + u"\\TypeLib"), "{03B750A8-DC04-40DF-A9AD-E54364A74342}");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey + u"\\Version"), "1.0");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, u"Software\\Classes\\QelLK4.LKQelPDFRaster\\CurVer"),
              "QelLK4.LKQelPDFRaster.1");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, u"Software\\Classes\\AppID\\LKPDFRaster.DLL", u"AppID"),
              "{9AB8026B-51B5-4834-B549-BC15DC14ED6D}");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, u"Software\\Classes\\AppID\\{9AB8026B-51B5-4834-B549-BC15DC14ED6D}"),
              "LKPDFRaster");
    // Only the presence of the type library's version key matters here, so any text in it will do.
    EXPECT_NE(
        Value(HKEY_CURRENT_USER, u"Software\\Classes\\TypeLib\\{03B750A8-DC04-40DF-A9AD-E54364A74342}\\1.0"),
        "<none>");
    // A per-user registration must leave the machine's hive alone.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kClassKey), "<none>");

    Run unreg = RunProgram("lkhost", {"unregister", "--user", Server()});
    ASSERT_EQ(unreg.exitCode, 0) << unreg.err;
    // Unregistering has to remove the class, the AppID entry and the versioned ProgID alike;
    // checking one of them would not show that the others are gone.
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kClassKey), "<none>");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, u"Software\\Classes\\AppID\\LKPDFRaster.DLL", u"AppID"), "<none>");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, u"Software\\Classes\\QelLK4.LKQelPDFRaster.1"), "<none>");
}

// Takes one JPEG and one Group 4 TIFF through build and split, then tries the ways a command can
// fail. Exit code 1 stands for work that failed, 2 for arguments that were not acceptable.
TEST_F(ServerTest, LkhostBuildsAndSplitsThroughTheServer) {
    RegisterPerUser();
    fs::path jpeg = root() / "photo.jpg", g4 = root() / "fax.tif", pdf = root() / "out.pdf",
             pages = root() / "pages";
    WriteFile(jpeg, MakeJpeg(80, 40, 3, 200));
    WriteBitonalTiff(g4, {.width = 96, .height = 50});
    fs::create_directories(pages);
    Run build = RunProgram("lkhost", {"pdf", "build", pdf.string(), jpeg.string(), g4.string(), "--title",
                                      "T & <t>", "--author", "A", "--subject", "S", "--keywords", "K",
                                      "--creator", "C", "--producer", "P", "--jpeg-quality", "90"});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    ToolResult info = RunTool("pdfinfo '" + pdf.string() + "'");
    // The title carries an ampersand and angle brackets, so it comes back whole only if the
    // characters that are special in markup survive the way into the document.
    for (const char* line :
         {"Title:           T & <t>", "Author:          A", "Subject:         S", "Keywords:        K",
          "Creator:         C", "Producer:        P", "Pages:           2"})
        EXPECT_NE(info.output.find(line), std::string::npos) << line << " in\n" << info.output;
    EXPECT_EQ(RunTool("qpdf --check '" + pdf.string() + "' >/dev/null").status, 0);

    Run split = RunProgram("lkhost", {"pdf", "split", pdf.string(), pages.string()});
    ASSERT_EQ(split.exitCode, 0) << split.err;
    // Names are the page number in four digits, with the extension following the page's own
    // compression: the JPEG page gives .jpg, the Group 4 page .tif.
    EXPECT_EQ(split.out, "0001.jpg\n0002.tif\n");
    // The JPEG passes through both directions byte for byte, even though the build was given a
    // JPEG quality of 90.
    EXPECT_TRUE(ReadFile(pages / "0001.jpg") == ReadFile(jpeg));

    Run refused = RunProgram("lkhost", {"pdf", "split", jpeg.string(), pages.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("error 4101: input file is not a PDF/raster file"), std::string::npos)
        << refused.err;
    Run missing = RunProgram("lkhost", {"pdf", "build", pdf.string(), (root() / "none.jpg").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("page 1, " + (root() / "none.jpg").string() + ": not found"),
              std::string::npos)
        << missing.err;
    EXPECT_EQ(
        RunProgram("lkhost", {"pdf", "build", pdf.string(), jpeg.string(), "--bitonal", "maybe"}).exitCode,
        2);
    Run quality =
        RunProgram("lkhost", {"pdf", "build", pdf.string(), jpeg.string(), "--jpeg-quality", "200"});
    // 200 lies outside 0 to 100 and is refused as an argument; the message has to repeat both the
    // option and the value.
    EXPECT_EQ(quality.exitCode, 2);
    EXPECT_NE(quality.err.find("--jpeg-quality 200: wants a whole number from 0 to 100"), std::string::npos)
        << quality.err;

    // A page the writer refuses is named by its place and its file.
    const fs::path bad = root() / "bad.jpg";
    WriteFile(bad, Bytes{0x6E, 0x6F, 0x20, 0x69, 0x6D, 0x61, 0x67, 0x65});  // "no image"
    Run failed =
        RunProgram("lkhost", {"pdf", "build", (root() / "other.pdf").string(), jpeg.string(), bad.string()});
    EXPECT_EQ(failed.exitCode, 1);
    // The good JPEG comes first, so the refused file must be reported as page 2: places count from
    // one.
    EXPECT_NE(failed.err.find("page 2, " + bad.string() + ": error "), std::string::npos) << failed.err;
    EXPECT_EQ(failed.out, "");  // no progress when standard error is no terminal

    Run nowhere = RunProgram("lkhost", {"pdf", "build", "C:\\out\\x.pdf", jpeg.string()});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.err.find("folder C:\\out does not exist"), std::string::npos) << nowhere.err;

    // On a terminal the build shows its pages as it goes (script(1) gives it one).
    Run shown = RunProgram("/usr/bin/script", {"-qec",
                                               (BinFolder() / "lkhost").string() + " pdf build '" +
                                                   (root() / "shown.pdf").string() + "' '" + jpeg.string() +
                                                   "' '" + g4.string() + "'",
                                               "/dev/null"});
    EXPECT_EQ(shown.exitCode, 0) << shown.out;
    // Each progress text starts with a carriage return and overwrites the one before it on the
    // same terminal line.
    EXPECT_NE(shown.out.find("\rpage 1 of 2\rpage 2 of 2"), std::string::npos) << shown.out;

    // The split makes its folder, however deep.
    const fs::path deep = root() / "new" / "pages";
    Run made = RunProgram("lkhost", {"pdf", "split", pdf.string(), deep.string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(fs::exists(deep / "0002.tif"));
    EXPECT_EQ(made.err, "");
}

// The names in a folder, sorted (the temporary files of a write included).
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so without sorting the comparisons
    // with a fixed list would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// For builds and splits that are cut short. It holds one page image to repeat and the bytes of a
// finished one-page document that serves as the older file.
class ServerWrites : public ServerTest {
  protected:
    void SetUp() override {
        // The base set-up runs first because registration and the files below need its root
        // folder.
        ServerTest::SetUp();
        RegisterPerUser();
        page_ = root() / "page.jpg";
        WriteFile(page_, MakeJpeg(400, 300, 3, 100));
        // The document the failed builds must leave as it is.
        const fs::path before = root() / "before.pdf";
        ASSERT_EQ(RunProgram("lkhost", {"pdf", "build", before.string(), page_.string()}).exitCode, 0);
        previous_ = ReadFile(before);
    }
    // Names the same image as often as pages asks, which makes a document of any length from a
    // single file.
    std::vector<std::string> BuildArgs(const fs::path& output, int pages) const {
        std::vector<std::string> args{"pdf", "build", output.string()};
        args.insert(args.end(), pages, page_.string());
        return args;
    }

    fs::path page_;
    Bytes previous_;
};

TEST_F(ServerWrites, ABuildThatRunsOutOfSpaceLeavesThePreviousDocument) {
    const fs::path out = root() / "out";
    // 256 KiB is 262144 bytes, so 40 pages overrun it once they average more than about 6550 bytes
    // each, even before the older document's share is counted.
    lk::testing::SmallDisk disk(out, 256 * 1024);
    LK_REQUIRE_SMALL_DISK(disk);
    WriteFile(out / "scan.pdf", previous_);
    const Run build = RunProgram("lkhost", BuildArgs(out / "scan.pdf", 40));
    EXPECT_NE(build.exitCode, 0);
    EXPECT_TRUE(ReadFile(out / "scan.pdf") == previous_);
    // Nothing but the old document may remain; a temporary file left by the failed build would
    // show up as a second name.
    EXPECT_EQ(Names(out), std::vector<std::string>{"scan.pdf"});
}

TEST_F(ServerWrites, ABuildKilledMidwayLeavesThePreviousDocument) {
    const fs::path out = root() / "scan.pdf";
    WriteFile(out, previous_);
    // 400 pages keep the build busy long enough to be caught in the middle.
    std::vector<std::string> args = BuildArgs(out, 400);
    // execv wants the program itself as the first argument, ahead of the ones lkhost parses.
    args.insert(args.begin(), (BinFolder() / "lkhost").string());
    // These pointers lead into the strings of args, so args must not be changed or resized from
    // here until the child has called execv. The list is finished before the fork, which leaves
    // the child nothing to allocate.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t build = fork();
    ASSERT_GE(build, 0);
    if (build == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit ends the child at once, without running the exit
        // handlers and buffer flushes it inherited from the test program.
        _exit(127);
    }
    // Killed once the new document is on its way (a file beside the old one has bytes).
    auto writing = [&] {
        // A file counts when its name contains scan.pdf without being exactly that; before.pdf and
        // page.jpg in the same folder do not match. The size check after the loop covers a build
        // that writes straight into the old file.
        for (const std::string& name : Names(root()))
            if (name.find("scan.pdf") != std::string::npos && name != "scan.pdf" &&
                fs::file_size(root() / name) > 0)
                return true;
        return fs::file_size(out) != previous_.size();
    };
    // Looks about once a millisecond, up to 5000 times, so a build that never starts writing
    // cannot hang the test.
    for (int k = 0; k < 5000 && !writing(); ++k)
        usleep(1000);
    kill(build, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(build, &status, 0), build);
    // A child that had already finished keeps its normal exit status despite the kill, and the
    // test then fails here instead of passing without an interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the build ended before it could be killed";
    EXPECT_TRUE(ReadFile(out) == previous_);
    EXPECT_EQ(RunTool("qpdf --check '" + out.string() + "' >/dev/null").status, 0);
}

TEST_F(ServerWrites, ASplitThatRunsOutOfSpaceLeavesNoPartOfAPage) {
    const fs::path pdf = root() / "three.pdf", pages = root() / "pages", big = root() / "big.jpg";
    WriteFile(big, MakeJpeg(1200, 900, 3, 100));
    ASSERT_EQ(RunProgram("lkhost", {"pdf", "build", pdf.string(), big.string(), big.string(), big.string()})
                  .exitCode,
              0);
    // Room for one and a half pages: the first fits, and the half left over cannot take the
    // second.
    const size_t disk = fs::file_size(big) * 3 / 2;
    lk::testing::SmallDisk small(pages, disk);
    LK_REQUIRE_SMALL_DISK(small);
    // An older file already sits under the second page's name, so the page that fails must neither
    // replace nor shorten it.
    WriteFile(pages / "0002.jpg", {'o', 'l', 'd'});
    const Run split = RunProgram("lkhost", {"pdf", "split", pdf.string(), pages.string()});
    EXPECT_NE(split.exitCode, 0);
    EXPECT_TRUE(ReadFile(pages / "0001.jpg") == ReadFile(big));
    EXPECT_TRUE(ReadFile(pages / "0002.jpg") == Bytes({'o', 'l', 'd'}));
    // The third page was never written, and no temporary file of the second remains.
    EXPECT_EQ(Names(pages), (std::vector<std::string>{"0001.jpg", "0002.jpg"}));
}

// The interface's own rules, through an object made by CoCreateInstance.
TEST_F(ServerTest, InterfaceContract) {
    RegisterPerUser();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    {
        // The inner block releases the object before CoUninitialize, after which it could no
        // longer be used.
        ComPtr<ILKQelPDFRaster> server;
        ASSERT_EQ(CoCreateInstance(CLSID_LKQelPDFRaster, nullptr, CLSCTX_INPROC_SERVER, IID_ILKQelPDFRaster,
                                   server.AsOut()),
                  S_OK);
        EXPECT_EQ(server->GetLastError(nullptr, nullptr), S_OK);
        EXPECT_EQ(server->SetTitle(nullptr), E_INVALIDARG);
        Bstr none = MakeBstr(u"");
        // Adding a page with no document created fails and also sets the last error, which the
        // following call reads back as -3.
        EXPECT_EQ(server->AddImageFile(none.get(), VARIANT_FALSE), E_FAIL);
        LONG code = 0;
        BSTR text = nullptr;
        EXPECT_EQ(server->GetLastError(&code, &text), S_OK);
        // The caller owns the returned text; the holder frees it, while text stays usable for the
        // comparison below.
        Bstr ownedText(text);
        EXPECT_EQ(code, -3);
        EXPECT_EQ(WideToUtf8(text), "There is no created PDF document");

        // The sevens are markers that show which results Split writes and which it leaves alone.
        LONG pages = 7, error = 7;
        BSTR names = nullptr, description = nullptr;
        Bstr in = MakeBstr(WinPath(root() / "missing.pdf")), out = MakeBstr(WinPath(root()));
        // Without a place for the page count the call is refused outright, and the error code
        // keeps its 7.
        EXPECT_EQ(server->Split(in.get(), out.get(), nullptr, &names, &error, &description), E_INVALIDARG);
        EXPECT_EQ(error, 7);
        // A failed split still returns S_OK; the failure is told through the error code and its
        // description, with the page count and the names untouched.
        EXPECT_EQ(server->Split(in.get(), out.get(), &pages, &names, &error, &description), S_OK);
        Bstr ownedDescription(description);
        EXPECT_EQ(error, 4115);
        EXPECT_EQ(WideToUtf8(description), "failed to open file for reading");
        EXPECT_EQ(pages, 7);
        EXPECT_EQ(names, nullptr);
        // Split leaves the document's last error alone.
        EXPECT_EQ(server->GetLastError(&code, nullptr), S_OK);
        EXPECT_EQ(code, -3);
        // Closing succeeds with no document open, and again when repeated.
        EXPECT_EQ(server->CloseDocumentFile(), S_OK);
        EXPECT_EQ(server->CloseDocumentFile(), S_OK);
    }
    CoUninitialize();
}

}  // namespace
