// The application launch pages as a person uses them, driven in a property frame: a new
// destination starts from the global settings and Apply writes its own "*GUID*" key, the
// advanced controls, the Browse dialog, what counts as a change, and the properties page,
// which never creates the global key.
#include <gtest/gtest.h>

#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkSupport/tests/LinkPageTest.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Object.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace drive = lk::ui::driver;
// Control ids of the page. The transfer tests use the same numbers in their page actions, for
// example "201=" for the path and "207" for the advanced features, so the two must change
// together.
constexpr int kPath = 201, kBrowse = 202, kArgs = 203, kFileNames = 204, kJobFile = 205, kAdvanced = 207,
              kArgsLabel = 208, kEveryImage = 209, kMetadata = 210, kJobStatus = 211;

class AppLaunchPages : public lk::link::testing::LinkPageTest {
  protected:
    AppLaunchPages() : LinkPageTest("libAppLaunchLink.so", "") {}

    // The global settings below the test engine's settings path.
    static lk::RegKey GlobalKey(bool create) {
        lk::RegKey key;
        const WString path = u"Software\\Test\\LinkManager\\App Launch Link";
        // With create false the call is itself a check that the key exists. A test that expects
        // the key to be missing must open it on its own.
        EXPECT_EQ(create ? key.Create(HKEY_CURRENT_USER, path) : key.Open(HKEY_CURRENT_USER, path),
                  ERROR_SUCCESS);
        return key;
    }
    static std::vector<std::string> Names(const lk::RegKey& key) {
        std::vector<lk::RegValue> values;
        key.Values(values);
        std::vector<std::string> names;
        for (const lk::RegValue& value : values)
            names.push_back(WideToUtf8(value.name));
        return names;
    }
};

// In the order in which saving writes them; tests compare the whole list, so the order counts.
const std::vector<std::string> kSevenValues{
    "ala_appPath",          "ala_appArgs",          "ala_useJobFile",     "ala_enableAdvancedUI",
    "ala_launchEveryImage", "ala_generateMetaData", "ala_appendJobStatus"};

TEST_F(AppLaunchPages, ANewDestinationStartsFromTheGlobalSettingsAndApplyWritesItsOwnKey) {
    {
        // Five values in all: the mark, two texts and two numbers. The count at the end of the
        // test relies on this. The every-image value is left out on purpose, so that its default
        // has to appear.
        lk::RegKey global = GlobalKey(true);
        global.WriteString(u"", u"Global");
        global.WriteString(u"ala_appPath", u"C:\\Apps\\viewer.exe");
        global.WriteString(u"ala_appArgs", u"-open");
        global.WriteDword(u"ala_enableAdvancedUI", 1);
        global.WriteDword(u"ala_useJobFile", 1);
    }
    HWND page = Open(CLSID_AppLaunchLinkConfiguration, store_.Get());
    ASSERT_TRUE(page);
    EXPECT_EQ(drive::ReadText(page, kPath), "C:\\Apps\\viewer.exe");
    EXPECT_EQ(drive::ReadText(page, kArgs), "-open");
    EXPECT_TRUE(drive::IsChecked(page, kJobFile));
    // The opposite of the job file box: the program gets either file names or one job file.
    EXPECT_FALSE(drive::IsChecked(page, kFileNames));
    EXPECT_TRUE(drive::IsChecked(page, kAdvanced));
    EXPECT_TRUE(drive::IsEnabled(page, kArgs));
    EXPECT_EQ(page_->IsPageDirty(), S_OK);  // not the destination's own yet

    ASSERT_TRUE(drive::Click(page, kJobStatus));
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    // Apply must leave the configuration saying that it has a destination of its own and that it
    // wants saving, or the new key would be written with nothing pointing to it.
    EXPECT_EQ(active_->HasLinkConfig, 1);
    EXPECT_TRUE(active_->flags & LKCNFGFLAG_SAVE);
    const std::string name = active_->LinkConfig;
    // 38 characters are a GUID's 36, hyphens included and braces not, and an asterisk at each end.
    ASSERT_EQ(name.size(), 38u);
    EXPECT_EQ(name.front(), '*');
    EXPECT_EQ(name.back(), '*');
    const lk::RegKey key = Destination();
    EXPECT_EQ(Names(key), kSevenValues);
    EXPECT_EQ(Text(key, u"ala_appPath"), "C:\\Apps\\viewer.exe");
    EXPECT_EQ(Text(key, u"ala_appArgs"), "-open");
    EXPECT_EQ(Number(key, u"ala_useJobFile"), 1u);
    EXPECT_EQ(Number(key, u"ala_appendJobStatus"), 1u);
    // Neither the global key nor the click set this. It is the default of a missing value, now
    // written out.
    EXPECT_EQ(Number(key, u"ala_launchEveryImage"), 1u);
    EXPECT_EQ(Names(GlobalKey(false)).size(), 5u);  // the global settings stay as they were
}

TEST_F(AppLaunchPages, AStoredDestinationLoadsCleanAndOnlyRealChangesCount) {
    {
        // A stored program path makes this key a loadable destination, which is why the page
        // starts unchanged here, unlike a page filled from the global settings.
        lk::RegKey stored = StoredDestination();
        stored.WriteString(u"ala_appPath", u"C:\\Apps\\viewer.exe");
        stored.WriteDword(u"ala_launchEveryImage", 0);
        stored.WriteDword(u"ala_enableAdvancedUI", 1);
    }
    HWND page = Open(CLSID_AppLaunchLinkConfiguration, store_.Get());
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    EXPECT_FALSE(drive::IsChecked(page, kEveryImage));
    // Type adds to the text that is there, where Replace below puts a new one in its place. The
    // comparison with the stored path must therefore trim first.
    drive::Type(page, kPath, " \t ");
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);  // blanks around the same path
    drive::Replace(page, kPath, "C:\\Program Files\\R&D: 2026\\app.exe");
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    ASSERT_EQ(page_->Apply(), S_OK);
    // Apply writes back to the key the destination already has and does not make up a new name.
    EXPECT_EQ(active_->LinkConfig, std::string("*STORED*"));
    EXPECT_EQ(Text(Destination(), u"ala_appPath"), "C:\\Program Files\\R&D: 2026\\app.exe");
}

TEST_F(AppLaunchPages, AStoredDestinationWithoutAProgramStartsFromTheGlobalSettings) {
    {
        lk::RegKey global = GlobalKey(true);
        global.WriteString(u"", u"Global");
        global.WriteString(u"ala_appPath", u"C:\\Apps\\viewer.exe");
        // A number without a program path does not load as a destination, so the page falls back
        // to the global settings. It counts as changed at once, and Apply then completes the key
        // under its own name.
        StoredDestination().WriteDword(u"ala_useJobFile", 1);
    }
    HWND page = Open(CLSID_AppLaunchLinkConfiguration, store_.Get());
    EXPECT_EQ(drive::ReadText(page, kPath), "C:\\Apps\\viewer.exe");
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(Text(Destination(), u"ala_appPath"), "C:\\Apps\\viewer.exe");
}

TEST_F(AppLaunchPages, UncheckingTheAdvancedFeaturesResetsAndGreysThem) {
    // The key stays open for the whole test, so the checks after Apply read through the same
    // handle.
    lk::RegKey stored = StoredDestination();
    stored.WriteString(u"ala_appPath", u"C:\\Apps\\viewer.exe");
    stored.WriteString(u"ala_appArgs", u"-open");
    // Each setting is stored as the opposite of what the reset gives: flags at 1, arguments filled
    // and, below, every image at 0. A control the reset missed would show.
    for (const char16_t* flag :
         {u"ala_enableAdvancedUI", u"ala_useJobFile", u"ala_generateMetaData", u"ala_appendJobStatus"})
        stored.WriteDword(flag, 1);
    stored.WriteDword(u"ala_launchEveryImage", 0);
    HWND page = Open(CLSID_AppLaunchLinkConfiguration, store_.Get());
    ASSERT_TRUE(drive::IsChecked(page, kJobFile));
    // The box is checked when the page opens, so this click clears it.
    ASSERT_TRUE(drive::Click(page, kAdvanced));
    EXPECT_EQ(drive::ReadText(page, kArgs), "");
    // Clearing the job file box must check its counterpart, so that one of the two is chosen even
    // while both are greyed.
    EXPECT_TRUE(drive::IsChecked(page, kFileNames));
    EXPECT_FALSE(drive::IsChecked(page, kJobFile));
    EXPECT_TRUE(drive::IsChecked(page, kEveryImage));
    EXPECT_FALSE(drive::IsChecked(page, kMetadata));
    EXPECT_FALSE(drive::IsChecked(page, kJobStatus));
    for (int id : {kArgsLabel, kArgs, kFileNames, kJobFile, kEveryImage, kMetadata, kJobStatus})
        EXPECT_FALSE(drive::IsEnabled(page, id)) << id;
    // The page stays a control parent whatever its extended style becomes.
    SetWindowLongW(page, GWL_EXSTYLE, 0);
    EXPECT_TRUE(GetWindowLongW(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    ASSERT_EQ(page_->Apply(), S_OK);
    // The reset values must reach the key as well. Greyed controls are still saved, so the old
    // arguments do not stay behind in the registry.
    EXPECT_EQ(Text(stored, u"ala_appArgs"), "");
    EXPECT_EQ(Number(stored, u"ala_useJobFile"), 0u);
    EXPECT_EQ(Number(stored, u"ala_launchEveryImage"), 1u);
    EXPECT_EQ(Number(stored, u"ala_enableAdvancedUI"), 0u);
}

TEST_F(AppLaunchPages, BrowsePutsTheChosenProgramIntoThePath) {
    HWND page = Open(CLSID_AppLaunchLinkConfiguration, store_.Get());
    lk::ui::ScriptedResponder responder;
    // The answer has to be waiting before the click, because the click does not return until the
    // dialog has been answered.
    responder.AnswerNextFile(u"C:\\Program Files\\Scan Viewer\\ScanViewer.exe");
    // A path whose folder does not exist. The dialog must then start in the program files folder,
    // which the request below shows.
    drive::Replace(page, kPath, "C:\\nowhere\\app.exe");
    ASSERT_TRUE(drive::Click(page, kBrowse));
    const auto requests = responder.fileRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, u"Select the application to open scans");
    EXPECT_EQ(requests[0].initialFolder, AnsiToWide(lk::KnownFolderPath(CSIDL_PROGRAM_FILES) + "\\"));
    ASSERT_FALSE(requests[0].filters.empty());
    EXPECT_EQ(requests[0].filters[0].second, u"*.exe;*.bat");
    EXPECT_EQ(drive::ReadText(page, kPath), "C:\\Program Files\\Scan Viewer\\ScanViewer.exe");
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
}

TEST_F(AppLaunchPages, ThePropertiesPageWritesTheGlobalKeyButNeverCreatesIt) {
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    IUnknown* source = static_cast<ILinkTransferSource*>(host.Get());
    // This page takes the transfer host as its object, where the configuration page takes the
    // store.
    HWND page = Open(CLSID_AppLaunchLinkProperty, source);
    ASSERT_TRUE(page);
    EXPECT_EQ(drive::ReadText(GetParent(tabs_)), "Larkspan 4.6 Link Properties");
    // With no global key the page shows the defaults: every image on and the advanced features
    // off, which greys the arguments.
    EXPECT_TRUE(drive::IsChecked(page, kEveryImage));
    EXPECT_FALSE(drive::IsEnabled(page, kArgs));
    drive::Replace(page, kPath, "C:\\Apps\\viewer.exe");
    // S_FALSE is a success code too, so the exact value is compared. The page must stay changed,
    // or the later Apply would have nothing left to write.
    EXPECT_EQ(page_->Apply(), S_FALSE);  // no global key: nothing written, and not said to be
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    lk::RegKey missing;
    EXPECT_NE(missing.Open(HKEY_CURRENT_USER, u"Software\\Test\\LinkManager\\App Launch Link"),
              ERROR_SUCCESS);

    // The key appears while the page is open, and the same page applies again without any new
    // edit.
    GlobalKey(true).WriteString(u"", u"Global");
    ASSERT_EQ(page_->Apply(), S_OK);
    const lk::RegKey global = GlobalKey(false);
    // The empty name is the mark, which must survive the save and stand before the seven values.
    std::vector<std::string> expected{""};
    expected.insert(expected.end(), kSevenValues.begin(), kSevenValues.end());
    EXPECT_EQ(Names(global), expected);
    EXPECT_EQ(Text(global, u"ala_appPath"), "C:\\Apps\\viewer.exe");
}

TEST_F(AppLaunchPages, WithoutObjectsThePagesDoNotOpen) {
    // The last argument is the result Open has to expect: a page given no object refuses with
    // E_UNEXPECTED.
    Open(CLSID_AppLaunchLinkProperty, nullptr, E_UNEXPECTED);
}

}  // namespace
