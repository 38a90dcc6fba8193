// The German texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kGerman{
    LANG_GERMAN_GERMANY,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tdiese Hilfe anzeigen\r\nQelButton list\r\n\tbekannte Scannermodelle "
         u"auflisten\r\nQelButton installed\r\n\tinstallierte Scannermodelle auflisten\r\nQelButton buttons "
         u"<MODEL>\r\n\tTastenbefehle eines Modells auflisten\r\nQelButton do <MODEL> command \r\n\tdas "
         u"angegebene Tastenereignis für das Modell auslösen\r\nQelButton do \"<FriendlyName>\" <ButtonName> "
         u"Configure\r\n\tdie LK4-Konfiguration dieser Taste öffnen\r\nQelButton release \"<FriendlyName>\" "
         u"<ButtonName> \"<FolderPath>\"\r\n\tLK4 die Dateien aus <FolderPath> übergeben"},
        {IDS_USAGE_CAPTION, u"QelButton – Verwendung"},
        {IDS_UNKNOWN_COMMAND, u"Unbekannter Befehl"},
        {IDS_UNKNOWN_MODEL, u"Unbekanntes Scannermodell"},
        {IDS_PARSE_FAILED, u"Die Befehlszeilenargumente können nicht gelesen werden"},
        {IDS_NO_HWSTATUS, u"Das HWStatus-Objekt kann nicht erstellt werden"},
        {IDS_NO_TRAY_HANDLER, u"Das Tray-Handler-Objekt kann nicht erstellt werden"},
        {IDS_NO_BUTTON_EVENT, u"Das Tastenereignis kann nicht ausgelöst werden"},
        {IDS_NO_DRIVER,
         u"Die Scannerinstanz konnte nicht erstellt werden.\r\nFür QelButton müssen Larkspan und der "
         u"Scannertreiber\r\ndes gewählten Modells installiert sein."},
        {IDS_BUTTON_EVENTS, u"QelButton – Tastenereignisse für %s"},
        {IDS_EVENTS_FAILED, u"Fehler beim Abrufen der Ereignisse"},
        {IDS_KNOWN_MODELS, u"QelButton – bekannte Scannermodelle"},
        {IDS_NO_INSTALLED, u"Keine Scanner installiert"},
        {IDS_INSTALLED, u"Installierte Scanner"},
        {IDS_BAD_NAME, u"Scanner- und Tastenname dürfen weder „!“ noch „##“ enthalten."},
    }};

}  // namespace
