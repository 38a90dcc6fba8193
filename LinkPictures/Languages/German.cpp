// The German texts of the picture links: the string table and the texts of the page 108, the
// add-application dialog 114 and the context menu 202. The name of the paint program's entry is
// fixed and stays in PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesDialogTexts kDialogTexts{
    .pageText = u"Die Anwendungen dieser Gruppe sind nur für Bilddokumente vorgesehen.",
    .deleteApplication = u"Anwendung löschen",
    .addApplication = u"Anwendung hinzufügen",
    .addCaption = u"Einfachen Bild-Link hinzufügen",
    .intro = u"Hier können Sie eine eigene Anwendung festlegen, die Bilddokumente annehmen kann.",
    .step1 = u"Schritt 1: Pfad zur Anwendung auswählen",
    .browse = u"Durchsuchen",
    .step2 = u"Schritt 2: Namen der Anwendung eingeben",
    .step3 = u"Schritt 3: Symbol für diese Anwendung auswählen",
    .step4 = u"Schritt 4: Unterstützte Bildformate der Anwendung auswählen",
    .cancel = u"Abbrechen",
    .add = u"Hinzufügen",
    .help = u"Hilfe",
    .sendTo = u"Senden an",
    .properties = u"Eigenschaften",
};

const LanguageResources kGerman = PicturesLanguage(
    LANG_GERMAN_GERMANY,
    {
        {IDS_SELECT_APPLICATION, u"Hinzuzufügende Anwendung auswählen"},
        {IDS_OPTIONS_ROOT, u"Behandlung von Farbdokumenten"},
        {IDS_OPTION_SCREEN_DPI, u"Bitmaps mit Bildschirmauflösung konvertieren"},
        {IDS_OPTION_JPEG, u"Bitmaps in JPEG konvertieren"},
        {IDS_FRAME_CAPTION, u"Link-Eigenschaften von Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Bilddokumente"},
        {IDS_NAME_EMPTY, u"Geben Sie der Anwendung einen Namen."},
        {IDS_NAME_INVALID, u"Der Name der Anwendung darf keinen umgekehrten Schrägstrich (\\) enthalten."},
        {IDS_NAME_TOO_LONG, u"Der Name der Anwendung darf höchstens 63 Zeichen lang sein."},
        {IDS_NAME_EXISTS,
         u"Eine Anwendung mit diesem Namen ist bereits aufgeführt. Wählen Sie einen anderen Namen."},
        {IDS_PATH_INVALID, u"Wählen Sie eine vorhandene Anwendung aus (ein Pfad mit höchstens 259 Zeichen)."},
        {IDS_ADD_CAPTION, u"Einfachen Bild-Link hinzufügen"},
        {IDS_ADD_FAILED, u"Die Anwendung konnte nicht hinzugefügt werden."},
    },
    kDialogTexts);

}  // namespace
