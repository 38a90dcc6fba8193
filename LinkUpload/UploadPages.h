// The property pages of the upload link: CUploadLinkConfiguration edits one destination's
// server settings (protocol, host, port, account, folder, passive mode) below the custom
// profile; CUploadLinkProperties explains the link and starts the log viewer.
#pragma once

#include <string>

#include "LinkSupport/LinkPages.h"
#include "LinkUpload/UploadImpl.h"
#include "Platform/Com/Object.h"
#include "Platform/Registry/RegKey.h"

// Control ids of the dialogs.
enum UploadControl : int {
    IDC_FTP_PASSIVE = 201,
    IDC_FTP_HOST = 202,
    IDC_FTP_USER = 204,
    IDC_FTP_PASSWORD = 205,
    IDC_FTP_FOLDER = 206,
    IDC_FTP_PORT = 210,
    IDC_FTP = 211,
    IDC_FTPS = 212,
    IDC_SFTP = 213,
    IDC_FTP_VIEW_LOG = 210,
};

// Strings of the component's table.
enum UploadString : UINT {
    IDS_FTP_PORT_RANGE = 101,
    IDS_FTP_ERROR = 102,
    IDS_FTP_HOST_CHARACTERS = 103,
    IDS_FTP_PROPERTIES_TITLE = 104,
    IDS_FTP_PROPERTIES_HELP_FILE = 105,
    IDS_FTP_PROPERTIES_DOCUMENT = 106,
    IDS_FTP_CONFIGURATION_TITLE = 109,
    IDS_FTP_CONFIGURATION_HELP_FILE = 110,
    IDS_FTP_CONFIGURATION_DOCUMENT = 111,
};

// The dialogs and strings, referenced by the pages and the module so that they are linked.
const void* UploadPageResources();

class UploadPage : public LinkPage<CUploadLinkImpl> {
  public:
    UploadPage();

  protected:
    std::span<const CPageHelp::Topic> Topics() const override { return {}; }
};

class CUploadLinkConfiguration
    : public lk::com::ComObject<CUploadLinkConfiguration, DestinationPageOf<UploadPage>> {
  public:
    CUploadLinkConfiguration();

  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* Anchor() const override { return "#ftp_transfer.htm"; }
    int HelpFocus() const override { return IDC_FTP; }
    std::string_view LinkKeySuffix() const override;
    void LoadDefaults() override;
    void LoadSettings(const lk::RegKey& key) override;
    bool SaveSettings(lk::RegKey& key) override;
    void ShowFields() override;

  private:
    void OnChange(int id);
    // Takes the field's text over when its check passes, else gives it back.
    void TakeOver(int id);
    void OnProtocol();
    void OnPassive();
    std::string* FieldText(int id);

    std::string host_, port_, user_, folder_, password_;
    DWORD protocol_ = 1;
    DWORD passive_ = 0;
    bool updating_ = false;  // the page itself puts a text back
};

class CUploadLinkProperties
    : public lk::com::ComObject<CUploadLinkProperties, LinkPropertiesPageOf<UploadPage>> {
  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* Anchor() const override { return "#ftp_link_log_viewer.htm"; }
    int HelpFocus() const override { return IDC_FTP_VIEW_LOG; }
    std::string_view LinkKeySuffix() const override;
};
