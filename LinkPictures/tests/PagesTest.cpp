// The picture links' page: the destinations listed with their kind, the user's own deleted and
// added (the add dialog and its checks), and the two conversion options.
#include <gtest/gtest.h>

#include "LinkPictures/tests/PicturesFixture.h"
#include "Platform/Files/Paths.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

namespace drive = lk::ui::driver;
using pictures::testing::kEntries;
using pictures::testing::PicturesTest;

// These ids belong to the page and the next line's to the add dialog. kOptions and kFormats are
// both 220, which works because an id is looked up within one dialog.
constexpr int kList = 215, kDelete = 207, kAdd = 206, kOptions = 220;
constexpr int kPath = 217, kBrowse = 216, kName = 219, kFormats = 220;

// The texts of a list view's rows.
std::vector<std::string> ListItems(HWND dialog, int id) {
    // Reads the rows from top to bottom, so comparisons with the result also check the order
    // shown. An empty list gives an empty vector.
    std::vector<std::string> items;
    const int count = static_cast<int>(SendDlgItemMessageW(dialog, id, LVM_GETITEMCOUNT, 0, 0));
    for (int k = 0; k < count; ++k)
        items.push_back(drive::ListItemText(dialog, id, k));
    return items;
}

class PicturesPageTest : public PicturesTest {
  protected:
    // Builds the nesting a property page lives in: a top-level frame, a child for the tabs, and
    // later the page inside that child.
    void SetUp() override {
        PicturesTest::SetUp();
        frame_ = CreateWindowExW(0, WC_STATIC, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 400,
                                 HWND(), HMENU(), nullptr, nullptr);
        tabs_ = CreateWindowExW(0, WC_STATIC, u"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 400, frame_, HMENU(),
                                nullptr, nullptr);
    }
    // The page is deactivated and released while its parent window still exists; destroying the
    // frame then takes tabs_ with it. page_ is null when a test stopped before Open.
    void TearDown() override {
        if (page_)
            page_->Deactivate();
        page_.Reset();
        DestroyWindow(frame_);
        PicturesTest::TearDown();
    }
    // Follows the order of a property sheet: create, give the objects, activate, show. It checks
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    HWND Open() {
        EXPECT_EQ(CoCreateInstance(CLSID_LinkProperties, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid,
                                   page_.AsOut()),
                  S_OK);
        // Goes by way of ILinkTransferSource to say which of the host's interfaces supplies the
        // IUnknown pointer.
        IUnknown* host = static_cast<ILinkTransferSource*>(host_.Get());
        EXPECT_EQ(page_->SetObjects(1, &host), S_OK);
        RECT rect{0, 0, 300, 300};
        EXPECT_EQ(page_->Activate(tabs_, &rect, FALSE), S_OK);
        page_->Show(SW_SHOW);
        // tabs_ has no other children, so its first child is the page's window.
        return GetWindow(tabs_, GW_CHILD);
    }
    // A program of ours that the add dialog can name.
    static std::string Program() { return lk::WindowsPath(BinFolder() / "lkpictureapp"); }

    HWND frame_, tabs_;
    ComPtr<IPropertyPage> page_;
};

TEST_F(PicturesPageTest, ListsTheDestinationsAndDeletesOnlyTheUsersOwn) {
    // CustomLink decides what may be deleted: 0 keeps the Delete button disabled for Detected, 1
    // enables it for Mine.
    Entry("Detected", {{"ExecutablePath", "C:\\Apps\\a.exe"}, {"CustomLink", 0u}});
    Entry("Mine", {{"ExecutablePath", "C:\\Apps\\b.exe"}, {"CustomLink", 1u}});
    HWND page = Open();
    // The frame was created with the text "frame", so this title was set while the page was
    // opened.
    EXPECT_EQ(drive::ReadText(frame_), "Larkspan 4.6 Link Properties");
    EXPECT_EQ(ListItems(page, kList), (std::vector<std::string>{"Detected", "Mine"}));
    // Nothing is selected yet, which disables the button just as selecting row 0 does.
    EXPECT_FALSE(drive::IsEnabled(page, kDelete));
    ASSERT_TRUE(drive::ClickListItem(page, kList, 0));
    EXPECT_FALSE(drive::IsEnabled(page, kDelete));
    ASSERT_TRUE(drive::ClickListItem(page, kList, 1));
    EXPECT_TRUE(drive::IsEnabled(page, kDelete));
    ASSERT_TRUE(drive::Click(page, kDelete));
    EXPECT_EQ(ListItems(page, kList), std::vector<std::string>{"Detected"});
    EXPECT_FALSE(drive::IsEnabled(page, kDelete));
    // The entry is gone before Apply is called: deleting takes effect at once, and Apply adds the
    // host's refresh.
    EXPECT_EQ(EntryText("Mine", u"ExecutablePath"), "");
    // The host re-reads the destinations after Apply.
    EXPECT_EQ(page_->IsPageDirty(), S_OK);
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(host_->refreshes, 1);
    // IsPageDirty answers S_OK for changed and S_FALSE for unchanged. Both are success codes, so
    // they have to be compared exactly.
    EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
}

TEST_F(PicturesPageTest, OptionsToggleAndApplyWritesWhatTheyShowThen) {
    lk::RegKey entries;
    ASSERT_EQ(entries.Create(HKEY_CURRENT_USER, AnsiToWide(kEntries)), ERROR_SUCCESS);
    // Starts this option unticked, while ConvertToJpeg is left without a value to show the
    // default.
    ASSERT_EQ(entries.WriteDword(u"UseScreenDpi", 0x99), ERROR_SUCCESS);
    HWND page = Open();
    const HTREEITEM dpi = drive::FindTreeItem(page, kOptions, "Convert Bitmaps using Screen Resolution");
    const HTREEITEM jpeg = drive::FindTreeItem(page, kOptions, "Convert Bitmaps to JPEG");
    ASSERT_TRUE(dpi && jpeg);
    EXPECT_TRUE(drive::FindTreeItem(page, kOptions, "Color document handling"));
    // A missing value shows ticked; 0x99 does not.
    EXPECT_EQ(drive::TreeItemImage(page, kOptions, jpeg), 0);
    // Image 1 is the unticked box and image 0 the ticked one.
    EXPECT_EQ(drive::TreeItemImage(page, kOptions, dpi), 1);
    // An odd number of clicks ends opposite to the start: image 1 goes to 0, 1, then 0. Apply
    // should write that last state only.
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(drive::ClickTreeItem(page, kOptions, dpi));
    EXPECT_EQ(drive::TreeItemImage(page, kOptions, dpi), 0);
    EXPECT_EQ(page_->Apply(), S_OK);
    DWORD value = 0;
    EXPECT_EQ(entries.ReadDword(u"UseScreenDpi", value), ERROR_SUCCESS);
    // 0x77 is what is stored for ticked, against the 0x99 it started from.
    EXPECT_EQ(value, 0x77u);
    // The option that was not touched is not written.
    EXPECT_NE(entries.ReadDword(u"ConvertToJpeg", value), ERROR_SUCCESS);
    // Unlike adding or deleting a destination, changing an option does not make the host refresh.
    EXPECT_EQ(host_->refreshes, 0);
}

TEST_F(PicturesPageTest, AddWritesTheApplicationWithItsTickedFormats) {
    HWND page = Open();
    lk::ui::ScriptedResponder responder;
    responder.AnswerNextFile(AnsiToWide(Program()));
    // The script has to be in place before Add is clicked, because the dialog opens and closes
    // within that click.
    responder.OnNextDialog([](HWND dialog) {
        EXPECT_FALSE(drive::IsEnabled(dialog, IDOK));
        ASSERT_TRUE(drive::Click(dialog, kBrowse));
        // The program's description names it.
        EXPECT_EQ(drive::ReadText(dialog, kName), "Stand-in Picture Application");
        // A forward slash is allowed in a name; only the backslash is refused, as the next test
        // shows.
        ASSERT_TRUE(drive::Replace(dialog, kName, "fi-7160/7260 Viewer"));
        EXPECT_EQ(ListItems(dialog, kFormats), (std::vector<std::string>{"BMP", "TIF", "JPG", "GIF", "PNG"}));
        // Rows count from 0, so ticking 1 and 4 picks TIF and PNG, which gives the "TIF,PNG"
        // checked below.
        ASSERT_TRUE(drive::ClickListItem(dialog, kFormats, 1, true));
        ASSERT_TRUE(drive::ClickListItem(dialog, kFormats, 4, true));
        ASSERT_TRUE(drive::Click(dialog, IDOK));
    });
    ASSERT_TRUE(drive::Click(page, kAdd));
    ASSERT_EQ(responder.fileRequests().size(), 1u);
    EXPECT_EQ(responder.fileRequests()[0].title, u"Select Application to Add");
    const std::string name = "fi-7160/7260 Viewer";
    EXPECT_EQ(EntryText(name, u"ExecutablePath"), Program());
    EXPECT_EQ(EntryText(name, u"SupportedFormats"), "TIF,PNG");
    // Marks the entry as the user's own, the kind the page lets one delete.
    EXPECT_EQ(EntryNumber(name, u"CustomLink"), 1u);
    EXPECT_EQ(EntryNumber(name, u"SimpleInvoke"), 1u);
    EXPECT_EQ(EntryNumber(name, u"SupportStacks"), 0u);
    EXPECT_EQ(EntryNumber(name, u"PresentationID"), 0u);
    EXPECT_EQ(ListItems(page, kList), std::vector<std::string>{name});
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(host_->refreshes, 1);
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// Add refuses what a destination cannot be named or started with, says why and writes nothing;
// outside names with any other character are fine.
TEST_F(PicturesPageTest, AddRefusesNamesAndProgramsItCannotTake) {
    // Already listed before the cases run, so that "MINE" collides with it and shows that names
    // are compared without regard to case.
    ProgramEntry("Mine", "C:\\Apps\\mine.exe");
    const struct {
        std::string name;
        std::string program;
        const char16_t* says;  // null: accepted
    } cases[] = {
        // Without a name Add cannot be pressed.
        {"", Program(), nullptr},
        {"a\\b", Program(), u"The name of the application may not hold a backslash (\\)."},
        {std::string(260, 'x'), Program(), u"The name of the application may hold at most 63 characters."},
        {"MINE", Program(), u"An application of this name is listed already. Please choose another name."},
        {"Gone", "C:\\Apps\\gone.exe",
         u"Please select an application that exists (a path of at most 259 characters)."},
        {"Scans!", Program(), nullptr},
        {"R&D: 2026", Program(), nullptr},
    };
    // One page serves all cases, so accepted names pile up in its list and are checked together at
    // the end.
    HWND page = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        // A new responder for each case, so the message boxes counted below are this case's alone.
        lk::ui::ScriptedResponder responder;
        responder.OnNextDialog([&](HWND dialog) {
            drive::Replace(dialog, kPath, c.program);
            drive::Replace(dialog, kName, c.name);
            // Only the name governs the button. The missing program in the "Gone" case is found
            // when OK is pressed.
            EXPECT_EQ(drive::IsEnabled(dialog, IDOK), !c.name.empty());
            drive::Click(dialog, IDOK);
            // A refusal leaves the dialog open, and so does a disabled OK. Without Cancel the
            // click on Add would not return.
            if (c.says || c.name.empty())
                drive::Click(dialog, IDCANCEL);
        });
        ASSERT_TRUE(drive::Click(page, kAdd));
        const std::vector<lk::ui::MessageBoxRequest> boxes = responder.messageBoxes();
        if (c.says) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.says);
            EXPECT_EQ(boxes[0].caption, u"Add Plain Picture Link");
        } else {
            EXPECT_TRUE(boxes.empty());
            if (!c.name.empty()) {
                EXPECT_EQ(EntryText(c.name, u"ExecutablePath"), Program());
            }
        }
    }
    // In alphabetical order, not the order of adding: "Scans!" went in before "R&D: 2026". The
    // refused names are absent.
    std::vector<std::string> expected{"Mine", "R&D: 2026", "Scans!"};
    EXPECT_EQ(ListItems(page, kList), expected);
    // The refused "MINE" must not have overwritten the entry it collided with.
    EXPECT_EQ(EntryText("Mine", u"ExecutablePath"), "C:\\Apps\\mine.exe");
}

}  // namespace
