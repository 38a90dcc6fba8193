#include "LinkSupport/FieldChecks.h"
#include "LinkSupport/PasswordScrambling.h"
#include "LinkSupport/ResourceString.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadPages.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kConfigurationDialog = 108;
constexpr size_t kHostLength = 63;

// The protocols with their buttons and default ports; SFTP knows no passive mode.
struct Protocol {
    int button;
    DWORD number;
    const char* port;
    bool passive;
};
constexpr Protocol kProtocols[] = {
    {IDC_FTP, 1, "21", true}, {IDC_SFTP, 2, "22", false}, {IDC_FTPS, 3, "21", true}};

const Protocol* ProtocolOf(DWORD number) {
    for (const Protocol& protocol : kProtocols)
        if (protocol.number == number)
            return &protocol;
    return nullptr;
}

}  // namespace

UploadPage::UploadPage() {
    static const void* resources = UploadPageResources();
    (void)resources;
}

CUploadLinkConfiguration::CUploadLinkConfiguration() {
    LoadDefaults();
}

lk::ui::PropertyPageBase::PageResources CUploadLinkConfiguration::Resources() const {
    return {lk::this_module::Handle(), kConfigurationDialog, IDS_FTP_CONFIGURATION_TITLE,
            IDS_FTP_CONFIGURATION_HELP_FILE, IDS_FTP_CONFIGURATION_DOCUMENT};
}

std::string_view CUploadLinkConfiguration::LinkKeySuffix() const {
    return UploadLinkKeySuffix;
}

void CUploadLinkConfiguration::LoadDefaults() {
    host_.clear();
    user_.clear();
    folder_.clear();
    password_.clear();
    port_ = "21";
    protocol_ = 1;
    passive_ = 0;
}

void CUploadLinkConfiguration::LoadSettings(const lk::RegKey& key) {
    LoadDefaults();
    host_ = ReadSettingText(key, u"ftpHost");
    port_ = ReadSettingText(key, u"ftpPort");
    user_ = ReadSettingText(key, u"ftpUser");
    folder_ = ReadSettingText(key, u"ftpFolder");
    DWORD number = 0;
    if (key.ReadDword(u"ftpProtocol", number) == ERROR_SUCCESS)
        protocol_ = number;
    password_ = UnscramblePassword(ReadSettingText(key, u"ftpPassword"));
    if (key.ReadDword(u"ftpPassive", number) == ERROR_SUCCESS)
        passive_ = number != 0;
}

void CUploadLinkConfiguration::ShowFields() {
    updating_ = true;
    for (const auto& [id, text] : {std::pair{IDC_FTP_HOST, &host_},
                                   {IDC_FTP_PORT, &port_},
                                   {IDC_FTP_USER, &user_},
                                   {IDC_FTP_FOLDER, &folder_},
                                   {IDC_FTP_PASSWORD, &password_}})
        SetDlgItemTextA(Window(), id, text->c_str());
    const Protocol* protocol = ProtocolOf(protocol_);
    for (const Protocol& each : kProtocols)
        CheckDlgButton(Window(), each.button, protocol == &each ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(Window(), IDC_FTP_PASSIVE, passive_ ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(Item(IDC_FTP_PASSIVE), !protocol || protocol->passive);
    updating_ = false;
}

std::string* CUploadLinkConfiguration::FieldText(int id) {
    switch (id) {
        case IDC_FTP_HOST:
            return &host_;
        case IDC_FTP_PORT:
            return &port_;
        case IDC_FTP_USER:
            return &user_;
        case IDC_FTP_FOLDER:
            return &folder_;
        case IDC_FTP_PASSWORD:
            return &password_;
        default:
            return nullptr;
    }
}

INT_PTR CUploadLinkConfiguration::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleHelp(message, lParam))
        return TRUE;
    if (message == WM_INITDIALOG) {
        InitPageDialog();
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(static_cast<DWORD>(wParam));
    const WORD code = HIWORD(static_cast<DWORD>(wParam));
    if (code == EN_CHANGE && !updating_)
        OnChange(id);
    else if (code == EN_KILLFOCUS && FieldText(id))
        TakeOver(id);
    else if (code == BN_CLICKED && (id == IDC_FTP || id == IDC_SFTP || id == IDC_FTPS))
        OnProtocol();
    else if (code == BN_CLICKED && id == IDC_FTP_PASSIVE)
        OnPassive();
    else
        return FALSE;
    return TRUE;
}

void CUploadLinkConfiguration::OnChange(int id) {
    if (id == IDC_FTP_HOST)
        FilterHostField(Window(), id, kHostLength, {IDS_FTP_ERROR, IDS_FTP_HOST_CHARACTERS}, updating_);
    else if (id == IDC_FTP_PORT)
        FilterDigitsField(Window(), id, true, {IDS_FTP_ERROR, IDS_FTP_PORT_RANGE, IDS_FTP_PORT_RANGE},
                          updating_);
    if (Loaded() && FieldText(id))
        MarkDirty();
}

void CUploadLinkConfiguration::TakeOver(int id) {
    std::string* accepted = FieldText(id);
    const std::string text = ControlText(Window(), id);
    bool passes = true;
    if (id == IDC_FTP_HOST)
        passes = ValidateHostName(Window(), id, text,
                                  AnsiToWide(LoadResourceString(IDS_FTP_HOST_CHARACTERS)).c_str());
    else if (id == IDC_FTP_PORT)
        passes = ValidatePortNumber(Window(), id, text,
                                    AnsiToWide(LoadResourceString(IDS_FTP_PORT_RANGE)).c_str());
    if (!passes) {
        PutBackText(Window(), id, *accepted, static_cast<int>(accepted->size()), updating_);
        return;
    }
    if (text != *accepted) {
        *accepted = text;
        MarkDirty();
    }
}

void CUploadLinkConfiguration::OnProtocol() {
    const Protocol* chosen = nullptr;
    for (const Protocol& protocol : kProtocols)
        if (IsDlgButtonChecked(Window(), protocol.button) == BST_CHECKED)
            chosen = &protocol;
    if (chosen) {
        protocol_ = chosen->number;
        port_ = chosen->port;
        EnableWindow(Item(IDC_FTP_PASSIVE), chosen->passive);
    }
    PutBackText(Window(), IDC_FTP_PORT, port_, static_cast<int>(port_.size()), updating_);
    MarkDirty();
}

void CUploadLinkConfiguration::OnPassive() {
    passive_ = IsDlgButtonChecked(Window(), IDC_FTP_PASSIVE) == BST_CHECKED;
    MarkDirty();
}

bool CUploadLinkConfiguration::SaveSettings(lk::RegKey& key) {
    for (int id : {IDC_FTP_HOST, IDC_FTP_PORT, IDC_FTP_USER, IDC_FTP_FOLDER, IDC_FTP_PASSWORD})
        TakeOver(id);
    const auto text = [&key](WStringView name, const std::string& value) {
        return key.WriteString(name, AnsiToWide(value)) == ERROR_SUCCESS;
    };
    bool ok = key.WriteDword(u"ftpProtocol", protocol_) == ERROR_SUCCESS;
    ok = text(u"ftpHost", host_) && ok;
    ok = text(u"ftpPort", port_) && ok;
    ok = text(u"ftpUser", user_) && ok;
    ok = text(u"ftpFolder", folder_) && ok;
    ok = key.WriteDword(u"ftpPassive", passive_) == ERROR_SUCCESS && ok;
    return text(u"ftpPassword", ScramblePassword(password_)) && ok;
}
