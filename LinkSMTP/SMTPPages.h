// The property pages of the SMTP link: CSMTPConfiguration edits one destination's settings key
// (server, account, addresses, limit, subject and message) below the custom profile;
// CSMTPProperties explains the link and starts the log viewer; CSubjectAndMessageDlg edits the
// subject and the message for the configuration page.
#pragma once

#include <memory>
#include <string>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSMTP/SMTPImpl.h"
#include "LinkSupport/LinkPages.h"
#include "Platform/Com/Object.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/PropertyPage.h"

// Control ids of the dialogs.
enum SMTPControl : int {
    IDC_VIEW_LOG = 201,
    IDC_LIMIT = 202,
    IDC_HOST = 203,
    IDC_USER = 204,
    IDC_PASSWORD = 205,
    IDC_PORT = 206,
    IDC_INTEGRATED = 208,
    IDC_EMAIL_TO = 211,
    IDC_EMAIL_FROM = 212,
    IDC_USER_LABEL = 213,
    IDC_PASSWORD_LABEL = 214,
    IDC_ENCRYPTION = 216,
    IDC_EDIT_MESSAGE = 218,
    IDC_SUBJECT = 219,
    IDC_MESSAGE = 220,
};

// Strings of the component's table.
enum SMTPString : UINT {
    IDS_PORT_RANGE = 101,
    IDS_DIGITS_ONLY = 102,
    IDS_EMAIL_LENGTH = 103,
    IDS_PROPERTIES_TITLE = 104,
    IDS_PROPERTIES_HELP_FILE = 105,
    IDS_PROPERTIES_DOCUMENT = 106,
    IDS_ERROR = 107,
    IDS_HOST_CHARACTERS = 108,
    IDS_CONFIGURATION_TITLE = 109,
    IDS_CONFIGURATION_HELP_FILE = 110,
    IDS_CONFIGURATION_DOCUMENT = 111,
    IDS_DEFAULT_SUBJECT = 113,
    IDS_DEFAULT_MESSAGE = 114,
    IDS_NO_ENCRYPTION = 116,
    IDS_FRAME_CAPTION = 1000,
};

// The dialogs and strings, referenced by the pages so that they are linked wherever they are.
const void* SMTPPageResources();

class CSubjectAndMessageDlg : public lk::ui::DialogBase {
  public:
    CSubjectAndMessageDlg(std::string subject, std::string message)
        : subject_(std::move(subject)), message_(std::move(message)) {}
    // IDOK or IDCANCEL.
    INT_PTR Run(HWND owner);
    const std::string& Subject() const { return subject_; }
    const std::string& Message() const { return message_; }

  protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    std::string subject_;
    std::string message_;
};

class SMTPPage : public LinkPage<CSMTPImpl> {
  public:
    SMTPPage();

  protected:
    std::span<const CPageHelp::Topic> Topics() const override;
};

class CSMTPConfiguration : public lk::com::ComObject<CSMTPConfiguration, DestinationPageOf<SMTPPage>> {
  public:
    CSMTPConfiguration();

    // The destination key below the custom profile: profile + "\" + LinkConfig, naming a new
    // "*GUID*" destination when the configuration has none yet; empty without a store.
    static std::string GetDestinationKeyPath(ILarkspanConfig* store, _LKCONFIG** config);
    // The link engine's settings path + suffix + the signature's path part; E_UNEXPECTED when
    // the signature names no engine that can be created.
    static HRESULT GetPageLinkKeyPath(std::string_view signature, std::string& path, std::string_view suffix);

  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* Anchor() const override { return "#smtp.htm"; }
    std::string_view LinkKeySuffix() const override;
    void LoadDefaults() override;
    void LoadSettings(const lk::RegKey& key) override;
    bool SaveSettings(lk::RegKey& key) override;
    void ShowFields() override;

  private:
    void ShowAccountFields();

    void OnChange(int id);
    // Takes the field's text over when its check passes, else gives it back.
    void TakeOver(int id);
    void FilterHost();
    void FilterDigits(bool port);
    void CutAddress(int id);
    void OnEncryption();
    void OnIntegrated();
    void EditSubjectAndMessage();
    std::string* FieldText(int id);

    std::string host_, user_, password_, emailTo_, emailFrom_, subject_, message_, port_, limit_;
    DWORD encryption_ = 0;
    DWORD integrated_ = 0;
    bool updating_ = false;  // the page itself puts a text back
};

class CSMTPProperties : public lk::com::ComObject<CSMTPProperties, LinkPropertiesPageOf<SMTPPage>> {
  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* Anchor() const override { return "#smtp_link_log_viewer.htm"; }
    std::string_view LinkKeySuffix() const override;
};
