// The Simplified Chinese texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"扫描到存储链接的文档保存在此处选择的文件夹中。",
    .location = u"存储位置",
    .browse = u"浏览",
    .prompt = u"提示选择目标文件夹",
    .openFolder = u"扫描完成后打开存储文件夹",
    .fileLock = u"文件锁定",
    .waiting = u"传送到“刻录到 CD”链接的文档正在等待刻录…",
    .burn = u"刻录到 CD…",
    .optionsGroup = u"选择文件夹和传送选项",
};

const LanguageResources kChineseSimplified{
    LANG_CHINESE_SIMPLIFIED,
    {
        {IDS_LAYOUT_ROOT, u"所有文档都在根文件夹中"},
        {IDS_LAYOUT_WEEK, u"文档按周放入文件夹"},
        {IDS_LAYOUT_MONTH, u"文档按月放入文件夹"},
        {IDS_PROPERTIES_TITLE, u"存储"},
        {IDS_LAYOUT_TYPE, u"文档按类型放入文件夹"},
        {IDS_OPTIONS_TITLE, u"存储选项"},
        {IDS_NOT_ENOUGH_SPACE, u"剩余空间不足，无法将所有文档添加到 CD 映像。单击“确定”继续操作。"},
        {IDS_CD_BURN_CAPTION, u"CD 刻录链接"},
        {IDS_CD_FULL, u"可用数据已足够刻满一张 CD-ROM。单击“确定”启动 CD 刻录向导。"},
        {IDS_LAYOUT_GROUP, u"存储结构"},
        {IDS_SELECT_LOCATION, u"选择存储文档的位置"},
        {IDS_CD_GROUP, u"CD 刻录机选项"},
        {IDS_CD_NOTICE, u"可以刻录 5 英寸 CD (700 MB) 时显示消息"},
        {IDS_CD_LINK_NAME, u"刻录到 CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"传送到存储"},
        {IDS_COULD_NOT_CREATE, u"无法创建 %1!s!"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 链接属性"},
        {IDS_CREATE_CAPTION, u"存储位置"},
        {IDS_CREATE_QUESTION, u"存储位置“%s”不存在。是否要创建？"},
        {IDS_ERROR_CAPTION, u"错误"},
        {IDS_INVALID_CHARACTERS, u"位置不能包含以下任何字符：/ * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
