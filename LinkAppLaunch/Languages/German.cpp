// The German texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"An dieses Ziel gescannte Dokumente starten die unten festgelegte Anwendung.",
    .pathLabel = u"Anwendungspfad:",
    .browse = u"Durchsuchen…",
    .advanced = u"Erweiterte Funktionen konfigurieren",
    .everyImage = u"Anwendung für jedes Bild starten",
    .metadata = u"Metadaten erzeugen",
    .jobStatus = u"Auftragsstatus an Argumente anhängen",
    .argumentsLabel = u"Befehlszeilenargumente:",
    .fileNames = u"Scan-Dateinamen an Argumente anhängen",
    .jobFile = u"Auftragsdatei an Argumente anhängen",
};

const LanguageResources kGerman{LANG_GERMAN_GERMANY,
                                {
                                    {IDS_APPLAUNCH_BROWSE_TITLE, u"Anwendung zum Öffnen von Scans auswählen"},
                                    {IDS_APPLAUNCH_FRAME_CAPTION, u"Link-Eigenschaften von Larkspan 4.6"},
                                },
                                AppLaunchDialogs(kDialogTexts)};

}  // namespace
