// The Traditional Chinese texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"掃描到此目的地的文件會透過 SMTP 伺服器以電子郵件傳送。",
                   u"此連結沒有全域設定內容。請在「掃描設定內容」視窗中設定目的地伺服器設定值。",
                   u"檢視記錄檔"},
    .host = u"SMTP 伺服器",
    .port = u"連接埠",
    .encryption = u"加密",
    .integrated = u"使用 Windows 整合式驗證",
    .user = u"使用者(網域\\名稱)",
    .password = u"密碼",
    .emailTo = u"收件者",
    .emailFrom = u"寄件者",
    .limit = u"大小限制 (MB)",
    .editMessage = u"編輯主旨和訊息",
    .messageCaption = u"電子郵件主旨和訊息",
    .subject = u"主旨",
    .message = u"訊息",
    .ok = u"確定",
    .cancel = u"取消",
    .labelWidth = 80,
};

const LanguageResources kChineseTraditional{
    LANG_CHINESE_TRADITIONAL,
    {
        {IDS_PORT_RANGE, u"連接埠必須是 0-65535 之間的值"},
        {IDS_DIGITS_ONLY, u"不能包含特殊字元。\r\n只能使用 [0-9]。"},
        {IDS_EMAIL_LENGTH, u"電子郵件地址必須少於 254 個字元"},
        {IDS_PROPERTIES_TITLE, u"SMTP 內容"},
        {IDS_ERROR, u"錯誤"},
        {IDS_HOST_CHARACTERS, u"主機名稱不能包含特殊字元。\r\n只能使用 [a-z][A-Z][0-9] 和 [.-]。"},
        {IDS_CONFIGURATION_TITLE, u"SMTP 設定"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP 目的地"},
        {IDS_DEFAULT_MESSAGE, u"附件是 Larkspan 4 掃描的影像。"},
        {IDS_NO_ENCRYPTION, u"無"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 連結內容"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
