#include <algorithm>

#include "LinkContract/HostInterfaces.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPPages.h"
#include "LinkSupport/DestinationPage.h"
#include "LinkSupport/FieldChecks.h"
#include "LinkSupport/PasswordScrambling.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kConfigurationDialog = 108;
constexpr size_t kHostLength = 63;
constexpr size_t kAddressLength = 254;
constexpr const char* kPorts[] = {"25", "465", "587"};

constexpr CPageHelp::Topic kTopics[] = {{IDC_HOST, 4903},     {IDC_PORT, 4904},       {IDC_USER, 4905},
                                        {IDC_PASSWORD, 4906}, {IDC_INTEGRATED, 4907}, {IDC_EMAIL_TO, 4908},
                                        {IDC_LIMIT, 4909},    {IDC_EMAIL_FROM, 4910}, {209, 4901},
                                        {210, 4902}};

bool ReadNumber(const lk::RegKey& key, WStringView name, DWORD& number) {
    return key.ReadDword(name, number) == ERROR_SUCCESS;
}

// The subject goes into the agent's mail header as one line.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

void Balloon(HWND dialog, int id, UINT textId) {
    ShowErrorBalloon(dialog, id, IDS_ERROR, textId);
}

}  // namespace

// ---- SMTPPage -------------------------------------------------------------------------------

SMTPPage::SMTPPage() {
    static const void* resources = SMTPPageResources();
    (void)resources;
}

std::span<const CPageHelp::Topic> SMTPPage::Topics() const {
    return kTopics;
}

// ---- CSMTPConfiguration ---------------------------------------------------------------------

CSMTPConfiguration::CSMTPConfiguration() {
    LoadDefaults();
}

lk::ui::PropertyPageBase::PageResources CSMTPConfiguration::Resources() const {
    return {lk::this_module::Handle(), kConfigurationDialog, IDS_CONFIGURATION_TITLE,
            IDS_CONFIGURATION_HELP_FILE, IDS_CONFIGURATION_DOCUMENT};
}

std::string CSMTPConfiguration::GetDestinationKeyPath(ILarkspanConfig* store, _LKCONFIG** config) {
    return DestinationKeyPath(store, config);
}

HRESULT CSMTPConfiguration::GetPageLinkKeyPath(std::string_view signature, std::string& path,
                                               std::string_view suffix) {
    return PageLinkKeyPath(signature, path, suffix);
}

std::string_view CSMTPConfiguration::LinkKeySuffix() const {
    return SMTPLinkKeySuffix;
}

void CSMTPConfiguration::LoadDefaults() {
    host_.clear();
    user_.clear();
    password_.clear();
    emailTo_.clear();
    emailFrom_.clear();
    integrated_ = 0;
    encryption_ = 0;
    port_ = "25";
    limit_ = "10";
    subject_ = LoadResourceString(IDS_DEFAULT_SUBJECT);
    message_ = LoadResourceString(IDS_DEFAULT_MESSAGE);
}

void CSMTPConfiguration::LoadSettings(const lk::RegKey& key) {
    LoadDefaults();
    host_ = ReadSettingText(key, u"smtpHost");
    port_ = ReadSettingText(key, u"smtpPort");
    user_ = ReadSettingText(key, u"smtpUser");
    emailTo_ = ReadSettingText(key, u"smtpEmailTo");
    emailFrom_ = ReadSettingText(key, u"smtpEmailFrom");
    limit_ = ReadSettingText(key, u"smtpEmailLimit");
    if (port_.empty())
        port_ = "25";
    if (limit_.empty())
        limit_ = "10";
    DWORD number = 0;
    if (ReadNumber(key, u"smtpSMTPS", number) && number < std::size(kPorts))
        encryption_ = number;
    if (ReadNumber(key, u"smtpWIA", number))
        integrated_ = number != 0;
    password_ = UnscramblePassword(ReadSettingText(key, u"smtpPassword"));
    if (std::string text = ReadSettingText(key, u"smtpEmailSubject"); !text.empty())
        subject_ = text;
    if (std::string text = ReadSettingText(key, u"smtpEmailMessage"); !text.empty())
        message_ = text;
}

void CSMTPConfiguration::ShowFields() {
    updating_ = true;
    for (const auto& [id, text] : {std::pair{IDC_HOST, &host_},
                                   {IDC_USER, &user_},
                                   {IDC_PASSWORD, &password_},
                                   {IDC_PORT, &port_},
                                   {IDC_LIMIT, &limit_},
                                   {IDC_EMAIL_TO, &emailTo_},
                                   {IDC_EMAIL_FROM, &emailFrom_}})
        SetDlgItemTextA(Window(), id, text->c_str());
    SendMessageW(Item(IDC_ENCRYPTION), CB_SETCURSEL, encryption_, 0);
    CheckDlgButton(Window(), IDC_INTEGRATED, integrated_ ? BST_CHECKED : BST_UNCHECKED);
    updating_ = false;
    ShowAccountFields();
}

void CSMTPConfiguration::ShowAccountFields() {
    for (int id : {IDC_USER, IDC_USER_LABEL, IDC_PASSWORD, IDC_PASSWORD_LABEL})
        EnableWindow(Item(id), !integrated_);
}

std::string* CSMTPConfiguration::FieldText(int id) {
    switch (id) {
        case IDC_HOST:
            return &host_;
        case IDC_USER:
            return &user_;
        case IDC_PASSWORD:
            return &password_;
        case IDC_PORT:
            return &port_;
        case IDC_LIMIT:
            return &limit_;
        case IDC_EMAIL_TO:
            return &emailTo_;
        case IDC_EMAIL_FROM:
            return &emailFrom_;
        default:
            return nullptr;
    }
}

INT_PTR CSMTPConfiguration::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleHelp(message, lParam))
        return TRUE;
    if (message == WM_INITDIALOG) {
        InitPageDialog();
        SendMessageA(Item(IDC_ENCRYPTION), CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(LoadResourceString(IDS_NO_ENCRYPTION).c_str()));
        for (const char* entry : {"TLS", "TLS/STARTTLS"})
            SendMessageA(Item(IDC_ENCRYPTION), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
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
    else if (code == CBN_SELCHANGE && id == IDC_ENCRYPTION)
        OnEncryption();
    else if (code == BN_CLICKED && id == IDC_INTEGRATED)
        OnIntegrated();
    else if (code == BN_CLICKED && id == IDC_EDIT_MESSAGE)
        EditSubjectAndMessage();
    else
        return FALSE;
    return TRUE;
}

void CSMTPConfiguration::OnChange(int id) {
    if (id == IDC_HOST)
        FilterHost();
    else if (id == IDC_PORT || id == IDC_LIMIT)
        FilterDigits(id == IDC_PORT);
    else if (id == IDC_EMAIL_TO || id == IDC_EMAIL_FROM)
        CutAddress(id);
    if (Loaded() && FieldText(id))
        MarkDirty();
}

void CSMTPConfiguration::FilterHost() {
    FilterHostField(Window(), IDC_HOST, kHostLength, {IDS_ERROR, IDS_HOST_CHARACTERS}, updating_);
}

void CSMTPConfiguration::FilterDigits(bool port) {
    FilterDigitsField(Window(), port ? IDC_PORT : IDC_LIMIT, port,
                      {IDS_ERROR, IDS_DIGITS_ONLY, IDS_PORT_RANGE}, updating_);
}

void CSMTPConfiguration::CutAddress(int id) {
    const std::string text = ControlText(Window(), id);
    if (text.size() > kAddressLength)
        PutBackText(Window(), id, text.substr(0, kAddressLength), static_cast<int>(kAddressLength),
                    updating_);
}

void CSMTPConfiguration::TakeOver(int id) {
    std::string* accepted = FieldText(id);
    const std::string text = ControlText(Window(), id);
    const WString hostMessage = AnsiToWide(LoadResourceString(IDS_HOST_CHARACTERS));
    const WString portMessage = AnsiToWide(LoadResourceString(IDS_PORT_RANGE));
    const WString digitsMessage = AnsiToWide(LoadResourceString(IDS_DIGITS_ONLY));
    bool passes = true;
    if (id == IDC_HOST)
        passes = ValidateHostName(Window(), id, text, hostMessage.c_str());
    else if (id == IDC_PORT)
        passes = ValidatePortNumber(Window(), id, text, portMessage.c_str());
    else if (id == IDC_LIMIT)
        passes = ValidateDigitsOnly(Window(), id, text, digitsMessage.c_str());
    else if (id == IDC_EMAIL_TO || id == IDC_EMAIL_FROM) {
        passes = text.size() <= kAddressLength;
        if (!passes)
            Balloon(Window(), id, IDS_EMAIL_LENGTH);
    }
    if (!passes) {
        PutBackText(Window(), id, *accepted, static_cast<int>(accepted->size()), updating_);
        return;
    }
    if (text != *accepted || text.empty()) {
        *accepted = text;
        MarkDirty();
    }
}

void CSMTPConfiguration::OnEncryption() {
    const LRESULT index = SendMessageW(Item(IDC_ENCRYPTION), CB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<size_t>(index) >= std::size(kPorts))
        return;
    const std::string port = kPorts[index];
    if (static_cast<DWORD>(index) == encryption_ && port == port_)
        return;
    encryption_ = static_cast<DWORD>(index);
    port_ = port;
    PutBackText(Window(), IDC_PORT, port_, static_cast<int>(port_.size()), updating_);
    MarkDirty();
}

void CSMTPConfiguration::OnIntegrated() {
    const DWORD ticked = IsDlgButtonChecked(Window(), IDC_INTEGRATED) == BST_CHECKED;
    if (ticked != integrated_) {
        integrated_ = ticked;
        MarkDirty();
    }
    ShowAccountFields();
}

void CSMTPConfiguration::EditSubjectAndMessage() {
    CSubjectAndMessageDlg dialog(subject_, message_);
    if (dialog.Run(Window()) != IDOK)
        return;
    const std::string subject = OneLine(dialog.Subject());
    if (subject != subject_ || dialog.Message() != message_) {
        subject_ = subject;
        message_ = dialog.Message();
        MarkDirty();
    }
}

bool CSMTPConfiguration::SaveSettings(lk::RegKey& key) {
    for (int id : {IDC_HOST, IDC_USER, IDC_PASSWORD, IDC_PORT, IDC_LIMIT, IDC_EMAIL_TO, IDC_EMAIL_FROM})
        TakeOver(id);
    const auto text = [&key](WStringView name, const std::string& value) {
        return key.WriteString(name, AnsiToWide(value)) == ERROR_SUCCESS;
    };
    bool ok = key.WriteDword(u"smtpSMTPS", encryption_) == ERROR_SUCCESS;
    ok = text(u"smtpHost", host_) && ok;
    ok = text(u"smtpPort", port_) && ok;
    ok = text(u"smtpUser", user_) && ok;
    ok = key.WriteDword(u"smtpWIA", integrated_) == ERROR_SUCCESS && ok;
    ok = text(u"smtpEmailTo", emailTo_) && ok;
    ok = text(u"smtpEmailFrom", emailFrom_) && ok;
    ok = text(u"smtpEmailLimit", limit_) && ok;
    ok = text(u"smtpEmailSubject", OneLine(subject_)) && ok;
    ok = text(u"smtpEmailMessage", message_) && ok;
    return text(u"smtpPassword", ScramblePassword(password_)) && ok;
}

// ---- CSubjectAndMessageDlg ------------------------------------------------------------------

INT_PTR CSubjectAndMessageDlg::Run(HWND owner) {
    return DoModal(lk::this_module::Handle(), 115, owner);
}

INT_PTR CSubjectAndMessageDlg::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextA(Window(), IDC_SUBJECT, subject_.c_str());
        SetDlgItemTextA(Window(), IDC_MESSAGE, message_.c_str());
        return TRUE;
    }
    if (message != WM_COMMAND || HIWORD(static_cast<DWORD>(wParam)) != BN_CLICKED)
        return FALSE;
    const int id = LOWORD(static_cast<DWORD>(wParam));
    if (id == IDOK) {
        // An emptied field keeps the text it had.
        for (const auto& [field, text] : {std::pair{IDC_SUBJECT, &subject_}, {IDC_MESSAGE, &message_}})
            if (std::string typed = ControlText(Window(), field).substr(0, 1023); !typed.empty())
                *text = typed;
        EndDialog(IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
