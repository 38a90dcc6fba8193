// The Russian texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties = {u"Документы, отсканированные в это назначение, передаются на сервер FTP, SFTP или FTPS.",
                   u"У этой ссылки нет общих параметров. Сервер назначения настраивается в свойствах "
                   u"конфигурации сканирования.",
                   u"Просмотреть журнал"},
    .server = u"Сервер",
    .port = u"Порт",
    .user = u"Пользователь",
    .password = u"Пароль",
    .folder = u"Папка назначения:",
    .passive = u"Пассивный режим",
    .labelWidth = 90,
};

const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_FTP_PORT_RANGE, u"Порт должен быть числом от 0 до 65535"},
        {IDS_FTP_ERROR, u"Ошибка"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Имя узла не может содержать специальные символы.\r\nДопускаются только [a-z][A-Z][0-9] и [.-]."},
        {IDS_FTP_PROPERTIES_TITLE, u"Свойства передачи по FTP"},
        {IDS_FTP_CONFIGURATION_TITLE, u"Конфигурация передачи по FTP"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
