// The Russian texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"Документы, отсканированные в это назначение, передаются по эл. почте через сервер SMTP.",
                   u"У этой ссылки нет общих параметров. Сервер назначения настраивается в свойствах "
                   u"конфигурации сканирования.",
                   u"Просмотреть журнал"},
    .host = u"Сервер SMTP",
    .port = u"Порт",
    .encryption = u"Шифрование",
    .integrated = u"Встроенная проверка подлинности Windows",
    .user = u"Пользователь (ДОМЕН\\Имя)",
    .password = u"Пароль",
    .emailTo = u"Кому",
    .emailFrom = u"От кого",
    .limit = u"Предел размера (МБ)",
    .editMessage = u"Изменить тему и сообщение",
    .messageCaption = u"Тема и текст сообщения",
    .subject = u"Тема",
    .message = u"Сообщение",
    .ok = u"ОК",
    .cancel = u"Отмена",
    .labelWidth = 100,
};

const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_PORT_RANGE, u"Порт должен быть числом от 0 до 65535"},
        {IDS_DIGITS_ONLY, u"Нельзя использовать специальные символы.\r\nДопускаются только [0-9]."},
        {IDS_EMAIL_LENGTH, u"Адрес эл. почты должен быть короче 254 символов"},
        {IDS_PROPERTIES_TITLE, u"Свойства SMTP"},
        {IDS_ERROR, u"Ошибка"},
        {IDS_HOST_CHARACTERS,
         u"Имя узла не может содержать специальные символы.\r\nДопускаются только [a-z][A-Z][0-9] и [.-]."},
        {IDS_CONFIGURATION_TITLE, u"Конфигурация SMTP"},
        {IDS_DEFAULT_SUBJECT, u"Назначение SMTP Larkspan 4"},
        {IDS_DEFAULT_MESSAGE, u"Во вложении изображения, отсканированные Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"Нет"},
        {IDS_FRAME_CAPTION, u"Свойства ссылок Larkspan 4.6"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
