// The Italian texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro =
        u"Le scansioni inviate ai collegamenti di archiviazione vengono salvate nelle cartelle scelte qui.",
    .location = u"Percorso di archiviazione",
    .browse = u"Sfoglia",
    .prompt = u"Chiedi la cartella di destinazione",
    .openFolder = u"Apri la cartella di archiviazione al termine della scansione",
    .fileLock = u"Blocco file",
    .waiting = u"Documenti in attesa di masterizzazione su CD…",
    .burn = u"Masterizza CD…",
    .optionsGroup = u"Selezionare la cartella e le opzioni di trasferimento",
};

const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_LAYOUT_ROOT, u"Tutti i documenti si trovano nella cartella principale"},
        {IDS_LAYOUT_WEEK, u"I documenti vengono suddivisi in cartelle per settimana"},
        {IDS_LAYOUT_MONTH, u"I documenti vengono suddivisi in cartelle per mese"},
        {IDS_PROPERTIES_TITLE, u"Archiviazione"},
        {IDS_LAYOUT_TYPE, u"I documenti vengono suddivisi in cartelle per tipo"},
        {IDS_OPTIONS_TITLE, u"Opzioni di archiviazione"},
        {IDS_NOT_ENOUGH_SPACE,
         u"Lo spazio rimanente non basta per aggiungere tutti i documenti all’immagine del CD. Fare clic su "
         u"OK per continuare l’operazione."},
        {IDS_CD_BURN_CAPTION, u"Collegamento di masterizzazione CD"},
        {IDS_CD_FULL,
         u"Sono disponibili dati sufficienti per riempire un CD-ROM. Fare clic su OK per avviare la "
         u"procedura guidata di masterizzazione CD."},
        {IDS_LAYOUT_GROUP, u"Struttura di archiviazione"},
        {IDS_SELECT_LOCATION, u"Selezionare il percorso di archiviazione dei documenti"},
        {IDS_CD_GROUP, u"Opzioni del masterizzatore CD"},
        {IDS_CD_NOTICE, u"Mostra un messaggio quando un CD da 5\" (700 MB) è pronto per la masterizzazione"},
        {IDS_CD_LINK_NAME, u"Masterizza su CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"Trasferisci in archivio"},
        {IDS_COULD_NOT_CREATE, u"Impossibile creare %1!s!"},
        {IDS_FRAME_CAPTION, u"Proprietà dei collegamenti di Larkspan 4.6"},
        {IDS_CREATE_CAPTION, u"Percorso di archiviazione"},
        {IDS_CREATE_QUESTION, u"Il percorso di archiviazione “%s” non esiste. Crearlo?"},
        {IDS_ERROR_CAPTION, u"Errore"},
        {IDS_INVALID_CHARACTERS, u"Un percorso non può contenere i seguenti caratteri: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
