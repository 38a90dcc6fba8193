// The Italian texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties =
        {u"Le scansioni inviate a questa destinazione vengono trasferite via e-mail tramite un server SMTP.",
         u"Questo collegamento non ha impostazioni globali. Configurare il server di destinazione nelle "
         u"proprietà della configurazione di scansione.",
         u"Visualizza file di log"},
    .host = u"Server SMTP",
    .port = u"Porta",
    .encryption = u"Crittografia",
    .integrated = u"Usa l’autenticazione integrata di Windows",
    .user = u"Utente (DOMINIO\\Nome)",
    .password = u"Password",
    .emailTo = u"E-mail a",
    .emailFrom = u"E-mail da",
    .limit = u"Limite dimensioni (MB)",
    .editMessage = u"Modifica oggetto e messaggio",
    .messageCaption = u"Oggetto e messaggio dell’e-mail",
    .subject = u"Oggetto",
    .message = u"Messaggio",
    .ok = u"OK",
    .cancel = u"Annulla",
    .labelWidth = 90,
};

const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_PORT_RANGE, u"La porta deve essere un valore compreso tra 0 e 65535"},
        {IDS_DIGITS_ONLY, u"Non può contenere caratteri speciali.\r\nUsare solo [0-9]."},
        {IDS_EMAIL_LENGTH, u"L’indirizzo e-mail deve avere meno di 254 caratteri"},
        {IDS_PROPERTIES_TITLE, u"Proprietà SMTP"},
        {IDS_ERROR, u"Errore"},
        {IDS_HOST_CHARACTERS,
         u"Il nome host non può contenere caratteri speciali.\r\nUsare solo [a-z][A-Z][0-9] e [.-]."},
        {IDS_CONFIGURATION_TITLE, u"Configurazione SMTP"},
        {IDS_DEFAULT_SUBJECT, u"Destinazione SMTP di Larkspan 4"},
        {IDS_DEFAULT_MESSAGE, u"In allegato le immagini acquisite da Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"Nessuna"},
        {IDS_FRAME_CAPTION, u"Proprietà dei collegamenti di Larkspan 4.6"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
