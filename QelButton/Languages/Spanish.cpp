// The Spanish (modern sort) texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tmostrar este mensaje de uso\r\nQelButton list\r\n\tmostrar los modelos de escáner "
         u"conocidos\r\nQelButton installed\r\n\tmostrar los modelos de escáner instalados\r\nQelButton "
         u"buttons <MODEL>\r\n\tmostrar los comandos de botón de un modelo\r\nQelButton do <MODEL> command "
         u"\r\n\tgenerar el evento de botón indicado para el modelo\r\nQelButton do \"<FriendlyName>\" "
         u"<ButtonName> Configure\r\n\tabrir la configuración de LK4 de este botón\r\nQelButton release "
         u"\"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n\thacer que LK4 entregue los archivos de "
         u"<FolderPath>"},
        {IDS_USAGE_CAPTION, u"QelButton: uso"},
        {IDS_UNKNOWN_COMMAND, u"Comando desconocido"},
        {IDS_UNKNOWN_MODEL, u"Modelo de escáner desconocido"},
        {IDS_PARSE_FAILED, u"No se pueden analizar los argumentos de la línea de comandos"},
        {IDS_NO_HWSTATUS, u"No se puede crear el objeto HWStatus"},
        {IDS_NO_TRAY_HANDLER, u"No se puede crear el objeto Tray Handler"},
        {IDS_NO_BUTTON_EVENT, u"No se puede generar el evento de botón"},
        {IDS_NO_DRIVER,
         u"No se pudo crear la instancia del escáner.\r\nPara usar QelButton deben estar instalados "
         u"Larkspan\r\ny el controlador del modelo elegido."},
        {IDS_BUTTON_EVENTS, u"QelButton: eventos de botón de %s"},
        {IDS_EVENTS_FAILED, u"Error al obtener los eventos"},
        {IDS_KNOWN_MODELS, u"QelButton: modelos de escáner conocidos"},
        {IDS_NO_INSTALLED, u"No hay escáneres instalados"},
        {IDS_INSTALLED, u"Escáneres instalados"},
        {IDS_BAD_NAME, u"El nombre del escáner y el del botón no pueden contener «!» ni «##»."},
    }};

}  // namespace
