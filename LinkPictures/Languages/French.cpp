// The French texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

// Gathers the French wording in two constants: this one feeds the dialog and menu builders, and
// the resource record below joins their results to the string table. The initialisers are
// designated, so they must keep the member order of PicturesTexts; a member left out still
// compiles and takes its default. The blank before the colon in the step texts is French spacing.
const PicturesTexts kTexts{
    .pageText = u"Les applications de ce groupe ne traitent que des documents image.",
    .deleteApplication = u"Supprimer",
    .addApplication = u"Ajouter",
    .addCaption = u"Ajouter un lien image",
    .addIntro = u"Définissez ici une application personnalisée qui accepte les documents image.",
    .step1 = u"Étape 1 : sélectionnez le chemin de l’application",
    .browse = u"Parcourir",
    .step2 = u"Étape 2 : nommez l’application",
    .step3 = u"Étape 3 : choisissez une icône pour l’application",
    .step4 = u"Étape 4 : choisissez les formats d’image pris en charge par l’application",
    .cancel = u"Annuler",
    .add = u"Ajouter",
    .help = u"Aide",
    .sendTo = u"Envoyer vers",
    .properties = u"Propriétés",
};

// Filled by position: language, string rows, dialogs, menus. Both builders read kTexts, which
// therefore stands above; within one file, objects that need run-time initialisation get it in
// order of definition. The add caption is held twice, here under IDS_ADD_CAPTION and in
// kTexts.addCaption, so a new wording has to go into both.
const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_SELECT_APPLICATION, u"Sélectionner l’application à ajouter"},
        {IDS_OPTIONS_ROOT, u"Documents couleur"},
        {IDS_OPTION_SCREEN_DPI, u"Convertir les bitmaps à la résolution de l’écran"},
        {IDS_OPTION_JPEG, u"Convertir les bitmaps en JPEG"},
        {IDS_FRAME_CAPTION, u"Propriétés des liens Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Documents image"},
        {IDS_NAME_EMPTY, u"Veuillez nommer l’application."},
        {IDS_NAME_INVALID, u"Le nom de l’application ne peut pas contenir de barre oblique inverse (\\)."},
        {IDS_NAME_TOO_LONG, u"Le nom de l’application ne peut pas dépasser 63 caractères."},
        {IDS_NAME_EXISTS, u"Une application de ce nom figure déjà dans la liste. Choisissez un autre nom."},
        {IDS_PATH_INVALID, u"Sélectionnez une application existante (chemin de 259 caractères au plus)."},
        {IDS_ADD_CAPTION, u"Ajouter un lien image"},
        {IDS_ADD_FAILED, u"Impossible d’ajouter l’application."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
