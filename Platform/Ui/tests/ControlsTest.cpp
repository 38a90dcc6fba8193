/*
 * Drives real control windows inside one dialog and checks their contents, their state and what
 * they tell the parent. The fixture builds the dialog anew for each test from a template in
 * memory. Tests act on it in two ways: raw messages stand for the program, and the driver's calls
 * stand for a person at the keyboard or mouse. The dialog procedure turns notifications into short
 * strings in a shared log, which the tests compare with exact text, so the numbers in those
 * strings are the decimal ids and notification codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/ImageList.h"

namespace {

using namespace lk::ui;
namespace drive = lk::ui::driver;

constexpr int kEdit = 10, kPassword = 11, kNumber = 12, kCombo = 20, kList = 21, kFormats = 30,
              kLanguages = 31, kQuality = 40, kFtp = 50, kSftp = 51, kFtps = 52, kOther = 53;

// Filled by the dialog procedure and emptied at the end of SetUp. It is global because the
// procedure has no pointer to the fixture.
std::vector<std::string> g_events;

// Logs a WM_COMMAND as id, then code: a low word of 10 and a high word of 1281 become "command 10
// 1281". The result is TRUE for WM_INITDIALOG alone, which leaves the initial focus to the dialog
// manager and every other message to default handling.
INT_PTR Proc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        g_events.push_back("command " + std::to_string(LOWORD(static_cast<DWORD>(wParam))) + " " +
                           std::to_string(HIWORD(static_cast<DWORD>(wParam))));
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The record may be read as NMLISTVIEW only after the code is known, since other
        // notifications carry other structures behind the same NMHDR.
        if (header->code == LVN_ITEMCHANGED) {
            auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            g_events.push_back("changed " + std::to_string(change->iItem) + " " +
                               std::to_string(change->uNewState));
        } else if (header->code == TVN_SELCHANGEDW) {
            g_events.push_back("selected");
        }
    }
    if (message == WM_HSCROLL)
        g_events.push_back("scroll " + std::to_string(LOWORD(static_cast<DWORD>(wParam))));
    return message == WM_INITDIALOG;
}

// The order of the items matters: it is the tab order, and WS_GROUP splits the radio buttons. One
// group runs from kFtp to kFtps, and kOther starts the next. No item is a default push button,
// which the Enter test relies on.
const DialogTemplate kTemplate{
    WS_POPUP,
    0,
    0,
    250,
    200,
    u"Controls",
    u"Tahoma",
    8,
    {
        {u"", kEdit, WC_EDIT, WS_TABSTOP, 0, 0, 100, 12},
        {u"", kPassword, WC_EDIT, WS_TABSTOP | ES_PASSWORD, 0, 14, 100, 12},
        {u"", kNumber, WC_EDIT, WS_TABSTOP | ES_NUMBER, 0, 28, 100, 12},
        {u"", kCombo, WC_COMBOBOX, WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, 0, 42, 100, 60},
        {u"", kList, WC_LISTBOX, WS_TABSTOP | LBS_NOTIFY, 0, 56, 100, 40},
        {u"", kFormats, WC_LISTVIEW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL, 110, 0, 130, 60},
        {u"", kLanguages, WC_TREEVIEW, WS_TABSTOP | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES, 110,
         70, 130, 80},
        {u"", kQuality, TRACKBAR_CLASS, WS_TABSTOP, 0, 100, 100, 15},
        {u"FTP", kFtp, WC_BUTTON, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 120, 50, 10},
        {u"SFTP", kSftp, WC_BUTTON, BS_AUTORADIOBUTTON, 0, 132, 50, 10},
        {u"FTPS", kFtps, WC_BUTTON, BS_AUTORADIOBUTTON, 0, 144, 50, 10},
        {u"Passive", kOther, WC_BUTTON, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 156, 50, 10},
    }};

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog_ = CreateDialogIndirectParamW(nullptr, &kTemplate, nullptr, Proc, 0);
        ASSERT_TRUE(dialog_);
        ShowWindow(dialog_, SW_SHOW);
        // Creation and showing may already have notified the parent, so the log is emptied last
        // and a test sees only its own events.
        g_events.clear();
    }
    void TearDown() override { DestroyWindow(dialog_); }

    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    HWND dialog_;
};

TEST_F(ControlsTest, AnEditKeepsItsLimitSelectionAndStyle) {
    // With a limit of 5, typing seven characters keeps "abcde" and refuses "f" and "g", each with
    // its own EN_MAXTEXT (1281 is 0x0501).
    SendMessageW(Item(kEdit), EM_LIMITTEXT, 5, 0);
    drive::Type(dialog_, kEdit, "abcdefg");
    EXPECT_EQ(drive::ReadText(dialog_, kEdit), "abcde");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "command 10 1281"), 2);  // EN_MAXTEXT
    // Positions 1 to 3 of "abcde" cover "bc", so the replacement gives "aXde" and leaves an empty
    // selection at 2, just behind the X.
    SendMessageW(Item(kEdit), EM_SETSEL, 1, 3);
    SendMessageA(Item(kEdit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("X"));
    EXPECT_EQ(drive::ReadText(dialog_, kEdit), "aXde");
    EXPECT_EQ(drive::EditSelection(dialog_, kEdit), std::make_pair(2, 2));
    drive::PressKey(dialog_, kEdit, VK_HOME);
    drive::PressKey(dialog_, kEdit, VK_DELETE);
    drive::Type(dialog_, kEdit, "\b");  // at the start: nothing to delete
    EXPECT_EQ(drive::ReadText(dialog_, kEdit), "Xde");
    EXPECT_TRUE(SendMessageW(Item(kEdit), EM_GETMODIFY, 0, 0));

    drive::Type(dialog_, kPassword, "secret");
    EXPECT_EQ(drive::ReadText(dialog_, kPassword), "secret");
    EXPECT_EQ(SendMessageW(Item(kPassword), EM_GETPASSWORDCHAR, 0, 0), u'*');

    // ES_NUMBER drops the letter but keeps the digits around it, so the text is "25" and one
    // balloon has been counted.
    drive::Type(dialog_, kNumber, "2a5");
    EXPECT_EQ(drive::ReadText(dialog_, kNumber), "25");
    EXPECT_EQ(drive::Balloon(dialog_, kNumber).count, 1);  // for the letter, gone with the next key
    BOOL ok = FALSE;
    EXPECT_EQ(GetDlgItemInt(dialog_, kNumber, &ok, FALSE), 25u);
    EXPECT_TRUE(ok);
}

// A text set by the program still sends EN_UPDATE (1024) and then EN_CHANGE (768), in that order,
// but does not mark the edit as modified the way typing does.
TEST_F(ControlsTest, SettingTheTextTellsTheParentToo) {
    SetDlgItemTextA(dialog_, kEdit, "25");
    EXPECT_EQ(g_events, (std::vector<std::string>{"command 10 1024", "command 10 768"}));
    EXPECT_FALSE(SendMessageW(Item(kEdit), EM_GETMODIFY, 0, 0));
}

TEST_F(ControlsTest, ComboAndListBoxItems) {
    // The combo has CBS_SORT, so the indexes below follow the sorted order and not the order of
    // adding: None 0, TLS 1, TLS/STARTTLS 2.
    for (const char* text : {"TLS", "None", "TLS/STARTTLS"})
        SendMessageA(Item(kCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(drive::Items(dialog_, kCombo), (std::vector<std::string>{"None", "TLS", "TLS/STARTTLS"}));
    // A start of -1 searches from the first item. The exact search ignores case and needs the
    // whole text, so "tls" finds 1; the prefix search below finds 2, as only that item begins with
    // "TLS/".
    EXPECT_EQ(SendMessageA(Item(kCombo), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("tls")),
              1);
    EXPECT_EQ(
        SendMessageA(Item(kCombo), CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("TLS/")),
        2);
    SendMessageW(Item(kCombo), CB_SETCURSEL, 2, 0);
    EXPECT_TRUE(g_events.empty());  // a program's choice is no person's pick
    char text[32];
    EXPECT_EQ(SendMessageA(Item(kCombo), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 12);
    EXPECT_STREQ(text, "TLS/STARTTLS");
    EXPECT_EQ(drive::ReadText(dialog_, kCombo), "TLS/STARTTLS");
    // An index past the last item is an error and also clears the selection that was set to 2
    // before.
    EXPECT_EQ(SendMessageW(Item(kCombo), CB_SETCURSEL, 7, 0), CB_ERR);
    EXPECT_EQ(drive::Selection(dialog_, kCombo), -1);
    EXPECT_FALSE(drive::Pick(dialog_, kCombo, "Other"));

    // This list box has no LBS_SORT, so German stays at 0 and English at 1, and the item data
    // belongs to index 1.
    SendMessageA(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("German"));
    SendMessageA(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("English"));
    SendMessageW(Item(kList), LB_SETITEMDATA, 1, 99);
    ASSERT_TRUE(drive::Pick(dialog_, kList, "English"));
    EXPECT_EQ(drive::Selection(dialog_, kList), 1);
    EXPECT_EQ(SendMessageW(Item(kList), LB_GETITEMDATA, 1, 0), 99);
    EXPECT_EQ(g_events.back(), "command 21 1");  // LBN_SELCHANGE
}

TEST_F(ControlsTest, AListViewWithCheckBoxes) {
    HWND list = Item(kFormats);
    // WPARAM is the mask of the style bits to change and LPARAM their new values, so both name the
    // same bits.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                 LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNA column;
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<LPSTR>("File Format");
    column.cx = 80;
    EXPECT_EQ(SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)), 0);
    for (const char* format : {"BMP", "TIF", "JPG"}) {
        LVITEMA item;
        item.mask = LVIF_TEXT;
        // An index beyond the end appends, so the three items land at 0, 1 and 2 in the order of
        // the loop.
        item.iItem = 99;
        item.pszText = const_cast<LPSTR>(format);
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    LVITEMA sub;
    sub.iSubItem = 1;
    sub.pszText = const_cast<LPSTR>("Global");
    SendMessageA(list, LVM_SETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&sub));
    EXPECT_EQ(drive::ListItemText(dialog_, kFormats, 1, 1), "Global");
    // State image 1 is an empty check box and 2 a ticked one; a new item starts with 1.
    EXPECT_EQ(drive::ListItemStateImage(dialog_, kFormats, 2), 1);

    // Focus comes before the log is cleared, so anything it reports does not mix with the two
    // clicks.
    drive::Focus(dialog_, kFormats);
    g_events.clear();
    // The last argument aims at the check box: the item is ticked but not selected, while the
    // plain click on item 2 selects it.
    ASSERT_TRUE(drive::ClickListItem(dialog_, kFormats, 1, true));
    EXPECT_EQ(drive::ListItemStateImage(dialog_, kFormats, 1), 2);
    EXPECT_FALSE(drive::ListItemSelected(dialog_, kFormats, 1));
    ASSERT_TRUE(drive::ClickListItem(dialog_, kFormats, 2));
    EXPECT_TRUE(drive::ListItemSelected(dialog_, kFormats, 2));
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);
    // The state image sits in bits 12 to 15: 8192 is image 2 shifted left by 12. 4099 is 4096 for
    // image 1, plus 2 for selected and 1 for focused.
    EXPECT_EQ(g_events, (std::vector<std::string>{"changed 1 8192", "changed 2 4099"}));
    LVFINDINFOA find;
    find.flags = LVFI_STRING;
    find.psz = "jpg";
    EXPECT_EQ(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 2);
    SendMessageW(list, LVM_DELETEITEM, 0, 0);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
}

TEST_F(ControlsTest, ATreeViewExpandsSelectsAndTicks) {
    HWND tree = Item(kLanguages);
    HIMAGELIST images = ImageList_Create(18, 18, ILC_COLOR32 | ILC_MASK, 4, 0);
    SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, static_cast<LPARAM>(images.value));
    // Returns the handle of the new item. By default siblings are sorted by text, so English comes
    // before German although it is inserted later.
    auto insert = [&](HTREEITEM parent, const char16_t* text, HTREEITEM after = TVI_SORT) {
        TVINSERTSTRUCTW record;
        record.hParent = parent;
        record.hInsertAfter = after;
        record.item.mask = TVIF_TEXT | TVIF_PARAM;
        record.item.pszText = const_cast<LPWSTR>(text);
        record.item.lParam = static_cast<LPARAM>(text[0]);
        return reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&record)));
    };
    HTREEITEM western = insert(TVI_ROOT, u"Western");
    HTREEITEM german = insert(western, u"German");
    HTREEITEM english = insert(western, u"English");
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(
                  SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(western))),
              english);  // sorted
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(
                  SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(german))),
              western);
    EXPECT_FALSE(drive::ClickTreeItem(dialog_, kLanguages, german));  // collapsed: not on screen
    ASSERT_TRUE(drive::ClickTreeItem(dialog_, kLanguages, western, drive::TreePart::button));
    EXPECT_TRUE(SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(western), TVIS_EXPANDED));

    g_events.clear();
    ASSERT_TRUE(drive::ClickTreeItem(dialog_, kLanguages, german, drive::TreePart::icon));
    EXPECT_EQ(g_events, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), german);
    // Space ticks the caret item, which is German after the click; Up then moves the caret to
    // English, the sibling above it.
    drive::PressKey(dialog_, kLanguages, VK_SPACE);
    EXPECT_EQ(drive::TreeItemStateImage(dialog_, kLanguages, german), 2);
    drive::PressKey(dialog_, kLanguages, VK_UP);
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), english);

    TVITEMA item;
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = english;
    item.iImage = item.iSelectedImage = 3;
    SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(drive::TreeItemImage(dialog_, kLanguages, english), 3);
    // Deleting the parent takes both children with it, so the count drops from three to zero.
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(western));
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
    ImageList_Destroy(images);
}

TEST_F(ControlsTest, TrackBarKeysAndRadioGroups) {
    HWND bar = Item(kQuality);
    // The range packs the minimum in the low word and the maximum in the high word: 0 to 3.
    // Positions are held inside it, so a page down from 2 stops at 3.
    SendMessageW(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 3));
    SendMessageW(bar, TBM_SETPOS, TRUE, 1);
    drive::PressKey(dialog_, kQuality, VK_DOWN);
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 2);
    drive::PressKey(dialog_, kQuality, VK_NEXT);  // a page is 20 by default: the end
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 3);
    drive::PressKey(dialog_, kQuality, VK_HOME);
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 0);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "scroll 8"), 3);  // TB_ENDTRACK after each key

    // The three ids are first, last and checked button. The click on kOther must leave FTP alone,
    // and the click on kFtps must clear it, as those two share a group.
    CheckRadioButton(dialog_, kFtp, kFtps, kFtp);
    drive::Click(dialog_, kOther);
    EXPECT_TRUE(drive::IsChecked(dialog_, kFtp));  // another group
    drive::Click(dialog_, kFtps);
    EXPECT_FALSE(drive::IsChecked(dialog_, kFtp));
    EXPECT_TRUE(drive::IsChecked(dialog_, kFtps));
    EXPECT_TRUE(drive::IsChecked(dialog_, kOther));
}

TEST_F(ControlsTest, TabAndEnterGoThroughTheDialog) {
    drive::Focus(dialog_, kEdit);
    drive::PressKey(dialog_, kEdit, VK_TAB);
    EXPECT_TRUE(drive::HasFocus(dialog_, kPassword));
    g_events.clear();
    // Enter in an edit becomes a click on the default button. With none in the template the id
    // falls back to IDOK, hence id 1 with code 0.
    drive::PressKey(dialog_, kPassword, VK_RETURN);
    EXPECT_EQ(g_events.back(), "command 1 0");  // the default id, IDOK
}

}  // namespace
