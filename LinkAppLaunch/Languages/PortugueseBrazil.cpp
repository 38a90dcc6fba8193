// The Brazilian Portuguese texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"Os documentos digitalizados para este destino iniciam o aplicativo configurado abaixo.",
    .pathLabel = u"Caminho do aplicativo:",
    .browse = u"Procurar…",
    .advanced = u"Configurar recursos avançados",
    .everyImage = u"Iniciar o aplicativo para cada imagem",
    .metadata = u"Gerar metadados",
    .jobStatus = u"Acrescentar o status do trabalho aos argumentos",
    .argumentsLabel = u"Argumentos da linha de comando:",
    .fileNames = u"Acrescentar os nomes dos arquivos digitalizados",
    .jobFile = u"Acrescentar o arquivo de trabalho aos argumentos",
};

const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Selecione o aplicativo que abrirá as digitalizações"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Propriedades de links do Larkspan 4.6"},
    },
    AppLaunchDialogs(kDialogTexts)};

}  // namespace
