// The French texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation =
        u"Les documents numérisés vers cette destination lancent l’application configurée ci-dessous.",
    .pathLabel = u"Chemin de l’application\u00A0:",
    .browse = u"Parcourir…",
    .advanced = u"Configurer les fonctions avancées",
    .everyImage = u"Lancer l’application pour chaque image",
    .metadata = u"Générer les métadonnées",
    .jobStatus = u"Ajouter l’état du travail aux arguments",
    .argumentsLabel = u"Arguments de la ligne de commande\u00A0:",
    .fileNames = u"Ajouter les noms des fichiers numérisés",
    .jobFile = u"Ajouter le fichier de travail aux arguments",
};

const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Sélectionnez l’application qui ouvre les numérisations"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Propriétés des liens Larkspan 4.6"},
    },
    AppLaunchDialogs(kDialogTexts)};

}  // namespace
