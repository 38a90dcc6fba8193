// The Russian texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"Документы, отсканированные в это назначение, запускают указанное ниже приложение.",
    .pathLabel = u"Путь к приложению:",
    .browse = u"Обзор…",
    .advanced = u"Настроить дополнительные функции",
    .everyImage = u"Запускать приложение для каждого изображения",
    .metadata = u"Создавать метаданные",
    .jobStatus = u"Добавлять состояние задания к аргументам",
    .argumentsLabel = u"Аргументы командной строки:",
    .fileNames = u"Добавлять имена отсканированных файлов",
    .jobFile = u"Добавлять файл задания к аргументам",
};

const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Выберите приложение для открытия отсканированных документов"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Свойства ссылок Larkspan 4.6"},
    },
    AppLaunchDialogs(kDialogTexts)};

}  // namespace
