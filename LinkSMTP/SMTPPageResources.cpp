// The dialogs and strings of the SMTP pages: 103, the link's properties page; 108, one
// destination's configuration; 115, the subject and message.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"
#include "LinkSupport/DestinationRows.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The texts that the system fixes, the same in every language: the help files and topics.
const lk::ui::StringTable kFixed{LANG_NEUTRAL,
                                 {
                                     {IDS_PROPERTIES_HELP_FILE, u"LK4Help\\LK4Help.htm"},
                                     {IDS_PROPERTIES_DOCUMENT, u"#smtp_link_log_viewer.htm"},
                                     {IDS_CONFIGURATION_HELP_FILE, u"LK4Help\\LK4Help.htm"},
                                     {IDS_CONFIGURATION_DOCUMENT, u"#smtp.htm"},
                                 }};

// The component's own language; the translations are Languages/*.cpp. The encryption choices
// after "None" ("TLS", "TLS/STARTTLS") are names and are the same in every language.
const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_PORT_RANGE, u"Port must be a value between 0-65535"},
        {IDS_DIGITS_ONLY, u"Cannot contain special characters.\r\nUse [0-9] only."},
        {IDS_EMAIL_LENGTH, u"Email address needs to be less than 254 characters"},
        {IDS_PROPERTIES_TITLE, u"SMTP Properties"},
        {IDS_ERROR, u"Error"},
        {IDS_HOST_CHARACTERS,
         u"Hostname cannot contain special characters.\r\nUse [a-z][A-Z][0-9] and [.-] only."},
        {IDS_CONFIGURATION_TITLE, u"SMTP Configuration"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP Destination"},
        {IDS_DEFAULT_MESSAGE, u"Attached are the images scanned by Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"None"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
    }};

std::vector<DialogItem> ConfigurationItems(const SMTPDialogTexts& texts) {
    const DestinationColumns columns = DestinationColumns::For(texts.labelWidth);
    const short label = columns.label, field = columns.field, fieldWidth = columns.fieldWidth;
    std::vector<DialogItem> items;
    const auto add = [&items](std::vector<DialogItem> more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    add(columns.Row(7, texts.host, 209, IDC_HOST));
    add(columns.Row(25, texts.port, 210, IDC_PORT));
    add({{.text = texts.encryption, .x = 7, .y = 45, .cx = label, .cy = 8},
         {.id = IDC_ENCRYPTION,
          .windowClass = WC_COMBOBOX,
          .style = CBS_DROPDOWNLIST | WS_TABSTOP,
          .x = field,
          .y = 43,
          .cx = fieldWidth,
          .cy = 60},
         {.text = texts.integrated,
          .id = IDC_INTEGRATED,
          .windowClass = WC_BUTTON,
          .style = BS_AUTOCHECKBOX | WS_TABSTOP,
          .x = 7,
          .y = 62,
          .cx = 223,
          .cy = 10}});
    add(columns.Row(77, texts.user, IDC_USER_LABEL, IDC_USER));
    add(columns.Row(95, texts.password, IDC_PASSWORD_LABEL, IDC_PASSWORD, kEdit | ES_PASSWORD));
    add(columns.Row(113, texts.emailTo, IDC_STATIC, IDC_EMAIL_TO));
    add(columns.Row(131, texts.emailFrom, IDC_STATIC, IDC_EMAIL_FROM));
    add(columns.Row(149, texts.limit, IDC_STATIC, IDC_LIMIT));
    add({{.text = texts.editMessage,
          .id = IDC_EDIT_MESSAGE,
          .windowClass = WC_BUTTON,
          .style = BS_PUSHBUTTON | WS_TABSTOP,
          .x = field,
          .y = 169,
          .cx = fieldWidth,
          .cy = 14}});
    return items;
}

DialogTemplate Configuration(const SMTPDialogTexts& texts) {
    return {.style = kPageStyle, .cx = 240, .cy = 190, .items = ConfigurationItems(texts)};
}

DialogTemplate SubjectAndMessage(const SMTPDialogTexts& texts) {
    return {
        .cx = 260,
        .cy = 150,
        .caption = texts.messageCaption,
        .items = {
            {.text = texts.subject, .x = 7, .y = 7, .cx = 240, .cy = 8},
            {.id = IDC_SUBJECT, .windowClass = WC_EDIT, .style = kEdit, .x = 7, .y = 17, .cx = 246, .cy = 14},
            {.text = texts.message, .x = 7, .y = 36, .cx = 240, .cy = 8},
            {.id = IDC_MESSAGE,
             .windowClass = WC_EDIT,
             .style = ES_MULTILINE | WS_BORDER | WS_TABSTOP,
             .x = 7,
             .y = 46,
             .cx = 246,
             .cy = 76},
            {.text = texts.ok,
             .id = IDOK,
             .windowClass = WC_BUTTON,
             .style = BS_DEFPUSHBUTTON | WS_TABSTOP,
             .x = 146,
             .y = 129,
             .cx = 50,
             .cy = 14},
            {.text = texts.cancel,
             .id = IDCANCEL,
             .windowClass = WC_BUTTON,
             .style = BS_PUSHBUTTON | WS_TABSTOP,
             .x = 203,
             .y = 129,
             .cx = 50,
             .cy = 14}}};
}

const SMTPDialogTexts kEnglishDialogs{
    .properties = {u"Scans sent to this destination will be transferred by Email through an SMTP server."},
    .host = u"SMTP server",
    .port = u"Port",
    .encryption = u"Encryption",
    .integrated = u"Use Windows integrated authentication",
    .user = u"User (DOMAIN\\Username)",
    .password = u"Password",
    .emailTo = u"Email to",
    .emailFrom = u"Email from",
    .limit = u"Size limit (MB)",
    .editMessage = u"Edit Subject and Message",
    .messageCaption = u"Email Subject And Message",
    .subject = u"Subject",
    .message = u"Message",
    .ok = u"OK",
    .cancel = u"Cancel",
};

// The English dialogs serve every language without its own (language neutral).
const DialogTemplate kProperties = LinkPropertiesDialog(kEnglishDialogs.properties, IDC_VIEW_LOG);
const DialogTemplate kConfiguration = Configuration(kEnglishDialogs);
const DialogTemplate kSubjectAndMessage = SubjectAndMessage(kEnglishDialogs);

const lk::ModuleResources kResources{lk::ui::Strings(kFixed), lk::ui::Strings(kEnglish),
                                     lk::ui::Dialog(103, kProperties), lk::ui::Dialog(108, kConfiguration),
                                     lk::ui::Dialog(115, kSubjectAndMessage)};

}  // namespace

LanguageResources::Dialogs SMTPDialogs(const SMTPDialogTexts& texts) {
    return {{103, LinkPropertiesDialog(texts.properties, IDC_VIEW_LOG)},
            {108, Configuration(texts)},
            {115, SubjectAndMessage(texts)}};
}

const void* SMTPPageResources() {
    return &kResources;
}
