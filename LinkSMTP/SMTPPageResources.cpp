// The dialogs and strings of the SMTP pages: 103, the link's properties page; 108, one
// destination's configuration; 115, the subject and message.
#include "LinkSMTP/SMTPPages.h"
#include "LinkSupport/PropertiesDialog.h"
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
        {IDS_PORT_RANGE, u"Port must be a value between 0-65535"},
        {IDS_DIGITS_ONLY, u"Cannot contain special characters.\r\nUse [0-9] only."},
        {IDS_EMAIL_LENGTH, u"Email address needs to be less than 254 characters"},
        {IDS_PROPERTIES_TITLE, u"SMTP Properties"},
        {IDS_PROPERTIES_HELP_FILE, u"LK4Help\\LK4Help.htm"},
        {IDS_PROPERTIES_DOCUMENT, u"#smtp_link_log_viewer.htm"},
        {IDS_ERROR, u"Error"},
        {IDS_HOST_CHARACTERS,
         u"Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."},
        {IDS_CONFIGURATION_TITLE, u"SMTP Configuration"},
        {IDS_CONFIGURATION_HELP_FILE, u"LK4Help\\LK4Help.htm"},
        {IDS_CONFIGURATION_DOCUMENT, u"#smtp.htm"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP Destination"},
        {IDS_DEFAULT_MESSAGE, u"Attached are the images scanned by Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"None"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
    }};

// A label and its edit field on one row.
std::vector<DialogItem> Row(short y, const char16_t* label, int labelId, int id, DWORD style = kEdit) {
    return {{.text = label, .id = labelId, .x = 7, .y = static_cast<short>(y + 2), .cx = 70, .cy = 8},
            {.id = id, .windowClass = WC_EDIT, .style = style, .x = 80, .y = y, .cx = 150, .cy = 14}};
}

std::vector<DialogItem> ConfigurationItems() {
    std::vector<DialogItem> items;
    const auto add = [&items](std::vector<DialogItem> more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    add(Row(7, u"SMTP server", 209, IDC_HOST));
    add(Row(25, u"Port", 210, IDC_PORT));
    add({{.text = u"Encryption", .x = 7, .y = 45, .cx = 70, .cy = 8},
         {.id = IDC_ENCRYPTION,
          .windowClass = WC_COMBOBOX,
          .style = CBS_DROPDOWNLIST | WS_TABSTOP,
          .x = 80,
          .y = 43,
          .cx = 150,
          .cy = 60},
         {.text = u"Use Windows integrated authentication",
          .id = IDC_INTEGRATED,
          .windowClass = WC_BUTTON,
          .style = BS_AUTOCHECKBOX | WS_TABSTOP,
          .x = 7,
          .y = 62,
          .cx = 223,
          .cy = 10}});
    add(Row(77, u"User (DOMAIN\\Username)", IDC_USER_LABEL, IDC_USER));
    add(Row(95, u"Password", IDC_PASSWORD_LABEL, IDC_PASSWORD, kEdit | ES_PASSWORD));
    add(Row(113, u"Email to", IDC_STATIC, IDC_EMAIL_TO));
    add(Row(131, u"Email from", IDC_STATIC, IDC_EMAIL_FROM));
    add(Row(149, u"Size limit (MB)", IDC_STATIC, IDC_LIMIT));
    add({{.text = u"Edit Subject and Message",
          .id = IDC_EDIT_MESSAGE,
          .windowClass = WC_BUTTON,
          .style = BS_PUSHBUTTON | WS_TABSTOP,
          .x = 80,
          .y = 169,
          .cx = 150,
          .cy = 14}});
    return items;
}

const DialogTemplate kConfiguration{.style = kPageStyle, .cx = 240, .cy = 190, .items = ConfigurationItems()};

const DialogTemplate kProperties = LinkPropertiesDialog(
    u"Scans sent to this destination will be transferred by Email through an SMTP server.", IDC_VIEW_LOG);

const DialogTemplate kSubjectAndMessage{
    .cx = 260,
    .cy = 150,
    .caption = u"Email Subject And Message",
    .items = {
        {.text = u"Subject", .x = 7, .y = 7, .cx = 240, .cy = 8},
        {.id = IDC_SUBJECT, .windowClass = WC_EDIT, .style = kEdit, .x = 7, .y = 17, .cx = 246, .cy = 14},
        {.text = u"Message", .x = 7, .y = 36, .cx = 240, .cy = 8},
        {.id = IDC_MESSAGE,
         .windowClass = WC_EDIT,
         .style = ES_MULTILINE | WS_BORDER | WS_TABSTOP,
         .x = 7,
         .y = 46,
         .cx = 246,
         .cy = 76},
        {.text = u"OK",
         .id = IDOK,
         .windowClass = WC_BUTTON,
         .style = BS_DEFPUSHBUTTON | WS_TABSTOP,
         .x = 146,
         .y = 129,
         .cx = 50,
         .cy = 14},
        {.text = u"Cancel",
         .id = IDCANCEL,
         .windowClass = WC_BUTTON,
         .style = BS_PUSHBUTTON | WS_TABSTOP,
         .x = 203,
         .y = 129,
         .cx = 50,
         .cy = 14}}};

const lk::ModuleResources kResources{lk::ui::Strings(kEnglish), lk::ui::Dialog(103, kProperties),
                                     lk::ui::Dialog(108, kConfiguration),
                                     lk::ui::Dialog(115, kSubjectAndMessage)};

}  // namespace

const void* SMTPPageResources() {
    return &kResources;
}
