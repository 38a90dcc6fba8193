// Transfers of the picture links: by command line once per document or once for all, by DDE to
// a running (or started) application, with bitmaps converted when the options ask for it; the
// context menu.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "LinkPictures/tests/PicturesFixture.h"
#include "Outside/TextFiles/Utf16File.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace fs = std::filesystem;
using pictures::testing::kEntries;
using pictures::testing::PicturesTest;

constexpr ULONG kBase = LinkIdBasePictures;

class PictureTransferTest : public PicturesTest {
  protected:
    // Documents in a folder of the root (each a small file; ".bmp" ones real bitmaps).
    void Documents(const std::string& folder, const std::vector<std::string>& names) {
        // Files are created under the native path, while the host is given the Windows path, which
        // is the form that later appears in the command lines. Names are appended, so the host's
        // list keeps the order given here.
        fs::create_directories(Native(folder));
        for (const std::string& name : names) {
            const std::string path = folder + "\\" + name;
            if (name.ends_with(".bmp"))
                pictures::testing::WriteBitmap(Native(path));
            else
                std::ofstream(Native(path)) << "page";
            host_->documents.push_back(path);
        }
    }
    // Options are values of the entries key itself, beside the subkeys that hold the destinations.
    // Create also opens a key that already exists, so an option can be set before or after an
    // entry.
    void Option(const char16_t* name, DWORD value) {
        lk::RegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, AnsiToWide(kEntries)), ERROR_SUCCESS);
        key.WriteDword(name, value);
    }
    // The text of the newest transfer log.
    static std::string NewestLog() {
        // The newest log is the one with the greatest file name, which holds as long as the names
        // sort by time. With the error code passed in, a folder that is not there simply gives no
        // files.
        const fs::path folder =
            Native(lk::KnownFolderPath(CSIDL_APPDATA) + "\\Qelvane\\Larkspan 4\\Logs\\Plain Pictures");
        fs::path newest;
        std::error_code error;
        for (const auto& file : fs::directory_iterator(folder, error))
            if (file.path().extension() == ".log" &&
                (newest.empty() || file.path().filename() > newest.filename()))
                newest = file.path();
        std::optional<WString> text =
            newest.empty() ? std::nullopt : lk::outside::ReadUtf16File(lk::WindowsPath(newest));
        // No log, or one that cannot be read, becomes an empty text, so a search in it fails as an
        // ordinary check.
        return text ? WideToUtf8(*text) : std::string();
    }
    // Loads the destinations; the id of the first.
    ULONG Load() {
        // Listing the names makes the link load its entries, which has to happen before a transfer
        // can use kBase. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_FALSE(Names().empty());
        return kBase;
    }
};

TEST_F(PictureTransferTest, EachDocumentGetsAStartOfItsOwn) {
    LinkProgram("lkpictureapp", "C:\\Apps\\viewer.exe");
    ProgramEntry("Viewer", "C:\\Apps\\viewer.exe");
    Documents("C:\\Scans", {"page 1.tif", "page-2.tif", "page-3.jpg"});
    EXPECT_EQ(Transfer(Load()), S_OK);
    // Three documents with SupportStacks 0 make six lines: a "document:" line and a "started:"
    // line for each, with the started ones from index 3 on.
    const std::vector<std::string> record = AwaitRecord("viewer", 6);
    ASSERT_EQ(record.size(), 6u);
    // Quotes are put only where a path needs them: "page 1.tif" has a space and gets them,
    // "page-2.tif" does not.
    EXPECT_EQ(record[3], "started: C:\\Apps\\viewer.exe \"C:\\Scans\\page 1.tif\"");
    EXPECT_EQ(record[4], "started: C:\\Apps\\viewer.exe C:\\Scans\\page-2.tif");
    EXPECT_EQ(record[0].rfind("document: C:\\Scans\\page 1.tif", 0), 0u);
    EXPECT_NE(NewestLog().find("True,3,0,The transfer has completed successfully."), std::string::npos);
}

TEST_F(PictureTransferTest, StackModeStartsOnceWithEveryDocumentQuoted) {
    LinkProgram("lkpictureapp", "C:\\Program Files\\Paint Shop\\psp.exe");
    ProgramEntry("Paint Shop", "C:\\Program Files\\Paint Shop\\psp.exe", 1);
    Documents("C:\\Scan Folder", {"a.tif", "b.tif"});
    EXPECT_EQ(Transfer(Load()), S_OK);
    const std::vector<std::string> record = AwaitRecord("psp", 3);
    // Two documents and a single start make three lines, against the four that a start per
    // document would leave.
    ASSERT_EQ(record.size(), 3u);
    // The quotes come from the spaces in both folders. Documents from C:\Scans, sent in the same
    // mode by the bitmap test below, have none.
    EXPECT_EQ(record[2],
              "started: \"C:\\Program Files\\Paint Shop\\psp.exe\" \"C:\\Scan Folder\\a.tif\" \"C:\\Scan "
              "Folder\\b.tif\"");
}

// A transfer that starts nothing fails, and the log says why.
TEST_F(PictureTransferTest, TransfersThatStartNothingFail) {
    // The viewer is really there, so apart from the "Missing" case, which names another file, a
    // failure is due to the entry or to the lack of documents.
    LinkProgram("lkpictureapp", "C:\\Apps\\viewer.exe");
    // The last three rows fix the rules for DDE entries: Invokeparam2 must have the comma between
    // application and topic, and Invokeparam1 must contain %1 exactly once. Both
    // "[Open("%1","%1")]" and "[Open()]" are refused.
    const struct {
        const char* name;
        std::vector<pictures::testing::EntryValue> values;
        bool documents;
        const char* logged;
    } cases[] = {
        {"Missing",
         {{"ExecutablePath", "C:\\Apps\\gone.exe"}, {"SimpleInvoke", 1u}},
         true,
         "Could not start"},
        {"Quoted",
         {{"ExecutablePath", "C:\\Apps\\\"viewer.exe"}, {"SimpleInvoke", 1u}},
         true,
         "double quote"},
        {"Empty", {{"ExecutablePath", "C:\\Apps\\viewer.exe"}, {"SimpleInvoke", 1u}}, false, "has failed"},
        {"No comma",
         {{"ExecutablePath", "C:\\Apps\\viewer.exe"},
          {"DDEInvoke", 1u},
          {"Invokeparam2", "Viewer"},
          {"Invokeparam1", "[Open(\"%1\")]"}},
         true,
         "cannot be used"},
        {"Twice",
         {{"ExecutablePath", "C:\\Apps\\viewer.exe"},
          {"DDEInvoke", 1u},
          {"Invokeparam2", "Viewer,System"},
          {"Invokeparam1", "[Open(\"%1\",\"%1\")]"}},
         true,
         "cannot be used"},
        {"None",
         {{"ExecutablePath", "C:\\Apps\\viewer.exe"},
          {"DDEInvoke", 1u},
          {"Invokeparam2", "Viewer,System"},
          {"Invokeparam1", "[Open()]"}},
         true,
         "cannot be used"},
    };
    Documents("C:\\Scans", {"a.tif"});
    // The list is kept aside because the "Empty" case clears the host's documents, and the cases
    // after it need them back.
    const std::vector<std::string> documents = host_->documents;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lk::RegKey entries;
        // The entry of the case before is removed, so that the new one is the first and has the id
        // kBase. On the first pass the key may not exist yet, hence the condition.
        if (entries.Open(HKEY_CURRENT_USER, AnsiToWide(kEntries), KEY_ALL_ACCESS) == ERROR_SUCCESS)
            RegDeleteTreeW(entries.Handle(), nullptr);
        Entry(c.name, c.values);
        host_->documents = c.documents ? documents : std::vector<std::string>{};
        EXPECT_EQ(Transfer(Load()), E_FAIL);
        EXPECT_NE(NewestLog().find(c.logged), std::string::npos) << NewestLog();
    }
    // An id past the single entry is a wrong argument, not a failed transfer, and has its own
    // error. The link object passed as the source, two lines on, gives E_FAIL.
    EXPECT_EQ(Transfer(kBase + 1), E_INVALIDARG);
    ULONG special = 0;
    EXPECT_EQ(link_->ExecuteTransfer(kBase, link_.Get(), 0, &special), E_FAIL);
    EXPECT_FALSE(fs::exists(root() / "run" / "records" / "viewer.txt"));
}

TEST_F(PictureTransferTest, BitmapsAreConvertedWhenTheOptionsAskForIt) {
    LinkProgram("lkpictureapp", "C:\\Apps\\viewer.exe");
    ProgramEntry("Viewer", "C:\\Apps\\viewer.exe", 1);
    // One real bitmap, one other file, and one with ".bmp" inside its name: the last must stay as
    // it is, since the ending of the name decides.
    Documents("C:\\Scans", {"a.bmp", "b.tif", "c.bmp.tif"});
    // 1 is not on: nothing is converted.
    Option(u"ConvertToJpeg", 1);
    EXPECT_EQ(Transfer(Load()), S_OK);
    std::vector<std::string> record = AwaitRecord("viewer", 4);
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[3],
              "started: C:\\Apps\\viewer.exe C:\\Scans\\a.bmp C:\\Scans\\b.tif C:\\Scans\\c.bmp.tif");

    // The first run's record already has four lines, and waiting for four would otherwise be met
    // by the old ones.
    fs::remove(root() / "run" / "records" / "viewer.txt");
    // 0x77 switches the option on, where the 1 used before did not.
    Option(u"ConvertToJpeg", 0x77);
    Option(u"UseScreenDpi", 0x77);
    EXPECT_EQ(Transfer(Load()), S_OK);
    record = AwaitRecord("viewer", 4);
    ASSERT_EQ(record.size(), 4u);
    const std::vector<std::string> converter = AwaitRecord("ImageConverter", 1);
    ASSERT_EQ(converter.size(), 1u);
    const std::string prefix = "ConvertImage C:\\Scans\\a.bmp flags 6 -> ";
    ASSERT_EQ(converter[0].rfind(prefix, 0), 0u) << converter[0];
    // The converted file's name is not known beforehand, so it is cut from the converter's record
    // and put into the expected command line. The JPEG takes the bitmap's place and the other
    // documents keep theirs.
    const std::string jpeg = converter[0].substr(prefix.size());
    EXPECT_TRUE(jpeg.ends_with(".jpg")) << jpeg;
    EXPECT_EQ(record[3], "started: C:\\Apps\\viewer.exe " + lk::QuotePath(jpeg) +
                             " C:\\Scans\\b.tif C:\\Scans\\c.bmp.tif");
}

TEST_F(PictureTransferTest, DdeStartsTheApplicationAndSendsEachDocument) {
    LinkProgram("lkddeapp", "C:\\ABBYY\\FineReader.exe");
    // SupportStacks is 1, yet two execute commands are expected below: with DDE the documents go
    // one by one all the same.
    Entry("FineReader", {{"ExecutablePath", "C:\\ABBYY\\FineReader.exe"},
                         {"DDEInvoke", 1u},
                         {"SupportStacks", 1u},
                         {"Invokeparam2", "FineReader,System"},
                         // The command is a text, never a format: "%s" and "%n" go as they are.
                         {"Invokeparam1", "[Open(\"%1\") %s%n]"}});
    Documents("C:\\Scans", {"a.tif", "b c.tif"});
    EXPECT_EQ(Transfer(Load()), S_OK);
    // The checks read up to index 3, so four lines are enough to go on. The process number for the
    // final kill follows the 17 characters of "started (process ", and std::stoi stops at the
    // first character that is not a digit.
    const std::vector<std::string> record = AwaitRecord("FineReader", 5);
    ASSERT_GE(record.size(), 4u);
    // The path replaces %1 inside the quotes that the command already has, so the space in "b
    // c.tif" calls for no further quoting.
    EXPECT_EQ(record[2], "execute: [Open(\"C:\\Scans\\a.tif\") %s%n]");
    EXPECT_EQ(record[3], "execute: [Open(\"C:\\Scans\\b c.tif\") %s%n]");
    // The application keeps running for the next transfer; it is ended here.
    for (const std::string& line : record)
        if (line.rfind("started (process ", 0) == 0)
            kill(std::stoi(line.substr(17)), SIGKILL);
}

// An entry of the rundll form starts its rundll program with the library, the entry point and
// the document, once per document.
TEST_F(PictureTransferTest, RundllEntriesStartTheirLibraryEntryPoint) {
    // The linked program and the entry's Invokeparam2 must name the same path, so both are built
    // from the Windows folder of this root.
    const std::string rundll = lk::KnownFolderPath(CSIDL_WINDOWS) + "\\rundll32.exe";
    LinkProgram("lkpictureapp", rundll);
    // As the detection writes it: started by command line, its rundll program beside.
    Entry("Preview", {{"ExecutablePath", "c:\\windows\\system32\\shimgvw.dll"},
                      {"SimpleInvoke", 1u},
                      {"Invokeparam2", rundll},
                      {"Invokeparam1", "imageview_fullscreen %1"}});
    Documents("C:\\Scans", {"a b.tif"});
    EXPECT_EQ(Transfer(Load()), S_OK);
    const std::vector<std::string> record = AwaitRecord("rundll32", 3);
    ASSERT_EQ(record.size(), 3u);
    // The library and Invokeparam1 are joined by a comma, and %1 gives way to the document's path,
    // quoted for its space. ExecutablePath is thus an argument here and not the program that is
    // started.
    EXPECT_EQ(record[2],
              "started: " + rundll +
                  " c:\\windows\\system32\\shimgvw.dll,imageview_fullscreen \"C:\\Scans\\a b.tif\"");
}

// The first argument of ShowContextMenu is the number of selected documents: 0 grays "Send To", 2
// leaves it usable.
TEST_F(PictureTransferTest, ContextMenuOffersSendToOnlyForASelection) {
    ProgramEntry("Viewer", "C:\\Apps\\viewer.exe");
    Load();
    lk::ui::ScriptedResponder responder;
    const HWND window = CreateWindowExW(0, WC_STATIC, u"host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, HWND(),
                                        HMENU(), nullptr, nullptr);
    const ULONG owner = HandleToULong(window);
    // The answer has to be set before the call, because the menu is shown and answered inside it.
    // 0 closes the menu with no choice, 32768 picks "Send To" and 32769 "Properties".
    responder.AnswerNextMenu(0);
    ULONG special = 0;
    IUnknown* host = static_cast<ILinkTransferSource*>(host_.Get());
    EXPECT_EQ(link_->ShowContextMenu(0, host, owner, &special), S_OK);
    responder.AnswerNextMenu(32768);
    EXPECT_EQ(link_->ShowContextMenu(2, host, owner, &special), S_OK);
    // The count is 1 after two menus: the one closed without a choice started nothing, and "Send
    // To" asked the host for a transfer.
    EXPECT_EQ(host_->transfersStarted, 1);
    responder.AnswerNextMenu(32769);
    EXPECT_EQ(link_->ShowContextMenu(1, host, owner, &special), S_OK);
    DestroyWindow(window);
    const std::vector<lk::ui::MenuRequest> menus = responder.menuRequests();
    ASSERT_EQ(menus.size(), 3u);
    ASSERT_EQ(menus[0].items.size(), 2u);
    EXPECT_EQ(menus[0].items[0].text, u"Send To");
    EXPECT_TRUE(menus[0].items[0].grayed);
    EXPECT_FALSE(menus[1].items[0].grayed);
    EXPECT_EQ(menus[0].items[1].text, u"Properties");
    // The frame "Link" opened with the page, which gives the frame its own caption.
    EXPECT_EQ(responder.dialogs(), std::vector<WString>{u"Larkspan 4.6 Link Properties"});
}

}  // namespace
