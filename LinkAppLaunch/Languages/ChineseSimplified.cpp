// The Simplified Chinese texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"扫描到此目标的文档将启动下面配置的应用程序。",
    .pathLabel = u"应用程序路径:",
    .browse = u"浏览…",
    .advanced = u"配置高级功能",
    .everyImage = u"为每个图像启动应用程序",
    .metadata = u"生成元数据",
    .jobStatus = u"将作业状态追加到参数",
    .argumentsLabel = u"命令行参数:",
    .fileNames = u"将扫描文件名追加到参数",
    .jobFile = u"将作业文件追加到参数",
};

const LanguageResources kChineseSimplified{LANG_CHINESE_SIMPLIFIED,
                                           {
                                               {IDS_APPLAUNCH_BROWSE_TITLE, u"选择打开扫描件的应用程序"},
                                               {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 链接属性"},
                                           },
                                           AppLaunchDialogs(kDialogTexts)};

}  // namespace
