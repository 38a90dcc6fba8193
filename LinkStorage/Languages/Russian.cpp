// The Russian texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"Документы, отсканированные в ссылки хранилища, сохраняются в выбранных здесь папках.",
    .location = u"Папка хранилища",
    .browse = u"Обзор",
    .prompt = u"Запрашивать папку назначения",
    .openFolder = u"Открывать папку хранилища после сканирования",
    .fileLock = u"Блокировка файлов",
    .waiting = u"Документы ссылки «Записать на CD» ожидают записи на диск…",
    .burn = u"Записать CD…",
    .optionsGroup = u"Выбор папки и параметров переноса",
};

const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_LAYOUT_ROOT, u"Все документы в корневой папке"},
        {IDS_LAYOUT_WEEK, u"Документы раскладываются по папкам по неделям"},
        {IDS_LAYOUT_MONTH, u"Документы раскладываются по папкам по месяцам"},
        {IDS_PROPERTIES_TITLE, u"Хранилище"},
        {IDS_LAYOUT_TYPE, u"Документы раскладываются по папкам по типам"},
        {IDS_OPTIONS_TITLE, u"Параметры хранилища"},
        {IDS_NOT_ENOUGH_SPACE,
         u"Недостаточно места для добавления всех документов в образ компакт-диска. Нажмите «ОК», чтобы "
         u"продолжить операцию."},
        {IDS_CD_BURN_CAPTION, u"Ссылка записи компакт-дисков"},
        {IDS_CD_FULL,
         u"Данных достаточно для заполнения компакт-диска. Нажмите «ОК», чтобы запустить мастер записи "
         u"компакт-дисков."},
        {IDS_LAYOUT_GROUP, u"Структура хранилища"},
        {IDS_SELECT_LOCATION, u"Выберите папку для хранения документов"},
        {IDS_CD_GROUP, u"Параметры записи компакт-дисков"},
        {IDS_CD_NOTICE, u"Показывать сообщение, когда можно записать 5-дюймовый компакт-диск (700 МБ)"},
        {IDS_CD_LINK_NAME, u"Записать на CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"Перенос в хранилище"},
        {IDS_COULD_NOT_CREATE, u"Не удалось создать %1!s!"},
        {IDS_FRAME_CAPTION, u"Свойства ссылок Larkspan 4.6"},
        {IDS_CREATE_CAPTION, u"Папка хранилища"},
        {IDS_CREATE_QUESTION, u"Папка хранилища «%s» не существует. Создать ее?"},
        {IDS_ERROR_CAPTION, u"Ошибка"},
        {IDS_INVALID_CHARACTERS, u"Путь не может содержать следующие символы: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
