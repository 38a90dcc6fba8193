// The Italian texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties =
        {u"Le scansioni inviate a questa destinazione vengono trasferite a un server FTP, SFTP o FTPS.",
         u"Questo collegamento non ha impostazioni globali. Configurare il server di destinazione nelle "
         u"proprietà della configurazione di scansione.",
         u"Visualizza file di log"},
    .server = u"Server",
    .port = u"Porta",
    .user = u"Utente",
    .password = u"Password",
    .folder = u"Cartella di destinazione:",
    .passive = u"Usa modalità passiva",
    .labelWidth = 90,
};

const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_FTP_PORT_RANGE, u"La porta deve essere un valore compreso tra 0 e 65535"},
        {IDS_FTP_ERROR, u"Errore"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Il nome host non può contenere caratteri speciali.\r\nUsare solo [a-z][A-Z][0-9] e [.-]."},
        {IDS_FTP_PROPERTIES_TITLE, u"Proprietà trasferimento FTP"},
        {IDS_FTP_CONFIGURATION_TITLE, u"Configurazione trasferimento FTP"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
