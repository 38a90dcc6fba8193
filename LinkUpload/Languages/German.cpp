// The German texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties =
        {u"An dieses Ziel gescannte Dokumente werden an einen FTP-, SFTP- oder FTPS-Server übertragen.",
         u"Dieser Link hat keine globalen Einstellungen. Die Einstellungen des Zielservers legen Sie in den "
         u"Eigenschaften der Scankonfiguration fest.",
         u"Protokolldatei anzeigen"},
    .server = u"Server",
    .port = u"Port",
    .user = u"Benutzer",
    .password = u"Kennwort",
    .folder = u"Zielordner:",
    .passive = u"Passiven Modus verwenden",
    .labelWidth = 90,
};

const LanguageResources kGerman{
    LANG_GERMAN_GERMANY,
    {
        {IDS_FTP_PORT_RANGE, u"Der Port muss ein Wert zwischen 0 und 65535 sein"},
        {IDS_FTP_ERROR, u"Fehler"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Der Hostname darf keine Sonderzeichen enthalten.\r\nVerwenden Sie nur [a-z][A-Z][0-9] und [.-]."},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP-Übertragung – Eigenschaften"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP-Übertragung – Konfiguration"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
