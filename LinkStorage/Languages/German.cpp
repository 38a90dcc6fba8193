// The German texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"An die Speicher-Links gescannte Dokumente werden in den hier gewählten Ordnern abgelegt.",
    .location = u"Speicherort",
    .browse = u"Durchsuchen",
    .prompt = u"Nach Zielordner fragen",
    .openFolder = u"Speicherordner nach dem Scannen öffnen",
    .fileLock = u"Dateisperre",
    .waiting = u"Dokumente für den Link „Auf CD brennen“ warten auf das Brennen…",
    .burn = u"Auf CD brennen…",
    .optionsGroup = u"Ordner und Übertragungsoptionen auswählen",
};

const LanguageResources kGerman{
    LANG_GERMAN_GERMANY,
    {
        {IDS_LAYOUT_ROOT, u"Alle Dokumente liegen im Stammordner"},
        {IDS_LAYOUT_WEEK, u"Dokumente werden nach Woche in Ordner abgelegt"},
        {IDS_LAYOUT_MONTH, u"Dokumente werden nach Monat in Ordner abgelegt"},
        {IDS_PROPERTIES_TITLE, u"Speicher"},
        {IDS_LAYOUT_TYPE, u"Dokumente werden nach Typ in Ordner abgelegt"},
        {IDS_OPTIONS_TITLE, u"Speicheroptionen"},
        {IDS_NOT_ENOUGH_SPACE,
         u"Der verbleibende Platz reicht nicht für alle Dokumente im CD-Abbild. Klicken Sie auf „OK“, um den "
         u"Vorgang fortzusetzen."},
        {IDS_CD_BURN_CAPTION, u"CD-Brenn-Link"},
        {IDS_CD_FULL,
         u"Es sind genug Daten für eine CD-ROM vorhanden. Klicken Sie auf „OK“, um den CD-Brennassistenten "
         u"zu starten."},
        {IDS_LAYOUT_GROUP, u"Speicherstruktur"},
        {IDS_SELECT_LOCATION, u"Speicherort für Dokumente auswählen"},
        {IDS_CD_GROUP, u"CD-Brenneroptionen"},
        {IDS_CD_NOTICE, u"Meldung anzeigen, wenn eine 5-Zoll-CD (700 MB) gebrannt werden kann"},
        {IDS_CD_LINK_NAME, u"Auf CD-ROM brennen  "},
        {IDS_FOLDER_LINK_NAME, u"An Speicher übertragen"},
        {IDS_COULD_NOT_CREATE, u"%1!s! konnte nicht erstellt werden"},
        {IDS_FRAME_CAPTION, u"Link-Eigenschaften von Larkspan 4.6"},
        {IDS_CREATE_CAPTION, u"Speicherort"},
        {IDS_CREATE_QUESTION, u"Der Speicherort „%s“ ist nicht vorhanden. Möchten Sie ihn erstellen?"},
        {IDS_ERROR_CAPTION, u"Fehler"},
        {IDS_INVALID_CHARACTERS,
         u"Ein Speicherort darf keines der folgenden Zeichen enthalten: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
