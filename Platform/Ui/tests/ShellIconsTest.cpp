/*
 * Checks which icons are found for a file on disk: those stored in one of the platform's own
 * files, or, for a native program, the PNG named by the desktop entry that starts it. Native
 * programs, entries and PNG files are created in the fixture's fresh root, and the XDG variables
 * point there, so the entries and icons of the host play no part. Paths are turned into Windows
 * form before they go to the icon functions.
 */
#include <png.h>

#include <fstream>

#include "Platform/Base/Icon.h"
#include "Platform/Files/Paths.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/ShellIcons.h"

namespace fs = std::filesystem;

namespace lk::testing {
namespace {

class ShellIconsTest : public FreshRoot {
  protected:
    void SetUp() override {
        // Comes first, because the variables below are built from the root that it prepares.
        FreshRoot::SetUp();
        ::setenv("XDG_DATA_HOME", (root() / "home-share").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (root() / "share").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        FreshRoot::TearDown();
    }

    // Index -1 without arrays returns the number of icons and creates no handles.
    static UINT Count(const std::string& file) {
        return ExtractIconExA(file.c_str(), -1, nullptr, nullptr, 0);
    }

    static void WritePng(const fs::path& file, int size, DWORD argb) {
        fs::create_directories(file.parent_path());
        std::vector<DWORD> pixels(static_cast<size_t>(size * size), argb);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(size);
        image.height = static_cast<png_uint_32>(size);
        // A 0xAARRGGBB value lies in little-endian memory as blue, green, red, alpha, which is the
        // order this format names.
        image.format = PNG_FORMAT_BGRA;
        // A failed assertion here leaves just this helper; the calling test runs on and fails at
        // its own checks.
        ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), size * 4, nullptr));
    }

    // A native program with a desktop entry naming the icon "viewer".
    fs::path NativeViewer(const std::string& exec) {
        const fs::path program = root() / "native" / "viewer";
        fs::create_directories(program.parent_path());
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before the permissions change.
        std::ofstream(program) << "#!/bin/sh\n";
        fs::permissions(program, fs::perms::owner_all);
        fs::create_directories(root() / "share" / "applications");
        std::ofstream(root() / "share" / "applications" / "viewer.desktop")
            << "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" << exec << " %F\nIcon=viewer\n";
        return program;
    }
};

TEST_F(ShellIconsTest, OurFilesIconsAreReadWithoutLoadingThem) {
    const std::string file = WindowsPath(BinFolder() / "lkui_iconic");
    ASSERT_EQ(Count(file), 2u);
    HICON icons[2] = {};
    ASSERT_EQ(ExtractIconExA(file.c_str(), 0, icons, nullptr, 2), 2u);
    LONG width = 0, height = 0;
    ASSERT_TRUE(IconSize(icons[0], &width, &height));  // in the order of their numbers
    EXPECT_EQ(width, 2);
    // Index 3 is the last pixel of the 2 x 2 icon, as index 8 is of the 3 x 3 one below.
    EXPECT_EQ(IconData(icons[0])->pixels[3], 0xFFFF0000u);
    ASSERT_TRUE(IconSize(icons[1], &width, &height));
    EXPECT_EQ(width, 3);
    HICON copy = CopyIcon(icons[1]);
    EXPECT_TRUE(DestroyIcon(icons[1]));
    EXPECT_EQ(IconData(copy)->pixels[8], 0xFF0000FFu);  // the copy keeps the pixels
    HICON byNumber = ExtractIconA(nullptr, file.c_str(), 1);
    EXPECT_TRUE(IconData(byNumber));
    HICON numbered = nullptr;
    // A negative index other than -1 is a resource number: number 7 is the icon of width 3, the
    // second by position.
    EXPECT_EQ(ExtractIconExA(file.c_str(), -7, &numbered, nullptr, 1), 1u);
    EXPECT_EQ(IconData(numbered)->width, 3);
    // The second icon is not in this list, because it was destroyed above.
    for (HICON icon : {icons[0], copy, byNumber, numbered})
        DestroyIcon(icon);
}

TEST_F(ShellIconsTest, ANativeProgramHasTheIconOfItsDesktopEntry) {
    const fs::path program = NativeViewer((root() / "native" / "viewer").string());
    const std::string file = WindowsPath(program);
    // The entry already matches the program, but its icon has no file. The count after the two
    // writes must change to 1, so this result may not be remembered.
    EXPECT_EQ(Count(file), 0u);  // no icon file yet
    WritePng(root() / "share" / "icons" / "hicolor" / "48x48" / "apps" / "viewer.png", 48, 0xFF00FF00);
    WritePng(root() / "share" / "icons" / "hicolor" / "32x32" / "apps" / "viewer.png", 32, 0x8000FF00);
    ASSERT_EQ(Count(file), 1u);
    HICON icon = ExtractIconA(nullptr, file.c_str(), 0);
    ASSERT_TRUE(IconData(icon));
    EXPECT_EQ(IconData(icon)->width, 32);  // 32x32 is taken first
    // The half-transparent pixel comes back unchanged, so colours are not multiplied by alpha.
    EXPECT_EQ(IconData(icon)->pixels[0], 0x8000FF00u);
    DestroyIcon(icon);
}

TEST_F(ShellIconsTest, OtherFilesHaveNoIcons) {
    // The entry's Exec names another program, so the icon written next must not be given to this
    // one.
    NativeViewer("someone-else");
    WritePng(root() / "share" / "icons" / "hicolor" / "32x32" / "apps" / "viewer.png", 32, 0xFF00FF00);
    std::ofstream(root() / "drive_c" / "notes.txt") << "text";
    // None of the four has an icon, each for its own reason: a foreign desktop entry, a plain text
    // file, a missing file and a built file without icons.
    for (const std::string& file :
         {WindowsPath(root() / "native" / "viewer"), std::string("C:\\notes.txt"),
          std::string("C:\\missing.exe"), WindowsPath(BinFolder() / "lkfiles_versioned")}) {
        EXPECT_EQ(Count(file), 0u) << file;
        EXPECT_EQ(ExtractIconA(nullptr, file.c_str(), 0), nullptr) << file;
    }
}

}  // namespace
}  // namespace lk::testing
