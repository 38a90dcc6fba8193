#include <algorithm>

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/PasswordScrambling.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPPages.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/FieldChecks.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Module.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kConfigurationDialog = 108;
constexpr size_t kHostLength = 63;
constexpr size_t kAddressLength = 254;
constexpr char kHostCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";
constexpr const char* kPorts[] = {"25", "465", "587"};

constexpr CPageHelp::Topic kTopics[] = {{IDC_HOST, 4903},     {IDC_PORT, 4904},       {IDC_USER, 4905},
                                        {IDC_PASSWORD, 4906}, {IDC_INTEGRATED, 4907}, {IDC_EMAIL_TO, 4908},
                                        {IDC_LIMIT, 4909},    {IDC_EMAIL_FROM, 4910}, {209, 4901},
                                        {210, 4902}};

std::string ControlText(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A string value as the page reads it: REG_SZ or REG_EXPAND_SZ (not expanded), whatever its
// length; anything else reads as empty.
std::string ReadText(const lk::RegKey& key, WStringView name) {
    WString text;
    return key.ReadString(name, text) == ERROR_SUCCESS ? WideToAnsi(text) : std::string();
}

bool ReadNumber(const lk::RegKey& key, WStringView name, DWORD& number) {
    return key.ReadDword(name, number) == ERROR_SUCCESS;
}

// The subject goes into the agent's mail header as one line.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

void Balloon(HWND dialog, int id, UINT textId) {
    const WString title = AnsiToWide(LoadResourceString(IDS_ERROR));
    const WString text = AnsiToWide(LoadResourceString(textId));
    EDITBALLOONTIP tip;
    tip.pszTitle = title.c_str();
    tip.pszText = text.c_str();
    tip.ttiIcon = TTI_ERROR;
    SendMessageW(GetDlgItem(dialog, id), EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

}  // namespace

// ---- SMTPPage -------------------------------------------------------------------------------

SMTPPage::SMTPPage() {
    static const void* resources = SMTPPageResources();
    (void)resources;
}

CPageHelp& SMTPPage::PageHelp() {
    if (!help_)
        help_ = std::make_unique<CPageHelp>("LK4Help\\LK4Help.htm", Anchor(), "LK4Help", kTopics);
    return *help_;
}

HRESULT SMTPPage::Help(LPCOLESTR) {
    PageHelp().OpenTopic();
    return S_OK;
}

HRESULT SMTPPage::TranslateAccelerator(MSG* msg) {
    return PageHelp().TranslateAccelerator(Window(), msg);
}

void SMTPPage::MarkDirty() {
    SetDirty(true);
}

bool SMTPPage::HandleHelp(UINT message, LPARAM lParam) {
    if (message != WM_HELP)
        return false;
    PageHelp().OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
    return true;
}

// ---- CSMTPConfiguration ---------------------------------------------------------------------

CSMTPConfiguration::CSMTPConfiguration() {
    LoadDefaults();
}

lk::ui::PropertyPageBase::PageResources CSMTPConfiguration::Resources() const {
    return {lk::this_module::Handle(), kConfigurationDialog, IDS_CONFIGURATION_TITLE,
            IDS_CONFIGURATION_HELP_FILE, IDS_CONFIGURATION_DOCUMENT};
}

ILarkspanConfig* CSMTPConfiguration::Store() const {
    ILarkspanConfig* store = nullptr;
    if (!Objects().empty() && Objects()[0] &&
        SUCCEEDED(Objects()[0]->QueryInterface(ILarkspanConfig::iid, reinterpret_cast<void**>(&store))))
        store->Release();  // the page's objects keep it alive
    return store;
}

std::string CSMTPConfiguration::GetDestinationKeyPath(ILarkspanConfig* store, _LKCONFIG** config) {
    *config = nullptr;
    ReceivedBstr profile;
    if (!store || FAILED(store->GetActiveConfig(config)) || !*config ||
        FAILED(store->GetLinkCustomProfile(profile.Out())))
        return {};
    _LKCONFIG& record = **config;
    if (record.HasLinkConfig == 1)
        return profile.Ansi() + "\\" + record.LinkConfig;
    if (record.HasLinkConfig != 0)
        return {};
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid)))
        return {};
    std::string name = GuidToString(guid);
    name.front() = '*';
    name.back() = '*';
    std::snprintf(record.LinkConfig, sizeof record.LinkConfig, "%s", name.c_str());
    return profile.Ansi() + "\\" + name;
}

HRESULT CSMTPConfiguration::GetPageLinkKeyPath(std::string_view signature, std::string& path,
                                               std::string_view suffix) {
    const size_t close = signature.find('}');
    const std::optional<GUID> clsid =
        close == std::string_view::npos ? std::nullopt : GuidFromString(signature.substr(0, close + 1));
    ComPtr<ILinkSettingsHost> engine;
    if (!clsid ||
        FAILED(CoCreateInstance(*clsid, nullptr, CLSCTX_ALL, ILinkSettingsHost::iid, engine.AsOut())))
        return E_UNEXPECTED;
    ReceivedBstr settings;
    const HRESULT hr = engine->GetSettingsPath(settings.Out());
    std::string rest(signature.substr(0, std::min(signature.rfind('{'), signature.size())));
    std::string tail;
    for (char c : rest)
        if (c == '{')
            tail += '\\';
        else if (c != '}')
            tail += c;
    path = settings.Ansi() + std::string(suffix) + tail;
    return hr;
}

HRESULT CSMTPConfiguration::Activate(HWND parent, LPCRECT rect, BOOL modal) {
    loaded_ = false;
    _LKCONFIG* config = nullptr;
    const std::string path = GetDestinationKeyPath(Store(), &config);
    HRESULT hr = SMTPPage::Activate(parent, rect, modal);
    if (FAILED(hr))
        return hr;
    lk::RegKey key;
    // Without a destination key (or without a store) the page shows the defaults.
    if (!path.empty() && key.Open(HKEY_CURRENT_USER, AnsiToWide(path)) == ERROR_SUCCESS) {
        LoadSettings(key);
    } else {
        LoadDefaults();
        std::string linkKey;
        hr = GetPageLinkKeyPath(config ? config->LinkSignature : "", linkKey, SMTPLinkKeySuffix);
    }
    ShowFields();
    loaded_ = true;
    return hr;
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
    host_ = ReadText(key, u"smtpHost");
    port_ = ReadText(key, u"smtpPort");
    user_ = ReadText(key, u"smtpUser");
    emailTo_ = ReadText(key, u"smtpEmailTo");
    emailFrom_ = ReadText(key, u"smtpEmailFrom");
    limit_ = ReadText(key, u"smtpEmailLimit");
    if (port_.empty())
        port_ = "25";
    if (limit_.empty())
        limit_ = "10";
    DWORD number = 0;
    if (ReadNumber(key, u"smtpSMTPS", number) && number < std::size(kPorts))
        encryption_ = number;
    if (ReadNumber(key, u"smtpWIA", number))
        integrated_ = number != 0;
    password_ = UnscramblePassword(ReadText(key, u"smtpPassword"));
    if (std::string text = ReadText(key, u"smtpEmailSubject"); !text.empty())
        subject_ = text;
    if (std::string text = ReadText(key, u"smtpEmailMessage"); !text.empty())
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
        ThemeDialog(Window());
        SetWindowLongW(Window(), GWL_EXSTYLE, GetWindowLongW(Window(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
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
    if (loaded_ && FieldText(id))
        MarkDirty();
}

// Puts a corrected text back into the field, the caret where given.
static void PutBack(HWND dialog, int id, const std::string& text, int caret, bool& updating) {
    updating = true;
    SetDlgItemTextA(dialog, id, text.c_str());
    SendMessageW(GetDlgItem(dialog, id), EM_SETSEL, static_cast<WPARAM>(caret), caret);
    updating = false;
}

static int Caret(HWND dialog, int id) {
    DWORD start = 0;
    SendMessageW(GetDlgItem(dialog, id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

void CSMTPConfiguration::FilterHost() {
    const std::string text = ControlText(Window(), IDC_HOST);
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return std::string_view(kHostCharacters).find(c) != std::string_view::npos; });
    if (kept.size() != text.size()) {
        PutBack(Window(), IDC_HOST, kept.substr(0, kHostLength), std::max(Caret(Window(), IDC_HOST) - 1, 0),
                updating_);
        Balloon(Window(), IDC_HOST, IDS_HOST_CHARACTERS);
    } else if (kept.size() > kHostLength) {
        PutBack(Window(), IDC_HOST, kept.substr(0, kHostLength), static_cast<int>(kHostLength), updating_);
    }
}

void CSMTPConfiguration::FilterDigits(bool port) {
    const int id = port ? IDC_PORT : IDC_LIMIT;
    const std::string text = ControlText(Window(), id);
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    const int caret = std::max(Caret(Window(), id) - 1, 0);
    if (digits.size() != text.size()) {
        PutBack(Window(), id, digits, caret, updating_);
        Balloon(Window(), id, IDS_DIGITS_ONLY);
    } else if (digits.size() > 1 && digits[0] == '0') {
        const size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        PutBack(Window(), id, digits, caret, updating_);
    }
    if (!port || digits.empty())
        return;
    // Read without overflow: a long text is past the largest port anyway.
    if (digits.size() > 5 || std::stoul(digits) > 65535) {
        PutBack(Window(), id, "65535", 5, updating_);
        Balloon(Window(), id, IDS_PORT_RANGE);
    }
}

void CSMTPConfiguration::CutAddress(int id) {
    const std::string text = ControlText(Window(), id);
    if (text.size() > kAddressLength)
        PutBack(Window(), id, text.substr(0, kAddressLength), static_cast<int>(kAddressLength), updating_);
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
        PutBack(Window(), id, *accepted, static_cast<int>(accepted->size()), updating_);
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
    PutBack(Window(), IDC_PORT, port_, static_cast<int>(port_.size()), updating_);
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

bool CSMTPConfiguration::SaveSettings(lk::RegKey& key, _LKCONFIG* config) {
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
    ok = text(u"smtpPassword", ScramblePassword(password_)) && ok;
    if (!ok)
        return false;
    config->flags |= LKCNFGFLAG_SAVE;
    config->HasLinkConfig = 1;
    return true;
}

HRESULT CSMTPConfiguration::Apply() {
    if (!IsDirty())
        return S_OK;
    _LKCONFIG* config = nullptr;
    const std::string path = GetDestinationKeyPath(Store(), &config);
    lk::RegKey key;
    // Nothing saved must not look saved: the page stays dirty and says so.
    if (path.empty() ||
        key.Create(HKEY_CURRENT_USER, AnsiToWide(path), KEY_READ | KEY_WRITE) != ERROR_SUCCESS ||
        !SaveSettings(key, config))
        return E_FAIL;
    SetDirty(false);
    return S_OK;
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
