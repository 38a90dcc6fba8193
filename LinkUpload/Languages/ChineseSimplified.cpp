// The Simplified Chinese texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties = {u"扫描到此目标的文档将传送到 FTP、SFTP 或 FTPS 服务器。",
                   u"此链接没有全局配置属性。请在“扫描配置属性”窗口中配置目标服务器设置。", u"查看日志文件"},
    .server = u"服务器",
    .port = u"端口",
    .user = u"用户",
    .password = u"密码",
    .folder = u"目标文件夹:",
    .passive = u"使用被动模式",
};

const LanguageResources kChineseSimplified{
    LANG_CHINESE_SIMPLIFIED,
    {
        {IDS_FTP_PORT_RANGE, u"端口必须是 0-65535 之间的值"},
        {IDS_FTP_ERROR, u"错误"},
        {IDS_FTP_HOST_CHARACTERS, u"主机名不能包含特殊字符。\r\n只能使用 [a-z][A-Z][0-9] 和 [.-]。"},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP 传送属性"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP 传送配置"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
