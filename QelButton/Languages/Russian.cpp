// The Russian texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tпоказать эту справку\r\nQelButton list\r\n\tпоказать известные модели "
         u"сканеров\r\nQelButton installed\r\n\tпоказать установленные модели сканеров\r\nQelButton buttons "
         u"<MODEL>\r\n\tпоказать команды кнопок модели\r\nQelButton do <MODEL> command \r\n\tвызвать "
         u"указанное событие кнопки для модели\r\nQelButton do \"<FriendlyName>\" <ButtonName> "
         u"Configure\r\n\tоткрыть конфигурацию LK4 для этой кнопки\r\nQelButton release \"<FriendlyName>\" "
         u"<ButtonName> \"<FolderPath>\"\r\n\tпередать LK4 файлы из <FolderPath>"},
        {IDS_USAGE_CAPTION, u"QelButton — использование"},
        {IDS_UNKNOWN_COMMAND, u"Неизвестная команда"},
        {IDS_UNKNOWN_MODEL, u"Неизвестная модель сканера"},
        {IDS_PARSE_FAILED, u"Не удается разобрать аргументы командной строки"},
        {IDS_NO_HWSTATUS, u"Не удается создать объект HWStatus"},
        {IDS_NO_TRAY_HANDLER, u"Не удается создать объект Tray Handler"},
        {IDS_NO_BUTTON_EVENT, u"Не удается вызвать событие кнопки"},
        {IDS_NO_DRIVER,
         u"Не удалось создать экземпляр сканера.\r\nДля работы QelButton должны быть установлены "
         u"Larkspan\r\nи драйвер выбранной модели сканера."},
        {IDS_BUTTON_EVENTS, u"QelButton — события кнопок для %s"},
        {IDS_EVENTS_FAILED, u"Ошибка при получении событий"},
        {IDS_KNOWN_MODELS, u"QelButton — известные модели сканеров"},
        {IDS_NO_INSTALLED, u"Сканеры не установлены"},
        {IDS_INSTALLED, u"Установленные сканеры"},
        {IDS_BAD_NAME, u"Имя сканера и имя кнопки не могут содержать «!» или «##»."},
    }};

}  // namespace
