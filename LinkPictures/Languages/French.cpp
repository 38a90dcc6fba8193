// The French texts of the picture links: the string table and the texts of the page 108, the
// add-application dialog 114 and the context menu 202. The name of the paint program's entry is
// fixed and stays in PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesDialogTexts kDialogTexts{
    .pageText =
        u"Les applications de ce groupe sont conçues pour fonctionner uniquement avec des documents image.",
    .deleteApplication = u"Supprimer l’application",
    .addApplication = u"Ajouter une application",
    .addCaption = u"Ajouter un lien d’image simple",
    .intro = u"Vous pouvez définir ici une application personnalisée capable de recevoir un document image.",
    .step1 = u"Étape 1\u00A0: sélectionnez le chemin de l’application",
    .browse = u"Parcourir",
    .step2 = u"Étape 2\u00A0: nommez l’application",
    .step3 = u"Étape 3\u00A0: sélectionnez une icône pour cette application",
    .step4 = u"Étape 4\u00A0: sélectionnez les formats d’image pris en charge",
    .cancel = u"Annuler",
    .add = u"Ajouter",
    .help = u"Aide",
    .sendTo = u"Envoyer vers",
    .properties = u"Propriétés",
};

const LanguageResources kFrench = PicturesLanguage(
    LANG_FRENCH_FRANCE,
    {
        {IDS_SELECT_APPLICATION, u"Sélectionner l’application à ajouter"},
        {IDS_OPTIONS_ROOT, u"Traitement des documents couleur"},
        {IDS_OPTION_SCREEN_DPI, u"Convertir les bitmaps à la résolution de l’écran"},
        {IDS_OPTION_JPEG, u"Convertir les bitmaps en JPEG"},
        {IDS_FRAME_CAPTION, u"Propriétés des liens Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Documents image"},
        {IDS_NAME_EMPTY, u"Veuillez nommer l’application."},
        {IDS_NAME_INVALID, u"Le nom de l’application ne peut pas contenir de barre oblique inverse (\\)."},
        {IDS_NAME_TOO_LONG, u"Le nom de l’application ne peut pas dépasser 63 caractères."},
        {IDS_NAME_EXISTS,
         u"Une application portant ce nom figure déjà dans la liste. Veuillez choisir un autre nom."},
        {IDS_PATH_INVALID,
         u"Veuillez sélectionner une application existante (chemin de 259 caractères au maximum)."},
        {IDS_ADD_CAPTION, u"Ajouter un lien d’image simple"},
        {IDS_ADD_FAILED, u"Impossible d’ajouter l’application."},
    },
    kDialogTexts);

}  // namespace
