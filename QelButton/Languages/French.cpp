// The French texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tafficher ce message d’utilisation\r\nQelButton list\r\n\tlister les modèles de "
         u"scanneurs connus\r\nQelButton installed\r\n\tlister les modèles de scanneurs "
         u"installés\r\nQelButton buttons <MODEL>\r\n\tlister les commandes de boutons d’un "
         u"modèle\r\nQelButton do <MODEL> command \r\n\tdéclencher l’événement de bouton indiqué pour le "
         u"modèle\r\nQelButton do \"<FriendlyName>\" <ButtonName> Configure\r\n\touvrir la configuration LK4 "
         u"de ce bouton\r\nQelButton release \"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n\tfaire "
         u"transmettre par LK4 les fichiers de <FolderPath>"},
        {IDS_USAGE_CAPTION, u"QelButton – Utilisation"},
        {IDS_UNKNOWN_COMMAND, u"Commande inconnue"},
        {IDS_UNKNOWN_MODEL, u"Modèle de scanneur inconnu"},
        {IDS_PARSE_FAILED, u"Impossible d’analyser les arguments de la ligne de commande"},
        {IDS_NO_HWSTATUS, u"Impossible de créer l’objet HWStatus"},
        {IDS_NO_TRAY_HANDLER, u"Impossible de créer l’objet Tray Handler"},
        {IDS_NO_BUTTON_EVENT, u"Impossible de déclencher l’événement de bouton"},
        {IDS_NO_DRIVER,
         u"Impossible de créer l’instance du scanneur.\r\nLarkspan et le pilote du modèle choisi doivent "
         u"être\r\ninstallés pour utiliser QelButton."},
        {IDS_BUTTON_EVENTS, u"QelButton – Événements de boutons pour %s"},
        {IDS_EVENTS_FAILED, u"Erreur lors de la lecture des événements"},
        {IDS_KNOWN_MODELS, u"QelButton – Modèles de scanneurs connus"},
        {IDS_NO_INSTALLED, u"Aucun scanneur installé"},
        {IDS_INSTALLED, u"Scanneurs installés"},
        {IDS_BAD_NAME,
         u"Le nom du scanneur et celui du bouton ne peuvent contenir ni «\u00A0!\u00A0» ni "
         u"«\u00A0##\u00A0»."},
    }};

}  // namespace
