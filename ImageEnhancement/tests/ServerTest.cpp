// The LK4Claridex server as the host uses it: registered per user by lkhost, the enhancement
// object created by its class and run on files of the root, the engine stand-in judged by what
// it recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ImageEnhancement/ClaridexWrapper.h"
#include "ImageEnhancement/EngineXml.h"
#include "ImageEnhancement/ILK4ClaridexCOM.h"
#include "ImageEnhancement/SettingsString.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

namespace fs = std::filesystem;
using lk::testing::ReadAll;

// Relative to a root key: the registration test looks up the same paths under both the user's and
// the machine's root.
const WString kClasses = u"Software\\Classes\\";
const WString kEnhancementKey = kClasses + u"CLSID\\{8657F1EB-CF7B-4A4F-B4E6-43F3758C095D}";
const WString kPageKey = kClasses + u"CLSID\\{96CBC371-C658-4C22-97B6-F76ABACDF1FC}";
constexpr char kAppId[] = "{0303751A-FE18-4EA5-9193-5FC0B4968C35}";
constexpr char kLibId[] = "{16BD9841-5F66-4617-852A-87B06ED81E52}";

// A REG_SZ value as text; "<none>" when the key or value is missing.
std::string Value(HKEY root, const WString& key, LPCWSTR name = nullptr) {
    WCHAR buffer[1024];
    DWORD bytes = sizeof buffer;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &bytes) != ERROR_SUCCESS)
        return "<none>";
    // The byte count includes the terminating null: "Both" comes back as 10 bytes, and 10 / 2 - 1
    // leaves 4 characters. The check for zero keeps the subtraction from wrapping round.
    return WideToUtf8(WStringView(buffer, bytes / 2 ? bytes / 2 - 1 : 0));
}

// Registration is left to each test, because the last one works without it. Tests call Register,
// usually WriteScan, then Process, and judge the call by its result, the output file and the
// engine's records under the root.
class ClaridexServer : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        CoInitialize(nullptr);
    }
    void TearDown() override {
        CoUninitialize();
        FreshRoot::TearDown();
    }

    std::string Server() const { return (BinFolder() / "libLK4Claridex.so").string(); }

    // The verb lets the same helper undo the registration. A failed assertion returns from here
    // only, not from the test.
    void Register(const char* verb = "register") {
        Run reg = RunProgram("lkhost", {verb, "--user", Server()});
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }

    // The enhancement object's ProcessImage on Windows paths.
    HRESULT Process(const std::string& input, const std::string& output, const std::string& settings,
                    LONG mode) {
        // Each call creates a new object, which is released on return and so before TearDown calls
        // CoUninitialize.
        ComPtr<ILK4ClaridexCOM> object;
        HRESULT hr = CoCreateInstance(CLSID_LK4ClaridexCOM, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_ILK4ClaridexCOM, object.AsOut());
        EXPECT_EQ(hr, S_OK);
        if (FAILED(hr))
            return hr;
        // Empty text becomes a BSTR of length zero, not a null one, so the calls with "" test
        // empty strings. The strings stay the caller's and are freed after the call whatever its
        // result.
        BSTR in = SysAllocString(AnsiToWide(input).c_str()), out = SysAllocString(AnsiToWide(output).c_str()),
             text = SysAllocString(AnsiToWide(settings).c_str());
        hr = object->ProcessImage(in, out, text, mode);
        SysFreeString(in);
        SysFreeString(out);
        SysFreeString(text);
        return hr;
    }

    // ClaridexEngine.txt receives a line for a call that reaches the engine, and the document it
    // was given lies beside it as a numbered file. If the text file is missing, the engine was not
    // called.
    fs::path Records() const { return root() / "run" / "records"; }
    std::string EngineRecord() const { return ReadAll(Records() / "ClaridexEngine.txt"); }

    // The content only has to be recognisable: the tests compare bytes and do not decode an image.
    void WriteScan() { std::ofstream(root() / "drive_c" / "scan.tif", std::ios::binary) << "II*scan bytes"; }
};

TEST_F(ClaridexServer, RegistersPerUserAndUnregistersAgain) {
    Register();
    struct Expected {
        WString key;
        LPCWSTR name;
        std::string value;
    } expected[] = {
        {kEnhancementKey, nullptr, "LK4ClaridexCOM Class"},
        {kEnhancementKey + u"\\InprocServer32", u"ThreadingModel", "Both"},
        {kEnhancementKey + u"\\ProgID", nullptr, "LK4Claridex.LK4ClaridexCOM.1"},
        {kEnhancementKey + u"\\VersionIndependentProgID", nullptr, "LK4Claridex.LK4ClaridexCOM"},
        {kEnhancementKey, u"AppID", kAppId},
        {kEnhancementKey + u"\\TypeLib", nullptr, kLibId},
        {kClasses + u"LK4Claridex.LK4ClaridexCOM\\CurVer", nullptr, "LK4Claridex.LK4ClaridexCOM.1"},
        {kPageKey, nullptr, "LK4ClaridexConfig Class"},
        {kPageKey + u"\\InprocServer32", u"ThreadingModel", "Apartment"},
        {kPageKey + u"\\ProgID", nullptr, "LK4ClaridexLib.LK4ClaridexConfig.1"},
        {kPageKey + u"\\VersionIndependentProgID", nullptr, "LK4ClaridexLib.LK4ClaridexConfig"},
        {kPageKey, u"AppID", kAppId},
        {kClasses + u"LK4ClaridexLib.LK4ClaridexConfig\\CurVer", nullptr,
         "LK4ClaridexLib.LK4ClaridexConfig.1"},
        {kClasses + u"AppID\\{0303751A-FE18-4EA5-9193-5FC0B4968C35}", nullptr, "LK4Claridex"},
        {kClasses + u"AppID\\LK4Claridex.DLL", u"AppID", kAppId},
        {kClasses + u"TypeLib\\{16BD9841-5F66-4617-852A-87B06ED81E52}\\1.0", nullptr,
         "LK4Claridex 1.0 Type Library"},
    };
    // A null name reads the key's default value.
    for (const Expected& e : expected)
        EXPECT_EQ(Value(HKEY_CURRENT_USER, e.key, e.name), e.value) << WideToUtf8(e.key);
    // Registering with --user must leave the machine's part of the registry untouched.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kEnhancementKey), "<none>");

    Register("unregister");
    // The list from above serves again, so an entry added there is checked for removal too.
    for (const Expected& e : expected)
        EXPECT_EQ(Value(HKEY_CURRENT_USER, e.key, e.name), "<none>") << WideToUtf8(e.key);
    HKEY appIds = nullptr;
    // The AppID key is shared with other servers. Unregistering may delete this server's entries
    // below it, but not the key itself.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (kClasses + u"AppID").c_str(), 0, KEY_READ, &appIds),
              ERROR_SUCCESS);
    RegCloseKey(appIds);
}

TEST_F(ClaridexServer, TheEngineGetsTheDocumentAndTheIdentity) {
    Register();
    WriteScan();
    // VIDPID is split at the colon into vendor 04C5 and product 11F2, and GrayLevel becomes
    // gray=7. All three are expected in the engine's record below.
    const std::string settings = BuildDefaultSettings() + "VIDPID=04C5:11F2;GrayLevel=7;";
    EXPECT_EQ(Process("C:\\scan.tif", "C:\\out.tif", settings, 1), S_OK);
    EXPECT_EQ(ReadAll(root() / "drive_c" / "out.tif"), ReadAll(root() / "drive_c" / "scan.tif"));
    EXPECT_EQ(
        EngineRecord(),
        "input=C:\\scan.tif output=C:\\out.tif vendor=04C5 product=11F2 gray=7 document=ClaridexEngine-1.xml "
        "result=0\n");
    // The document must be exactly what BuildEngineXml makes from the same string and mode, so the
    // mode given to Process and the one given here have to match.
    EXPECT_EQ(ReadAll(Records() / "ClaridexEngine-1.xml"), BuildEngineXml(settings, 1).xml);
}

TEST_F(ClaridexServer, OnlyCallsWithNothingToDoMissTheEngine) {
    Register();
    WriteScan();
    EXPECT_EQ(Process("C:\\scan.tif", "C:\\out.tif", "", 1), S_FALSE);
    EXPECT_EQ(Process("", "C:\\out.tif", BuildDefaultSettings(), 1), S_FALSE);
    // The paths differ only in case and therefore name the same file; input and output being one
    // file counts as nothing to do.
    EXPECT_EQ(Process("C:\\scan.tif", "c:\\SCAN.TIF", BuildDefaultSettings(), 1), S_FALSE);
    // Has to stand before the next call, which does reach the engine and creates this record.
    EXPECT_FALSE(fs::exists(Records() / "ClaridexEngine.txt"));
    // Every string that is not empty is processed, even one of entries no page writes.
    EXPECT_EQ(Process("C:\\scan.tif", "C:\\out.tif", "VIDPID=04C5:11F2;GammaTable=1:2:3:4;", 1), S_OK);
    EXPECT_NE(EngineRecord().find("vendor=04C5 product=11F2"), std::string::npos);
}

TEST_F(ClaridexServer, AFailingEngineGivesSFalse) {
    Register();
    // No scan is written, so the input is missing. The engine is still called and records result
    // 2, which the object reports as S_FALSE and not as a failure code. The record is what tells
    // this apart from a call with nothing to do.
    EXPECT_EQ(Process("C:\\missing.tif", "C:\\out.tif", BuildDefaultSettings(), 4), S_FALSE);
    EXPECT_NE(EngineRecord().find("result=2"), std::string::npos);
}

TEST_F(ClaridexServer, WithoutTheEngineTheCallIsNotImplemented) {
    WriteScan();
    const std::string xml = BuildEngineXml(BuildDefaultSettings(), 1).xml;
    // The wrapper is used directly with a library path, so no class has to be registered. A
    // library that cannot be loaded gives E_NOTIMPL, which differs from the S_FALSE of an engine
    // that ran and failed.
    EXPECT_EQ(ClaridexWrapper("C:\\nowhere\\libClaridexEngine.so")
                  .ProcessImage("C:\\scan.tif", "C:\\out.tif", "0000", "0000", xml.c_str(), 0),
              E_NOTIMPL);
    // A library without the engine's export is no engine either.
    const std::string other = lk::WindowsPath(BinFolder() / "libLK4Claridex.so");
    EXPECT_EQ(
        ClaridexWrapper(other).ProcessImage("C:\\scan.tif", "C:\\out.tif", "0000", "0000", xml.c_str(), 0),
        E_NOTIMPL);
    // Neither call may leave an output file behind.
    EXPECT_FALSE(fs::exists(root() / "drive_c" / "out.tif"));
}

}  // namespace
