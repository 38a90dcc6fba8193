// In every language a transfer's log keeps its fixed lines, while the message boxes that the
// user reads, and the error texts that a caller shows, speak the user's language.
#include <cstdlib>
#include <fstream>

#include "Conversion/OcrInterfaces.h"
#include "Conversion/OcrStatus.h"
#include "Languages/tests/Texts.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Paths.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

class LogAndMessages : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        ASSERT_EQ(RunProgram("lkhost", {"setup"}).exitCode, 0);
    }
    void TearDown() override {
        ::unsetenv("LARKSPAN_UI_LANGUAGE");
        FreshRoot::TearDown();
    }
    Run InLanguage(const char* language, const std::vector<std::string>& arguments) {
        ::setenv("LARKSPAN_UI_LANGUAGE", language, 1);
        return RunProgram("lkhost", arguments);
    }
    // The line of the listing that starts so (after its indent), or empty.
    static std::string LineOf(const std::string& listing, const std::string& start) {
        size_t at = listing.find(start);
        return at == std::string::npos ? "" : listing.substr(at, listing.find('\n', at) - at);
    }
};

TEST_F(LogAndMessages, AFailedStorageTransferLogsTheFixedLines) {
    for (const char* language : lk::languages::kTags) {
        SCOPED_TRACE(language);
        // The destination by its id: its name is the language's.
        Run run = InLanguage(language, {"transfer", "Storage.FolderCopy", "0xB0000", "C:\\missing.tif"});
        EXPECT_NE(run.out.find("\nTransfer to Storage,Transfer to Storage,,"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(":Could not create C:\\missing.tif\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\nFalse,1,0,The transfer has failed. See the log for more details."),
                  std::string::npos)
            << run.out;
    }
}

TEST_F(LogAndMessages, TheStoragePageAsksInTheUsersLanguage) {
    // Each language asks about a folder of its own: the answer Yes makes it.
    auto apply = [](const std::string& folder) {
        return std::vector<std::string>{
            "page", "QelLK4.StorageProperties", "--objects", "source", "--set", "204=" + folder, "--apply"};
    };
    const std::string english = LineOf(InLanguage("en-US", apply("C:\\Nowhere")).out, "message box");
    ASSERT_NE(english.find("\"The storage location \\\"C:\\Nowhere\\\" does not exist."), std::string::npos)
        << english;
    for (const char* language : lk::languages::kTags) {
        SCOPED_TRACE(language);
        const std::string folder = std::string("C:\\Nowhere ") + language;
        const std::string asked = LineOf(InLanguage(language, apply(folder)).out, "message box");
        EXPECT_EQ(asked.find("The storage location"), std::string::npos) << asked;
        EXPECT_NE(asked.find(folder), std::string::npos) << asked;  // the insert kept
    }
}

TEST_F(LogAndMessages, TheOcrPageWarnsInTheUsersLanguage) {
    // The stored languages tick nothing (no engine knows the name), and picking a preset makes
    // Apply check them. The English run leaves the preset "Global" for every later language.
    ASSERT_EQ(RunProgram("lkreg",
                         {"add", "HKCU\\SOFTWARE\\Qelvane\\FR11SDK", "/v", "Languages", "/d", "None", "/f"})
                  .exitCode,
              0);
    const std::vector<std::string> apply{"page", "QelLK4.FREngine_OCRConfig", "--pick", "207=Global",
                                         "--apply"};
    const std::string english = LineOf(InLanguage("en-US", apply).out, "message box");
    ASSERT_NE(english.find("\"Warning\": \"No languages are selected."), std::string::npos) << english;
    for (const char* language : lk::languages::kTags) {
        SCOPED_TRACE(language);
        const std::string warned = LineOf(InLanguage(language, apply).out, "message box");
        ASSERT_FALSE(warned.empty());
        EXPECT_EQ(warned.find("Warning"), std::string::npos) << warned;
        EXPECT_EQ(warned.find("No languages"), std::string::npos) << warned;
    }
}

TEST_F(LogAndMessages, ThePdfRasterServerReportsInTheUsersLanguage) {
    // A file that is no image: the splitter refuses it (4101), the writer cannot load it (-14).
    const std::string bad = (root() / "bad.jpg").string();
    std::ofstream(bad) << "no image";
    const std::vector<std::string> split{"pdf", "split", bad, (root() / "pages").string()};
    const std::vector<std::string> build{"pdf", "build", (root() / "out.pdf").string(), bad};
    ASSERT_NE(InLanguage("en-US", split).err.find("error 4101: input file is not a PDF/raster file"),
              std::string::npos);
    ASSERT_NE(InLanguage("en-US", build).err.find("error -14: Could not create GDIPlus image from '"),
              std::string::npos);
    for (const char* language : lk::languages::kTags) {
        SCOPED_TRACE(language);
        const std::string refused = InLanguage(language, split).err;
        EXPECT_NE(refused.find("error 4101: "), std::string::npos) << refused;  // the code kept
        EXPECT_EQ(refused.find("input file is not"), std::string::npos) << refused;
        const std::string failed = InLanguage(language, build).err;
        EXPECT_NE(failed.find("error -14: "), std::string::npos) << failed;
        EXPECT_EQ(failed.find("Could not create"), std::string::npos) << failed;
        EXPECT_NE(failed.find("bad.jpg"), std::string::npos) << failed;  // the insert kept
    }
}

TEST_F(LogAndMessages, TheOcrBridgesStatusSpeaksTheUsersLanguage) {
    // The OCR host asks the bridge in this process for an image PDF of a file that is no image:
    // the bridge's status text holds the PDF raster writer's, both in the user's language,
    // while the result, the status code (-8) and the writer's code (-14) stay.
    const std::string bad = (root() / "bad.jpg").string();
    std::ofstream(bad) << "no image";
    const std::string input = lk::WindowsPath(bad), output = lk::WindowsPath(root() / "out.pdf");
    CoInitialize(nullptr);
    {
        ComPtr<ISDKConvert> convert;
        ASSERT_EQ(CoCreateInstance(CLSID_FREngineGlue, nullptr, CLSCTX_INPROC_SERVER, IID_ISDKConvert,
                                   convert.AsOut()),
                  S_OK);
        auto failure = [&](const char* language) {
            ::setenv("LARKSPAN_UI_LANGUAGE", language, 1);
            LONG status = 0, last = 0;
            EXPECT_EQ(convert->ConvertToImagePdf(input.c_str(), output.c_str(), &status), E_FAIL);
            EXPECT_EQ(status, OCRSTATUS_WRITE_FAILED);
            BSTR text = nullptr;
            convert->GetLastStatus(&last, &text);
            EXPECT_EQ(last, OCRSTATUS_WRITE_FAILED);
            std::string message = text ? WideToUtf8(WStringView(text, SysStringLen(text))) : "";
            SysFreeString(text);
            return message;
        };
        const std::string english = failure("en-US");
        EXPECT_TRUE(
            english.starts_with("The image PDF cannot be written: Could not create GDIPlus image from '"))
            << english;
        EXPECT_TRUE(english.ends_with(" (-14)")) << english;
        for (const char* language : lk::languages::kTags) {
            SCOPED_TRACE(language);
            const std::string failed = failure(language);
            EXPECT_EQ(failed.find("The image PDF"), std::string::npos) << failed;
            EXPECT_EQ(failed.find("Could not create"), std::string::npos) << failed;
            EXPECT_NE(failed.find("bad.jpg"), std::string::npos) << failed;  // the inserts kept
            EXPECT_TRUE(failed.ends_with(" (-14)")) << failed;
        }
    }
    CoUninitialize();
}

TEST_F(LogAndMessages, ANewConfigurationIsNamedInTheUsersLanguage) {
    const std::pair<const char*, const char*> kNames[] = {{"en-US", "New configuration"},
                                                          {"de-DE", "Neue Konfiguration"},
                                                          {"zh-HK", "新設定"},
                                                          {"ja-JP", "New configuration"}};
    for (const auto& [language, name] : kNames) {
        SCOPED_TRACE(language);
        Run run = InLanguage(language, {"config", "--driver", "{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}",
                                        "store", "Flatbed", "-"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("stored ") + name), std::string::npos) << run.out;
    }
}

TEST_F(LogAndMessages, TheButtonToolSpeaksTheUsersLanguage) {
    // The usage box: its caption in the language, its command lines as they are typed.
    const std::string english = RunProgram("QelButton.exe", {}).err;
    ASSERT_NE(english.find("message box \"QelButton - Usage\""), std::string::npos) << english;
    for (const char* language : lk::languages::kTags) {
        SCOPED_TRACE(language);
        ::setenv("LARKSPAN_UI_LANGUAGE", language, 1);
        const std::string usage = RunProgram("QelButton.exe", {}).err;
        EXPECT_EQ(usage.find("QelButton - Usage"), std::string::npos) << usage;
        EXPECT_EQ(usage.find("print a list"), std::string::npos) << usage;
        for (const char* command :
             {"QelButton buttons <MODEL>\r\n", "QelButton release \"<FriendlyName>\" <ButtonName>"})
            EXPECT_NE(usage.find(command), std::string::npos) << command;
        EXPECT_EQ(RunProgram("QelButton.exe", {"list"}).err.find("known scanner models"), std::string::npos);
    }
}

}  // namespace
