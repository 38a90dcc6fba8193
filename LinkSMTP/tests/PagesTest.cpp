// The SMTP pages as a person uses them, driven in a property frame: the configuration page's
// fields, checks and defaults, what Apply writes (and that a failed Apply says so), the subject
// and message dialog, and the link's properties page.
#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSupport/PasswordScrambling.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkSupport/tests/LinkPageTest.h"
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
// The tests reach each field and button through these control ids. kSubject is looked up inside
// the subject and message dialog, the rest on the configuration page itself.
constexpr int kLimit = 202, kHost = 203, kUser = 204, kPassword = 205, kPort = 206, kIntegrated = 208,
              kEmailTo = 211, kEncryption = 216, kEditMessage = 218, kSubject = 219;

// Fixture for both SMTP pages. The base class is told which library and link to use and supplies
// what the tests work on: page_, frame_, store_ and the active configuration in active_.
class SMTPPages : public lk::link::testing::LinkPageTest {
  protected:
    SMTPPages() : LinkPageTest("libSMTP.so", "SMTP") {}
    // Opens the page with store_ as the object it works with; the test without a store calls Open
    // itself and passes a FakeHost instead.
    HWND OpenConfiguration() { return Open(CLSID_SMTPConfiguration, store_.Get()); }
};

// Follows a destination that has no name yet from the first display through Apply to the registry,
// so it pins both the defaults shown and the defaults written for fields nobody touched.
TEST_F(SMTPPages, ANewDestinationShowsTheDefaultsAndApplyWritesAllElevenValues) {
    HWND page = OpenConfiguration();
    ASSERT_TRUE(page);
    EXPECT_EQ(drive::Items(page, kEncryption), (std::vector<std::string>{"None", "TLS", "TLS/STARTTLS"}));
    EXPECT_EQ(drive::Selection(page, kEncryption), 0);
    EXPECT_EQ(drive::ReadText(page, kPort), "25");
    EXPECT_EQ(drive::ReadText(page, kLimit), "10");
    EXPECT_EQ(drive::ReadText(page, kPassword), "");
    // Filling in the defaults must not count as an edit: the page turns dirty with the first
    // Replace below and clean again once Apply has succeeded.
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);

    drive::Replace(page, kHost, "mail.example.org");
    drive::Replace(page, kPassword, "pass word");
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    EXPECT_EQ(active_->HasLinkConfig, 1);
    EXPECT_TRUE(active_->flags & LKCNFGFLAG_SAVE);
    const std::string name = active_->LinkConfig;
    // Apply has to name the new destination itself, as nothing set LinkConfig before. The
    // asterisks at both ends are the form StoredValuesComeBack uses for its own key.
    ASSERT_EQ(name.size(), 38u);
    EXPECT_EQ(name.front(), '*');
    EXPECT_EQ(name.back(), '*');

    const lk::RegKey key = Destination();
    std::vector<lk::RegValue> values;
    key.Values(values);
    // The exact count catches a value that Apply gains or loses; the reads below look at six of
    // the eleven.
    EXPECT_EQ(values.size(), 11u);
    // Seven is not an expected value, so the first zero can only have come from the registry.
    DWORD number = 7;
    EXPECT_EQ(key.ReadDword(u"smtpSMTPS", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 0u);
    EXPECT_EQ(key.ReadDword(u"smtpWIA", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 0u);
    EXPECT_EQ(Text(key, u"smtpHost"), "mail.example.org");
    EXPECT_EQ(Text(key, u"smtpEmailSubject"), "Larkspan 4 SMTP Destination");
    EXPECT_EQ(Text(key, u"smtpEmailMessage"), "Attached are the images scanned by Larkspan 4.");
    EXPECT_EQ(Text(key, u"smtpPassword"), ScramblePassword("pass word"));
}

// Checks the filtering while typing: what a field shows after each text, which balloon explains
// it, and how the encryption and sign-in choices act on other fields.
TEST_F(SMTPPages, FieldsKeepOnlyWhatTheyMayHold) {
    HWND page = OpenConfiguration();
    struct Case {
        int id;
        std::string typed;
        std::string shown;
        const char* balloon;  // nullptr: none
    };
    // Leading zeros go ("0025" becomes 25), a port above the range is pulled down to 65535, and a
    // forbidden character is dropped while the rest stays ("2a5" becomes 25). Text that is too
    // long is cut by its last character without a balloon text to compare.
    const std::vector<Case> cases = {
        {kPort, "0025", "25", nullptr},
        {kPort, "70000", "65535", "Port must be a value between 0-65535"},
        {kPort, "2a5", "25", "Cannot contain special characters.\r\nUse [0-9] only."},
        {kLimit, "1x0", "10", "Cannot contain special characters.\r\nUse [0-9] only."},
        {kHost, "mail_host", "mailhost",
         "Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."},
        {kHost, std::string(64, 'h'), std::string(63, 'h'), nullptr},
        {kEmailTo, std::string(255, 'a'), std::string(254, 'a'), nullptr},
    };
    for (const Case& c : cases) {
        // The port field takes three of the cases, so its balloon count may already be above zero.
        // Comparing with the count from just before the typing ties the balloon to this text.
        const int before = drive::Balloon(page, c.id).count;
        drive::Replace(page, c.id, c.typed);
        EXPECT_EQ(drive::ReadText(page, c.id), c.shown) << c.typed;
        const lk::ui::BalloonTip tip = drive::Balloon(page, c.id);
        if (c.balloon) {
            EXPECT_GT(tip.count, before) << c.typed;
            EXPECT_EQ(WideToAnsi(tip.text), c.balloon);
            EXPECT_EQ(WideToAnsi(tip.title), "Error");
        }
    }
    // "None" comes last because the page starts on it: only after another pick does choosing it
    // prove that the port goes back to 25.
    for (const auto& [entry, port] : {std::pair{"TLS", "465"}, {"TLS/STARTTLS", "587"}, {"None", "25"}}) {
        ASSERT_TRUE(drive::Pick(page, kEncryption, entry));
        EXPECT_EQ(drive::ReadText(page, kPort), port);
    }
    // The box starts unticked on a new destination, so one click ticks it; the user name and
    // password then no longer apply and both fields are disabled.
    ASSERT_TRUE(drive::Click(page, kIntegrated));
    EXPECT_FALSE(drive::IsEnabled(page, kUser));
    EXPECT_FALSE(drive::IsEnabled(page, kPassword));
}

TEST_F(SMTPPages, TheSubjectAndMessageDialogTakesOverWhatWasTyped) {
    HWND page = OpenConfiguration();
    lk::ui::ScriptedResponder responder;
    // The answer must be queued before the click that opens the dialog. It holds for one dialog
    // only, which is why the second round queues another.
    responder.OnNextDialog([](HWND dialog) {
        drive::Replace(dialog, kSubject, "Scans of today");
        drive::Click(dialog, IDOK);
    });
    ASSERT_TRUE(drive::Click(page, kEditMessage));
    ASSERT_EQ(page_->Apply(), S_OK);
    // OK in the dialog only hands the subject to the page; the registry gets it through Apply.
    EXPECT_EQ(Text(Destination(), u"smtpEmailSubject"), "Scans of today");

    // An emptied subject keeps the old one, and nothing changed.
    responder.OnNextDialog([](HWND dialog) {
        drive::Replace(dialog, kSubject, "");
        drive::Click(dialog, IDOK);
    });
    ASSERT_TRUE(drive::Click(page, kEditMessage));
    // The page was clean after the Apply above, so S_FALSE here shows that OK with an empty
    // subject is not taken as an edit.
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    // Two titles prove that the second dialog really opened, without which the check for a clean
    // page would say nothing.
    EXPECT_EQ(responder.dialogs(),
              (std::vector<WString>{u"Email Subject And Message", u"Email Subject And Message"}));
}

// Prepares a destination's key by hand before the page opens, then checks what the page makes of
// it and what a later Apply writes back.
TEST_F(SMTPPages, StoredValuesComeBack) {
    std::string name = "*STORED*";
    // The name must be in place before the page opens, so that the page loads this key instead of
    // starting a new destination. The extra byte copies the terminating null.
    std::memcpy(active_->LinkConfig, name.c_str(), name.size() + 1);
    active_->HasLinkConfig = 1;
    BSTR profile = nullptr;
    ASSERT_EQ(store_->GetLinkCustomProfile(&profile), S_OK);
    lk::RegKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, WString(profile) + u"\\*STORED*"), ERROR_SUCCESS);
    // The path has already been copied into a WString for Create, so the BSTR received from the
    // store can be freed.
    SysFreeString(profile);
    key.WriteDword(u"smtpSMTPS", 1);
    key.WriteDword(u"smtpWIA", 1);
    // Lower-case digits, and a stored text of 1200 characters, read back whole.
    const std::string password = "secret " + std::string(593, 'p');
    // The password has 7 + 593 = 600 characters and two digits stand for each, which makes the
    // 1200. After Apply the text is expected exactly as ScramblePassword gives it, no longer in
    // lower case.
    key.WriteString(u"smtpPassword", AnsiToWide(ToLower(ScramblePassword(password))));
    // An empty stored port shows as 25 although the stored encryption is TLS: the 465 comes only
    // with picking TLS on the page, not with loading it.
    key.WriteString(u"smtpPort", u"");
    // A subject with a line break, as another program may have left it.
    key.WriteString(u"smtpEmailSubject", u"Scans\r\nBcc: someone@example.org");
    HWND page = OpenConfiguration();
    EXPECT_EQ(drive::Selection(page, kEncryption), 1);
    EXPECT_TRUE(drive::IsChecked(page, kIntegrated));
    EXPECT_FALSE(drive::IsEnabled(page, kUser));
    EXPECT_EQ(drive::ReadText(page, kPassword), password);
    EXPECT_EQ(drive::ReadText(page, kPort), "25");
    // Editing an unrelated field is enough for Apply to write the subject anew, now joined into
    // one line without its break.
    drive::Replace(page, kLimit, "5");
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(Text(Destination(), u"smtpEmailSubject"), "ScansBcc: someone@example.org");
    EXPECT_EQ(Text(Destination(), u"smtpPassword"), ScramblePassword(password));
}

TEST_F(SMTPPages, WithoutAStoreThePageOpensOnItsDefaultsAndApplyFails) {
    lk::RegKey root;
    ASSERT_EQ(root.Open(HKEY_CURRENT_USER, u"", KEY_ALL_ACCESS), ERROR_SUCCESS);
    // A host name placed directly under the root of HKEY_CURRENT_USER. If the page took a missing
    // store for an empty key path, it would show this name instead of an empty field.
    root.WriteString(u"smtpHost", u"root.example.org");
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    // The page opens on its defaults.
    HWND page = Open(CLSID_SMTPConfiguration, static_cast<ILinkTransferSource*>(host.Get()));
    EXPECT_EQ(drive::ReadText(page, kHost), "");
    drive::Replace(page, kHost, "mail.example.org");
    EXPECT_EQ(page_->Apply(), E_FAIL);
    // A failed Apply leaves the page dirty, so the edit still counts as unsaved.
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
}

// The properties page needs a link manager among its objects, here the FakeHost. It sets the
// frame's title and has a button for the log viewer, which is not installed in this test.
TEST_F(SMTPPages, ThePropertiesPageNamesTheFrameAndSaysWhenTheViewerIsMissing) {
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    HWND page = Open(CLSID_SMTPProperty, static_cast<ILinkTransferSource*>(host.Get()));
    EXPECT_EQ(drive::ReadText(frame_), "Larkspan 4.6 Link Properties");
    lk::ui::ScriptedResponder responder;
    ASSERT_TRUE(drive::Click(page, 201));
    ASSERT_EQ(responder.messageBoxes().size(), 1u);
    EXPECT_EQ(responder.messageBoxes()[0].text, u"Larkspan 4 Log Viewer Not Found on System");
    EXPECT_EQ(responder.messageBoxes()[0].caption, u"Larkspan 4 Link Failure");
    EXPECT_EQ(page_->Apply(), S_OK);

    // Without a link manager among its objects the page does not open.
    page_->Deactivate();
    page_.Reset();
    // The store alone is no link manager, so Open is told to expect E_UNEXPECTED.
    Open(CLSID_SMTPProperty, store_.Get(), E_UNEXPECTED);
}

}  // namespace
