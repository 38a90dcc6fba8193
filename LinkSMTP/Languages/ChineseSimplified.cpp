// The Simplified Chinese texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"扫描到此目标的文档将通过 SMTP 服务器以电子邮件传送。",
                   u"此链接没有全局配置属性。请在“扫描配置属性”窗口中配置目标服务器设置。", u"查看日志文件"},
    .host = u"SMTP 服务器",
    .port = u"端口",
    .encryption = u"加密",
    .integrated = u"使用 Windows 集成身份验证",
    .user = u"用户(域\\用户名)",
    .password = u"密码",
    .emailTo = u"收件人",
    .emailFrom = u"发件人",
    .limit = u"大小限制 (MB)",
    .editMessage = u"编辑主题和消息",
    .messageCaption = u"电子邮件主题和消息",
    .subject = u"主题",
    .message = u"消息",
    .ok = u"确定",
    .cancel = u"取消",
    .labelWidth = 80,
};

const LanguageResources kChineseSimplified{
    LANG_CHINESE_SIMPLIFIED,
    {
        {IDS_PORT_RANGE, u"端口必须是 0-65535 之间的值"},
        {IDS_DIGITS_ONLY, u"不能包含特殊字符。\r\n只能使用 [0-9]。"},
        {IDS_EMAIL_LENGTH, u"电子邮件地址必须少于 254 个字符"},
        {IDS_PROPERTIES_TITLE, u"SMTP 属性"},
        {IDS_ERROR, u"错误"},
        {IDS_HOST_CHARACTERS, u"主机名不能包含特殊字符。\r\n只能使用 [a-z][A-Z][0-9] 和 [.-]。"},
        {IDS_CONFIGURATION_TITLE, u"SMTP 配置"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP 目标"},
        {IDS_DEFAULT_MESSAGE, u"附件是 Larkspan 4 扫描的图像。"},
        {IDS_NO_ENCRYPTION, u"无"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 链接属性"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
