// The German texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"An dieses Ziel gescannte Dokumente werden per E-Mail über einen SMTP-Server übertragen.",
                   u"Dieser Link hat keine globalen Einstellungen. Die Einstellungen des Zielservers legen "
                   u"Sie in den Eigenschaften der Scankonfiguration fest.",
                   u"Protokolldatei anzeigen"},
    .host = u"SMTP-Server",
    .port = u"Port",
    .encryption = u"Verschlüsselung",
    .integrated = u"Integrierte Windows-Authentifizierung verwenden",
    .user = u"Benutzer (DOMÄNE\\Name)",
    .password = u"Kennwort",
    .emailTo = u"E-Mail an",
    .emailFrom = u"E-Mail von",
    .limit = u"Größenlimit (MB)",
    .editMessage = u"Betreff und Nachricht bearbeiten",
    .messageCaption = u"E-Mail-Betreff und -Nachricht",
    .subject = u"Betreff",
    .message = u"Nachricht",
    .ok = u"OK",
    .cancel = u"Abbrechen",
    .labelWidth = 100,
};

const LanguageResources kGerman{
    LANG_GERMAN_GERMANY,
    {
        {IDS_PORT_RANGE, u"Der Port muss ein Wert zwischen 0 und 65535 sein"},
        {IDS_DIGITS_ONLY, u"Sonderzeichen sind nicht zulässig.\r\nVerwenden Sie nur [0-9]."},
        {IDS_EMAIL_LENGTH, u"Die E-Mail-Adresse muss kürzer als 254 Zeichen sein"},
        {IDS_PROPERTIES_TITLE, u"SMTP-Eigenschaften"},
        {IDS_ERROR, u"Fehler"},
        {IDS_HOST_CHARACTERS,
         u"Der Hostname darf keine Sonderzeichen enthalten.\r\nVerwenden Sie nur [a-z][A-Z][0-9] und [.-]."},
        {IDS_CONFIGURATION_TITLE, u"SMTP-Konfiguration"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP-Ziel"},
        {IDS_DEFAULT_MESSAGE, u"Anbei die von Larkspan 4 gescannten Bilder."},
        {IDS_NO_ENCRYPTION, u"Keine"},
        {IDS_FRAME_CAPTION, u"Link-Eigenschaften von Larkspan 4.6"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
