// LKSendMail end to end: the program installed in a fresh root beside the log viewer, the mail
// library in the system folder and the mail client stand-in as the default client.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LinkSupport/LinkLog.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/Iconv.h"
#include "Platform/Testing/InstalledRoot.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "C:\\Program Files\\Larkspan 4\\LKSendMail.exe";
constexpr const char* kViewer = "C:\\Program Files\\Larkspan 4\\Links\\LinkLogViewer.exe";
constexpr const char* kMailLibrary = "C:\\Windows\\System32\\MAPI32.DLL";
constexpr const char* kSent = "The message was successfully transferred to the Email client.";
// The closing line as NewestLog returns it, with the seconds field taken out. The 1 is the number
// of files, so it fits runs with one attachment.
constexpr const char* kDone = "True,1,The transfer to the Email client has completed successfully.";
constexpr const char* kFailed = "The transfer to the Email client has failed.";

void SetValue(HKEY hive, const char* subKey, const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    // ASSERT_EQ returns from the function it stands in, so a key that cannot be created ends this
    // helper only; the failure is recorded and the calling test goes on.
    ASSERT_EQ(RegCreateKeyExA(hive, subKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

// The size counts the terminating null, which belongs to the data of a REG_SZ value.
void SetText(const char* subKey, const char* name, const std::string& text) {
    SetValue(HKEY_LOCAL_MACHINE, subKey, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

std::vector<std::string> Lines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One run's log: the header, the messages without their stamps, the closing line without the
// seconds it took.
struct Log {
    std::string header;
    std::vector<std::string> messages;
    std::string closing;
};

// Gives each test an installed program, viewer, mail library and registered mail client. A test
// then goes through the same steps: prepare documents or an answer, run the program with Send, and
// compare what the client and the log recorded.
class SendMailTest : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        CopyProgram("LKSendMail.exe", kProgram);
        LinkProgram("LinkLogViewer.exe", kViewer);
        LinkProgram("MAPI32.DLL", kMailLibrary);
        // The null name writes the key's default value, which names the default mail client. The
        // subkey written next must bear that same name, because the client's DLLPath is looked up
        // below it.
        SetText("SOFTWARE\\Clients\\Mail", nullptr, "MailClient");
        SetText("SOFTWARE\\Clients\\Mail\\MailClient", "DLLPath",
                lk::WindowsPath(BinFolder() / "MailClient.dll"));
    }

    // An existing document of the root.
    std::string Document(const std::string& windowsPath) {
        // The folders have to exist first, since opening an ofstream creates the file but no
        // directory.
        fs::create_directories(Native(windowsPath).parent_path());
        std::ofstream(Native(windowsPath)) << "scan";
        return windowsPath;
    }

    // Sets the code with which the mail client will answer. The value stays in the registry, so it
    // holds for each later Send of the same test until it is written again.
    void Answer(DWORD result) {
        SetValue(HKEY_LOCAL_MACHINE, "Software\\Larkspan Stand-ins\\MailClient", "Answer", REG_DWORD, &result,
                 sizeof result);
    }

    // The program exits with 0 after a failed hand-off too, so this check shows only that it ran
    // to its end. Whether the transfer worked has to be read from NewestLog or Composed.
    void Send(const std::string& commandText) {
        const Run run = RunCommandLine(Native(kProgram).string(), commandText);
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }

    // The lines the mail client recorded, in their order (it writes them before it answers).
    std::vector<std::string> Composed() const {
        // When the client was never called there is no file, the stream reads nothing and the
        // result is empty; the tests that expect no mail call rely on this.
        std::ifstream in(root() / "run" / "records" / "MailClient.txt");
        return Lines(in);
    }

    // The newest log of the "Email" link, read from UTF-16LE by iconv.
    Log NewestLog() const {
        std::string logs;
        EXPECT_TRUE(CLinkLog::GetLogFolder(logs, false));
        // Newest means the greatest path in lexical order, not the latest write time. The empty
        // path that the search starts with is less than any entry.
        fs::path newest;
        for (const auto& entry : fs::directory_iterator(Native(logs + "\\Email")))
            if (entry.path().extension() == ".log" && entry.path() > newest)
                newest = entry.path();
        const std::string text = lk::testing::IconvUtf16(newest);
        // These bytes are U+FEFF in UTF-8, the byte order mark as it looks after conversion. It
        // has to come off, or it would stand in front of the header's first field.
        const std::string bom = "\xEF\xBB\xBF";
        EXPECT_EQ(text.substr(0, bom.size()), bom);
        std::istringstream in(text.substr(bom.size()));
        std::vector<std::string> lines = Lines(in);
        Log log;
        // A complete log has at least a header and a closing line; with less, the fields stay
        // empty and the caller's comparison with the expected closing line fails.
        if (lines.size() < 2)
            return log;
        log.header = lines.front();
        // Takes the lines between the first and the last. Each loses its text up to and including
        // the first colon; a line without a colon stays whole, because npos + 1 is 0.
        for (size_t k = 1; k + 1 < lines.size(); ++k)
            log.messages.push_back(lines[k].substr(lines[k].find(':') + 1));
        const std::string& closing = lines.back();
        // Both are the positions where a field begins. In "True,1,0,Done" count is 5 and seconds
        // is 7, so the result joins "True,1," and "Done" and leaves out the 0, which differs from
        // run to run.
        const size_t count = closing.find(',') + 1, seconds = closing.find(',', count) + 1;
        log.closing = closing.substr(0, seconds) + closing.substr(closing.find(',', seconds) + 1);
        return log;
    }

    // How many times the viewer has started, once it has started at least `expected` times.
    size_t ViewerStarts(size_t expected) const { return AwaitRecord("LinkLogViewer", expected).size(); }
};

TEST_F(SendMailTest, TheFilesBecomeTheAttachmentsOfOneMessage) {
    Document("C:\\Docs\\a.tif");
    Document("C:\\Docs\\b c.pdf");
    const std::string commandText = "\"C:\\Docs\\a.tif*C:\\Docs\\b c.pdf\"";
    Send(commandText);
    // Flags 9 is MAPI_LOGON_UI (1) together with MAPI_DIALOG (8). Position 4294967295 is the
    // 0xFFFFFFFF that SendFiles puts in each descriptor, printed as an unsigned number.
    EXPECT_EQ(
        Composed(),
        (std::vector<std::string>{
            "compose: flags 9, subject \"Qelvane Larkspan Desktop Documents Link\", note none, "
            "message flags 0, recipients 0, attachments 2",
            "attachment: \"C:\\Docs\\a.tif\", position 4294967295, flags 0, name none",
            "attachment: \"C:\\Docs\\b c.pdf\", position 4294967295, flags 0, name none", "answer: 0"}));
    const Log log = NewestLog();
    EXPECT_TRUE(log.header.starts_with("Email,Email," + commandText + ",")) << log.header;
    // ProgramPath prefers the short form of the path, so this also expects the short form to equal
    // the full path here.
    EXPECT_TRUE(log.header.ends_with(std::string(",") + kProgram)) << log.header;
    EXPECT_EQ(log.messages, std::vector<std::string>{kSent});
    EXPECT_EQ(log.closing, "True,2,The transfer to the Email client has completed successfully.");
    // A successful hand-off does not launch the viewer, so no record of a start may exist.
    EXPECT_FALSE(fs::exists(root() / "run" / "records" / "LinkLogViewer.txt"));
}

TEST_F(SendMailTest, TheTextIsCutAtItsEndsAndSplitAtEveryStar) {
    Document("C:\\a.tif");
    Document("C:\\b.tif");
    // In the first text the two adjacent stars enclose an empty piece, which is skipped, and
    // nothing follows the last star. The count in the log is that of the pieces kept, 2, not that
    // of the stars.
    const struct {
        const char* commandText;
        std::vector<std::string> attachments;
    } cases[] = {
        {"\"C:\\a.tif**C:\\b.tif*\"", {"C:\\a.tif", "C:\\b.tif"}},
        {"xC:\\a.tifx", {"C:\\a.tif"}},  // no quotes: the first and last characters go all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandText);
        // Removed before each run, so that Composed returns the lines of this case alone.
        fs::remove(root() / "run" / "records" / "MailClient.txt");
        Send(c.commandText);
        std::vector<std::string> attachments;
        // The prefix with its opening quote is 13 characters long, so the path starts at index 13
        // and runs to the next quote.
        for (const std::string& line : Composed())
            if (line.starts_with("attachment: "))
                attachments.push_back(line.substr(13, line.find('"', 13) - 13));
        EXPECT_EQ(attachments, c.attachments);
        EXPECT_EQ(NewestLog().closing, "True," + std::to_string(c.attachments.size()) +
                                           ",The transfer to the Email client has completed successfully.");
    }
}

TEST_F(SendMailTest, EachResultOfTheClientHasItsTextAndOutcome) {
    const std::string document = Document("C:\\a.tif");
    const std::string cancelled = "False,1,The user cancelled transfer to the Email client.";
    const std::string failed = std::string("False,1,") + kFailed;
    // Codes 5, 9, 11 and 12 have rows in kErrorStrings and so texts of their own. Codes 2, 4 and
    // 23 have none and must all come out with the unspecified text.
    const struct {
        DWORD answer;
        std::string message;
        std::string closing;
    } cases[] = {
        {0, kSent, kDone},
        {1, "The user cancelled the transfer to the Email client.", cancelled},
        {5, "There was insufficient memory to proceed. No message was sent.", failed},
        {9, "There were too many file attachments. No message was sent.", failed},
        {11, "The specified attachment was not found. No message was sent.", failed},
        {12, "The specified attachment could not be opened. No message was sent.", failed},
        {2, "One or more unspecified errors occurred. No message was sent.", failed},
        {4, "One or more unspecified errors occurred. No message was sent.", failed},
        {23, "One or more unspecified errors occurred. No message was sent.", failed},
    };
    // The cases share one root and the viewer's record keeps growing, so this is a running total:
    // it stays 0 for the first case and reaches 8 with the last.
    size_t viewerStarts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Answer(c.answer);
        Send("\"" + document + "\"");
        const Log log = NewestLog();
        EXPECT_EQ(log.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(log.closing, c.closing);
        // Every outcome but success opens the log in the viewer.
        if (c.answer != 0)
            ++viewerStarts;
        EXPECT_EQ(ViewerStarts(viewerStarts), viewerStarts);
    }
}

TEST_F(SendMailTest, AMissingDocumentIsRefusedByTheClient) {
    // Document is not called here, so the path names nothing. The program passes it on unchecked,
    // and it is the client that answers 11.
    Send("\"C:\\Docs\\gone.tif\"");
    EXPECT_EQ(Composed().back(), "answer: 11");
    const Log log = NewestLog();
    EXPECT_EQ(log.messages,
              std::vector<std::string>{"The specified attachment was not found. No message was sent."});
    EXPECT_EQ(log.closing, std::string("False,1,") + kFailed);
}

TEST_F(SendMailTest, TheLogReadsTheSameInEveryLanguage) {
    // The variable is set in the test's own process and would hold for later tests as well, so it
    // is removed after the loop.
    for (const char* language : {"de-DE", "ru-RU", "zh-TW"}) {
        SCOPED_TRACE(language);
        ::setenv("LARKSPAN_UI_LANGUAGE", language, 1);
        Send("\"C:\\Docs\\gone.tif\"");
        const Log log = NewestLog();
        EXPECT_EQ(log.messages,
                  std::vector<std::string>{"The specified attachment was not found. No message was sent."});
        EXPECT_EQ(log.closing, std::string("False,1,") + kFailed);
    }
    ::unsetenv("LARKSPAN_UI_LANGUAGE");
}

TEST_F(SendMailTest, ALineBreakInTheCommandTextForgesNoLogLine) {
    Send("\"C:\\a.tif\r\nTrue,1,0,forged\"");
    const Log log = NewestLog();
    // The two characters of the line break must arrive as two blanks. If the break survived, the
    // text after it would start a line of its own and NewestLog would count it among the messages.
    EXPECT_NE(log.header.find("C:\\a.tif  True"), std::string::npos) << log.header;
    EXPECT_EQ(log.messages,
              std::vector<std::string>{"The specified attachment was not found. No message was sent."});
    EXPECT_EQ(log.closing, std::string("False,1,") + kFailed);
}

TEST_F(SendMailTest, NoFilesSendNoMessageAndSucceedWithCountZero) {
    // Three ways to name no file: nothing between the quotes, only empty pieces between stars, and
    // a text shorter than the two characters that SplitMailPaths cuts off.
    for (const char* commandText : {"\"\"", "\"**\"", ""}) {
        SCOPED_TRACE(commandText);
        Send(commandText);
        const Log log = NewestLog();
        // HandFiles returns before the mail call, so there is no result whose text could be
        // logged; only the header and the closing line are written.
        EXPECT_TRUE(log.messages.empty());
        EXPECT_EQ(log.closing, "True,0,The transfer to the Email client has completed successfully.");
    }
    EXPECT_EQ(ViewerStarts(0), 0u);
    EXPECT_TRUE(Composed().empty());
}

TEST_F(SendMailTest, OnlyTheMailLibraryOfTheSystemFolderServes) {
    const std::string document = Document("C:\\a.tif");
    // Takes away the link that SetUp made, so that the system folder holds no mail library.
    fs::remove(Native(kMailLibrary));
    // A library of that name beside the program is not taken for it.
    LinkProgram("MAPI32.DLL", "C:\\Program Files\\Larkspan 4\\MAPI32.DLL");
    Send("\"" + document + "\"");
    Log log = NewestLog();
    EXPECT_EQ(log.messages, std::vector<std::string>{"Unable to load the MAPI32.DLL library."});
    // The count is 0 although a document was given, because loading fails before the command text
    // is split.
    EXPECT_EQ(log.closing, std::string("False,0,") + kFailed);
    EXPECT_EQ(ViewerStarts(1), 1u);

    // A library without the call.
    LinkProgram("liblkplatform.so", kMailLibrary);
    Send("\"" + document + "\"");
    log = NewestLog();
    EXPECT_EQ(log.messages,
              std::vector<std::string>{"Unable to access MAPISendMail() in the MAPI32.DLL library."});
    EXPECT_EQ(log.closing, std::string("False,0,") + kFailed);
    // Two starts in all, one for each failed run of this test.
    EXPECT_EQ(ViewerStarts(2), 2u);
    EXPECT_TRUE(Composed().empty());
}

}  // namespace
