// The Storage link driven by the installed link manager, as a person runs it: lkhost setup,
// links and transfer in a fresh root, judged by the output, the files and the stand-ins' records.
#include <fstream>
#include <sstream>

#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/Clock.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

namespace fs = std::filesystem;
using lk::testing::ReadAll;

// Runs everything through the copy of lkhost that setup installed. SetUp leaves two things for the
// tests: host_, the native path of that program, and pages_, the sample documents that the
// transfers use up.
class HostTransfer : public lk::testing::FreshRoot {
  protected:
    // The base SetUp comes first because root() and the registry used below belong to the fresh
    // root. A failed ASSERT here ends SetUp and keeps the test body from running, so no test
    // starts with an empty host_ or without pages.
    void SetUp() override {
        FreshRoot::SetUp();
        // Set before the first program starts, so that setup already runs with it. The last
        // argument, 1, replaces a value that the environment may already hold.
        setenv("LARKSPAN_OPENER", (BinFolder() / "lkexplorer").c_str(), 1);
        Run setup = RunProgram("lkhost", {"setup"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        // The program's folder is known as a Windows path, but RunProgram needs a native one;
        // NativePath converts it into host_. Setup has to have run before Host() can start
        // anything from there.
        ASSERT_EQ(lk::NativePath(
                      lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4\\lkhost", host_),
                  ERROR_SUCCESS);
        Run pages = RunProgram("lksamplepages", {(root() / "drive_c" / "Scans").string()});
        ASSERT_EQ(pages.exitCode, 0) << pages.err;
        std::istringstream lines(pages.out);
        // The sample program prints one path per line, and these are native paths: the tests pass
        // them to transfer and also to fs::exists.
        for (std::string line; std::getline(lines, line);)
            pages_.push_back(line);
    }
    Run Host(std::vector<std::string> args) const { return RunProgram(host_.string(), args); }
    bool Awaits(const std::string& standIn, const std::string& text) const {
        for (int k = 0; k < 100; ++k, Sleep(50))
            if (ReadAll(root() / "run" / "records" / (standIn + ".txt")).find(text) != std::string::npos)
                return true;
        return false;
    }

    // The one key a configuration page made below the custom profile, opened in `own`; its
    // name, empty when there is not exactly one.
    static WString OnlyPageKey(lk::RegKey& own) {
        lk::RegKey profiles;
        std::vector<WString> names;
        if (profiles.Open(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0\\LinkProfiles") !=
            ERROR_SUCCESS)
            return {};
        profiles.SubkeyNames(names);
        // The && keeps names[0] from being read when the list is empty. With two or more keys the
        // result is also empty, so a test can let only one page store its settings before calling
        // this.
        return names.size() == 1 && own.Open(profiles.Handle(), names[0]) == ERROR_SUCCESS ? names[0]
                                                                                           : WString();
    }

    fs::path host_;
    std::vector<std::string> pages_;
};

TEST_F(HostTransfer, ListsTheDestinations) {
    Run links = Host({"links", "Storage.FolderCopy"});
    ASSERT_EQ(links.exitCode, 0) << links.err;
    // The line break inside the expected text ties the type to its own destination; two separate
    // searches would also pass if the types were swapped. The two types differ only in the bit
    // 0x10000000.
    EXPECT_NE(links.out.find("0xB0000 \"Transfer to Storage\"\n  type: 0x1000F009"), std::string::npos)
        << links.out;
    EXPECT_NE(links.out.find("0xB0001 \"Burn to CD-ROM  E:\"\n  type: 0xF009"), std::string::npos)
        << links.out;
    EXPECT_NE(links.out.find("configuration page: {73538AB1-28A9-4703-82F9-AEB9B21A7586}"),
              std::string::npos);
}

TEST_F(HostTransfer, BurnToCdStagesThePagesWhole) {
    // The contents are read before the transfer because the burn destination moves the pages:
    // afterwards the sources are gone and there would be nothing left to compare with.
    std::vector<std::string> before;
    for (const std::string& page : pages_)
        before.push_back(ReadAll(page));
    // The destination is given without the drive letter that the listing shows after its name.
    std::vector<std::string> args{"transfer", "Storage.FolderCopy", "Burn to CD-ROM"};
    args.insert(args.end(), pages_.begin(), pages_.end());
    Run transfer = Host(args);
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    EXPECT_NE(transfer.out.find("result: 0x00000000 (S_OK)\nspecialhandling: 0\n"), std::string::npos);
    // The leading line break makes True the start of a log line, and 3 matches the three sample
    // pages.
    EXPECT_NE(transfer.out.find("\nTrue,3,"), std::string::npos) << transfer.out;
    fs::path staged;
    // One subfolder takes the whole job: page-3.jpg is expected in "TIF Documents" too, so the
    // folder doesn't follow each page's own extension.
    ASSERT_EQ(lk::NativePath(lk::KnownFolderPath(CSIDL_CDBURN_AREA) + "\\TIF Documents", staged),
              ERROR_SUCCESS);
    for (size_t k = 0; k < pages_.size(); ++k) {
        EXPECT_FALSE(fs::exists(pages_[k]));
        EXPECT_EQ(ReadAll(staged / fs::path(pages_[k]).filename()), before[k]);
    }
    // Both records come from other programs, so they are awaited rather than read once. Only the
    // start of the explored path is checked, since the rest depends on the user's name.
    EXPECT_TRUE(Awaits("LK4queue", "TIF Documents\\page-3.jpg"));
    EXPECT_TRUE(Awaits("ShellWindows", "explore: C:\\Users\\"));
}

TEST_F(HostTransfer, AMissingDocumentFailsAndStartsTheLogViewer) {
    // The existing page goes first and the missing one second, so the job fails after a document
    // that could be handled. One bad document is enough to turn the whole result into a failure
    // and the exit code into 1.
    Run transfer =
        Host({"transfer", "Storage.FolderCopy", "Transfer to Storage", pages_[0], "C:\\Scans\\gone.tif"});
    EXPECT_EQ(transfer.exitCode, 1);
    EXPECT_NE(transfer.out.find("result: 0x80004005 (Unspecified error)\n"), std::string::npos)
        << transfer.out;
    EXPECT_NE(transfer.out.find(":Could not create C:\\Scans\\gone.tif\nFalse,1,"), std::string::npos)
        << transfer.out;
    EXPECT_TRUE(Awaits("LinkLogViewer", "started: \"C:\\Program Files (x86)\\Qelvane\\Larkspan 4\\Links\\"));
}

// Each transfer prints its own log: an SMTP transfer (whose agent reports, not a link log) right
// after a Storage transfer shows none, not the Storage one.
TEST_F(HostTransfer, ATransferPrintsOnlyItsOwnLog) {
    // The Storage transfer has to come first and has to leave a log line, which is checked, or the
    // mail transfer would have nothing to repeat and the test would prove nothing.
    Run storage = Host({"transfer", "Storage.FolderCopy", "Transfer to Storage", pages_[0]});
    ASSERT_EQ(storage.exitCode, 0) << storage.err;
    EXPECT_NE(storage.out.find("\nTrue,1,"), std::string::npos) << storage.out;
    Run mail = Host({"transfer", "QelLK4.SMTPWizard", "SMTP", pages_[1]});
    ASSERT_EQ(mail.exitCode, 0) << mail.err;
    EXPECT_NE(mail.out.find("log: none"), std::string::npos) << mail.out;
    EXPECT_EQ(mail.out.find("True,"), std::string::npos) << mail.out;
}

TEST_F(HostTransfer, AConfigurationsOwnSettingsApplyToItsJobs) {
    // Two names are in play: "Archive" is the configuration, which --config asks for, and
    // "archive" after LinkConfig= is the subkey of LinkProfiles that holds its settings.
    Run store =
        RunProgram("lkhost", {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}", "store",
                              "Flatbed", "-", "name=Archive", "HasLinkConfig=1", "LinkConfig=archive"});
    ASSERT_EQ(store.exitCode, 0) << store.err;
    const std::string key = "Archive";  // the configuration's name
    lk::RegKey settings;
    ASSERT_EQ(settings.Create(HKEY_CURRENT_USER, u"Software\\Qelvane\\Larkspan 4.0\\LinkProfiles\\archive"),
              ERROR_SUCCESS);
    // Zero is chosen because it shows in the output: the transfer then logs that the folder is not
    // to be opened.
    settings.WriteDword(u"lkStorage_OpenFolder", 0);
    Run transfer = Host({"transfer", "Storage.FolderCopy", "Transfer to Storage", pages_[0], "--scanner",
                         "Flatbed", "--config", key});
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    EXPECT_NE(transfer.out.find("User does not wish to open the folder containing the destination file."),
              std::string::npos)
        << transfer.out;

    // A destination name that would reach outside the profile's key is refused.
    Run nested = RunProgram(
        "lkhost", {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}", "store", "Flatbed", "-",
                   "name=Nested", "HasLinkConfig=1", "LinkConfig=..\\..\\Elsewhere"});
    // Storing such a name succeeds. The refusal comes at the transfer, when the name would be used
    // to find the settings, and it ends the job with exit code 1 instead of falling back to the
    // link-wide settings.
    ASSERT_EQ(nested.exitCode, 0) << nested.err;
    transfer = Host({"transfer", "Storage.FolderCopy", "Transfer to Storage", pages_[0], "--scanner",
                     "Flatbed", "--config", "Nested"});
    EXPECT_EQ(transfer.exitCode, 1);
    EXPECT_NE(transfer.out.find("is not a valid settings name."), std::string::npos) << transfer.out;
}

// The road of a configuration's own folder settings: the page saves them under the key it names
// ("*GUID*"), the configuration names that key, and its jobs use them.
TEST_F(HostTransfer, TheSettingsTheConfigurationPageSavedServeTheConfigurationsJobs) {
    // The slash is the point of this name: it must come through both the store and the transfer
    // unchanged, or the configuration is not found for the scanner.
    const std::string scanner = "fi-7160/7260";  // a scanner's name as its driver gives it
    // The page has to run before the configuration is stored, because it makes up the key name
    // that LinkConfig then carries. C:\Scans is also the folder in which SetUp had the sample
    // pages made.
    Run page = RunProgram("lkhost", {"page", "QelLK4.ScanToFolderProps", "--store", "--set", "204=C:\\Scans",
                                     "--apply", "--ok"});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    lk::RegKey own;
    const std::string key = WideToUtf8(OnlyPageKey(own));
    // OnlyPageKey gives an empty name when it finds no key or several, and an empty name fails
    // this check too, so `own` is known to be open below.
    ASSERT_TRUE(key.starts_with("*") && key.ends_with("*")) << key;
    WString location;
    ASSERT_EQ(own.ReadString(u"lkStorage_Location", location), ERROR_SUCCESS);

    Run store = RunProgram("lkhost", {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}", "store",
                                      scanner, "-", "name=Archive", "HasLinkConfig=1", "LinkConfig=" + key});
    ASSERT_EQ(store.exitCode, 0) << store.err;
    // The host has written the job's documents into the page's folder.
    std::vector<std::string> args{"transfer", "Storage.FolderCopy", "Transfer to Storage"};
    // Builds Windows paths from the stored location and the bare file names. As the location is
    // the pages' own folder, the job's documents already lie in its destination.
    for (const std::string& page : pages_)
        args.push_back(WideToUtf8(location) + "\\" + fs::path(page).filename().string());
    args.insert(args.end(), {"--scanner", scanner, "--config", "Archive"});
    Run transfer = Host(args);
    ASSERT_EQ(transfer.exitCode, 0) << transfer.out << transfer.err;
    // The page left the folder closed where the link-wide setting opens it.
    EXPECT_NE(transfer.out.find("User does not wish to open the folder containing the destination file.\n"
                                "True,3,"),
              std::string::npos)
        << transfer.out;
}

TEST_F(HostTransfer, BothPagesRunInTheLinkManagersFrame) {
    Run properties =
        RunProgram("lkhost", {"page", "QelLK4.StorageProperties", "--objects", "source", "--ok"});
    ASSERT_EQ(properties.exitCode, 0) << properties.err;
    EXPECT_NE(properties.out.find("frame \"Larkspan 4.6 Link Properties\""), std::string::npos)
        << properties.out;
    EXPECT_NE(properties.out.find("- \"CD burner options\""), std::string::npos) << properties.out;
    // What a person types reaches the field, less the characters it refuses; the tree shows its
    // choices' pictures.
    Run typed =
        RunProgram("lkhost", {"page", "QelLK4.StorageProperties", "--objects", "source", "--set",
                              "204=C:\\Bad|Name|X", "--pick", "203=Documents are put in folders by week"});
    // The two | characters are dropped and the rest is kept, so C:\Bad|Name|X arrives as
    // C:\BadNameX. Picking the week layout also has to switch the root layout's radio picture off.
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_NE(typed.out.find("  204 Edit \"C:\\BadNameX\"\n"), std::string::npos) << typed.out;
    EXPECT_NE(typed.out.find("* \"Documents are put in folders by week\" (radio on)\n"), std::string::npos)
        << typed.out;
    EXPECT_NE(typed.out.find("- \"All documents are in the root\" (radio off)\n"), std::string::npos)
        << typed.out;
    Run clicked = RunProgram("lkhost", {"page", "QelLK4.StorageProperties", "--objects", "source", "--click",
                                        "203=Show message when ready to burn 5\" CD (700 MB)"});
    // A fresh profile has this notice on, so one click turns it off. The quote mark in the caption
    // is printed with a backslash before it, hence the doubled escape in the expected text.
    EXPECT_NE(clicked.out.find("burn 5\\\" CD (700 MB)\" (check box off)\n"), std::string::npos)
        << clicked.out;

    Run options = RunProgram(
        "lkhost", {"page", "QelLK4.ScanToFolderProps", "--store", "--check", "219", "--apply", "--ok"});
    ASSERT_EQ(options.exitCode, 0) << options.err;
    lk::RegKey own;
    // This check is also the step that opens `own`; the read below depends on it. `prompt` starts
    // at 0, so the 1 can only have come from the registry.
    ASSERT_FALSE(OnlyPageKey(own).empty());
    DWORD prompt = 0;
    EXPECT_EQ(own.ReadDword(u"lkStorage_PromptForLocation", prompt), ERROR_SUCCESS);
    EXPECT_EQ(prompt, 1u);
}

}  // namespace
