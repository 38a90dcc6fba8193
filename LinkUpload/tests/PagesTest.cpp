// The upload pages as a person uses them, driven in a property frame: the configuration page's
// defaults, the protocol choice with its port, the refused host and port texts, what Apply
// writes (and that a failed Apply says so), and the link's properties page.
#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSupport/PasswordScrambling.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkSupport/tests/LinkPageTest.h"
#include "LinkUpload/UploadIds.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassTable.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace drive = lk::ui::driver;
constexpr int kPassive = 201, kHost = 202, kUser = 204, kPassword = 205, kFolder = 206, kPort = 210,
              kFtp = 211, kFtps = 212, kSftp = 213, kViewLog = 210;

class UploadPages : public lk::link::testing::LinkPageTest {
  protected:
    UploadPages() : LinkPageTest("libUploadLink.so", "FTP") {}
};

TEST_F(UploadPages, ANewDestinationShowsTheDefaultsAndApplyWritesAllSevenValues) {
    HWND page = Open(CLSID_UploadLinkConfiguration, store_.Get());
    ASSERT_TRUE(page);
    EXPECT_TRUE(drive::IsChecked(page, kFtp));
    EXPECT_EQ(drive::ReadText(page, kPort), "21");
    EXPECT_FALSE(drive::IsChecked(page, kPassive));
    EXPECT_TRUE(drive::IsEnabled(page, kPassive));
    EXPECT_EQ(drive::ReadText(page, kPassword), "");
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);

    drive::Replace(page, kHost, "ftp.example.org");
    drive::Replace(page, kUser, "scanner");
    drive::Replace(page, kFolder, "/in/scans");
    drive::Replace(page, kPassword, "pass word");
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    EXPECT_EQ(active_->HasLinkConfig, 1);
    EXPECT_TRUE(active_->flags & LKCNFGFLAG_SAVE);

    const lk::RegKey key = Destination();
    std::vector<lk::RegValue> values;
    key.Values(values);
    EXPECT_EQ(values.size(), 7u);
    EXPECT_EQ(Number(key, u"ftpProtocol"), 1u);
    EXPECT_EQ(Number(key, u"ftpPassive"), 0u);
    EXPECT_EQ(Text(key, u"ftpHost"), "ftp.example.org");
    EXPECT_EQ(Text(key, u"ftpPort"), "21");
    EXPECT_EQ(Text(key, u"ftpUser"), "scanner");
    EXPECT_EQ(Text(key, u"ftpFolder"), "/in/scans");
    EXPECT_EQ(Text(key, u"ftpPassword"), ScramblePassword("pass word"));
}

TEST_F(UploadPages, TheProtocolSetsThePortAndPassiveModeAndBadTextsAreRefused) {
    HWND page = Open(CLSID_UploadLinkConfiguration, store_.Get());
    struct Choice {
        int button;
        const char* port;
        bool passive;
    };
    for (const Choice& c :
         {Choice{kSftp, "22", false}, {kFtps, "21", true}, {kSftp, "22", false}, {kFtp, "21", true}}) {
        ASSERT_TRUE(drive::Click(page, c.button));
        EXPECT_EQ(drive::ReadText(page, kPort), c.port) << c.button;
        EXPECT_EQ(drive::IsEnabled(page, kPassive), c.passive) << c.button;
    }
    EXPECT_EQ(page_->IsPageDirty(), S_OK);

    struct Case {
        int id;
        const char* typed;
        const char* shown;
        const char* balloon;
    };
    for (const Case& c :
         {Case{kPort, "70000", "65535", "Port must be a value between 0-65535"},
          {kHost, "ftp_host", "ftphost",
           "Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."}}) {
        const int before = drive::Balloon(page, c.id).count;
        drive::Replace(page, c.id, c.typed);
        EXPECT_EQ(drive::ReadText(page, c.id), c.shown) << c.typed;
        const lk::ui::BalloonTip tip = drive::Balloon(page, c.id);
        EXPECT_GT(tip.count, before) << c.typed;
        EXPECT_EQ(WideToAnsi(tip.text), c.balloon);
        EXPECT_EQ(WideToAnsi(tip.title), "Error");
    }
    drive::Replace(page, kHost, "ftp.example.org");
    ASSERT_TRUE(drive::Click(page, kPassive));
    ASSERT_EQ(page_->Apply(), S_OK);
    const lk::RegKey key = Destination();
    EXPECT_EQ(Number(key, u"ftpProtocol"), 1u);
    EXPECT_EQ(Number(key, u"ftpPassive"), 1u);
    EXPECT_EQ(Text(key, u"ftpHost"), "ftp.example.org");
}

TEST_F(UploadPages, StoredValuesComeBack) {
    {
        lk::RegKey key = StoredDestination();
        key.WriteDword(u"ftpProtocol", 3);
        key.WriteDword(u"ftpPassive", 1);
        key.WriteString(u"ftpHost", u"files.example.org");
        key.WriteString(u"ftpPort", u"990");
        key.WriteString(u"ftpPassword", AnsiToWide(ScramblePassword("secret")));
    }
    HWND page = Open(CLSID_UploadLinkConfiguration, store_.Get());
    EXPECT_TRUE(drive::IsChecked(page, kFtps));
    EXPECT_FALSE(drive::IsChecked(page, kFtp));
    EXPECT_TRUE(drive::IsChecked(page, kPassive));
    EXPECT_EQ(drive::ReadText(page, kHost), "files.example.org");
    EXPECT_EQ(drive::ReadText(page, kPort), "990");
    EXPECT_EQ(drive::ReadText(page, kPassword), "secret");
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
}

TEST_F(UploadPages, WithoutAStoreThePageOpensOnItsDefaultsAndApplyFails) {
    lk::RegKey root;
    ASSERT_EQ(root.Open(HKEY_CURRENT_USER, u"", KEY_ALL_ACCESS), ERROR_SUCCESS);
    root.WriteString(u"ftpHost", u"root.example.org");
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    // The page opens on its defaults.
    HWND page = Open(CLSID_UploadLinkConfiguration, static_cast<ILinkTransferSource*>(host.Get()));
    EXPECT_EQ(drive::ReadText(page, kHost), "");
    EXPECT_EQ(drive::ReadText(page, kPort), "21");
    drive::Replace(page, kHost, "ftp.example.org");
    EXPECT_EQ(page_->Apply(), E_FAIL);
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
}

TEST_F(UploadPages, ThePropertiesPageSaysWhenTheViewerIsMissing) {
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    HWND page = Open(CLSID_UploadLinkProperty, static_cast<ILinkTransferSource*>(host.Get()));
    lk::ui::ScriptedResponder responder;
    ASSERT_TRUE(drive::Click(page, kViewLog));
    ASSERT_EQ(responder.messageBoxes().size(), 1u);
    EXPECT_EQ(responder.messageBoxes()[0].text,
              u"Larkspan 4 Log Viewer for the Upload Link Not Found on System");
    EXPECT_EQ(responder.messageBoxes()[0].caption, u"Larkspan 4 Link Failure");
    EXPECT_EQ(page_->Apply(), S_OK);
}

}  // namespace
