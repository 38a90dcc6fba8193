// The Simplified Chinese texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kChineseSimplified{
    LANG_CHINESE_SIMPLIFIED,
    {
        {IDS_USAGE,
         u"QelButton\r\n\t显示此用法信息\r\nQelButton list\r\n\t列出已知的扫描仪型号\r\nQelButton "
         u"installed\r\n\t列出已安装的扫描仪型号\r\nQelButton buttons "
         u"<MODEL>\r\n\t列出指定型号的按钮命令\r\nQelButton do <MODEL> command "
         u"\r\n\t为指定型号触发指定的按钮事件\r\nQelButton do \"<FriendlyName>\" <ButtonName> "
         u"Configure\r\n\t打开此按钮的 LK4 配置\r\nQelButton release \"<FriendlyName>\" <ButtonName> "
         u"\"<FolderPath>\"\r\n\t让 LK4 传送 <FolderPath> 中的文件"},
        {IDS_USAGE_CAPTION, u"QelButton - 用法"},
        {IDS_UNKNOWN_COMMAND, u"未知命令"},
        {IDS_UNKNOWN_MODEL, u"未知扫描仪型号"},
        {IDS_PARSE_FAILED, u"无法解析命令行参数"},
        {IDS_NO_HWSTATUS, u"无法创建 HWStatus 对象"},
        {IDS_NO_TRAY_HANDLER, u"无法创建 Tray Handler 对象"},
        {IDS_NO_BUTTON_EVENT, u"无法触发按钮事件"},
        {IDS_NO_DRIVER,
         u"无法创建扫描仪实例。\r\n要使用 QelButton，必须安装 Larkspan\r\n和所选型号的扫描仪驱动程序。"},
        {IDS_BUTTON_EVENTS, u"QelButton - %s 的按钮事件"},
        {IDS_EVENTS_FAILED, u"获取事件时出错"},
        {IDS_KNOWN_MODELS, u"QelButton - 已知扫描仪型号"},
        {IDS_NO_INSTALLED, u"未安装扫描仪"},
        {IDS_INSTALLED, u"已安装的扫描仪"},
        {IDS_BAD_NAME, u"扫描仪名称和按钮名称不能包含“!”或“##”。"},
    }};

}  // namespace
