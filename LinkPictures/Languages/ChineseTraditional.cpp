// The Traditional Chinese texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesTexts kTexts{
    .pageText = u"此群組中的應用程式只處理影像文件。",
    .deleteApplication = u"刪除應用程式",
    .addApplication = u"新增應用程式",
    .addCaption = u"新增圖片連結",
    .addIntro = u"您可以在此定義接受影像文件的自訂應用程式。",
    .step1 = u"步驟 1：選取應用程式的路徑",
    .browse = u"瀏覽",
    .step2 = u"步驟 2：為應用程式命名",
    .step3 = u"步驟 3：為應用程式選取圖示",
    .step4 = u"步驟 4：選取應用程式支援的影像格式",
    .cancel = u"取消",
    .add = u"新增",
    .help = u"說明",
    .sendTo = u"傳送到",
    .properties = u"內容",
};

const LanguageResources kChineseTraditional{
    LANG_CHINESE_TRADITIONAL,
    {
        {IDS_SELECT_APPLICATION, u"選取要新增的應用程式"},
        {IDS_OPTIONS_ROOT, u"彩色文件處理"},
        {IDS_OPTION_SCREEN_DPI, u"依螢幕解析度轉換點陣圖"},
        {IDS_OPTION_JPEG, u"將點陣圖轉換為 JPEG"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 連結內容"},
        {IDS_PAGE_TITLE, u"影像文件"},
        {IDS_NAME_EMPTY, u"請為應用程式命名。"},
        {IDS_NAME_INVALID, u"應用程式名稱不能包含反斜線 (\\)。"},
        {IDS_NAME_TOO_LONG, u"應用程式名稱最多 63 個字元。"},
        {IDS_NAME_EXISTS, u"已有相同名稱的應用程式。請另選名稱。"},
        {IDS_PATH_INVALID, u"請選取存在的應用程式(路徑最多 259 個字元)。"},
        {IDS_ADD_CAPTION, u"新增圖片連結"},
        {IDS_ADD_FAILED, u"無法新增應用程式。"},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
