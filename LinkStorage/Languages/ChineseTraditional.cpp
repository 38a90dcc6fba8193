// The Traditional Chinese texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"掃描到儲存連結的文件會保存在此處選取的資料夾中。",
    .location = u"儲存位置",
    .browse = u"瀏覽",
    .prompt = u"提示選擇目的地資料夾",
    .openFolder = u"掃描完成後開啟儲存資料夾",
    .fileLock = u"檔案鎖定",
    .waiting = u"傳送到「燒錄到 CD」連結的文件正在等待燒錄…",
    .burn = u"燒錄到 CD…",
    .optionsGroup = u"選取資料夾和傳送選項",
};

const LanguageResources kChineseTraditional{
    LANG_CHINESE_TRADITIONAL,
    {
        {IDS_LAYOUT_ROOT, u"所有文件都在根資料夾中"},
        {IDS_LAYOUT_WEEK, u"文件依週放入資料夾"},
        {IDS_LAYOUT_MONTH, u"文件依月放入資料夾"},
        {IDS_PROPERTIES_TITLE, u"儲存"},
        {IDS_LAYOUT_TYPE, u"文件依類型放入資料夾"},
        {IDS_OPTIONS_TITLE, u"儲存選項"},
        {IDS_NOT_ENOUGH_SPACE, u"剩餘空間不足，無法將所有文件加入 CD 映像。按一下「確定」繼續作業。"},
        {IDS_CD_BURN_CAPTION, u"CD 燒錄連結"},
        {IDS_CD_FULL, u"已有足夠資料可燒滿一片 CD-ROM。按一下「確定」啟動 CD 燒錄精靈。"},
        {IDS_LAYOUT_GROUP, u"儲存結構"},
        {IDS_SELECT_LOCATION, u"選取儲存文件的位置"},
        {IDS_CD_GROUP, u"CD 燒錄機選項"},
        {IDS_CD_NOTICE, u"可燒錄 5 吋 CD (700 MB) 時顯示訊息"},
        {IDS_CD_LINK_NAME, u"燒錄到 CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"傳送到儲存"},
        {IDS_COULD_NOT_CREATE, u"無法建立 %1!s!"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 連結內容"},
        {IDS_CREATE_CAPTION, u"儲存位置"},
        {IDS_CREATE_QUESTION, u"儲存位置「%s」不存在。是否要建立？"},
        {IDS_ERROR_CAPTION, u"錯誤"},
        {IDS_INVALID_CHARACTERS, u"位置不能包含下列任何字元：/ * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
