// The Italian texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

// Holds the Italian captions once and passes them to both the dialog and the menu builder, so a
// word changed here reaches whatever either of them makes from it. "Aggiungi" stands under two
// members, .addApplication and .add; they are separate texts, and changing one leaves the other as
// it is. The step numbers are typed into the texts, so reordering steps means renumbering by hand.
const PicturesTexts kTexts{
    .pageText = u"Le applicazioni di questo gruppo gestiscono solo documenti immagine.",
    .deleteApplication = u"Elimina",
    .addApplication = u"Aggiungi",
    .addCaption = u"Aggiungi collegamento immagine",
    .addIntro = u"Qui è possibile definire un’applicazione che accetta documenti immagine.",
    .step1 = u"Passo 1: selezionare il percorso dell’applicazione",
    .browse = u"Sfoglia",
    .step2 = u"Passo 2: assegnare un nome all’applicazione",
    .step3 = u"Passo 3: selezionare un’icona per l’applicazione",
    .step4 = u"Passo 4: selezionare i formati immagine supportati dall’applicazione",
    .cancel = u"Annulla",
    .add = u"Aggiungi",
    .help = u"Guida",
    .sendTo = u"Invia a",
    .properties = u"Proprietà",
};

// Each string row carries its own identifier, so a translation is tied to its message by the IDS_
// constant and not by the wording next to it; when rows are copied from another language, the pair
// must stay together. The dialogs and menus are built from kTexts while this object is
// initialised, so kTexts must be defined first.
const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_SELECT_APPLICATION, u"Selezionare l’applicazione da aggiungere"},
        {IDS_OPTIONS_ROOT, u"Documenti a colori"},
        {IDS_OPTION_SCREEN_DPI, u"Converti le bitmap alla risoluzione dello schermo"},
        {IDS_OPTION_JPEG, u"Converti le bitmap in JPEG"},
        {IDS_FRAME_CAPTION, u"Proprietà dei collegamenti di Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Documenti immagine"},
        {IDS_NAME_EMPTY, u"Assegnare un nome all’applicazione."},
        {IDS_NAME_INVALID, u"Il nome dell’applicazione non può contenere una barra rovesciata (\\)."},
        {IDS_NAME_TOO_LONG, u"Il nome dell’applicazione può contenere al massimo 63 caratteri."},
        {IDS_NAME_EXISTS, u"Un’applicazione con questo nome è già presente. Scegliere un altro nome."},
        {IDS_PATH_INVALID,
         u"Selezionare un’applicazione esistente (un percorso di al massimo 259 caratteri)."},
        {IDS_ADD_CAPTION, u"Aggiungi collegamento immagine"},
        {IDS_ADD_FAILED, u"Impossibile aggiungere l’applicazione."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
