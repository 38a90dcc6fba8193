// The Traditional Chinese texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kChineseTraditional{
    LANG_CHINESE_TRADITIONAL,
    {
        {IDS_USAGE,
         u"QelButton\r\n\t顯示此用法訊息\r\nQelButton list\r\n\t列出已知的掃描器型號\r\nQelButton "
         u"installed\r\n\t列出已安裝的掃描器型號\r\nQelButton buttons "
         u"<MODEL>\r\n\t列出指定型號的按鈕命令\r\nQelButton do <MODEL> command "
         u"\r\n\t為指定型號觸發指定的按鈕事件\r\nQelButton do \"<FriendlyName>\" <ButtonName> "
         u"Configure\r\n\t開啟此按鈕的 LK4 設定\r\nQelButton release \"<FriendlyName>\" <ButtonName> "
         u"\"<FolderPath>\"\r\n\t讓 LK4 傳送 <FolderPath> 中的檔案"},
        {IDS_USAGE_CAPTION, u"QelButton - 用法"},
        {IDS_UNKNOWN_COMMAND, u"未知的命令"},
        {IDS_UNKNOWN_MODEL, u"未知的掃描器型號"},
        {IDS_PARSE_FAILED, u"無法剖析命令列引數"},
        {IDS_NO_HWSTATUS, u"無法建立 HWStatus 物件"},
        {IDS_NO_TRAY_HANDLER, u"無法建立 Tray Handler 物件"},
        {IDS_NO_BUTTON_EVENT, u"無法觸發按鈕事件"},
        {IDS_NO_DRIVER,
         u"無法建立掃描器執行個體。\r\n若要使用 QelButton，必須安裝 "
         u"Larkspan\r\n和所選型號的掃描器驅動程式。"},
        {IDS_BUTTON_EVENTS, u"QelButton - %s 的按鈕事件"},
        {IDS_EVENTS_FAILED, u"取得事件時發生錯誤"},
        {IDS_KNOWN_MODELS, u"QelButton - 已知的掃描器型號"},
        {IDS_NO_INSTALLED, u"未安裝掃描器"},
        {IDS_INSTALLED, u"已安裝的掃描器"},
        {IDS_BAD_NAME, u"掃描器名稱和按鈕名稱不能包含「!」或「##」。"},
    }};

}  // namespace
