// The Traditional Chinese texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties = {u"掃描到此目的地的文件會傳送到 FTP、SFTP 或 FTPS 伺服器。",
                   u"此連結沒有全域設定內容。請在「掃描設定內容」視窗中設定目的地伺服器設定值。",
                   u"檢視記錄檔"},
    .server = u"伺服器",
    .port = u"連接埠",
    .user = u"使用者",
    .password = u"密碼",
    .folder = u"目的地資料夾:",
    .passive = u"使用被動模式",
};

const LanguageResources kChineseTraditional{
    LANG_CHINESE_TRADITIONAL,
    {
        {IDS_FTP_PORT_RANGE, u"連接埠必須是 0-65535 之間的值"},
        {IDS_FTP_ERROR, u"錯誤"},
        {IDS_FTP_HOST_CHARACTERS, u"主機名稱不能包含特殊字元。\r\n只能使用 [a-z][A-Z][0-9] 和 [.-]。"},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP 傳送內容"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP 傳送設定"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
