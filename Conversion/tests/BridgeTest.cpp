// The OCR bridge object in this process, as the OCR host drives it: registered per user,
// the engine stand-in installed where the bridge looks for it, pages rendered at test time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/EngineLibrary.h"
#include "Conversion/OcrInterfaces.h"
#include "Conversion/OcrStatus.h"
#include "Conversion/tests/OcrTestPages.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Temp.h"
#include "Platform/Process/Sync.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Ui/Window.h"

namespace {

namespace fs = std::filesystem;
using ocrtest::ReadFile;
using ocrtest::RunTool;

const std::string kEngineCopy = "C:\\Program Files (x86)\\Qelvane\\FR11SDK\\Bin\\FREngine.dll";
// The drive letter is left off, so that a test can put its own in front.
const std::string kSdkEngine = ":\\Program Files\\ABBYY SDK\\11\\FineReader Engine\\Bin\\FREngine.dll";

class OcrBridge : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        // Keeps recognition to one thread, which the tests that count threads and pages build on.
        ocrtest::OneRecognitionThread();
        // The raster writer is registered beside the bridge because the image PDF conversion needs
        // it. Both have to be registered before a test creates its first object.
        for (const char* server : {"libOcrBridge.so", "libLKPDFRaster.so"}) {
            const Run reg = RunProgram("lkhost", {"register", "--user", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        pages_ = root() / "pages";
        fs::create_directories(pages_);
    }
    void TearDown() override {
        // COM is left before the base class takes the installation down.
        CoUninitialize();
        InstalledRoot::TearDown();
    }

    // Not part of SetUp, since some tests first check how the bridge behaves without an engine.
    static void InstallEngine(const std::string& path = kEngineCopy) { LinkProgram("FREngine.dll", path); }

    template <typename I = IOCRConversion>
    ComPtr<I> Bridge() {
        ComPtr<I> bridge;
        // EXPECT and not ASSERT, as a fatal assertion can only stand in a function that returns
        // void. Each call makes a new object; a test that wants another interface of the same
        // object has to use QueryInterface.
        EXPECT_EQ(
            CoCreateInstance(CLSID_FREngineGlue, nullptr, CLSCTX_INPROC_SERVER, uuidof<I>(), bridge.AsOut()),
            S_OK);
        return bridge;
    }

    std::string Page(const std::string& name, const std::string& text = ocrtest::kEnglishText) {
        ocrtest::RenderPage(pages_ / name, text);
        return lk::WindowsPath(pages_ / name);
    }

    static std::string Windows(const fs::path& native) { return lk::WindowsPath(native); }

    static std::pair<LONG, std::string> LastStatus(IUnknown* bridge) {
        ComPtr<ISDKConvert> convert;
        EXPECT_EQ(bridge->QueryInterface(IID_ISDKConvert, convert.AsOut()), S_OK);
        // No status code is positive, so a 1 that comes back shows that the call wrote nothing.
        LONG status = 1;
        BSTR text = nullptr;
        convert->GetLastStatus(&status, &text);
        // The length comes from the BSTR itself. A null text becomes an empty message, and
        // SysFreeString accepts null.
        std::string message = text ? WideToUtf8(WStringView(text, SysStringLen(text))) : "";
        SysFreeString(text);
        return {status, message};
    }

    fs::path pages_;
};

TEST_F(OcrBridge, RegistersPerUserWithItsAppId) {
    lk::RegKey key;
    EXPECT_EQ(
        key.Open(HKEY_CURRENT_USER, u"Software\\Classes\\CLSID\\{19FD8856-CA95-4DCC-B6A0-4EBF247600A6}"),
        ERROR_SUCCESS);
    WString text;
    key.ReadString(u"AppID", text);
    EXPECT_EQ(WideToUtf8(text), "{77F6DFC5-D0DD-4631-AA8D-6DA1243F9A03}");
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Classes\\AppID\\OcrBridge.DLL"), ERROR_SUCCESS);
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Classes\\QelLK4.OCRGlue.FR.Engine\\CurVer"),
              ERROR_SUCCESS);
}

TEST_F(OcrBridge, TransferTypeSettingsAndProperty) {
    auto settings = Bridge<IOCRSettings>();
    ComPtr<IOCRConversion> conversion;
    ASSERT_EQ(settings->QueryInterface(IID_IOCRConversion, conversion.AsOut()), S_OK);
    VARIANT value;
    VariantInit(&value);
    // The PDF/A bit travels in the same number as the type: together with PDF it reads back as
    // 65544, while the bit without a type reads back as 0.
    conversion->SetTransferType(LKTRANSFER_PDF | LKTRANSFER_PDFA);
    EXPECT_EQ(settings->GetSetting(2, &value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 65544);
    conversion->SetTransferType(LKTRANSFER_PDFA);
    settings->GetSetting(2, &value);
    EXPECT_EQ(value.lVal, 0);
    // An unknown setting is answered with S_FALSE, which still counts as success, so a caller has
    // to look at the emptied variant or at the exact code.
    EXPECT_EQ(settings->GetSetting(7, &value), S_FALSE);
    EXPECT_EQ(value.vt, VT_EMPTY);
    EXPECT_EQ(settings->GetSetting(2, nullptr), E_NOTIMPL);

    // The unknown setting above left the variant empty, so its type must be set again before the
    // number means anything.
    value.vt = VT_I4;
    value.lVal = 35;
    EXPECT_EQ(settings->SetSetting(1, &value), S_OK);
    EXPECT_EQ(settings->SetSetting(5, &value), S_FALSE);
    EXPECT_EQ(settings->SetSetting(0, nullptr), E_NOTIMPL);
    value.vt = VT_BSTR;  // converted, not read as an integer
    value.bstrVal = SysAllocString(u"35");
    EXPECT_EQ(settings->SetSetting(1, &value), S_OK);
    // Freed by hand because the next line puts a new string in its place; that second one is freed
    // by VariantClear, as the type is still VT_BSTR.
    SysFreeString(value.bstrVal);
    value.bstrVal = SysAllocString(u"not a number");
    EXPECT_NE(settings->SetSetting(1, &value), S_OK);
    VariantClear(&value);

    ComPtr<IMDProperties> properties;
    ASSERT_EQ(settings->QueryInterface(IID_IMDProperties, properties.AsOut()), S_OK);
    // A different first or second number and a null text are all accepted without an error. The
    // combination 0, 272, 2 is the one the file conversion test uses to set a document's title.
    EXPECT_EQ(properties->SetProperty(1, 272, 2, u"ignored"), S_OK);
    EXPECT_EQ(properties->SetProperty(0, 273, 2, u"ignored"), S_OK);
    EXPECT_EQ(properties->SetProperty(0, 272, 2, nullptr), S_OK);
}

TEST_F(OcrBridge, EngineInfoAndLifeOfTheEngine) {
    auto bridge = Bridge();
    LONG id = 0, mask = 0;
    // The missing engine is reported by each way in: information, start and the conversion
    // interface, which also fills in its status.
    EXPECT_EQ(bridge->GetEngineInfo(&id, &mask, nullptr), E_FAIL) << "no engine is installed";
    EXPECT_EQ(bridge->StartEngine(nullptr, 0, nullptr), E_FAIL);
    LONG status = 0;
    EXPECT_EQ(Bridge<ISDKConvert>()->InitializeEngine(&status), E_FAIL);
    EXPECT_EQ(status, OCRSTATUS_NO_ENGINE);

    // The same bridge object is used on, which shows that a failed start is not remembered: once
    // the library is there, the next call finds it.
    InstallEngine();
    // The id is required, while the name may be null, as the next call shows.
    EXPECT_EQ(bridge->GetEngineInfo(nullptr, &mask, nullptr), E_POINTER);
    EXPECT_EQ(bridge->GetEngineInfo(&id, &mask, nullptr), S_OK);
    EXPECT_EQ(id, 2000);
    EXPECT_EQ(mask, 116216);
    BSTR name = nullptr;
    EXPECT_EQ(bridge->GetEngineInfo(&id, &mask, &name), S_OK);
    EXPECT_EQ(WideToUtf8(name), "ABBYY Fine Reader Engine");
    SysFreeString(name);
    // GetEngineInfo has loaded the engine by now, so a start on top of it must succeed as well.
    EXPECT_EQ(bridge->StartEngine(nullptr, 0, nullptr), S_OK) << "started already";
    EXPECT_EQ(bridge->ShutdownEngine(), S_OK);
    EXPECT_EQ(bridge->ShutdownEngine(), S_OK) << "nothing loaded";
    EXPECT_EQ(bridge->StartEngine(nullptr, 0, nullptr), S_OK) << "loaded again";
    EXPECT_EQ(bridge->ShutdownEngine(), S_OK);
    // With no document started there is nothing to add to or to finish.
    EXPECT_EQ(bridge->AddPage("C:\\page.png"), E_UNEXPECTED);
    EXPECT_EQ(bridge->FinishDocument(), E_UNEXPECTED);
    EXPECT_EQ(bridge->Reserved1(7), S_OK);
    EXPECT_EQ(bridge->Reserved2(7), E_NOTIMPL);
}

TEST_F(OcrBridge, EngineSearchPrefersTheCopyAndTakesTheSdkOnlyWhereItIs) {
    EXPECT_EQ(FindEngineLibrary().path, "") << "the D: path is not taken blind";
    // The SDK's library goes in first and the copy second. At the end both are present, so the
    // last checks prove a preference and not just a find.
    InstallEngine("C" + kSdkEngine);
    EXPECT_EQ(FindEngineLibrary().path, "C" + kSdkEngine);
    EXPECT_FALSE(FindEngineLibrary().engineCopy);
    auto bridge = Bridge();
    EXPECT_EQ(bridge->StartEngine(nullptr, 0, nullptr), S_OK) << "the SDK's GetEngineObject";
    // Shut down before the copy is installed, so that no engine is loaded while the installation
    // changes.
    bridge->ShutdownEngine();
    InstallEngine();
    EXPECT_EQ(FindEngineLibrary().path, kEngineCopy);
    EXPECT_TRUE(FindEngineLibrary().engineCopy);
}

TEST_F(OcrBridge, ShowOcrSettingsWithoutThePageShowsAnEmptyFrame) {
    auto bridge = Bridge();
    EXPECT_EQ(bridge->ShowOcrSettings(nullptr, LKTRANSFER_SPDF | LKTRANSFER_PDFA), S_OK);
    VARIANT value;
    VariantInit(&value);
    // The temporary object is gone at the end of this line. The type is then read through
    // QueryInterface on the first bridge, because a new object would have a type of its own.
    Bridge<IOCRSettings>();  // another object leaves this one's type alone
    ComPtr<IOCRSettings> settings;
    ASSERT_EQ(bridge->QueryInterface(IID_IOCRSettings, settings.AsOut()), S_OK);
    settings->GetSetting(2, &value);
    EXPECT_EQ(value.lVal, LKTRANSFER_SPDF) << "the page's rows know no PDF/A bit";
}

// The engine log switch is read when the object is made.
TEST_F(OcrBridge, EngineLogOnlyForTheSwitchValue) {
    InstallEngine();
    const std::string page = Page("page.png");
    struct LogCase {
        DWORD type;
        std::vector<BYTE> data;
        bool logged;
    };
    // One value that is off, the right digits as text, and the right number as a DWORD: both the
    // type and the value have to match for a log to be written.
    const DWORD on = 17527, off = 17526;
    const std::vector<LogCase> cases = {
        {REG_DWORD, {reinterpret_cast<const BYTE*>(&off), reinterpret_cast<const BYTE*>(&off) + 4}, false},
        {REG_SZ, lk::WideBytes(u"17527"), false},
        {REG_DWORD, {reinterpret_cast<const BYTE*>(&on), reinterpret_cast<const BYTE*>(&on) + 4}, true},
    };
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const fs::path tempFolder = Native(temp);
    for (const LogCase& c : cases) {
        lk::RegKey key;
        ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, u"software\\qelvane\\GRX"), ERROR_SUCCESS);
        ASSERT_EQ(key.WriteValue(u"FRSDKLog", c.type, c.data), ERROR_SUCCESS);
        // Each case starts with an empty temporary folder, so whatever is found afterwards comes
        // from this run alone.
        for (const auto& entry : fs::directory_iterator(tempFolder))
            fs::remove(entry.path());
        // The bridge must be made after the registry value is written; one made earlier would
        // still follow the previous case.
        auto bridge = Bridge();
        ASSERT_EQ(bridge->StartEngine(nullptr, 0, nullptr), S_OK);
        bridge->SetTransferType(LKTRANSFER_TXT);
        ASSERT_EQ(bridge->StartDocument(page.c_str(), Windows(root() / "out.txt").c_str()), S_OK);
        ASSERT_EQ(bridge->FinishDocument(), S_OK);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(tempFolder))
            left.push_back(entry.path().filename().string());
        if (c.logged) {
            // The document also uses a temporary profile, so a count of one proves both that the
            // log was written and that the profile was cleaned up.
            ASSERT_EQ(left.size(), 1u) << "one log, and the document's profile removed";
            EXPECT_TRUE(left[0].starts_with("FR11SDK_") && left[0].ends_with(".log")) << left[0];
            EXPECT_NE(ReadFile(tempFolder / left[0]).find("AddImageFile " + page), std::string::npos);
        } else {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(left.empty()) << left.front();
        }
        bridge->ShutdownEngine();
    }
}

TEST_F(OcrBridge, FileConversionsAndTheirStatus) {
    InstallEngine();
    auto convert = Bridge<ISDKConvert>();
    const std::string first = Page("first.png"), second = Page("second.tif");
    const fs::path list = root() / "pages.lst";
    // The blank line between the two names must be skipped. The stream is a temporary that closes
    // at the end of this statement, so the list is complete on disk before the conversion reads
    // it.
    std::ofstream(list) << first << "\r\n\r\n" << second << "\r\n";
    LONG status = 1;
    const fs::path txt = root() / "both.txt";
    ASSERT_EQ(convert->ConvertFileList(Windows(list).c_str(), Windows(txt).c_str(), LKTRANSFER_TXT, &status),
              S_OK);
    EXPECT_EQ(status, OCRSTATUS_OK);
    const std::string both = ReadFile(txt);
    // A form feed separates pages, so two pages give exactly one; a page made from the blank line
    // would give more.
    EXPECT_EQ(std::count(both.begin(), both.end(), '\f'), 1) << both;

    const fs::path spdf = root() / "one.pdf";
    ComPtr<IMDProperties> properties;
    ASSERT_EQ(convert->QueryInterface(IID_IMDProperties, properties.AsOut()), S_OK);
    // Set on the same object that converts, since the title has to reach the PDF written by the
    // next call.
    properties->SetProperty(0, 272, 2, u"Quarterly report");
    ASSERT_EQ(convert->ConvertFile(first.c_str(), Windows(spdf).c_str(), LKTRANSFER_SPDF, &status), S_OK);
    EXPECT_NE(RunTool("pdfinfo '" + spdf.string() + "'").find("Quarterly report"), std::string::npos);

    // The call returns the engine's own error, while the status gives the broader kind and the
    // last status text names the file.
    EXPECT_EQ(convert->ConvertFile(Windows(root() / "missing.png").c_str(), Windows(root() / "x.txt").c_str(),
                                   LKTRANSFER_TXT, &status),
              FREngine::FRERR_BadImage);
    EXPECT_EQ(status, OCRSTATUS_BAD_INPUT);
    auto [code, text] = LastStatus(convert.Get());
    EXPECT_EQ(code, OCRSTATUS_BAD_INPUT);
    EXPECT_NE(text.find("missing.png"), std::string::npos) << text;
    EXPECT_EQ(
        convert->ConvertFile(first.c_str(), Windows(root() / "x.tif").c_str(), LKTRANSFER_TIFF, &status),
        E_INVALIDARG);
    EXPECT_EQ(status, OCRSTATUS_BAD_TYPE);
    // The conversion that failed above must not leave an output file behind.
    EXPECT_FALSE(fs::exists(root() / "x.txt"));

    const fs::path imagePdf = root() / "image.pdf";
    ASSERT_EQ(convert->ConvertToImagePdf(second.c_str(), Windows(imagePdf).c_str(), &status), S_OK);
    int exitCode = 1;
    RunTool("qpdf --check '" + imagePdf.string() + "'", &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(RunTool("pdftotext '" + imagePdf.string() + "' -").find("committee"), std::string::npos)
        << "an image-only PDF holds no text";
    const fs::path split = root() / "split";
    fs::create_directories(split);
    LONG pages = 0;
    ASSERT_EQ(convert->SplitPages(Windows(imagePdf).c_str(), Windows(split).c_str(), &pages, &status), S_OK);
    EXPECT_EQ(pages, 1);
    // A default-made directory iterator is the end, so the distance is the number of files
    // written.
    EXPECT_EQ(std::distance(fs::directory_iterator(split), {}), 1);
    // A PNG is no document that can be split, and it is reported as bad input.
    EXPECT_NE(convert->SplitPages(first.c_str(), Windows(split).c_str(), &pages, &status), S_OK);
    EXPECT_EQ(status, OCRSTATUS_BAD_INPUT);
    ComPtr<IOCRConversion> conversion;
    ASSERT_EQ(convert->QueryInterface(IID_IOCRConversion, conversion.AsOut()), S_OK);
    EXPECT_EQ(conversion->ShutdownEngine(), S_OK) << "as the host ends";
}

// The host's window: counts the progress messages of each page.
struct ProgressSeen {
    UINT message = WM_APP + 7;
    int lastPage = 0;
    int messages = 0;
};
// A window procedure has no argument for the test's own data, so it finds the counters here. Null
// outside the test that sets it, which makes ProgressProc treat the message like any other.
ProgressSeen* seen = nullptr;

LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (seen && message == seen->message) {
        // wParam carries the page number. Keeping the maximum means a message for an earlier page
        // cannot lower it.
        seen->lastPage = std::max(seen->lastPage, static_cast<int>(wParam));
        ++seen->messages;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int Threads() {
    // Linux lists one folder here for each thread of the process.
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/task"), {}));
}

TEST_F(OcrBridge, CancelStopsTheDocumentWithinAPage) {
    InstallEngine();
    const std::string page = Page("page.png");
    WNDCLASSEXW wc;
    wc.lpfnWndProc = ProgressProc;
    wc.lpszClassName = u"OcrBridgeTestHost";
    RegisterClassExW(&wc);
    const HWND window =
        CreateWindowExW(0, wc.lpszClassName, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ProgressSeen progress;
    seen = &progress;
    // Manual reset and not set at first: once set it stays set for everyone who looks at it, until
    // ResetEvent.
    const HANDLE cancel = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Counted before the bridge exists, so a worker that outlives its document would show up in
    // the later comparison.
    const int threadsBefore = Threads();

    auto bridge = Bridge();
    ASSERT_EQ(bridge->StartEngine(window, progress.message, cancel), S_OK);
    bridge->SetTransferType(LKTRANSFER_SPDF);
    const fs::path out = root() / "out";
    fs::create_directories(out);
    ASSERT_EQ(bridge->StartDocument(page.c_str(), Windows(out / "ten.pdf").c_str()), S_OK);
    // With the page that started the document this makes ten, enough for the cancel to come long
    // before the end.
    for (int k = 1; k < 10; ++k)
        ASSERT_EQ(bridge->AddPage(page.c_str()), S_OK);
    // The cancel comes while the second page is recognised.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    MSG msg;
    // The window belongs to this thread, so the worker's progress arrives only while messages are
    // fetched and dispatched here. The deadline keeps a worker that reports nothing from hanging
    // the test.
    while (progress.lastPage < 2 && std::chrono::steady_clock::now() < deadline)
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    SetEvent(cancel);
    EXPECT_EQ(bridge->FinishDocument(), E_ABORT);
    // Fetches the messages still waiting, so that the highest page counted below includes those
    // sent around the cancel.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    // The cancel is set once page 2 has been seen. The worker may reach page 3 before it notices,
    // but not go further.
    EXPECT_LE(progress.lastPage, 3) << "pages went on after the cancel";
    // One message for each page would make the two numbers equal at most.
    EXPECT_GT(progress.messages, progress.lastPage) << "progress inside pages too";
    EXPECT_EQ(LastStatus(bridge.Get()).first, OCRSTATUS_CANCELLED);
    EXPECT_TRUE(fs::is_empty(out)) << "a part of the document was left";
    EXPECT_EQ(Threads(), threadsBefore) << "the worker is gone";
    EXPECT_EQ(bridge->AddPage(page.c_str()), E_UNEXPECTED);

    // Without this the event would still be set and the next document would be cancelled as well.
    ResetEvent(cancel);
    ASSERT_EQ(bridge->StartDocument(page.c_str(), Windows(out / "one.pdf").c_str()), S_OK);
    EXPECT_EQ(bridge->FinishDocument(), S_OK) << "the next document runs";
    // The engine goes first, as it was given the window and the event. The pointer is cleared
    // before the local counters end, and only then are the window and the event released.
    bridge->ShutdownEngine();
    seen = nullptr;
    DestroyWindow(window);
    CloseHandle(cancel);
}

}  // namespace
