// The Simplified Chinese texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesTexts kTexts{
    .pageText = u"此组中的应用程序只处理图像文档。",
    .deleteApplication = u"删除应用程序",
    .addApplication = u"添加应用程序",
    .addCaption = u"添加图片链接",
    .addIntro = u"在此可以定义接受图像文档的自定义应用程序。",
    .step1 = u"第 1 步：选择应用程序的路径",
    .browse = u"浏览",
    .step2 = u"第 2 步：为应用程序命名",
    .step3 = u"第 3 步：为应用程序选择图标",
    .step4 = u"第 4 步：选择应用程序支持的图像格式",
    .cancel = u"取消",
    .add = u"添加",
    .help = u"帮助",
    .sendTo = u"发送到",
    .properties = u"属性",
};

const LanguageResources kChineseSimplified{
    LANG_CHINESE_SIMPLIFIED,
    {
        {IDS_SELECT_APPLICATION, u"选择要添加的应用程序"},
        {IDS_OPTIONS_ROOT, u"彩色文档处理"},
        {IDS_OPTION_SCREEN_DPI, u"按屏幕分辨率转换位图"},
        {IDS_OPTION_JPEG, u"将位图转换为 JPEG"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 链接属性"},
        {IDS_PAGE_TITLE, u"图像文档"},
        {IDS_NAME_EMPTY, u"请为应用程序命名。"},
        {IDS_NAME_INVALID, u"应用程序名称不能包含反斜杠 (\\)。"},
        {IDS_NAME_TOO_LONG, u"应用程序名称最多 63 个字符。"},
        {IDS_NAME_EXISTS, u"已有同名的应用程序。请另选名称。"},
        {IDS_PATH_INVALID, u"请选择一个存在的应用程序(路径最多 259 个字符)。"},
        {IDS_ADD_CAPTION, u"添加图片链接"},
        {IDS_ADD_FAILED, u"无法添加应用程序。"},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
