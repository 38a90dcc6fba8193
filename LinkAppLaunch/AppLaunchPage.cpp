#include <algorithm>

#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Module.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Ui/CommonDialogs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr CPageHelp::Topic kTopics[] = {
    {IDC_APPLAUNCH_PATH, 4801},        {IDC_APPLAUNCH_BROWSE, 4802},   {IDC_APPLAUNCH_ARGS, 4803},
    {IDC_APPLAUNCH_FILENAMES, 4804},   {IDC_APPLAUNCH_JOBFILE, 4805},  {IDC_APPLAUNCH_ADVANCED, 4806},
    {IDC_APPLAUNCH_EVERY_IMAGE, 4807}, {IDC_APPLAUNCH_METADATA, 4808}, {IDC_APPLAUNCH_JOB_STATUS, 4809}};

// The controls that only the advanced features show enabled.
constexpr int kAdvancedControls[] = {
    IDC_APPLAUNCH_ARGS_LABEL,  IDC_APPLAUNCH_ARGS,     IDC_APPLAUNCH_FILENAMES, IDC_APPLAUNCH_JOBFILE,
    IDC_APPLAUNCH_EVERY_IMAGE, IDC_APPLAUNCH_METADATA, IDC_APPLAUNCH_JOB_STATUS};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

UINT Check(bool on) {
    return on ? BST_CHECKED : BST_UNCHECKED;
}

}  // namespace

AppLaunchPage::AppLaunchPage() {
    static const void* resources = AppLaunchPageResources();
    (void)resources;
    impl_.BuildLinkItems();
    fields_ = *impl_.FirstItem();
}

AppLaunchPage::~AppLaunchPage() {
    if (icon_)
        DestroyIcon(icon_);
}

std::span<const CPageHelp::Topic> AppLaunchPage::Topics() const {
    return kTopics;
}

void AppLaunchPage::ShowSettings() {
    if (!impl_.FirstItem())
        impl_.BuildLinkItems();
    fields_ = *impl_.FirstItem();
    SetDlgItemTextA(Window(), IDC_APPLAUNCH_PATH, fields_.AppPath.c_str());
    SetDlgItemTextA(Window(), IDC_APPLAUNCH_ARGS, fields_.AppArgs.c_str());
    CheckDlgButton(Window(), IDC_APPLAUNCH_FILENAMES, Check(!fields_.UseJobFile));
    CheckDlgButton(Window(), IDC_APPLAUNCH_JOBFILE, Check(fields_.UseJobFile));
    CheckDlgButton(Window(), IDC_APPLAUNCH_ADVANCED, Check(fields_.EnableAdvancedUI));
    CheckDlgButton(Window(), IDC_APPLAUNCH_EVERY_IMAGE, Check(fields_.LaunchEveryImage));
    CheckDlgButton(Window(), IDC_APPLAUNCH_METADATA, Check(fields_.GenerateMetaData));
    CheckDlgButton(Window(), IDC_APPLAUNCH_JOB_STATUS, Check(fields_.AppendJobStatus));
    EnableAdvancedControls(fields_.EnableAdvancedUI);
    UpdateApplicationIcon();
    SetDirty(false);
}

bool AppLaunchPage::SaveSettingsTo(lk::RegKey& key) {
    if (!impl_.FirstItem())
        impl_.BuildLinkItems();
    AppLaunchItem& entry = *impl_.FirstItem();
    const LinkItem destination = entry;
    entry = fields_;
    static_cast<LinkItem&>(entry) = destination;
    return SUCCEEDED(impl_.SaveSettings(key.Handle()));
}

INT_PTR AppLaunchPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleHelp(message, lParam))
        return TRUE;
    if (message == WM_INITDIALOG) {
        InitPageDialog();
        return TRUE;
    }
    if (message == WM_STYLECHANGING && static_cast<int>(wParam) == GWL_EXSTYLE) {
        // The control-parent style stays, whatever changes the others.
        reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew |= WS_EX_CONTROLPARENT;
        return FALSE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(static_cast<DWORD>(wParam));
    const WORD code = HIWORD(static_cast<DWORD>(wParam));
    const bool edit = id == IDC_APPLAUNCH_PATH || id == IDC_APPLAUNCH_ARGS;
    // A change counts when the trimmed text differs (EN_CHANGE); EN_UPDATE alone would make
    // blanks typed around an unchanged path a change.
    if (edit && code == EN_CHANGE)
        OnText(id);
    else if (id == IDC_APPLAUNCH_BROWSE && code == BN_CLICKED)
        OnBrowse();
    else if (code == BN_CLICKED && id >= IDC_APPLAUNCH_FILENAMES && id <= IDC_APPLAUNCH_JOB_STATUS)
        OnCheck(id);
    else
        return FALSE;
    return TRUE;
}

void AppLaunchPage::OnText(int id) {
    const std::string text = Trimmed(ControlText(Window(), id));
    std::string& field = id == IDC_APPLAUNCH_PATH ? fields_.AppPath : fields_.AppArgs;
    if (text == field)
        return;
    field = text;
    if (EditsCount())
        MarkDirty();
    if (id == IDC_APPLAUNCH_PATH)
        UpdateApplicationIcon();
}

void AppLaunchPage::OnBrowse() {
    const std::string typed = ControlText(Window(), IDC_APPLAUNCH_PATH);
    const size_t cut = typed.rfind('\\');
    std::string folder = cut == std::string::npos ? std::string() : typed.substr(0, cut);
    if (!IsFolder(folder)) {
        const std::string programs = lk::KnownFolderPath(CSIDL_PROGRAM_FILES);
        folder = programs.empty() ? std::string() : programs + "\\";
    }
    const std::string title = LoadResourceString(IDS_APPLAUNCH_BROWSE_TITLE);
    static constexpr char kFilter[] = "Applications\0*.exe;*.bat\0";
    char file[MAX_PATH] = "";
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Window();
    request.lpstrFilter = kFilter;
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = MAX_PATH;
    request.lpstrInitialDir = folder.c_str();
    request.lpstrTitle = title.c_str();
    request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (GetOpenFileNameA(&request))
        SetDlgItemTextA(Window(), IDC_APPLAUNCH_PATH, file);
}

void AppLaunchPage::OnCheck(int id) {
    const bool checked = IsDlgButtonChecked(Window(), id) == BST_CHECKED;
    switch (id) {
        case IDC_APPLAUNCH_FILENAMES:
        case IDC_APPLAUNCH_JOBFILE: {
            const bool jobFile = id == IDC_APPLAUNCH_JOBFILE;
            if (fields_.UseJobFile == jobFile)
                return;
            fields_.UseJobFile = jobFile;
            break;
        }
        case IDC_APPLAUNCH_ADVANCED:
            fields_.EnableAdvancedUI = checked;
            EnableAdvancedControls(checked);
            break;
        case IDC_APPLAUNCH_EVERY_IMAGE:
            fields_.LaunchEveryImage = checked;
            break;
        case IDC_APPLAUNCH_METADATA:
            fields_.GenerateMetaData = checked;
            break;
        case IDC_APPLAUNCH_JOB_STATUS:
            fields_.AppendJobStatus = checked;
            break;
        default:
            return;
    }
    MarkDirty();
}

void AppLaunchPage::EnableAdvancedControls(bool enable) {
    if (!enable) {
        fields_.AppArgs.clear();
        fields_.UseJobFile = false;
        fields_.LaunchEveryImage = true;
        fields_.GenerateMetaData = false;
        fields_.AppendJobStatus = false;
        SetDlgItemTextA(Window(), IDC_APPLAUNCH_ARGS, "");
        CheckDlgButton(Window(), IDC_APPLAUNCH_FILENAMES, BST_CHECKED);
        CheckDlgButton(Window(), IDC_APPLAUNCH_JOBFILE, BST_UNCHECKED);
        CheckDlgButton(Window(), IDC_APPLAUNCH_EVERY_IMAGE, BST_CHECKED);
        CheckDlgButton(Window(), IDC_APPLAUNCH_METADATA, BST_UNCHECKED);
        CheckDlgButton(Window(), IDC_APPLAUNCH_JOB_STATUS, BST_UNCHECKED);
    }
    for (int id : kAdvancedControls)
        EnableWindow(Item(id), enable);
}

void AppLaunchPage::UpdateApplicationIcon() {
    HICON icon = ProgramIcon(fields_.AppPath);
    if (!icon)
        icon = LoadIcon(lk::this_module::Handle(), AppLaunchIconId);
    SendDlgItemMessageW(Window(), IDC_APPLAUNCH_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (icon_)
        DestroyIcon(icon_);
    icon_ = icon;
}
