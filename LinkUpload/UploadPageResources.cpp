// The strings of the upload component and the dialogs of its pages: 103, the link's properties
// page; 108, one destination's server settings.
#include "LinkSupport/DestinationRows.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The texts that the system fixes, the same in every language: the module's name, the help
// files and topics, and the name of the one destination, which the host knows it by.
const lk::ui::StringTable kFixed{LANG_NEUTRAL,
                                 {
                                     {IDS_UPLOAD_MODULE, u"UploadLinkModule"},
                                     {IDS_FTP_PROPERTIES_HELP_FILE, u"LK4Help\\LK4Help.htm"},
                                     {IDS_FTP_PROPERTIES_DOCUMENT, u"#ftp_link_log_viewer.htm"},
                                     {IDS_FTP_CONFIGURATION_HELP_FILE, u"LK4Help\\LK4Help.htm"},
                                     {IDS_FTP_CONFIGURATION_DOCUMENT, u"#ftp_transfer.htm"},
                                     {IDS_UPLOAD_DESTINATION, u"FTP Transfer"},
                                 }};

// The component's own language; the translations are Languages/*.cpp.
const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_FTP_PORT_RANGE, u"Port must be a value between 0-65535"},
        {IDS_FTP_ERROR, u"Error"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP Transfer Properties"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP Transfer Configuration"},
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

std::vector<DialogItem> ConfigurationItems(const UploadDialogTexts& texts) {
    const DestinationColumns columns = DestinationColumns::For(texts.labelWidth);
    const short field = columns.field, fieldWidth = columns.fieldWidth;
    std::vector<DialogItem> items{Radio(u"FTP", IDC_FTP, field, WS_GROUP),
                                  Radio(u"SFTP", IDC_SFTP, static_cast<short>(field + 50)),
                                  Radio(u"FTPS", IDC_FTPS, static_cast<short>(field + 100))};
    const auto add = [&items](std::vector<DialogItem> more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    add(columns.Row(22, texts.server, IDC_STATIC, IDC_FTP_HOST));
    add(columns.Row(40, texts.port, IDC_STATIC, IDC_FTP_PORT));
    add(columns.Row(58, texts.user, IDC_STATIC, IDC_FTP_USER));
    add(columns.Row(76, texts.password, IDC_STATIC, IDC_FTP_PASSWORD, kEdit | ES_PASSWORD));
    add(columns.Row(94, texts.folder, IDC_STATIC, IDC_FTP_FOLDER));
    items.push_back({.text = texts.passive,
                     .id = IDC_FTP_PASSIVE,
                     .windowClass = WC_BUTTON,
                     .style = BS_AUTOCHECKBOX | WS_TABSTOP,
                     .x = field,
                     .y = 114,
                     .cx = fieldWidth,
                     .cy = 10});
    return items;
}

DialogTemplate Configuration(const UploadDialogTexts& texts) {
    return {.style = kPageStyle, .cx = 240, .cy = 135, .items = ConfigurationItems(texts)};
}

const UploadDialogTexts kEnglishDialogs{
    .properties = {u"Scans sent to this destination will be transferred to an FTP, SFTP or FTPS server."},
    .server = u"Server",
    .port = u"Port",
    .user = u"User",
    .password = u"Password",
    .folder = u"Destination folder:",
    .passive = u"Use passive mode",
};

// The English dialogs serve every language without its own (language neutral).
const DialogTemplate kProperties = LinkPropertiesDialog(kEnglishDialogs.properties, IDC_FTP_VIEW_LOG);
const DialogTemplate kConfiguration = Configuration(kEnglishDialogs);

const lk::ModuleResources kResources{lk::ui::Strings(kFixed), lk::ui::Strings(kEnglish),
                                     lk::ui::Dialog(103, kProperties), lk::ui::Dialog(108, kConfiguration)};

}  // namespace

LanguageResources::Dialogs UploadDialogs(const UploadDialogTexts& texts) {
    return {{103, LinkPropertiesDialog(texts.properties, IDC_FTP_VIEW_LOG)}, {108, Configuration(texts)}};
}

const void* UploadPageResources() {
    return &kResources;
}
