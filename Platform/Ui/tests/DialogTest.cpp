/*
 * Runs dialogs from templates registered as module resources, both as a child page in a frame and
 * as modal boxes. One page procedure fills the controls, logs each command, click and help
 * request, and keeps the accepted text for after the dialog is gone. Tests take the log after each
 * action and compare it, so a stray notification shows up as a failure. The modal tests cover
 * three ways to answer a blocking dialog: a scripted responder, commands read from a stream, and
 * no responder at all. Others destroy the dialog before or during an action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/Responder.h"

namespace {

using namespace lk::ui;
namespace drive = lk::ui::driver;

constexpr WORD kPage = 103;
constexpr int kLocation = 204, kBrowse = 205, kOpenFolder = 208, kTree = 203, kSecurity = 216, kBurn = 202;

// Both templates use this list, so the page and the modal box have the same ids and can share one
// procedure. The order is also the tab order: the tree comes first, and Browse follows the
// location edit. The final false on the burn button makes it start hidden.
std::vector<DialogItem> PageItems() {
    return {{u"", kTree, WC_TREEVIEW, WS_TABSTOP | TVS_HASBUTTONS | TVS_CHECKBOXES, 7, 30, 200, 80},
            {u"Storage location", IDC_STATIC, WC_STATIC, SS_LEFT, 7, 115, 100, 8},
            {u"", kLocation, WC_EDIT, WS_TABSTOP | ES_AUTOHSCROLL, 7, 125, 150, 12},
            {u"Browse", kBrowse, WC_BUTTON, WS_TABSTOP | BS_PUSHBUTTON, 160, 124, 50, 14},
            {u"Open storage folder when scan is complete", kOpenFolder, WC_BUTTON,
             WS_TABSTOP | BS_AUTOCHECKBOX, 7, 145, 200, 10},
            {u"", kSecurity, WC_COMBOBOX, WS_TABSTOP | CBS_DROPDOWNLIST, 7, 160, 100, 60},
            {u"Burn to CD ...", kBurn, WC_BUTTON, WS_TABSTOP, 7, 190, 60, 14, 0, false},
            {u"OK", IDOK, WC_BUTTON, WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 200, 50, 14},
            {u"Cancel", IDCANCEL, WC_BUTTON, WS_TABSTOP, 155, 200, 50, 14}};
}

constexpr WORD kModal = 104;
const DialogTemplate kPageTemplate{WS_CHILD | DS_CONTROL, 0, 0, 216, 223, u"", u"Tahoma", 8, PageItems()};
const DialogTemplate kModalTemplate{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 216, 223, u"Storage", u"Tahoma", 8, PageItems()};
// Makes both templates findable by id through the module handle. It stands after them because
// objects in one source file are initialised in the order of their definitions.
const lk::ModuleResources g_resources{Dialog(kPage, kPageTemplate), Dialog(kModal, kModalTemplate)};

std::vector<std::string> g_log;
// Copied from the location edit when OK is clicked, since the controls no longer exist once a
// modal call has returned.
std::string g_acceptedText;

void Log(const std::string& line) {
    g_log.push_back(line);
}

// NM_CLICK does not say which item was clicked, so the cursor position is converted to the tree's
// client coordinates and hit-tested. The result is the item's text, with a suffix when the hit was
// on the state icon.
std::string TreeTextAtCursor(HWND tree) {
    TVHITTESTINFO hit;
    GetCursorPos(&hit.pt);
    ScreenToClient(tree, &hit.pt);
    SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // Zeroed, so the text reads as empty if the message below writes nothing.
    char text[64] = {};
    TVITEMA item;
    item.mask = TVIF_TEXT;
    item.hItem = hit.hItem;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return std::string(text) + ((hit.flags & TVHT_ONITEMSTATEICON) ? " (state icon)" : "");
}

// Serves the child page and the modal boxes alike. Only OK ends the dialog here; other commands
// are logged and reported as handled.
INT_PTR PageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            Log("init " + std::to_string(lParam));
            // This combo is not sorted, so None is index 0, TLS 1 and TLS/STARTTLS 2, which the
            // tests rely on.
            for (const char* entry : {"None", "TLS", "TLS/STARTTLS"})
                SendDlgItemMessageA(dialog, kSecurity, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
            SendDlgItemMessageW(dialog, kSecurity, CB_SETCURSEL, 0, 0);
            SetDlgItemTextA(dialog, kLocation, "C:\\Scans");
            TVINSERTSTRUCTA insert;
            insert.hParent = TVI_ROOT;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT;
            insert.item.pszText = const_cast<LPSTR>("Storage layout");
            auto root = reinterpret_cast<HTREEITEM>(
                SendDlgItemMessageA(dialog, kTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
            // The same record is used again for the children: only the parent and the text change,
            // and TVI_LAST keeps them in the order of the loop.
            insert.hParent = root;
            for (const char* layout :
                 {"All documents are in the root", "Documents are put in folders by month"}) {
                insert.item.pszText = const_cast<LPSTR>(layout);
                SendDlgItemMessageA(dialog, kTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
            }
            // Items under a collapsed parent are not on screen, and the click tests need to reach
            // them.
            SendDlgItemMessageW(dialog, kTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
            g_log.clear();  // what setting the fields told the page is not the person's doing
            return TRUE;
        }
        case WM_COMMAND: {
            int id = LOWORD(static_cast<DWORD>(wParam));
            int code = HIWORD(static_cast<DWORD>(wParam));
            Log("command " + std::to_string(id) + " " + std::to_string(code));
            // The code is checked along with the id, so another notification from the OK button
            // does not end the dialog. The text is read before EndDialog, while the edit is sure
            // to exist.
            if (id == IDOK && code == BN_CLICKED) {
                char text[64];
                GetDlgItemTextA(dialog, kLocation, text, 64);
                g_acceptedText = text;
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == NM_CLICK)
                Log("click " + TreeTextAtCursor(header->hwndFrom));
            // FALSE leaves the click to the tree's own handling, which then toggles the check box
            // if the state icon was hit.
            return FALSE;
        }
        case WM_HELP:
            Log("help " + std::to_string(reinterpret_cast<const HELPINFO*>(lParam)->iCtrlId));
            return TRUE;
        default:
            return FALSE;
    }
}

// A dialog that never ends by its own buttons.
INT_PTR StubbornProc(HWND, UINT message, WPARAM, LPARAM) {
    // It handles no command, so even a click on OK goes by without a call to EndDialog.
    return message == WM_INITDIALOG;
}

// Holds a bare popup frame with the page as its child, made afresh for each test. The page is a
// modeless dialog, so tests act on it directly and need no responder.
class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        frame_ = CreateWindowExW(0, WC_DIALOG, u"Properties", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                 nullptr, nullptr);
        // The 42 arrives as LPARAM of WM_INITDIALOG. The frame must exist first, as the page's
        // template has WS_CHILD and needs a parent.
        page_ = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kPage), frame_, PageProc, 42);
        ASSERT_TRUE(page_);
        // Neither window is created with WS_VISIBLE, and a child counts as visible only when its
        // parent is visible too, so both are shown.
        ShowWindow(frame_, SW_SHOW);
        ShowWindow(page_, SW_SHOW);
    }
    // Destroying the frame destroys the page with it, and does no harm when a test has already
    // destroyed the page.
    void TearDown() override { DestroyWindow(frame_); }

    // Returns the log and empties it, so each expectation covers only what happened since the
    // previous call.
    std::vector<std::string> Take() {
        auto log = g_log;
        g_log.clear();
        return log;
    }

    HWND frame_;
    HWND page_;
};

TEST_F(DialogTest, TheTemplateMakesItsControls) {
    EXPECT_EQ(GetParent(page_), frame_);
    EXPECT_EQ(drive::ReadText(page_, kOpenFolder), "Open storage folder when scan is complete");
    EXPECT_EQ(drive::ReadText(page_, kLocation), "C:\\Scans");
    EXPECT_EQ(drive::Items(page_, kSecurity), (std::vector<std::string>{"None", "TLS", "TLS/STARTTLS"}));
    EXPECT_EQ(drive::Selection(page_, kSecurity), 0);
    EXPECT_FALSE(drive::IsVisible(page_, kBurn));
    EXPECT_TRUE(drive::HasFocus(page_, kTree));  // the first tab stop, as WM_INITDIALOG returned TRUE
    RECT r;
    GetWindowRect(GetDlgItem(page_, kLocation), &r);
    // Four horizontal dialog units are one base width, here 6 pixels, so 150 units become 225
    // pixels.
    EXPECT_EQ(r.right - r.left, 150 * 6 / 4);  // dialog units of an 8-point font
}

TEST_F(DialogTest, APersonTypesLeavesClicksAndPicks) {
    ASSERT_TRUE(drive::Focus(page_, kLocation));
    EXPECT_EQ(Take(), (std::vector<std::string>{"command 204 256"}));  // EN_SETFOCUS
    // The string is two characters, a backslash and an "a", added behind the existing text. Each
    // sends EN_UPDATE (1024) and then EN_CHANGE (768), which makes four entries.
    ASSERT_TRUE(drive::Type(page_, kLocation, "\\a"));
    EXPECT_EQ(drive::ReadText(page_, kLocation), "C:\\Scans\\a");
    auto log = Take();
    ASSERT_EQ(log.size(), 4u);  // EN_UPDATE and EN_CHANGE for each character
    EXPECT_EQ(log[0], "command 204 1024");
    EXPECT_EQ(log[1], "command 204 768");

    ASSERT_TRUE(drive::Leave(page_, kLocation));
    EXPECT_EQ(Take(), (std::vector<std::string>{"command 204 512"}));  // EN_KILLFOCUS
    EXPECT_TRUE(drive::HasFocus(page_, kBrowse));

    ASSERT_TRUE(drive::Click(page_, kOpenFolder));
    EXPECT_TRUE(drive::IsChecked(page_, kOpenFolder));
    EXPECT_EQ(Take(), (std::vector<std::string>{"command 208 0"}));

    ASSERT_TRUE(drive::Pick(page_, kSecurity, "TLS"));
    EXPECT_EQ(drive::Selection(page_, kSecurity), 1);
    EXPECT_EQ(drive::ReadText(page_, kSecurity), "TLS");
    log = Take();
    // A pick may log more than the selection change, so the entry is searched for and not compared
    // with the whole log.
    EXPECT_NE(std::find(log.begin(), log.end(), "command 216 1"), log.end());  // CBN_SELCHANGE

    EXPECT_FALSE(drive::Click(page_, kBurn));  // hidden: no person can click it
    // A disabled control refuses the click, so the tick set earlier in this test is still there.
    EnableWindow(GetDlgItem(page_, kOpenFolder), FALSE);
    EXPECT_FALSE(drive::Click(page_, kOpenFolder));
    EXPECT_TRUE(drive::IsChecked(page_, kOpenFolder));
}

TEST_F(DialogTest, ReplacingTheTextAndTheBalloonTip) {
    ASSERT_TRUE(drive::Replace(page_, kLocation, "D:\\x"));
    EXPECT_EQ(drive::ReadText(page_, kLocation), "D:\\x");
    // The new text has four characters, so the caret stands behind the last one with nothing
    // selected.
    EXPECT_EQ(drive::EditSelection(page_, kLocation), std::make_pair(4, 4));
    EDITBALLOONTIP tip;
    tip.pszText = u"A file name cannot contain any of the following characters";
    EXPECT_TRUE(SendDlgItemMessageW(page_, kLocation, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip)));
    EXPECT_TRUE(drive::Balloon(page_, kLocation).shown);
    EXPECT_EQ(drive::Balloon(page_, kLocation).text, tip.pszText);
    // Typing closes the balloon but does not lower its count, which tells how many were shown.
    drive::Type(page_, kLocation, "y");
    EXPECT_FALSE(drive::Balloon(page_, kLocation).shown);
    EXPECT_EQ(drive::Balloon(page_, kLocation).count, 1);
}

TEST_F(DialogTest, HelpReachesThePage) {
    ASSERT_TRUE(drive::PressF1(page_, kLocation));
    // Only the last entry is compared, as pressing F1 in the edit may first log a change of focus.
    EXPECT_EQ(Take().back(), "help 204");
    ASSERT_TRUE(drive::AskHelp(page_, kOpenFolder));
    EXPECT_EQ(Take(), (std::vector<std::string>{"help 208"}));
}

TEST_F(DialogTest, ATreeClickIsHitTestedWhereTheCursorIs) {
    HTREEITEM month = drive::FindTreeItem(page_, kTree, "Documents are put in folders by month");
    ASSERT_TRUE(month);
    // A click on the text reports the item but leaves its check box at image 1, unticked. Only the
    // click on the state icon below turns it to 2.
    ASSERT_TRUE(drive::ClickTreeItem(page_, kTree, month));
    EXPECT_EQ(Take(), (std::vector<std::string>{"click Documents are put in folders by month"}));
    EXPECT_EQ(drive::TreeItemStateImage(page_, kTree, month), 1);
    ASSERT_TRUE(drive::ClickTreeItem(page_, kTree, month, drive::TreePart::stateIcon));
    EXPECT_EQ(Take(), (std::vector<std::string>{"click Documents are put in folders by month (state icon)"}));
    EXPECT_EQ(drive::TreeItemStateImage(page_, kTree, month), 2);  // changed after NM_CLICK
}

TEST_F(DialogTest, ADestroyedDialogIgnoresEverything) {
    HWND edit = GetDlgItem(page_, kLocation);
    DestroyWindow(page_);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(SendDlgItemMessageW(page_, kLocation, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(SetDlgItemTextA(page_, kLocation, "x"));
    // Filled beforehand, so the empty string checked below proves that the failed call still
    // terminates the buffer.
    char text[8] = "junk";
    EXPECT_EQ(GetDlgItemTextA(page_, kLocation, text, 8), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(drive::Type(page_, kLocation, "x"));
    EXPECT_FALSE(EndDialog(page_, IDOK));
    EXPECT_TRUE(g_log.empty());
}

// A dialog that goes away as soon as anything happens to it, once armed.
bool g_armed = false;
// Until armed it only accepts WM_INITDIALOG, so creating the dialog and filling the combo cannot
// destroy it.
INT_PTR SelfDestroyingProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (g_armed && (message == WM_COMMAND || message == WM_NOTIFY))
        DestroyWindow(dialog);
    return message == WM_INITDIALOG;
}

// Each action makes its control notify the parent, which destroys the dialog while the control is
// still inside its own handling. The control must then finish without touching state that is gone.
TEST(DestroyedDialogTest, ADialogGoneInTheMiddleOfAnActionIsNoCrash) {
    struct Action {
        int id;
        std::function<bool(HWND)> act;
    } actions[] = {
        {kOpenFolder, [](HWND d) { return drive::Click(d, kOpenFolder); }},
        {kLocation, [](HWND d) { return drive::Type(d, kLocation, "abc"); }},
        {kSecurity, [](HWND d) { return drive::Pick(d, kSecurity, 0); }},
        {kTree, [](HWND d) { return drive::PressKey(d, kTree, VK_DOWN); }},
    };
    for (const auto& action : actions) {
        HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kModal), nullptr,
                                         SelfDestroyingProc, 0);
        ASSERT_TRUE(dialog);
        ShowWindow(dialog, SW_SHOW);
        // Gives the combo the item at index 0 that the pick action needs; this procedure adds none
        // itself.
        SendDlgItemMessageA(dialog, kSecurity, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("None"));
        g_armed = true;
        // The result is ignored, since the action may or may not count as done when its window
        // vanishes. What matters is that the dialog is gone and its handle is refused afterwards.
        action.act(dialog);
        g_armed = false;
        EXPECT_FALSE(IsWindow(dialog)) << action.id;
        EXPECT_FALSE(drive::Click(dialog, IDOK));
    }
}

TEST(ModalDialogTest, TheResponderActsOnTheOpenDialog) {
    ScriptedResponder responder;
    // Must be set up before DialogBoxParamW, which does not return until the dialog has ended.
    responder.OnNextDialog([](HWND dialog) {
        drive::Replace(dialog, kLocation, "E:\\Out");
        drive::Click(dialog, IDOK);
    });
    INT_PTR result =
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kModal), nullptr, PageProc, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_acceptedText, "E:\\Out");
    EXPECT_EQ(responder.dialogs().size(), 1u);
}

TEST(ModalDialogTest, APersonAtTheTerminalDrivesTheDialog) {
    // The commands run in order, so "show" comes after the pick and the tick and lists their
    // effect. Control 999 does not exist and draws the refusal, and "click 1" presses OK and ends
    // the dialog.
    std::istringstream in("replace 204 E:\\Terminal\npick 216 TLS\nclick 208\nshow\nclick 999\nclick 1\n");
    std::ostringstream out;
    TerminalResponder terminal(in, out);
    SetResponder(&terminal);
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kModal), nullptr, PageProc, 0),
              IDOK);
    // The responder is a local object, so it is unhooked before it goes out of scope and cannot
    // answer a later test's dialog.
    SetResponder(nullptr);
    EXPECT_EQ(g_acceptedText, "E:\\Terminal");
    std::string shown = out.str();
    EXPECT_NE(shown.find("[dialog] Storage"), std::string::npos);
    // This is the text from before the replace command, so the dialog was also listed when it
    // opened.
    EXPECT_NE(shown.find("204 Edit \"C:\\Scans\""), std::string::npos);
    EXPECT_NE(shown.find("208 Button \"Open storage folder when scan is complete\" [x]"), std::string::npos);
    EXPECT_NE(shown.find("* TLS"), std::string::npos);
    EXPECT_NE(shown.find("- Documents are put in folders by month [ ]"), std::string::npos);
    EXPECT_NE(shown.find("Cannot do that here."), std::string::npos);
}

TEST(ModalDialogTest, LeftOpenTheDefaultButtonIsPressed) {
    // Earlier tests leave a text here, which must not pass for the result of this one.
    g_acceptedText.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kModal), nullptr, PageProc, 0),
              IDOK);
    EXPECT_EQ(g_acceptedText, "C:\\Scans");
    // This procedure ignores OK, so the call falls back to IDCANCEL and still returns.
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kModal), nullptr, StubbornProc, 0),
              IDCANCEL);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("left open"), std::string::npos);
    // No template has the id 999: the call fails with -1 and shows nothing.
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(999), nullptr, PageProc, 0), -1);
}

}  // namespace
