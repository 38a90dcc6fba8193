// The Italian texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation =
        u"Le scansioni inviate a questa destinazione avviano l’applicazione configurata qui sotto.",
    .pathLabel = u"Percorso dell’applicazione:",
    .browse = u"Sfoglia…",
    .advanced = u"Configura funzioni avanzate",
    .everyImage = u"Avvia l’applicazione per ogni immagine",
    .metadata = u"Genera metadati",
    .jobStatus = u"Aggiungi lo stato del processo agli argomenti",
    .argumentsLabel = u"Argomenti della riga di comando:",
    .fileNames = u"Aggiungi i nomi dei file acquisiti",
    .jobFile = u"Aggiungi il file del processo agli argomenti",
};

const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Selezionare l’applicazione che apre le scansioni"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Proprietà dei collegamenti di Larkspan 4.6"},
    },
    AppLaunchDialogs(kDialogTexts)};

}  // namespace
