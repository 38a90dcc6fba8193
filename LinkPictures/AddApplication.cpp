/*
 * Runs the dialog in which the user adds a program to the picture links kept in the registry of
 * the current user. Run opens it and OnMessage hands its messages to the helpers: browsing fills
 * in path, name and icons, and the OK button is enabled only while path and name both hold text.
 * Add reads the controls again, checks them and writes the entry; OK closes the dialog only if
 * that worked. The image list lives for one Run: OnInit creates it, FillIcons refills it and Run
 * destroys it.
 */
#include <array>
#include <cstdio>
#include <vector>

#include "LinkPictures/LinkProperties.h"
#include "LinkPictures/PictureLinkTable.h"
#include "LinkPictures/PicturesIds.h"
#include "LinkSupport/HelpLauncher.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Version.h"
#include "Platform/Ui/CommonDialogs.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ShellIcons.h"
#include "Platform/Ui/Window.h"

namespace {

// The order is that of the list's rows: OnInit inserts them from this array, and SelectedFormats
// turns row k back into kFormats[k]. The two must not get out of step.
constexpr std::array<const char*, 5> kFormats{"BMP", "TIF", "JPG", "GIF", "PNG"};

std::string Text(HWND dialog, int id) {
    // Larger than a stored path, so that a path too long for the entry reaches Add at a length it
    // refuses, instead of being cut to one that passes.
    std::array<char, 4 * PicturePathSize> text{};
    GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void InsertListItem(HWND list, const std::string& text, int image) {
    WString wide = AnsiToWide(text);
    LVITEMW item;
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    // The present item count is the index after the last item, so each item is appended.
    item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = wide.data();
    item.iImage = image;
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// The FileDescription of the file's version information in its first translation; empty
// without one.
std::string FileDescription(const char* file) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(file, &handle);
    std::vector<BYTE> block(size);
    // The size is tested first, so an empty block is never passed on for filling.
    if (size == 0 || !GetFileVersionInfoA(file, handle, size, block.data()))
        return {};
    WORD* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<LPVOID*>(&translation),
                        &length) ||
        length < 2 * sizeof(WORD))
        return {};
    char query[64];
    // The first pair of language and code page becomes eight hex digits: 0x0409 and 0x04b0 give
    // "\StringFileInfo\040904b0\FileDescription". The length check above makes sure that both
    // words of the pair are there.
    std::snprintf(query, sizeof query, "\\StringFileInfo\\%04x%04x\\FileDescription", translation[0],
                  translation[1]);
    char* description = nullptr;
    if (!VerQueryValueA(block.data(), query, reinterpret_cast<LPVOID*>(&description), &length) ||
        !description)
        return {};
    // The pointer leads into block, which ends with this function, so the text is copied into the
    // returned string.
    return description;
}

}  // namespace

CAddApplication::CAddApplication(std::string entriesPath) : entriesPath_(std::move(entriesPath)) {}

INT_PTR CAddApplication::Run(HWND owner) {
    const INT_PTR result = DoModal(lk::this_module::Handle(), IDD_ADD_APPLICATION, owner);
    // DoModal returns after the dialog has closed, so the icon list no longer draws from these
    // images.
    if (icons_)
        ImageList_Destroy(icons_);
    icons_ = nullptr;
    return result;
}

INT_PTR CAddApplication::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        OnInit();
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(static_cast<DWORD>(wParam));
    const WORD code = HIWORD(static_cast<DWORD>(wParam));
    // Setting the text of a single-line edit control sends EN_CHANGE as well, so the button also
    // follows the path and name that Browse fills in.
    if ((id == IDC_PATH || id == IDC_NAME) && code == EN_CHANGE) {
        UpdateAddButton();
    } else if (id == IDC_BROWSE && code == BN_CLICKED) {
        Browse();
    } else if (id == IDOK) {
        // After a refusal the dialog stays open with its text in place, and the user can correct
        // it and try again.
        if (Add())
            EndDialog(IDOK);
    } else if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
    } else if (id == IDHELP) {
        OpenHelpTopic("LK4Help\\LK4Help.htm", "#adding_image_editor_applications.htm");
    } else {
        return FALSE;
    }
    return TRUE;
}

void CAddApplication::OnInit() {
    HWND formats = Item(IDC_FORMATS);
    SendMessageW(formats, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    LVCOLUMNW column;
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    SendMessageW(formats, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    for (const char* format : kFormats)
        InsertListItem(formats, format, -1);
    icons_ = ImageList_Create(32, 32, ILC_COLOR32 | ILC_MASK, 4, 4);
    SendDlgItemMessageW(Window(), IDC_ICONS, LVM_SETIMAGELIST, LVSIL_NORMAL,
                        static_cast<LPARAM>(icons_.value));
    EnableWindow(Item(IDOK), FALSE);
}

void CAddApplication::UpdateAddButton() {
    EnableWindow(Item(IDOK), !Text(Window(), IDC_PATH).empty() && !Text(Window(), IDC_NAME).empty());
}

void CAddApplication::Browse() {
    std::array<char, PicturePathSize> file{};
    const std::string title = LoadResourceString(IDS_SELECT_APPLICATION);
    // Pairs of label and pattern, each ended by a null, with one more null to end the list; the
    // string literal supplies that last one itself.
    static constexpr char kFilter[] = "Applications\0*.exe\0";
    OPENFILENAMEA request;
    request.hwndOwner = Window();
    request.lpstrFilter = kFilter;
    request.nFilterIndex = 1;
    request.lpstrFile = file.data();
    request.nMaxFile = static_cast<DWORD>(file.size());
    request.lpstrTitle = title.c_str();
    request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // Also false when the user cancels; path, name and icons then stay as they were.
    if (!GetOpenFileNameA(&request))
        return;
    SetDlgItemTextA(Window(), IDC_PATH, file.data());
    // A program without a description leaves the name empty, and the OK button stays disabled
    // until the user types one.
    SetDlgItemTextA(Window(), IDC_NAME, FileDescription(file.data()).c_str());
    FillIcons(file.data());
}

void CAddApplication::FillIcons(const std::string& program) {
    HWND list = Item(IDC_ICONS);
    // The items go before the images, so that no item refers to an image that has been removed.
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    ImageList_SetImageCount(icons_, 0);
    // Index -1 without arrays extracts nothing and returns the number of icons in the file.
    const UINT count = ExtractIconExA(program.c_str(), -1, nullptr, nullptr, 0);
    for (UINT k = 0; k < count; ++k) {
        HICON icon = nullptr;
        if (ExtractIconExA(program.c_str(), static_cast<int>(k), &icon, nullptr, 1) != 1 || !icon)
            continue;
        const int image = ImageList_AddIcon(icons_, icon);
        // The image list keeps its own copy of the picture, so the handle is released at once;
        // otherwise one icon would leak on each pass.
        DestroyIcon(icon);
        InsertListItem(list, std::to_string(k), image);
    }
}

std::string CAddApplication::SelectedFormats() const {
    std::string formats;
    for (size_t k = 0; k < kFormats.size(); ++k) {
        // The number of the state image is in bits 12 to 15: 1 is an empty box and 2 a ticked one,
        // so a state of 0x2000 shifted by 12 gives 2. With the first and last rows ticked the
        // result is "BMP,PNG"; with none it is empty.
        const UINT state = static_cast<UINT>(
            SendDlgItemMessageW(Window(), IDC_FORMATS, LVM_GETITEMSTATE, k, LVIS_STATEIMAGEMASK));
        if ((state >> 12) == 2)  // the ticked box
            formats += (formats.empty() ? "" : ",") + std::string(kFormats[k]);
    }
    return formats;
}

int CAddApplication::SelectedIcon() const {
    const LRESULT selected =
        SendDlgItemMessageW(Window(), IDC_ICONS, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    // Without a selection the message returns -1, and the first icon, 0, is taken.
    return selected < 0 ? 0 : static_cast<int>(selected);
}

bool CAddApplication::Add() {
    const std::string program = Text(Window(), IDC_PATH);
    const std::string name = Text(Window(), IDC_NAME);
    // Stays 0 while no check has failed. The checks form one chain, so the first that fails
    // decides the message, and the registry and the file are looked at only after the cheaper
    // tests of the name. A backslash is refused because it would make the name a path of nested
    // keys.
    UINT problem = 0;
    HKEY entries = nullptr;
    const bool opened = RegCreateKeyExA(HKEY_CURRENT_USER, entriesPath_.c_str(), 0, nullptr, 0,
                                        KEY_READ | KEY_WRITE, nullptr, &entries, nullptr) == ERROR_SUCCESS;
    HKEY existing = nullptr;
    if (name.empty())
        problem = IDS_NAME_EMPTY;
    else if (name.find('\\') != std::string::npos)
        problem = IDS_NAME_INVALID;
    else if (!FitsStored(name, PictureNameSize))
        problem = IDS_NAME_TOO_LONG;
    else if (opened && RegOpenKeyExA(entries, name.c_str(), 0, KEY_READ, &existing) == ERROR_SUCCESS)
        problem = IDS_NAME_EXISTS;
    else if (program.empty() || !FitsStored(program, PicturePathSize) ||
             program.find('"') != std::string::npos ||
             GetFileAttributesA(program.c_str()) == INVALID_FILE_ATTRIBUTES)
        problem = IDS_PATH_INVALID;
    if (existing)
        RegCloseKey(existing);
    // Becomes true only when all values are in the registry. A failed check, an entries key that
    // did not open and a failed write all leave it false and lead to the one message box below;
    // with no problem number set, that box shows the general failure text.
    bool written = false;
    if (problem == 0 && opened) {
        PictureLinkRecord record;
        record.ExecutablePath = program;
        record.PresentationID = static_cast<DWORD>(SelectedIcon());
        record.SimpleInvoke = 1;
        record.CustomLink = 1;
        record.SupportedFormats = SelectedFormats();
        HKEY key = nullptr;
        if (RegCreateKeyExA(entries, name.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                            nullptr) == ERROR_SUCCESS) {
            written = WritePictureLinkValues(key, record);
            RegCloseKey(key);
            // Nothing half written stays behind.
            if (!written)
                RegDeleteKeyA(entries, name.c_str());
        }
    }
    if (entries)
        RegCloseKey(entries);
    if (!written) {
        const std::string text = LoadResourceString(problem ? problem : IDS_ADD_FAILED);
        MessageBoxA(Window(), text.c_str(), LoadResourceString(IDS_ADD_CAPTION).c_str(),
                    MB_OK | MB_ICONERROR);
    }
    return written;
}
