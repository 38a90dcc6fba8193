// The Traditional Chinese texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"掃描到此目的地的文件會啟動下方設定的應用程式。",
    .pathLabel = u"應用程式路徑:",
    .browse = u"瀏覽…",
    .advanced = u"設定進階功能",
    .everyImage = u"為每個影像啟動應用程式",
    .metadata = u"產生中繼資料",
    .jobStatus = u"將工作狀態附加到引數",
    .argumentsLabel = u"命令列引數:",
    .fileNames = u"將掃描檔名附加到引數",
    .jobFile = u"將工作檔附加到引數",
};

const LanguageResources kChineseTraditional{LANG_CHINESE_TRADITIONAL,
                                            {
                                                {IDS_APPLAUNCH_BROWSE_TITLE, u"選取開啟掃描檔的應用程式"},
                                                {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 連結內容"},
                                            },
                                            AppLaunchDialogs(kDialogTexts)};

}  // namespace
