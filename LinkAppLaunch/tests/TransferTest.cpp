// The application launch link driven by the installed link manager, as a person runs it: lkhost
// setup and transfer in a fresh root, with the application stand-in (ScanViewer.exe, under
// "Program Files") or a native program as the program to start.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Temp.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace fs = std::filesystem;

namespace {

const char* const kViewer = "C:\\Program Files\\Scan Viewer\\ScanViewer.exe";
const char* const kQuotedViewer = "\"C:\\Program Files\\Scan Viewer\\ScanViewer.exe\"";
const WString kGlobalKey = u"Software\\Qelvane\\Larkspan 4.0\\LinkManager 4.0\\App Launch Link";

// The settings a transfer test varies, in the order With takes them.
struct Settings {
    std::string program;
    std::string arguments;
    bool jobFile;
    bool everyImage;
    bool jobStatus;
};
// The defaults start the viewer once per document and pass the status, so a test names what it
// changes. With(kViewer, "", true) turns the job file on and leaves every image on.
Settings With(std::string program = kViewer, std::string arguments = "", bool jobFile = false,
              bool everyImage = true, bool jobStatus = true) {
    return {std::move(program), std::move(arguments), jobFile, everyImage, jobStatus};
}

class AppLaunchTransfer : public lk::testing::InstalledRoot {
  protected:
    // The program is installed into the root first, and setup then runs against it. The transfers
    // use the installed lkhost in folder_, which lies under the x86 program files, apart from the
    // viewer's folder.
    void SetUp() override {
        InstalledRoot::SetUp();
        const Run setup = RunProgram("lkhost", {"setup"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        folder_ = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4";
    }

    // Writes all its values on each call, so a loop can configure again without leftovers. It
    // leaves ala_enableAdvancedUI out: the job file and once-per-transfer settings take effect
    // without it.
    static void Configure(const Settings& s) {
        lk::RegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, kGlobalKey), ERROR_SUCCESS);
        key.WriteString(u"", u"Global");
        key.WriteString(u"ala_appPath", AnsiToWide(s.program));
        key.WriteString(u"ala_appArgs", AnsiToWide(s.arguments));
        key.WriteDword(u"ala_useJobFile", s.jobFile);
        key.WriteDword(u"ala_launchEveryImage", s.everyImage);
        key.WriteDword(u"ala_appendJobStatus", s.jobStatus);
    }
    // A document with its text, at a Windows path of this root.
    static std::string Document(const std::string& windowsPath, const std::string& text = "page") {
        fs::create_directories(Native(windowsPath).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // transfer starts.
        std::ofstream(Native(windowsPath)) << text;
        return windowsPath;
    }
    // Takes Windows paths and hands lkhost the native ones. An empty status leaves the option out
    // altogether.
    Run Transfer(std::vector<std::string> documents, const std::string& status) {
        std::vector<std::string> args{"transfer", "QelLK4.AppLaunchLinkWizard", "App Launch"};
        for (const std::string& document : documents)
            args.push_back(Native(document).string());
        if (!status.empty())
            args.insert(args.end(), {"--job-status", status});
        return RunInstalled(folder_ + "\\lkhost", args);
    }
    // The stand-in's records of the last transfer, sorted; taken away for the next one.
    std::vector<std::string> Starts(size_t count) {
        // The program runs as a process of its own, so its records are waited for until count of
        // them are there. Sorting makes the order of the starts irrelevant: a quoted path comes
        // before a bare one because the quote sorts before the letter C.
        std::vector<std::string> lines = AwaitRecord("ScanViewer", count);
        fs::remove(root() / "run" / "records" / "ScanViewer.txt");
        return lines;
    }
    // Tells only whether a record exists at this moment. A test that expects no start has to wait
    // a little first, or it could pass by looking too early.
    bool Started() const { return fs::exists(root() / "run" / "records" / "ScanViewer.txt"); }

    // A scan configuration named name whose destination the configuration page sets up with the
    // page actions; OK stores the configuration with its new "*GUID*" destination.
    void ConfigureThroughThePage(const std::string& name, const std::vector<std::string>& actions) {
        // Stores an empty-handed configuration first, so that the page command finds one of that
        // name to open.
        const Run store =
            RunProgram("lkhost", {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}", "store",
                                  "Flatbed", "-", "name=" + name});
        ASSERT_EQ(store.exitCode, 0) << store.err;
        std::vector<std::string> args{
            "page", "QelLK4.AppLaunchLinkConfiguration", "--scanner", "Flatbed", "--config", name};
        // The actions run in the order given and --ok has to come last, since it stores what they
        // did.
        args.insert(args.end(), actions.begin(), actions.end());
        args.push_back("--ok");
        const Run page = RunProgram("lkhost", args);
        ASSERT_EQ(page.exitCode, 0) << page.out << page.err;
        // The exit code alone does not show that the configuration was kept, so the message is
        // checked too.
        EXPECT_NE(page.out.find("stored configuration " + name + " of Flatbed"), std::string::npos)
            << page.out;
    }
    // Like Transfer, but it names the scanner and the configuration, so the destination set up on
    // the page applies and not the global settings. The status is passed in every case.
    Run TransferTo(const std::string& config, const std::vector<std::string>& documents,
                   const std::string& status) {
        std::vector<std::string> args{"transfer",   "QelLK4.AppLaunchLinkWizard",
                                      "App Launch", "--scanner",
                                      "Flatbed",    "--config",
                                      config,       "--job-status",
                                      status};
        for (const std::string& document : documents)
            args.push_back(Native(document).string());
        return RunInstalled(folder_ + "\\lkhost", args);
    }

    std::string folder_;
};

// Returns an empty string when the part is there. Compared with "", a failure then prints both the
// missing part and the whole text.
std::string Contains(const std::string& text, const std::string& part) {
    return text.find(part) == std::string::npos ? "missing: " + part + "\nin:\n" + text : std::string();
}

// The road a person takes: the configuration page sets two destinations up, the store keeps
// them in two scan configurations, and transfers with those configurations start the program
// as each destination says (the global settings name a program that is missing).
TEST_F(AppLaunchTransfer, DestinationsTheConfigurationPageSetUpStartTheProgram) {
    Configure(With("C:\\Apps\\missing.exe"));
    // 207 turns the advanced features on and has to come before 211, which is greyed until then.
    // Every image is left at its default, on.
    ConfigureThroughThePage("Each",
                            {"--set", std::string("201=") + kViewer, "--check", "207", "--check", "211"});
    // The same start, then 209 is clicked off, for one start per transfer, and 205 on, for a job
    // file in place of the paths.
    ConfigureThroughThePage("Batch", {"--set", std::string("201=") + kViewer, "--check", "207", "--check",
                                      "211", "--click", "209", "--click", "205"});
    const std::vector<std::string> documents{Document("C:\\Scans\\a.jpg"), Document("C:\\My Scans\\b.jpg")};
    const std::string viewer = kQuotedViewer;

    Run run = TransferTo("Each", documents, "J7_JobStart");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The first document keeps J7_JobStart and the second goes on as J7_JobContinue. The second
    // stands first in the list because the records are sorted.
    EXPECT_EQ(
        Starts(2),
        (std::vector<std::string>{
            viewer + " \"C:\\MY SCANS\\B.JPG\" /JobStatus J7_JobContinue; arguments: [C:\\MY SCANS\\B.JPG] "
                     "[/JobStatus] [J7_JobContinue]",
            viewer + " C:\\SCANS\\A.JPG /JobStatus J7_JobStart; arguments: [C:\\SCANS\\A.JPG] [/JobStatus] "
                     "[J7_JobStart]"}));

    run = TransferTo("Batch", documents, "J7_JobContinue");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<std::string> starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u);
    // The job file's name differs from run to run, so the record is matched around it: first up to
    // the arguments, then from the status to the paths the viewer read from the file.
    EXPECT_NE(starts[0].find(".tmp /JobStatus J7_JobContinue; arguments: ["), std::string::npos) << starts[0];
    EXPECT_NE(
        starts[0].find("] [/JobStatus] [J7_JobContinue]; job file: [C:\\SCANS\\A.JPG] [C:\\MY SCANS\\B.JPG]"),
        std::string::npos)
        << starts[0];

    // The end of the job starts the program once with the status alone. Two documents are handed
    // over, yet neither a path nor a job file appears, and the log counts 0 as sent.
    run = TransferTo("Batch", documents, "J7_JobEnd");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Starts(1), std::vector<std::string>{
                             viewer + " /JobStatus J7_JobEnd; arguments: [/JobStatus] [J7_JobEnd]"});
    EXPECT_EQ(Contains(run.out, "Our command line is \"" + viewer + " /JobStatus J7_JobEnd\"."), "");
    EXPECT_EQ(Contains(run.out, "True,0,"), "");
}

TEST_F(AppLaunchTransfer, OncePerDocumentTheStatusGoesOnAsContinue) {
    Configure(With());
    const Run run = Transfer(
        {Document("C:\\Scans\\a.jpg"), Document("C:\\My Scans\\b.jpg"), Document("C:\\Scans\\c.tif")},
        "J7_JobStart");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string viewer = kQuotedViewer;
    // Of three documents the first alone keeps the status as given. Passing J7_JobStart with each
    // would announce three jobs instead of one.
    EXPECT_EQ(
        Starts(3),
        (std::vector<std::string>{
            viewer + " \"C:\\MY SCANS\\B.JPG\" /JobStatus J7_JobContinue; arguments: [C:\\MY SCANS\\B.JPG] "
                     "[/JobStatus] [J7_JobContinue]",
            viewer + " C:\\SCANS\\A.JPG /JobStatus J7_JobStart; arguments: [C:\\SCANS\\A.JPG] [/JobStatus] "
                     "[J7_JobStart]",
            viewer +
                " C:\\SCANS\\C.TIF /JobStatus J7_JobContinue; arguments: [C:\\SCANS\\C.TIF] [/JobStatus] "
                "[J7_JobContinue]"}));
    // The exact command line has to stand in the log before and after the start, followed by the
    // success and the count, here 3 for three documents.
    for (const std::string& line :
         {"Our command line is \"" + viewer + " C:\\SCANS\\A.JPG /JobStatus J7_JobStart\".",
          "The attempt to create a process from \"" + viewer +
              " C:\\SCANS\\A.JPG /JobStatus J7_JobStart\" was successful.",
          std::string("True,3,")})
        EXPECT_EQ(Contains(run.out, line), "");
}

TEST_F(AppLaunchTransfer, OncePerTransferWithPathsOrAJobFile) {
    const std::vector<std::string> documents{Document("C:\\Scans\\a.jpg"), Document("C:\\My Scans\\b c.jpg")};
    // One start for both documents. The program's own arguments come first, then the documents in
    // their order, then the status, and only the path with blanks is quoted.
    Configure(With(kViewer, "-open", false, false));
    ASSERT_EQ(Transfer(documents, "J7_JobStart").exitCode, 0);
    EXPECT_EQ(Starts(1),
              (std::vector<std::string>{
                  std::string(kQuotedViewer) +
                  " -open C:\\SCANS\\A.JPG \"C:\\MY SCANS\\B C.JPG\" /JobStatus J7_JobStart; arguments: "
                  "[-open] [C:\\SCANS\\A.JPG] [C:\\MY SCANS\\B C.JPG] [/JobStatus] [J7_JobStart]"}));

    // The same documents through a job file: the command line now carries one temporary file, and
    // the paths stand inside it unquoted, though one holds blanks.
    Configure(With(kViewer, "", true, false));
    const Run run = Transfer(documents, "J7_JobStart");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u);
    // ... ScanViewer.exe C:\USERS\...\TEMP\LK_1.TMP /JobStatus J7_JobStart; arguments: [job] [...]; job file:
    // ...
    const std::string& start = starts[0];
    // Searching backwards from position 0 can match nowhere but at the start, so this is a test
    // for a prefix.
    EXPECT_EQ(start.rfind(std::string(kQuotedViewer) + " C:\\Users\\", 0), 0u) << start;
    EXPECT_NE(start.find(".tmp /JobStatus J7_JobStart; arguments: ["), std::string::npos) << start;
    EXPECT_NE(
        start.find("] [/JobStatus] [J7_JobStart]; job file: [C:\\SCANS\\A.JPG] [C:\\MY SCANS\\B C.JPG]"),
        std::string::npos)
        << start;
    EXPECT_EQ(Contains(run.out, "Added scanned file \"C:\\MY SCANS\\B C.JPG\" to the job file."), "");
    EXPECT_EQ(Contains(run.out, "Successfully created job file \"C:\\Users\\"), "");
}

TEST_F(AppLaunchTransfer, TheEndOfAJobStartsTheProgramWithItsStatusAlone) {
    const std::vector<std::string> documents{Document("C:\\Scans\\a.jpg")};
    const std::string viewer = kQuotedViewer;
    struct Case {
        Settings settings;
        std::string status;
        std::string start;
    };
    // "J7_JobEnd" holds its marker at position 2 and ends the job, even with a job file set, while
    // "_JobEnd" holds it at 0 and leaves the document on the command line. A status with blanks is
    // quoted and its inner quotes get a backslash, so the program receives it as one argument. In
    // the last row the status setting is off, so even J7_JobEnd has no effect and the document
    // goes out as usual.
    const Case cases[] = {
        {With(kViewer, "", true), "J7_JobEnd",
         viewer + " /JobStatus J7_JobEnd; arguments: [/JobStatus] [J7_JobEnd]"},
        // At the first position the marker does not count: an ordinary status.
        {With(), "_JobEnd",
         viewer +
             " C:\\SCANS\\A.JPG /JobStatus _JobEnd; arguments: [C:\\SCANS\\A.JPG] [/JobStatus] [_JobEnd]"},
        // A status is one argument, whatever it holds; without the setting it is not passed at all.
        {With(), "Job 7 \"x\"_JobStart",
         viewer + " C:\\SCANS\\A.JPG /JobStatus \"Job 7 \\\"x\\\"_JobStart\"; arguments: [C:\\SCANS\\A.JPG] "
                  "[/JobStatus] [Job 7 \"x\"_JobStart]"},
        {With(kViewer, "", false, true, false), "J7_JobEnd",
         viewer + " C:\\SCANS\\A.JPG; arguments: [C:\\SCANS\\A.JPG]"},
    };
    for (const Case& c : cases) {
        Configure(c.settings);
        const Run run = Transfer(documents, c.status);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        // Starts also removes the record, so each case sees its own start and not the previous
        // one.
        EXPECT_EQ(Starts(1), std::vector<std::string>{c.start}) << c.status;
    }
}

TEST_F(AppLaunchTransfer, NoDocumentsStartNothing) {
    Configure(With());
    // Nothing to send counts as a success with 0 documents, even though the status announces a
    // job.
    const Run run = Transfer({}, "J7_JobStart");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Contains(run.out, "True,0,"), "");
    // Gives a program that was started by mistake the time to write its record, without which the
    // next check would prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(Started());
}

TEST_F(AppLaunchTransfer, FailuresAreLoggedAndCountedAndStartNothing) {
    std::vector<std::string> documents;
    // Runs from a to e, so there are five documents, the 5 in the expected "False,5,".
    for (char name = 'a'; name < 'f'; ++name)
        documents.push_back(Document(std::string("C:\\Scans\\") + name + ".jpg"));
    struct Case {
        Settings settings;
        std::vector<std::string> lines;
    };
    // 3 + 300 + 8 = 311 characters, above the limit of 259 that the message names.
    const std::string longPath = "C:\\" + std::string(300, 'p') + "\\app.exe";
    // The first two rows differ in once per transfer or once per document: either way all five
    // documents count as failed. An empty program path is reported as a missing one.
    const Case cases[] = {
        {With("C:\\Apps\\missing.exe", "", false, false),
         {"The specified application does not exist: \"C:\\Apps\\missing.exe\"", "False,5,"}},
        {With("C:\\Apps\\missing.exe"),
         {"The specified application does not exist: \"C:\\Apps\\missing.exe\"", "False,5,"}},
        {With(longPath),
         {"The specified application path is longer than 259 characters: \"" + longPath + "\""}},
        {With(""), {"The specified application does not exist: \"\"", "False,5,"}},
    };
    for (const Case& c : cases) {
        Configure(c.settings);
        const Run run = Transfer(documents, "");
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_EQ(Contains(run.out,
                           "The scanned document(s) failed to be sent to the application. See the log for "
                           "more details."),
                  "");
        for (const std::string& line : c.lines)
            EXPECT_EQ(Contains(run.out, line), "");
    }
    EXPECT_FALSE(Started());
    // These records are not removed between the cases, so four cases must have left four.
    EXPECT_EQ(AwaitRecord("LinkLogViewer", 4).size(), 4u);  // the viewer after each
}

TEST_F(AppLaunchTransfer, AJobFileThatCannotBeWrittenFailsTheLaunch) {
    char temp[MAX_PATH];
    ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
    // Puts a file where the temporary folder was, so that no job file can be created in it.
    // GetTempPathA returns the path with a backslash at its end, which is cut off to give the file
    // its name.
    fs::remove_all(Native(temp));
    std::ofstream(Native(std::string(temp).substr(0, std::string(temp).size() - 1))) << "not a folder";
    Configure(With(kViewer, "", true));
    const Run run = Transfer({Document("C:\\Scans\\a.jpg")}, "");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // The one document counts as failed, and the log carries the system's own text for the error.
    EXPECT_EQ(Contains(run.out, "False,1,"), "");
    EXPECT_EQ(Contains(run.out, "The directory name is invalid."), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(Started());
}

TEST_F(AppLaunchTransfer, DocumentsWithBlanksAndQuotesArriveWhole) {
    // A native name may hold a double quote; its Windows name holds the quote's private-use twin.
    const fs::path native = root() / "drive_c" / "My Scans" / "say \"cheese\".jpg";
    // Built natively instead of through Document, because the double quote cannot stand in a
    // Windows path.
    fs::create_directories(native.parent_path());
    std::ofstream(native) << "page";
    // No status and no arguments of its own, so the program's argument list holds the document
    // alone.
    Configure(With(kViewer, "", false, false, false));
    std::vector<std::string> args{"transfer", "QelLK4.AppLaunchLinkWizard", "App Launch", native.string()};
    ASSERT_EQ(RunInstalled(folder_ + "\\lkhost", args).exitCode, 0);
    const std::vector<std::string> starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u);
    const std::string arguments = starts[0].substr(starts[0].find("; arguments: "));
    // Compared only up to the blank before the quote, since the character standing for the quote
    // is not a plain one.
    EXPECT_EQ(arguments.rfind("; arguments: [C:\\MY SCANS\\SAY ", 0), 0u) << arguments;
    EXPECT_EQ(arguments.find("] ["), std::string::npos) << arguments;  // one argument
}

TEST_F(AppLaunchTransfer, ACommandLineTooLongSendsTheDocumentsThatFitAndFails) {
    std::vector<std::string> documents;
    // Each path has 9 + 200 + 1 to 3 + 4 characters, 214 to 216, and needs a blank as well. All
    // 170 come to 36,780, clearly over the limit of 32,768, so some documents must be left out.
    const std::string stem(200, 'n');
    for (int k = 0; k < 170; ++k)
        documents.push_back(Document("C:\\Scans\\" + stem + std::to_string(k) + ".jpg"));
    Configure(With(kViewer, "", false, false));
    const Run run = Transfer(documents, "J7_JobStart");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        Contains(run.out,
                 "exceeds 32,768. Only those scanned files which fit in the first 32,768 characters will be "
                 "sent to the application.  Please try your scan again with a job file selected."),
        "");
    // The transfer fails as a whole: all 170 documents are counted, although many of them were
    // sent.
    EXPECT_EQ(Contains(run.out, "False,170,"), "");
    const std::vector<std::string> starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u);
    const std::string commandLine = starts[0].substr(0, starts[0].find("; arguments: "));
    EXPECT_LT(commandLine.size(), 32768u);
    // One more document takes at most 217 characters, so a line filled as far as it goes ends well
    // above 32,000. A shorter one would mean that documents which fit were dropped.
    EXPECT_GT(commandLine.size(), 32000u);
    // Whole documents only, and the status still last.
    const std::string tail = ".JPG /JobStatus J7_JobStart";
    // An ending in .JPG before the status shows that the last path was not cut, and that room for
    // the status was kept while the documents were added.
    EXPECT_EQ(commandLine.substr(commandLine.size() - tail.size()), tail);
}

TEST_F(AppLaunchTransfer, ANativeProgramReadsTheFilesItIsHanded) {
    const std::vector<std::string> documents{Document("C:\\My Scans\\page 1.tif", "page one\n"),
                                             Document("C:\\Scans\\Page2.tif", "page two\n")};
    // Reaches a native program through the Z: drive. Its output proves that the files could be
    // opened under the names on the command line.
    Configure(With("Z:\\usr\\bin\\sha256sum", "", false, false));
    const Run run = Transfer(documents, "");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // sha256sum writes to the host's output, which it inherits; it may finish after the host.
    const std::string sums[] = {
        "fce5aec33b55493ef2cbe71fc0d164d8384f74d31fe955fcda9cd6c37aa6921d  " + Native(documents[0]).string(),
        "23d378b2fe4774171b5b2f5a69d45ffb437268e840a7dd8cd5ffdcc43d63c0a7  " + Native(documents[1]).string()};
    std::string out;
    // Looks up to 100 times at intervals of 50 ms, so for about five seconds. The second sum is
    // awaited because sha256sum prints its files in the order given: once it is there, so is the
    // first.
    for (int attempt = 0; attempt < 100; ++attempt) {
        out = lk::testing::ReadAll(root() / ".run-out");
        if (out.find(sums[1]) != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (const std::string& sum : sums)
        EXPECT_EQ(Contains(out, sum), "");
}

}  // namespace
