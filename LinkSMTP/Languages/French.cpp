// The French texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties =
        {u"Les documents numérisés vers cette destination sont envoyés par e-mail via un serveur SMTP.",
         u"Ce lien n’a pas de paramètres globaux. Configurez le serveur de destination dans les propriétés "
         u"de la configuration de numérisation.",
         u"Afficher le journal"},
    .host = u"Serveur SMTP",
    .port = u"Port",
    .encryption = u"Chiffrement",
    .integrated = u"Utiliser l’authentification intégrée de Windows",
    .user = u"Utilisateur (DOMAINE\\Nom)",
    .password = u"Mot de passe",
    .emailTo = u"E-mail à",
    .emailFrom = u"E-mail de",
    .limit = u"Taille max. (Mo)",
    .editMessage = u"Modifier l’objet et le message",
    .messageCaption = u"Objet et message de l’e-mail",
    .subject = u"Objet",
    .message = u"Message",
    .ok = u"OK",
    .cancel = u"Annuler",
    .labelWidth = 90,
};

const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_PORT_RANGE, u"Le port doit être une valeur comprise entre 0 et 65535"},
        {IDS_DIGITS_ONLY, u"Caractères spéciaux interdits.\r\nUtilisez uniquement [0-9]."},
        {IDS_EMAIL_LENGTH, u"L’adresse e-mail doit comporter moins de 254 caractères"},
        {IDS_PROPERTIES_TITLE, u"Propriétés SMTP"},
        {IDS_ERROR, u"Erreur"},
        {IDS_HOST_CHARACTERS,
         u"Le nom d’hôte ne peut pas contenir de caractères spéciaux.\r\nUtilisez uniquement [a-z][A-Z][0-9] "
         u"et [.-]."},
        {IDS_CONFIGURATION_TITLE, u"Configuration SMTP"},
        {IDS_DEFAULT_SUBJECT, u"Destination SMTP Larkspan 4"},
        {IDS_DEFAULT_MESSAGE, u"Vous trouverez ci-joint les images numérisées par Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"Aucun"},
        {IDS_FRAME_CAPTION, u"Propriétés des liens Larkspan 4.6"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
