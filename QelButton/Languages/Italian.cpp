// The Italian texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tmostra questo messaggio di utilizzo\r\nQelButton list\r\n\telenca i modelli di "
         u"scanner noti\r\nQelButton installed\r\n\telenca i modelli di scanner installati\r\nQelButton "
         u"buttons <MODEL>\r\n\telenca i comandi dei pulsanti di un modello\r\nQelButton do <MODEL> command "
         u"\r\n\tgenera l’evento pulsante indicato per il modello\r\nQelButton do \"<FriendlyName>\" "
         u"<ButtonName> Configure\r\n\tapre la configurazione LK4 di questo pulsante\r\nQelButton release "
         u"\"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n\tfa acquisire a LK4 i file di <FolderPath>"},
        {IDS_USAGE_CAPTION, u"QelButton - Utilizzo"},
        {IDS_UNKNOWN_COMMAND, u"Comando sconosciuto"},
        {IDS_UNKNOWN_MODEL, u"Modello di scanner sconosciuto"},
        {IDS_PARSE_FAILED, u"Impossibile analizzare gli argomenti della riga di comando"},
        {IDS_NO_HWSTATUS, u"Impossibile creare l’oggetto HWStatus"},
        {IDS_NO_TRAY_HANDLER, u"Impossibile creare l’oggetto Tray Handler"},
        {IDS_NO_BUTTON_EVENT, u"Impossibile generare l’evento pulsante"},
        {IDS_NO_DRIVER,
         u"Impossibile creare l’istanza dello scanner.\r\nPer usare QelButton devono essere installati "
         u"Larkspan\r\ne il driver dello scanner del modello scelto."},
        {IDS_BUTTON_EVENTS, u"QelButton - Eventi pulsante per %s"},
        {IDS_EVENTS_FAILED, u"Errore durante la lettura degli eventi"},
        {IDS_KNOWN_MODELS, u"QelButton - Modelli di scanner noti"},
        {IDS_NO_INSTALLED, u"Nessuno scanner installato"},
        {IDS_INSTALLED, u"Scanner installati"},
        {IDS_BAD_NAME, u"Il nome dello scanner e quello del pulsante non possono contenere “!” o “##”."},
    }};

}  // namespace
