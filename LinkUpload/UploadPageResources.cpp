// The strings of the upload component and the dialogs of its pages: 103, the link's properties
// page; 108, one destination's server settings.
#include "LinkSupport/PropertiesDialog.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadPages.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_UPLOAD_MODULE, u"UploadLinkModule"},
        {IDS_FTP_PORT_RANGE, u"Port must be a value between 0-65535"},
        {IDS_FTP_ERROR, u"Error"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP Transfer Properties"},
        {IDS_FTP_PROPERTIES_HELP_FILE, u"LK4Help\\LK4Help.htm"},
        {IDS_FTP_PROPERTIES_DOCUMENT, u"#ftp_link_log_viewer.htm"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP Transfer Configuration"},
        {IDS_FTP_CONFIGURATION_HELP_FILE, u"LK4Help\\LK4Help.htm"},
        {IDS_FTP_CONFIGURATION_DOCUMENT, u"#ftp_transfer.htm"},
        {IDS_UPLOAD_DESTINATION, u"FTP Transfer"},
    }};

DialogItem Radio(const char16_t* text, int id, short x, DWORD group = 0) {
    return {.text = text,
            .id = id,
            .windowClass = WC_BUTTON,
            .style = BS_AUTORADIOBUTTON | WS_TABSTOP | group,
            .x = x,
            .y = 7,
            .cx = 45,
            .cy = 10};
}

// A label and its edit field on one row.
std::vector<DialogItem> Row(short y, const char16_t* label, int id, DWORD style = kEdit) {
    return {{.text = label, .x = 7, .y = static_cast<short>(y + 2), .cx = 70, .cy = 8},
            {.id = id, .windowClass = WC_EDIT, .style = style, .x = 80, .y = y, .cx = 150, .cy = 14}};
}

std::vector<DialogItem> ConfigurationItems() {
    std::vector<DialogItem> items{Radio(u"FTP", IDC_FTP, 80, WS_GROUP), Radio(u"SFTP", IDC_SFTP, 130),
                                  Radio(u"FTPS", IDC_FTPS, 180)};
    const auto add = [&items](std::vector<DialogItem> more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    add(Row(22, u"Server", IDC_FTP_HOST));
    add(Row(40, u"Port", IDC_FTP_PORT));
    add(Row(58, u"User", IDC_FTP_USER));
    add(Row(76, u"Password", IDC_FTP_PASSWORD, kEdit | ES_PASSWORD));
    add(Row(94, u"Destination folder:", IDC_FTP_FOLDER));
    items.push_back({.text = u"Use passive mode",
                     .id = IDC_FTP_PASSIVE,
                     .windowClass = WC_BUTTON,
                     .style = BS_AUTOCHECKBOX | WS_TABSTOP,
                     .x = 80,
                     .y = 114,
                     .cx = 150,
                     .cy = 10});
    return items;
}

const DialogTemplate kConfiguration{.style = kPageStyle, .cx = 240, .cy = 135, .items = ConfigurationItems()};

const DialogTemplate kProperties = LinkPropertiesDialog(
    {u"Scans sent to this destination will be transferred to an FTP, SFTP or FTPS server."}, IDC_FTP_VIEW_LOG);

const lk::ModuleResources kResources{lk::ui::Strings(kEnglish), lk::ui::Dialog(103, kProperties),
                                     lk::ui::Dialog(108, kConfiguration)};

}  // namespace

const void* UploadPageResources() {
    return &kResources;
}
