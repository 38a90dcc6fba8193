// The settings page as the host shows it and a person uses it: activated in a frame window with
// the host's object (the configuration store and the configuration's settings string), driven
// through its controls, judged by the string the host got back and by the active record.
#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/ILarkspanConfig.h"
#include "ConfigStore/StoreLayout.h"
#include "ImageEnhancement/ILK4ClaridexCOM.h"
#include "ImageEnhancement/SettingsString.h"
#include "Outside/EnhancementEngine/SettingsHost.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Window.h"

namespace {

namespace drive = lk::ui::driver;

// The same ids appear as text in the lkhost test at the end ("210=Default settings", "206
// Button"), so a renumbered control has to be changed in both places.
constexpr int kAutoCrop = 201, kStraighten = 203, kSkipBlank = 204, kAutoColor = 205, kDespeckle = 207,
              kRotation = 208, kBitDepth = 209, kMode = 210, kDropout = 211, kDropoutColor = 212, kFlip = 215;
constexpr char kOff[] = "Do not use Claridex image processing";
constexpr char kDefault[] = "Default settings";
constexpr CLSID kScanner = MakeGuid("{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}");
constexpr char kScannerName[] = "Duplex scanner";
// Entries the page has no control for. After an apply they must come back unchanged behind the
// entries the page writes, unless enhancement is turned off.
const std::string kCarried = "GammaTable=1:2:3:4;IsFlatbed=1;VIDPID=04C5:11F2;";

// Gives a test a registered page server, a store whose active configuration has been saved once,
// and a window to host the page. A test first adjusts active_ and the registry, then calls Open,
// drives the controls, and reads the result from host_->Settings() and active_->flags. One page is
// open at a time: a test that opens another deactivates and resets page_ first.
class ClaridexPage : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        // The store and the scanner driver are servers of their own and have to be registered
        // before the store is created below. They go in without --user, unlike the page's server.
        for (const char* server : {"libRegistry.so", "libScannerDriver.so"}) {
            Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        Run reg = RunProgram("lkhost", {"register", "--user", (BinFolder() / "libLK4Claridex.so").string()});
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
        CoInitialize(nullptr);
        frame_ = CreateWindowExW(0, WC_STATIC, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400,
                                 HWND(), HMENU(), nullptr, nullptr);
        // The page's dialog becomes a child of this window, and Open finds it as the first child,
        // so nothing else may be created in here.
        tabs_ = CreateWindowExW(0, WC_STATIC, u"", WS_CHILD | WS_VISIBLE, 0, 0, 500, 400, frame_, HMENU(),
                                nullptr, nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, IID_ILarkspanConfig,
                                   store_.AsOut()),
                  S_OK);
        // SetActiveHardware gets a writable buffer, hence the second copy of the name. The
        // assertion compares only sizes. The texts themselves must be kept equal by hand, because
        // StoreDefault builds its registry path from kScannerName.
        CHAR scanner[] = "Duplex scanner";
        static_assert(sizeof scanner == sizeof kScannerName);
        ASSERT_EQ(store_->SetActiveHardware(kScanner, scanner), S_OK);
        ASSERT_TRUE(SUCCEEDED(store_->SetActiveConfig(-1)));
        ASSERT_EQ(store_->GetActiveConfig(&active_), S_OK);
        // A stored configuration, which has a key of its own.
        active_->flags |= LKCNFGFLAG_SAVE;
        ASSERT_EQ(store_->StoreActiveConfig(), S_OK);
        // The pointer is fetched again after storing; a key name that is no longer empty shows
        // that the record now has its key.
        ASSERT_EQ(store_->GetActiveConfig(&active_), S_OK);
        ASSERT_NE(active_->keyname[0], '\0');
        active_->DataType = LKCNFGMODE_BITONAL;
        // Clears the save mark set above, so that a test which finds LKCNFGFLAG_SAVE after Apply
        // knows the page put it there.
        active_->flags = LKCNFGFLAG_UNDEF;
    }
    // The order matters: the page is deactivated before it is released, every interface pointer is
    // dropped before CoUninitialize, and the frame goes after the page that lived in it.
    // Destroying the frame also destroys its child tabs_. page_ is null here when a test has
    // already closed its page.
    void TearDown() override {
        if (page_)
            page_->Deactivate();
        page_.Reset();
        host_.Reset();
        store_.Reset();
        DestroyWindow(frame_);
        CoUninitialize();
        FreshRoot::TearDown();
    }

    // A duplex scanner whose driver can flip the back side.
    void MakeDuplex() {
        // Both halves are needed for the flip box to show: the record's Duplex and the driver's
        // FLIPBACKSIDE capability. With Duplex alone the box stays hidden, as
        // WithoutFlipCapabilityTheBoxIsHidden checks. Call this before Open.
        active_->Duplex = 1;
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Larkspan Stand-ins\\ScannerDriver", 0, nullptr, 0,
                        KEY_WRITE, nullptr, &key, nullptr);
        const WString caps = u"DUPLEX,FLIPBACKSIDE";
        // The size is in bytes and includes the terminating null: 19 characters plus one, times 2,
        // gives 40.
        RegSetValueExW(key, u"Capabilities", 0, REG_SZ, reinterpret_cast<const BYTE*>(caps.c_str()),
                       static_cast<DWORD>((caps.size() + 1) * sizeof(WCHAR)));
        RegCloseKey(key);
    }
    // The stored default string, "Default/ClaridexConfig": a value of the scanner's profiles key.
    static void StoreDefault(const std::string& settings) {
        HKEY key = nullptr;
        const std::string path = std::string(lk::config::kMainKey) + "\\" + kScannerName + "\\ScanProfiles";
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        // The ANSI call counts one byte per char, so the terminator adds 1. An empty string is
        // still written, as a value of one byte.
        EXPECT_EQ(
            RegSetValueExA(key, "ClaridexConfig", 0, REG_SZ, reinterpret_cast<const BYTE*>(settings.c_str()),
                           static_cast<DWORD>(settings.size() + 1)),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The page over a host object carrying `settings`; its dialog window.
    HWND Open(const std::string& settings) {
        return Open(lk::com::MakeObject<CStandInSettingsHost>(store_.Get(), settings));
    }
    // The page over that host object (taken over).
    HWND Open(CStandInSettingsHost* host) {
        // Attach takes the reference that MakeObject handed out without adding one, so callers
        // must not release the host themselves.
        host_.Attach(host);
        EXPECT_EQ(CoCreateInstance(CLSID_LK4ClaridexConfig, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                                   page_.AsOut()),
                  S_OK);
        // The page receives a plain IUnknown and has to query it for what it needs. The objects
        // are set before Activate because the controls are filled from them.
        IUnknown* object = static_cast<IClaridexSettings*>(host_.Get());
        EXPECT_EQ(page_->SetObjects(1, &object), S_OK);
        RECT rect{0, 0, 400, 300};
        EXPECT_EQ(page_->Activate(tabs_, &rect, FALSE), S_OK);
        page_->Show(SW_SHOW);
        // Taken from the window tree, since IPropertyPage does not hand out its window. A page
        // still active from an earlier Open could be found here instead.
        return GetWindow(tabs_, GW_CHILD);
    }

    HWND frame_, tabs_;
    ComPtr<ILarkspanConfig> store_;
    // Not owned: it points at the store's live record. Tests change it in place before opening the
    // page and see the page's changes to flags without fetching it again.
    _LKCONFIG* active_ = nullptr;
    ComPtr<CStandInSettingsHost> host_;
    ComPtr<IPropertyPage> page_;
};

TEST_F(ClaridexPage, AnEmptyStringIsOffAndDefaultSettingsFillTheControls) {
    struct Case {
        const char* stored;
        bool autoCrop;
        const char* bitDepth;
    } cases[] = {{"", true, "Dynamic threshold"},
                 {"AutoCrop=0:1:1:1:1;AutoDeskew=0;BDR=3:20:128;", false, "Bayer"}};
    // With an empty stored default the built-in one applies: AutoCrop=1 ticks the box and BDR=2
    // reads "Dynamic threshold". The second string replaces it: AutoCrop=0 unticks the box and
    // BDR=3 reads "Bayer". That string has no RotateImage entry, yet rotation still shows "0
    // Degrees".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreDefault(c.stored);
        HWND page = Open("");
        EXPECT_EQ(drive::ReadText(page, kMode), kOff);
        for (int id :
             {kAutoCrop, kStraighten, kAutoColor, kSkipBlank, kRotation, kBitDepth, kDespeckle, kDropout})
            EXPECT_FALSE(drive::IsEnabled(page, id)) << id;
        ASSERT_TRUE(drive::Pick(page, kMode, kDefault));
        EXPECT_TRUE(drive::IsEnabled(page, kAutoCrop));
        EXPECT_EQ(drive::IsChecked(page, kAutoCrop), c.autoCrop);
        EXPECT_EQ(drive::ReadText(page, kBitDepth), c.bitDepth);
        EXPECT_EQ(drive::ReadText(page, kRotation), "0 Degrees");
        // Choosing the default settings is a change in itself, because the host's string was
        // empty; no other control has to be touched.
        EXPECT_EQ(page_->IsPageDirty(), S_OK);
        // Closed without Apply, so the next case starts with a new page and a new host object.
        page_->Deactivate();
        page_.Reset();
    }
}

TEST_F(ClaridexPage, AColourConfigurationWithoutAutoColourHasNoDropoutNorBitDepth) {
    // Set before Open, so that the page starts in colour. The default string has
    // AutoColorDetect=0:50, which means auto colour is off at first.
    active_->DataType = LKCNFGMODE_COLOR;
    HWND page = Open(BuildDefaultSettings());
    EXPECT_EQ(drive::ReadText(page, kMode), kDefault);
    EXPECT_TRUE(drive::IsEnabled(page, kAutoCrop));
    for (int id : {kDropout, kDropoutColor, kBitDepth, kDespeckle})
        EXPECT_FALSE(drive::IsEnabled(page, id)) << id;
    // Auto colour brings them back, and goes into the string at once.
    ASSERT_TRUE(drive::Click(page, kAutoColor));
    // Dropout is left out here: the default BDR=2 is dynamic threshold, which keeps the dropout
    // box disabled whatever the colour mode.
    EXPECT_TRUE(drive::IsEnabled(page, kBitDepth));
    EXPECT_TRUE(drive::IsEnabled(page, kDespeckle));
}

TEST_F(ClaridexPage, AutomaticRotationTicksCropAndStraightenAndStopsTheFlip) {
    MakeDuplex();
    // Starts with crop and straighten off and the flip on, so each change after the pick below can
    // only come from choosing automatic rotation.
    HWND page = Open("AutoCrop=0:0:0:0:0;AutoDeskew=0;FlipBackSide=1;RotateImage=0;");
    EXPECT_TRUE(drive::IsVisible(page, kFlip));
    EXPECT_TRUE(drive::IsEnabled(page, kFlip));
    EXPECT_TRUE(drive::IsChecked(page, kFlip));
    EXPECT_FALSE(drive::IsChecked(page, kAutoCrop));
    ASSERT_TRUE(drive::Pick(page, kRotation, "Automatic"));
    EXPECT_TRUE(drive::IsChecked(page, kAutoCrop));
    EXPECT_TRUE(drive::IsChecked(page, kStraighten));
    EXPECT_FALSE(drive::IsChecked(page, kFlip));
    EXPECT_FALSE(drive::IsEnabled(page, kFlip));
    // Unticking auto crop leaves automatic rotation.
    ASSERT_TRUE(drive::Click(page, kAutoCrop));
    // The dependency runs both ways: automatic rotation ticks crop and straighten, and losing crop
    // takes straighten and the rotation with it.
    EXPECT_FALSE(drive::IsChecked(page, kStraighten));
    EXPECT_EQ(drive::ReadText(page, kRotation), "0 Degrees");
}

TEST_F(ClaridexPage, WithoutFlipCapabilityTheBoxIsHidden) {
    active_->Duplex = 1;
    // FlipBackSide=1 in the string must not tick a box the person cannot see.
    HWND page = Open("FlipBackSide=1;");
    EXPECT_FALSE(drive::IsVisible(page, kFlip));
    EXPECT_FALSE(drive::IsChecked(page, kFlip));
}

TEST_F(ClaridexPage, ApplyKeepsTheEntriesItDoesNotWrite) {
    HWND page = Open(BuildDefaultSettings() + kCarried);
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    // This turns BlankPageRemoval=0:50 into 1:50, the one value in the expected string that
    // differs from the default.
    ASSERT_TRUE(drive::Click(page, kSkipBlank));
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    // The page writes its entries in its own order, with AutoColorDetect and BlankPageRemoval
    // ahead of EdgeCleanup, whereas BuildDefaultSettings puts EdgeCleanup first. The carried
    // entries follow as one block in their old order.
    EXPECT_EQ(
        host_->Settings(),
        "AutoCrop=1:0:0:0:0;AutoDeskew=1;AutoColorDetect=0:50;BlankPageRemoval=1:50;EdgeCleanup=1:5:5:5:5;"
        "Despeckle=0:5:5;RotateImage=0;ColorDropout=0:50;CDThresholdBackground=50:50;BDR=2:20:128;"
        "FlipBackSide=0;" +
            kCarried);
    // Apply also marks the configuration for saving; SetUp had cleared the flag.
    EXPECT_TRUE(active_->flags & LKCNFGFLAG_SAVE);
}

TEST_F(ClaridexPage, TurningEnhancementOffLeavesAnEmptyString) {
    HWND page = Open(BuildDefaultSettings() + kCarried);
    ASSERT_TRUE(drive::Pick(page, kMode, kOff));
    EXPECT_FALSE(drive::IsEnabled(page, kAutoCrop));
    EXPECT_EQ(page_->Apply(), S_OK);
    // Off is stored as the empty string, so here even the carried entries are dropped.
    EXPECT_EQ(host_->Settings(), "");
    page_->Deactivate();
    page_.Reset();

    // Any string that is not empty is enhancement on, also one of entries the page does not write.
    page = Open(kCarried);
    EXPECT_EQ(drive::ReadText(page, kMode), kDefault);
    EXPECT_TRUE(drive::IsEnabled(page, kAutoCrop));
    EXPECT_TRUE(drive::IsChecked(page, kAutoCrop));  // from the built-in default
    page_->Deactivate();
    page_.Reset();
    page = Open("");
    EXPECT_EQ(drive::ReadText(page, kMode), kOff);
}

TEST_F(ClaridexPage, ALockedConfigurationIsNeverDirtyAndKeepsItsString) {
    // The flags are set before Open, and both are needed for the lock.
    active_->flags = LKCNFGFLAG_PRELOCK | LKCNFGFLAG_LOCK;
    HWND page = Open(BuildDefaultSettings());
    // The click itself succeeds on a locked configuration. What the lock stops is the dirty state,
    // the write to the host and the save mark, while Apply still returns S_OK.
    ASSERT_TRUE(drive::Click(page, kSkipBlank));
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(host_->Settings(), BuildDefaultSettings());
    EXPECT_FALSE(active_->flags & LKCNFGFLAG_SAVE);
    // Only both flags lock.
    active_->flags = LKCNFGFLAG_LOCK;
    // The record changed while the page was open, and the page follows it without being activated
    // again.
    ASSERT_TRUE(drive::Click(page, kSkipBlank));
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
}

TEST_F(ClaridexPage, DropoutFollowsItsBoxAndTheBitDepthType) {
    // The first field of ColorDropout picks the colour and 0 means off, so 2:30 ticks the box and
    // shows "Green". The 30 has to survive everything done below.
    HWND page = Open("BDR=0:20:128;ColorDropout=2:30;");
    EXPECT_TRUE(drive::IsChecked(page, kDropout));
    EXPECT_EQ(drive::ReadText(page, kDropoutColor), "Green");
    ASSERT_TRUE(drive::Click(page, kDropout));
    EXPECT_FALSE(drive::IsEnabled(page, kDropoutColor));
    ASSERT_TRUE(drive::Click(page, kDropout));
    // The earlier colour is not remembered: unticking and ticking the box starts again at "Red",
    // not "Green".
    EXPECT_EQ(drive::ReadText(page, kDropoutColor), "Red");
    // Dynamic threshold does its own dropout.
    ASSERT_TRUE(drive::Pick(page, kBitDepth, "Dynamic threshold"));
    EXPECT_FALSE(drive::IsChecked(page, kDropout));
    EXPECT_FALSE(drive::IsEnabled(page, kDropout));
    // Leaving dynamic threshold does not tick dropout again, which is why the string below has it
    // off.
    ASSERT_TRUE(drive::Pick(page, kBitDepth, "Bayer"));
    EXPECT_FALSE(drive::IsEnabled(page, kDespeckle));
    EXPECT_EQ(page_->Apply(), S_OK);
    // Only the type changes, from 0 to 3; 20:128 is carried over from the opened string. In the
    // same way ColorDropout goes from 2:30 to 0:30.
    EXPECT_NE(host_->Settings().find("BDR=3:20:128;"), std::string::npos) << host_->Settings();
    EXPECT_NE(host_->Settings().find("ColorDropout=0:30;"), std::string::npos) << host_->Settings();
}

TEST_F(ClaridexPage, ObjectsAreAskedForWhatTheyCarry) {
    // An object that carries the string but is no configuration store: colour mode 1, no duplex,
    // nothing marked to save, and the string still goes back.
    HWND page = Open(lk::com::MakeObject<CStandInSettingsHost>(nullptr, "BDR=0:20:128;"));
    EXPECT_EQ(drive::ReadText(page, kMode), kDefault);
    EXPECT_EQ(drive::ReadText(page, kBitDepth), "Threshold");
    EXPECT_FALSE(drive::IsVisible(page, kFlip));
    ASSERT_TRUE(drive::Click(page, kSkipBlank));
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_TRUE(
        host_->Settings().starts_with("AutoCrop=1:0:0:0:0;AutoDeskew=1;AutoColorDetect=0:50;"
                                      "BlankPageRemoval=1:50;"))
        << host_->Settings();
    // The store's active record still exists beside this host, but the page was not given the
    // store and must leave the record alone.
    EXPECT_FALSE(active_->flags & LKCNFGFLAG_SAVE);
    page_->Deactivate();
    page_.Reset();

    // One whose string cannot be had shows the page off.
    page = Open(lk::com::MakeObject<CStandInSettingsHost>(store_.Get(), BuildDefaultSettings(), true));
    EXPECT_EQ(drive::ReadText(page, kMode), kOff);
}

TEST_F(ClaridexPage, HelpPutsTheFocusOnTheFirstFeature) {
    HWND page = Open(BuildDefaultSettings());
    // S_OK tells the frame that the page has dealt with the help request itself.
    EXPECT_EQ(page_->Help(nullptr), S_OK);
    EXPECT_TRUE(drive::HasFocus(page, kAutoCrop));
}

TEST_F(ClaridexPage, LkhostShowsThePageOverTheStore) {
    // Runs in a process of its own, so it also proves that the registration made in SetUp is
    // enough to create the page from its ProgID. No default was stored, so the ticks expected
    // below come from the built-in one.
    Run run = RunProgram("lkhost", {"page", "LK4ClaridexLib.LK4ClaridexConfig", "--store", "--pick",
                                    "210=Default settings", "--apply", "--ok"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // Each line is searched for separately, so the order of the output and any extra lines do not
    // matter.
    for (const char* line : {"210 ComboBox \"Default settings\"", "201 Button \"AutoCrop to original\" [x]",
                             "203 Button \"Straighten image\" [x]", "208 ComboBox \"0 Degrees\"",
                             "206 Button \"Perform edge cleanup\" [x]", "closed with OK"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace
