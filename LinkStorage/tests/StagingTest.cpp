// The pieces of a CD transfer and the settings of the destinations, without COM.
#include <fstream>

#include "LinkStorage/FolderWindow.h"
#include "LinkStorage/Staging.h"
#include "LinkStorage/StorageSettings.h"
#include "LinkStorage/StorageStrings.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

namespace fs = std::filesystem;

// Years count from 1900 and months from 0 in a tm, so January 2027 is 127 and 0. mktime then fills
// in the day of the week and of the year, which the week number needs. Noon keeps an hour's shift
// for summer time from moving the date.
std::tm Day(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    std::mktime(&t);
    return t;
}

TEST(LayoutSubfolder, NamesTheWeekMonthOrTypeOfTheStagedDocuments) {
    struct Case {
        LONG layout;
        std::tm day;
        const char* document;
        // Empty means that the documents get no subfolder and go straight into the staging folder.
        std::optional<std::string> subfolder;
    } cases[] = {
        // Week numbers count from the year's first Sunday: new year's days before it are week 00.
        {LayoutWeek, Day(2026, 12, 31), "C:\\scan.tif", "Week 52 2026"},
        {LayoutWeek, Day(2027, 1, 1), "C:\\scan.tif", "Week 00 2027"},
        {LayoutWeek, Day(2027, 1, 3), "C:\\scan.tif", "Week 01 2027"},
        {LayoutMonth, Day(2027, 1, 1), "C:\\scan.tif", "January 2027"},
        {LayoutType, Day(2027, 1, 1), "C:\\In\\scan.pdf", "PDF Documents"},
        {LayoutType, Day(2027, 1, 1), "C:\\In\\page.Html", "HTML Documents"},
        // The extension is the file's, never a dotted folder's.
        {LayoutType, Day(2027, 1, 1), "C:\\In.box\\scan", std::nullopt},
        {LayoutType, Day(2027, 1, 1), "", std::nullopt},
        {LayoutRoot, Day(2027, 1, 1), "C:\\scan.tif", std::nullopt},
    };
    // 1 January 2027 is a Friday, two days before the first Sunday, so it falls in week 00; Sunday
    // the 3rd opens week 01.
    for (const Case& c : cases)
        EXPECT_EQ(LayoutSubfolder(c.layout, c.day, c.document), c.subfolder) << c.document;
}

TEST(Capacity, AsksBeyondTheDiscAndOffersTheWizardPast95Percent) {
    // The limit is 95 % of 716,800 KB, which is 680,960 KB; exactly that much does not count as
    // full yet.
    EXPECT_FALSE(DiscIsFull(680960));
    EXPECT_TRUE(DiscIsFull(680961));
    EXPECT_FALSE(MayNotFit(0, 651637));  // 651,637 KB + 10 % = 716,800 KB: still fits
    // The added tenth is rounded down to whole KB: 651,638 + 65,163 = 716,801, one more than the
    // disc holds.
    EXPECT_TRUE(MayNotFit(0, 651638));
    // A document below 100 KB still counts with its 10 %.
    EXPECT_TRUE(MayNotFit(716800 - 54, 50));
    // 50 KB count as 55, so with 716,745 KB already staged the sum is exactly 716,800 and still
    // fits. One KB more, as in the line above, does not.
    EXPECT_FALSE(MayNotFit(716800 - 55, 50));
}

class StagingFiles : public lk::testing::FreshRoot {
  protected:
    // Makes one level only, so a nested folder needs its parent made first. The result is the
    // Windows path, which Write turns into a native one.
    std::string Folder(const std::string& name) {
        std::string folder = "C:\\" + name;
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder;
    }
    // A size of 0 keeps the length of the text; any other size stretches or cuts the file to it,
    // which makes large files without writing their content. The stream is a temporary and closes
    // at the end of its statement, before the resize.
    static void Write(const std::string& path, const std::string& text, std::uintmax_t size = 0) {
        fs::path native;
        ASSERT_EQ(lk::NativePath(path, native), ERROR_SUCCESS);
        std::ofstream(native, std::ios::binary) << text;
        if (size)
            fs::resize_file(native, size);
    }
};

TEST_F(StagingFiles, HtmlCompanionComesFromThePageText) {
    std::string in = Folder("In");
    struct Case {
        const char* name;
        const char* text;
        const char* companion;
    } cases[] = {
        {"page.HTML", "<img src=\"page_Dir/a.png\">", "page_Dir"},
        {"page.HTM", "<img src=\"x\"><img src=\"my page_Dir/b.png\">", "my page_Dir"},
        {"page.htm", "<img src=\"page_Dir/a.png\">", ""},
        {"page.HTML", "<img src=\"../../evil_Dir/a.png\">", ""},
        {"page.HTML", "<img src=\"C:evil_Dir/a.png\">", ""},
        {"page.HTML", "no pictures", ""},
    };
    for (const Case& c : cases) {
        // None of the named folders exists here, so the answer comes from the page's text alone.
        // It need not match the page's name: page.HTM yields "my page_Dir", after an image without
        // a folder is passed over. Paths that climb with .. or name a drive yield nothing, and
        // neither does the lower-case ending .htm.
        Write(in + "\\" + c.name, c.text);
        EXPECT_EQ(FindHtmlCompanionFolder(in + "\\" + c.name), c.companion) << c.text;
    }
}

TEST_F(StagingFiles, StagedNamesNeverReplaceAStagedDocument) {
    std::string staging = Folder("Staging");
    EXPECT_EQ(StagedName(staging, "C:\\In\\scan.tif"), staging + "\\scan.tif");
    Write(staging + "\\scan.tif", "old");
    Write(staging + "\\scan (1).tif.tmp", "half");
    // Number 1 is taken although only its .tmp file exists: a copy that is still under way also
    // holds its name. The number goes before the extension, or at the end when there is none, as
    // with notes.
    EXPECT_EQ(StagedName(staging, "C:\\In\\scan.tif"), staging + "\\scan (2).tif");
    Write(staging + "\\notes", "old");
    EXPECT_EQ(StagedName(staging, "C:\\In\\notes"), staging + "\\notes (1)");
}

TEST_F(StagingFiles, StagedContentCountsOneFolderLevelInKb) {
    std::string staging = Folder("Staging");
    Write(staging + "\\a.tif", "", 3 * 1024 + 1000);
    Folder("Staging\\Week 01 2027");
    Folder("Staging\\Week 01 2027\\deeper");
    Write(staging + "\\Week 01 2027\\b.tif", "", 5 * 1024);
    Write(staging + "\\Week 01 2027\\deeper\\c.tif", "", 7 * 1024);
    // a.tif has 4,072 bytes and counts as 3 KB, b.tif adds 5, and c.tif, two levels down, is left
    // out: 3 + 5 = 8.
    EXPECT_EQ(StagedKb(staging), 8u);
    // Sizes past 4 GB are counted whole (a sparse file).
    Write(staging + "\\big.iso", "", (std::uintmax_t{5} << 30));
    // 5 GB are 5 << 20 = 5,242,880 KB, which a count of bytes in 32 bits could not have held.
    EXPECT_EQ(StagedKb(staging), 8u + (5u << 20));
}

TEST(FolderUrl, IsTheShellWindowsLocationForm) {
    // A drive path gets three slashes, as its host part is empty. In a network path the server
    // takes the host's place, so two are enough.
    EXPECT_EQ(FolderUrl("C:\\My Docs\\Scans"), "file:///C:/My%20Docs/Scans");
    EXPECT_EQ(FolderUrl("\\\\server\\share\\scans"), "file://server/share/scans");
}

class StorageSettings : public lk::testing::FreshRoot {
  protected:
    static constexpr char kBase[] = "Software\\Test\\LinkManager";
    // Create also opens a key that already exists, so the tests can call this repeatedly. `sub` is
    // appended as it is and has to bring its own leading backslash.
    static lk::RegKey Key(const std::string& sub = "") {
        lk::RegKey key;
        EXPECT_EQ(key.Create(HKEY_CURRENT_USER, AnsiToWide(std::string(kBase) + "\\Storage" + sub)),
                  ERROR_SUCCESS);
        return key;
    }
};

TEST_F(StorageSettings, OnlyOneFiftyThreeTurnsTheFiveInchNoticeOff) {
    const std::pair<std::optional<DWORD>, bool> cases[] = {
        {std::nullopt, true}, {0, true}, {1, true}, {SwitchOn, true}, {SwitchOff, false}};
    for (const auto& [value, on] : cases) {
        lk::RegKey key = Key();
        // The key outlives each round of the loop, so the value is removed first; otherwise the
        // case without a value could meet one left from before.
        key.DeleteValue(u"lkStorage_NotifyReadyToBurn5inch");
        if (value)
            key.WriteDword(u"lkStorage_NotifyReadyToBurn5inch", *value);
        std::vector<StorageLinkEntry> list;
        StorageDefaults defaults;
        LoadStorageLinks(kBase, list, defaults);
        ASSERT_EQ(list.size(), 1u);
        // Only SwitchOff turns the notice off. Even a plain 0 leaves it on, so this value must not
        // be read as an ordinary true or false.
        EXPECT_EQ(list[0].notify5Inch, on) << (value ? *value : 0);
    }
}

TEST_F(StorageSettings, LayoutTextsOfOtherLanguagesMeanByType) {
    const std::pair<const char*, LONG> cases[] = {{"All documents are in the root", LayoutRoot},
                                                  {"DOCUMENTS ARE PUT IN FOLDERS BY WEEK", LayoutWeek},
                                                  {"Documents are put in folders by month", LayoutMonth},
                                                  {"Dokumente werden nach Woche abgelegt", LayoutType},
                                                  {"", LayoutType}};
    // Upper and lower case make no difference, and any text that is not one of the known ones, the
    // empty one included, falls back to the layout by type.
    for (const auto& [text, layout] : cases)
        EXPECT_EQ(LayoutFromText(text), layout) << text;
}

TEST_F(StorageSettings, AConfigurationKeyOverridesWhatItHolds) {
    std::vector<StorageLinkEntry> list;
    StorageDefaults defaults{true, false, true};
    LoadStorageLinks(kBase, list, defaults);
    ASSERT_FALSE(list.empty());
    StorageLinkEntry entry = list[0];
    lk::RegKey config;
    ASSERT_EQ(config.Create(HKEY_CURRENT_USER, u"Software\\Test\\Profiles\\cfg"), ERROR_SUCCESS);
    // The text is loaded from the strings instead of being typed here, so it is the one that the
    // layout comparison knows; 102 is the layout by week.
    config.WriteString(u"lkStorage_SelectedLayout", AnsiToWide(LoadStorageString(102)));
    config.WriteString(u"lkStorage_Location", u"C:\\Elsewhere");
    config.WriteDword(u"lkStorage_OpenFolder", 0);
    config.WriteString(u"lkStorage_UseMove", u"1");  // not a REG_DWORD: the default holds
    // Set again so that the second load starts from known values, whatever the first one did to
    // them.
    defaults = {true, false, true};
    // Values in the configuration's key replace those in the entry. The 0 for opening the folder
    // applies because it is a number, while the "1" for moving is text and is passed over.
    LoadDestinationSettings("Software\\Test\\Profiles\\cfg", entry, defaults);
    EXPECT_EQ(entry.layout, LayoutWeek);
    EXPECT_EQ(entry.location, "C:\\Elsewhere");
    EXPECT_FALSE(entry.openFolder);
    EXPECT_FALSE(entry.promptForLocation);
    EXPECT_TRUE(entry.useMove);
}

}  // namespace
