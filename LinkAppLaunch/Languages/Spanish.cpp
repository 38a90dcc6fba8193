// The Spanish (modern sort) texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"Los documentos escaneados a este destino inician la aplicación que configure abajo.",
    .pathLabel = u"Ruta de la aplicación:",
    .browse = u"Examinar…",
    .advanced = u"Configurar funciones avanzadas",
    .everyImage = u"Iniciar la aplicación para cada imagen",
    .metadata = u"Generar metadatos",
    .jobStatus = u"Agregar el estado del trabajo a los argumentos",
    .argumentsLabel = u"Argumentos de la línea de comandos:",
    .fileNames = u"Agregar los nombres de archivo escaneados",
    .jobFile = u"Agregar el archivo de trabajo a los argumentos",
};

const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Seleccione la aplicación que abrirá los escaneos"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Propiedades de vínculos de Larkspan 4.6"},
    },
    AppLaunchDialogs(kDialogTexts)};

}  // namespace
