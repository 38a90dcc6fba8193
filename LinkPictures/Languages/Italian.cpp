// The Italian texts of the picture links: the string table and the texts of the page 108, the
// add-application dialog 114 and the context menu 202. The name of the paint program's entry is
// fixed and stays in PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesDialogTexts kDialogTexts{
    .pageText =
        u"Le applicazioni di questo gruppo sono progettate per funzionare solo con documenti immagine.",
    .deleteApplication = u"Elimina applicazione",
    .addApplication = u"Aggiungi applicazione",
    .addCaption = u"Aggiungi collegamento immagine semplice",
    .intro =
        u"Qui è possibile definire un’applicazione personalizzata in grado di ricevere un documento "
        u"immagine.",
    .step1 = u"Passaggio 1: selezionare il percorso dell’applicazione",
    .browse = u"Sfoglia",
    .step2 = u"Passaggio 2: assegnare un nome all’applicazione",
    .step3 = u"Passaggio 3: selezionare un’icona per l’applicazione",
    .step4 = u"Passaggio 4: selezionare i formati di immagine supportati",
    .cancel = u"Annulla",
    .add = u"Aggiungi",
    .help = u"Guida",
    .sendTo = u"Invia a",
    .properties = u"Proprietà",
};

const LanguageResources kItalian = PicturesLanguage(
    LANG_ITALIAN_ITALY,
    {
        {IDS_SELECT_APPLICATION, u"Seleziona l’applicazione da aggiungere"},
        {IDS_OPTIONS_ROOT, u"Gestione dei documenti a colori"},
        {IDS_OPTION_SCREEN_DPI, u"Converti bitmap con la risoluzione dello schermo"},
        {IDS_OPTION_JPEG, u"Converti bitmap in JPEG"},
        {IDS_FRAME_CAPTION, u"Proprietà dei collegamenti di Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Documenti immagine"},
        {IDS_NAME_EMPTY, u"Assegnare un nome all’applicazione."},
        {IDS_NAME_INVALID, u"Il nome dell’applicazione non può contenere la barra rovesciata (\\)."},
        {IDS_NAME_TOO_LONG, u"Il nome dell’applicazione può contenere al massimo 63 caratteri."},
        {IDS_NAME_EXISTS,
         u"Un’applicazione con questo nome è già presente nell’elenco. Scegliere un altro nome."},
        {IDS_PATH_INVALID, u"Selezionare un’applicazione esistente (percorso di al massimo 259 caratteri)."},
        {IDS_ADD_CAPTION, u"Aggiungi collegamento immagine semplice"},
        {IDS_ADD_FAILED, u"Impossibile aggiungere l’applicazione."},
    },
    kDialogTexts);

}  // namespace
