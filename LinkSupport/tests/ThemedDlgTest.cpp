/*
 * Runs the themed dialog bases and the theme library wrapper against simulated system state:
 * whether uxtheme.dll is present, whether the application is themed and which common controls were
 * initialised. A test sets that state, builds an object and reads back texture flags, reference
 * counts or answers. The state outlives a single test, so the fixture resets it.
 */
#include "LinkSupport/ThemedDlg.h"

#include <gtest/gtest.h>

#include "Platform/Base/Errors.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Libraries.h"
#include "Platform/Ui/Theme.h"
#include "Platform/Ui/Window.h"

namespace {

class ThemedDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lk::ui::ResetInitialisedCommonControls();
        dialog_ =
            CreateWindowExW(0, WC_DIALOG, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(dialog_);
        // Undoes what a test may have switched off, so that the next one starts with the library
        // present and themed.
        lk::ui::SetSystemLibraryPresent("uxtheme.dll", true);
        lk::ui::SetAppThemed(true);
    }
    HWND dialog_ = nullptr;
};

TEST_F(ThemedDlgTest, AThemedPageGetsTheTabTextureWhileTheLibraryStaysLoaded) {
    {
        CThemedDlg base;
        // Checked before ThemeDialog, so construction alone must have initialised the controls and
        // loaded the library.
        EXPECT_EQ(lk::ui::InitialisedCommonControls() & ICC_STANDARD_CLASSES, ICC_STANDARD_CLASSES);
        EXPECT_EQ(lk::ui::SystemLibraryReferences("uxtheme.dll"), 1);
        base.ThemeDialog(dialog_);
        EXPECT_EQ(lk::ui::ThemeDialogTextureFlags(dialog_),
                  static_cast<DWORD>(ETDT_ENABLE | ETDT_USETABTEXTURE));
    }
    // The inner scope has destroyed the base, which must have given its reference back.
    EXPECT_EQ(lk::ui::SystemLibraryReferences("uxtheme.dll"), 0);
}

TEST_F(ThemedDlgTest, WithoutVisualStylesThePageStaysUntouched) {
    lk::ui::SetAppThemed(false);
    CSMTPThemedDlg base;
    base.ThemeDialog(dialog_);
    EXPECT_EQ(lk::ui::ThemeDialogTextureFlags(dialog_), 0u);
}

TEST_F(ThemedDlgTest, WithoutTheLibraryNothingIsThemedOrInitialised) {
    // Comes before the base is built, since its constructor looks for the library.
    lk::ui::SetSystemLibraryPresent("uxtheme.dll", false);
    CUploadLinkThemedDlg base;
    base.ThemeDialog(dialog_);
    EXPECT_EQ(lk::ui::ThemeDialogTextureFlags(dialog_), 0u);
    EXPECT_EQ(lk::ui::InitialisedCommonControls(), 0u);

    CThemeLibrary library;
    EXPECT_FALSE(library.IsAppThemed());
    RECT r{0, 0, 1, 1};
    EXPECT_EQ(library.DrawThemeBackground(HTHEME{}, HDC{}, 1, 0, &r, nullptr), E_FAIL);
}

TEST_F(ThemedDlgTest, ThePictureLinksWrapperAnswersFromTheLibrary) {
    CThemeLibrary library;
    EXPECT_EQ(lk::ui::SystemLibraryReferences("uxtheme.dll"), 1);
    EXPECT_TRUE(library.IsAppThemed());
    lk::ui::SetAppThemed(false);
    // The same object now answers differently, so the wrapper must not cache the first answer.
    EXPECT_FALSE(library.IsAppThemed());
}

}  // namespace
