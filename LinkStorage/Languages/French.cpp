// The French texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"Les documents numérisés vers les liens Stockage sont rangés dans les dossiers choisis ici.",
    .location = u"Emplacement de stockage",
    .browse = u"Parcourir",
    .prompt = u"Demander le dossier de destination",
    .openFolder = u"Ouvrir le dossier de stockage après la numérisation",
    .fileLock = u"Verrouillage des fichiers",
    .waiting = u"Documents du lien «\u00A0Graver sur CD\u00A0» en attente de gravure…",
    .burn = u"Graver sur CD…",
    .optionsGroup = u"Choisir le dossier et les options de transfert",
};

const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_LAYOUT_ROOT, u"Tous les documents sont à la racine"},
        {IDS_LAYOUT_WEEK, u"Les documents sont classés dans des dossiers par semaine"},
        {IDS_LAYOUT_MONTH, u"Les documents sont classés dans des dossiers par mois"},
        {IDS_PROPERTIES_TITLE, u"Stockage"},
        {IDS_LAYOUT_TYPE, u"Les documents sont classés dans des dossiers par type"},
        {IDS_OPTIONS_TITLE, u"Options de stockage"},
        {IDS_NOT_ENOUGH_SPACE,
         u"L’espace restant ne suffit pas pour ajouter tous les documents à l’image du CD. Cliquez sur OK "
         u"pour poursuivre l’opération."},
        {IDS_CD_BURN_CAPTION, u"Lien de gravure de CD"},
        {IDS_CD_FULL,
         u"Les données disponibles suffisent à remplir un CD-ROM. Cliquez sur OK pour lancer l’assistant de "
         u"gravure de CD."},
        {IDS_LAYOUT_GROUP, u"Organisation du stockage"},
        {IDS_SELECT_LOCATION, u"Sélectionnez l’emplacement de stockage des documents"},
        {IDS_CD_GROUP, u"Options du graveur de CD"},
        {IDS_CD_NOTICE, u"Afficher un message lorsqu’un CD 5 pouces (700 Mo) est prêt à graver"},
        {IDS_CD_LINK_NAME, u"Graver sur CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"Transfert vers le stockage"},
        {IDS_COULD_NOT_CREATE, u"Impossible de créer %1!s!"},
        {IDS_FRAME_CAPTION, u"Propriétés des liens Larkspan 4.6"},
        {IDS_CREATE_CAPTION, u"Emplacement de stockage"},
        {IDS_CREATE_QUESTION,
         u"L’emplacement de stockage «\u00A0%s\u00A0» n’existe pas. Voulez-vous le créer\u00A0?"},
        {IDS_ERROR_CAPTION, u"Erreur"},
        {IDS_INVALID_CHARACTERS,
         u"Un emplacement ne peut contenir aucun des caractères suivants\u00A0: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
