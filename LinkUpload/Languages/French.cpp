// The French texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties =
        {u"Les documents numérisés vers cette destination sont transférés vers un serveur FTP, SFTP ou FTPS.",
         u"Ce lien n’a pas de paramètres globaux. Configurez le serveur de destination dans les propriétés "
         u"de la configuration de numérisation.",
         u"Afficher le journal"},
    .server = u"Serveur",
    .port = u"Port",
    .user = u"Utilisateur",
    .password = u"Mot de passe",
    .folder = u"Dossier de destination\u00A0:",
    .passive = u"Utiliser le mode passif",
    .labelWidth = 84,
};

const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_FTP_PORT_RANGE, u"Le port doit être une valeur comprise entre 0 et 65535"},
        {IDS_FTP_ERROR, u"Erreur"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Le nom d’hôte ne peut pas contenir de caractères spéciaux.\r\nUtilisez uniquement [a-z][A-Z][0-9] "
         u"et [.-]."},
        {IDS_FTP_PROPERTIES_TITLE, u"Propriétés du transfert FTP"},
        {IDS_FTP_CONFIGURATION_TITLE, u"Configuration du transfert FTP"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
