/*
 * Runs message boxes, pickers, popup menus and help popups without a user, by letting a responder
 * answer them, and also covers system libraries, visual styles and device contexts. A
 * ScriptedResponder takes effect by being constructed, hands out its queued answers in order and
 * records the requests. Tests therefore queue answers before the call and read the record after
 * it. A TerminalResponder is installed by address through SetResponder instead. Theme and library
 * switches are shared state, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Platform/Base/Errors.h"
#include "Platform/Ui/CommonDialogs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Gdi.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/Libraries.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Theme.h"

namespace {

using namespace lk::ui;

// The outer item without text is the slot in the menu bar; the commands are in its popup, which
// GetSubMenu(bar, 0) returns.
const MenuTemplate kContextMenu{
    {{u"", 0, MF_POPUP, {{u"Send To", 32768}, {u"", 0, MF_SEPARATOR}, {u"Properties", 32769}}}}};
const lk::ModuleResources g_resources{Menu(202, kContextMenu)};

TEST(MessageBoxTest, TheResponderAnswersAndTheRequestIsRecorded) {
    ScriptedResponder responder;
    responder.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(
        MessageBoxA(nullptr, "The storage location \"D:\\x\" does not exist. Would you like to create it?",
                    "Storage", MB_YESNO),
        IDNO);
    ASSERT_EQ(responder.messageBoxes().size(), 1u);
    auto box = responder.messageBoxes()[0];
    EXPECT_EQ(box.caption, u"Storage");
    EXPECT_EQ(box.style, MB_YESNO);
    // The button list is derived from the style and keeps the order in which the box shows them.
    EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(box.owner, HWND());
}

TEST(MessageBoxTest, WithoutAnAnswerTheDefaultButtonIsTaken) {
    // The default button comes from the style: the second of Yes and No is No. A fourth button
    // does not exist in a Retry and Cancel box, so the answer there is Retry.
    struct Case {
        UINT style;
        int answer;
    } cases[] = {{MB_OK, IDOK},
                 {MB_OKCANCEL | MB_ICONINFORMATION, IDOK},
                 {MB_YESNO | MB_DEFBUTTON2, IDNO},
                 {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                 {MB_RETRYCANCEL | MB_DEFBUTTON4, IDRETRY}};  // past the last button: the first
    for (const auto& c : cases) {
        // With no responder to answer, the box is reported on stderr with its caption and text,
        // and the call returns at once.
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxW(nullptr, u"text", u"caption", c.style), c.answer) << c.style;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("\"caption\": text"), std::string::npos);
    }
    ScriptedResponder responder;
    // An answer that the box does not offer is not passed on to the caller, who could not expect
    // it; the default button is taken instead.
    responder.AnswerNextMessageBox(IDYES);  // not a button of an OK box
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(nullptr, u"text", nullptr, MB_OK), IDOK);
    testing::internal::GetCapturedStderr();
    // A null caption becomes "Error".
    EXPECT_EQ(responder.messageBoxes()[0].caption, u"Error");
}

TEST(MessageBoxTest, TheTerminalAsksUntilItGetsAButton) {
    // The first box reads "maybe", asks again and then accepts "no" whatever its case. The empty
    // third line is left for the second box and means its default button.
    std::istringstream in("maybe\nno\n\n");
    std::ostringstream out;
    TerminalResponder terminal(in, out);
    SetResponder(&terminal);
    EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO | MB_DEFBUTTON2), IDNO);  // empty line
    // The responder is a local registered by address, so it is taken out before it goes out of
    // scope.
    SetResponder(nullptr);
    EXPECT_NE(out.str().find("[Question] Go on?"), std::string::npos);
    EXPECT_NE(out.str().find("Please answer one of: Yes, No"), std::string::npos);
}

TEST(FilePickerTest, TheChosenFileFillsTheRecord) {
    ScriptedResponder responder;
    // The answer has no extension; lpstrDefExt supplies "exe" without a dot, and the result ends
    // in ".exe".
    responder.AnswerNextFile(WString(u"C:\\Program Files\\Viewer\\view"));
    char file[260] = "";
    char title[64];
    OPENFILENAMEA request;
    // The filter is a list of label and pattern pairs ended by two nulls; the second one is the
    // literal's own terminator.
    request.lpstrFilter = "Applications\0*.exe;*.bat\0";
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = sizeof(file);
    request.lpstrFileTitle = title;
    request.nMaxFileTitle = sizeof(title);
    request.lpstrTitle = "Select the application to open scans";
    request.lpstrDefExt = "exe";
    request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    ASSERT_TRUE(GetOpenFileNameA(&request));
    EXPECT_STREQ(file, "C:\\Program Files\\Viewer\\view.exe");
    EXPECT_STREQ(title, "view.exe");
    // Offsets count from the start of the path: "C:\Program Files\Viewer\" has 24 characters, and
    // "view." adds 5, which puts the extension at 29.
    EXPECT_EQ(request.nFileOffset, 24);
    EXPECT_EQ(request.nFileExtension, 29);
    auto asked = responder.fileRequests().at(0);
    EXPECT_EQ(asked.filters, (std::vector<std::pair<WString, WString>>{{u"Applications", u"*.exe;*.bat"}}));
    EXPECT_EQ(asked.title, u"Select the application to open scans");

    responder.AnswerNextFile(WString(u"C:\\a-name-longer-than-the-buffer.exe"));
    char small[8];
    request.lpstrFile = small;
    request.nMaxFile = sizeof(small);
    // The call returns false both for a short buffer and for a cancelled dialog, so a caller has
    // to ask CommDlgExtendedError which one it was.
    EXPECT_FALSE(GetOpenFileNameA(&request));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    // An empty answer means cancel. The error then reads 0, so the code left by the previous call
    // does not linger.
    responder.AnswerNextFile(std::nullopt);
    EXPECT_FALSE(GetSaveFileNameA(&request));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// The Storage pages' folder callback: start folder on BFFM_INITIALIZED, no OK on a CD-ROM drive.
int BrowseCallback(HWND window, UINT message, LPARAM item, LPARAM start) {
    // The last parameter is the lParam of the BROWSEINFOA record, here the old folder. TRUE tells
    // the dialog that the selection is a path string and not an item list.
    if (message == BFFM_INITIALIZED)
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, start);
    // Runs for a new selection. An item that has no file system path leaves the OK button as it
    // was; otherwise the button is enabled unless the path starts with R.
    if (message == BFFM_SELCHANGED) {
        char path[MAX_PATH];
        if (SHGetPathFromIDListA(reinterpret_cast<PCIDLIST_ABSOLUTE>(item), path))
            SendMessageA(window, BFFM_ENABLEOK, 0, path[0] != 'R');
    }
    return 0;
}

TEST(FolderPickerTest, TheCallbackSeesTheChoiceAndMayRefuseIt) {
    ScriptedResponder responder;
    // Two answers for two calls with the same record: the callback accepts the first folder and
    // refuses the second.
    responder.AnswerNextFolder(WString(u"D:\\Scans"));
    responder.AnswerNextFolder(WString(u"R:\\"));
    char name[MAX_PATH];
    BROWSEINFOA info;
    info.pszDisplayName = name;
    info.lpszTitle = "Select location for storing documents";
    info.ulFlags = BIF_RETURNFSANCESTORS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    info.lpfn = BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>("C:\\Old");
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&info);
    ASSERT_TRUE(chosen);
    char path[MAX_PATH];
    EXPECT_TRUE(SHGetPathFromIDListA(chosen, path));
    EXPECT_STREQ(path, "D:\\Scans");
    EXPECT_STREQ(name, "Scans");
    // The returned item list belongs to the caller and has to be freed.
    ILFree(chosen);
    // The start folder reaches the record through the callback's BFFM_SETSELECTIONA message, since
    // to the dialog lParam is just a value to pass on.
    EXPECT_EQ(responder.folderRequests().at(0).startFolder, u"C:\\Old");
    // 0x08 for file system ancestors, 0x10 for the edit box and 0x40 for the new style add up to
    // 0x58.
    EXPECT_EQ(responder.folderRequests().at(0).flags, 0x58u);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SHBrowseForFolderA(&info));  // OK stays disabled on R:
    testing::internal::GetCapturedStderr();
}

TEST(PopupMenuTest, TheResponderPicksAnEnabledCommand) {
    HWND owner =
        CreateWindowExW(0, WC_STATIC, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(202));
    HMENU popup = GetSubMenu(bar, 0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(GetMenuItemCount(popup), 3);
    // The return value is the state before the change, hence MF_ENABLED; the new state is read in
    // the next check.
    EXPECT_EQ(EnableMenuItem(popup, 32768, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(popup, 32768, MF_BYCOMMAND), MF_GRAYED);
    char text[32];
    // Positions count the separator too: "Send To" is 0, the separator 1 and "Properties" 2.
    EXPECT_EQ(GetMenuStringA(popup, 2, text, 32, MF_BYPOSITION), 10);
    EXPECT_STREQ(text, "Properties");

    ScriptedResponder responder;
    // The first answer names the command grayed above and is refused, so the menu returns 0. The
    // second one is enabled and comes back as the result, because TPM_RETURNCMD asks for the
    // command number.
    responder.AnswerNextMenu(32768);
    responder.AnswerNextMenu(32769);
    testing::internal::CaptureStderr();
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, 5, 6, 0, owner, nullptr),
              0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 5, 6, 0, owner, nullptr), 32769);
    // The refused request was recorded as well, so it is entry 0.
    auto asked = responder.menuRequests().at(0);
    EXPECT_EQ(asked.owner, owner);
    EXPECT_TRUE(asked.items.at(0).grayed);
    EXPECT_TRUE(asked.items.at(1).separator);
    EXPECT_EQ(asked.at.x, 5);
    EXPECT_FALSE(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, HWND(12345u), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    // Destroying the bar takes its popups along, and the popup handle must not be used afterwards.
    DestroyMenu(bar);
    EXPECT_FALSE(IsMenu(popup));
    DestroyWindow(owner);
}

using HtmlHelpFunction = HWND (*)(HWND, LPCSTR, UINT, DWORD_PTR);

TEST(SystemLibraryTest, HelpPopupsThroughTheHelpControlsOrdinal) {
    HMODULE control = LoadLibraryA("C:\\Windows\\System32\\HHCtrl.ocx");
    ASSERT_TRUE(control);
    // The function is asked for by ordinal, packed into the name pointer, and has to be cast to
    // the exact signature before the call.
    auto help = reinterpret_cast<HtmlHelpFunction>(GetProcAddress(control, MAKEINTRESOURCEA(14)));
    ASSERT_TRUE(help);
    HWND owner =
        CreateWindowExW(0, WC_STATIC, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HH_POPUPA popup;
    popup.cbStruct = 52;
    popup.idString = 4702;
    popup.pt = POINT{100, 70};
    // For HTML Help a colour of -1 asks for the default colour.
    popup.clrForeground = popup.clrBackground = static_cast<COLORREF>(-1);
    popup.rcMargins = RECT{7, 4, 5, 5};
    popup.pszFont = "Tahoma,8,,";
    ScriptedResponder responder;
    // The popup record travels as a plain number in the last argument, so it has to live until the
    // call returns.
    help(owner, "C:\\Links\\Help\\enu\\LK4Help\\CSHelp.chm", HH_DISPLAY_TEXT_POPUP,
         reinterpret_cast<DWORD_PTR>(&popup));
    ASSERT_EQ(responder.helpPopups().size(), 1u);
    auto shown = responder.helpPopups()[0];
    EXPECT_EQ(shown.topic, 4702u);
    EXPECT_EQ(shown.file, u"C:\\Links\\Help\\enu\\LK4Help\\CSHelp.chm");
    EXPECT_EQ(shown.at.y, 70);
    EXPECT_EQ(shown.margins.left, 7);
    EXPECT_EQ(shown.font, u"Tahoma,8,,");
    EXPECT_EQ(shown.owner, owner);
    EXPECT_TRUE(FreeLibrary(control));
    // After the last release the handle finds no functions, not even by name.
    EXPECT_FALSE(GetProcAddress(control, "HtmlHelpA"));  // freed
    DestroyWindow(owner);
}

using IsAppThemedFunction = BOOL (*)();
using EnableThemeDialogTextureFunction = HRESULT (*)(HWND, DWORD);

TEST(SystemLibraryTest, VisualStylesCanBeAbsentOrOff) {
    HWND dialog =
        CreateWindowExW(0, WC_DIALOG, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HMODULE theme = LoadLibraryA("UxTheme.dll");
    ASSERT_TRUE(theme);
    // Case and the ".dll" ending do not matter: "UxTheme.dll", "uxtheme" and "uxtheme.dll" share
    // one count.
    EXPECT_EQ(SystemLibraryReferences("uxtheme"), 1);
    auto themed = reinterpret_cast<IsAppThemedFunction>(GetProcAddress(theme, "IsAppThemed"));
    auto texture =
        reinterpret_cast<EnableThemeDialogTextureFunction>(GetProcAddress(theme, "EnableThemeDialogTexture"));
    ASSERT_TRUE(themed && texture);
    EXPECT_FALSE(GetProcAddress(theme, "NoSuchFunction"));
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(themed());
    EXPECT_EQ(texture(dialog, ETDT_ENABLETAB), S_OK);
    // ETDT_ENABLETAB combines the enable flag 2 and the tab texture flag 4, and the window keeps
    // both.
    EXPECT_EQ(ThemeDialogTextureFlags(dialog), 6u);
    EXPECT_TRUE(IsThemeDialogTextureEnabled(dialog));
    // The function pointer fetched earlier sees the switch at once. While styles are off
    // OpenThemeData gives null, so callers need another way to draw.
    SetAppThemed(false);
    EXPECT_FALSE(themed());
    EXPECT_FALSE(OpenThemeData(dialog, u"TAB"));
    SetAppThemed(true);
    HTHEME tab = OpenThemeData(dialog, u"TAB");
    RECT r{0, 0, 10, 10};
    EXPECT_EQ(DrawThemeBackground(tab, GetDC(dialog), 10, 0, &r, nullptr), S_OK);
    EXPECT_EQ(CloseThemeData(tab), S_OK);
    FreeLibrary(theme);
    EXPECT_EQ(SystemLibraryReferences("uxtheme.dll"), 0);

    // Done after the count is back at 0. The library must be marked present again below, or later
    // tests that load it would fail.
    SetSystemLibraryPresent("uxtheme.dll", false);
    SetLastError(0);
    EXPECT_FALSE(LoadLibraryA("UxTheme.dll"));
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    SetSystemLibraryPresent("uxtheme.dll", true);
    EXPECT_FALSE(LoadLibraryA("mapi32.dll"));
    DestroyWindow(dialog);
}

TEST(GdiTest, ADeviceContextRemembersItsFont) {
    HWND window =
        CreateWindowExW(0, WC_STATIC, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HDC dc = GetDC(window);
    EXPECT_EQ(WindowOfDC(dc), window);
    // SelectObject returns the object it replaces, and a fresh device context starts with the
    // system font.
    HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    EXPECT_EQ(old, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectedFont(dc), GetStockObject(ANSI_VAR_FONT));
    // Fonts and brushes are held separately, so selecting a brush returns the old brush and leaves
    // the font in place.
    EXPECT_EQ(SelectObject(dc, GetSysColorBrush(COLOR_BTNFACE)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    // A released device context accepts no object and gives null.
    EXPECT_FALSE(SelectObject(dc, GetStockObject(ANSI_VAR_FONT)));
    DestroyWindow(window);
}

}  // namespace
