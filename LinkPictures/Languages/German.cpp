// The German texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

// Supplies the German wording that PicturesDialogs and PicturesMenus turn into the dialogs and
// menus of the record below, which adds the string table. The unnamed namespace gives kTexts
// internal linkage, so the other language files can use the same name without a clash at link
// time. Member order matters: .step2, for example, cannot move above .browse.
const PicturesTexts kTexts{
    .pageText = u"Die Anwendungen dieser Gruppe arbeiten nur mit Bilddokumenten.",
    .deleteApplication = u"Anwendung löschen",
    .addApplication = u"Anwendung hinzufügen",
    .addCaption = u"Bild-Link hinzufügen",
    .addIntro = u"Hier legen Sie eine eigene Anwendung fest, die Bilddokumente annimmt.",
    .step1 = u"Schritt 1: Pfad der Anwendung auswählen",
    .browse = u"Durchsuchen",
    .step2 = u"Schritt 2: Anwendung benennen",
    .step3 = u"Schritt 3: Symbol für die Anwendung auswählen",
    .step4 = u"Schritt 4: Von der Anwendung unterstützte Bildformate auswählen",
    .cancel = u"Abbrechen",
    .add = u"Hinzufügen",
    .help = u"Hilfe",
    .sendTo = u"Senden an",
    .properties = u"Eigenschaften",
};

// The limits in the messages are plain words of the text, not placeholders: 63 characters for a
// name, 259 for a path, which is MAX_PATH (260) less the terminating null. A changed limit
// therefore has to be written into these sentences, and into those of each other language. The
// doubled backslash in IDS_NAME_INVALID shows as one.
const LanguageResources kGerman{
    LANG_GERMAN_GERMANY,
    {
        {IDS_SELECT_APPLICATION, u"Hinzuzufügende Anwendung auswählen"},
        {IDS_OPTIONS_ROOT, u"Farbdokumente"},
        {IDS_OPTION_SCREEN_DPI, u"Bitmaps mit Bildschirmauflösung umwandeln"},
        {IDS_OPTION_JPEG, u"Bitmaps in JPEG umwandeln"},
        {IDS_FRAME_CAPTION, u"Link-Eigenschaften von Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Bilddokumente"},
        {IDS_NAME_EMPTY, u"Bitte geben Sie der Anwendung einen Namen."},
        {IDS_NAME_INVALID, u"Der Name der Anwendung darf keinen umgekehrten Schrägstrich (\\) enthalten."},
        {IDS_NAME_TOO_LONG, u"Der Name der Anwendung darf höchstens 63 Zeichen lang sein."},
        {IDS_NAME_EXISTS,
         u"Eine Anwendung mit diesem Namen ist bereits aufgeführt. Bitte wählen Sie einen anderen Namen."},
        {IDS_PATH_INVALID,
         u"Bitte wählen Sie eine vorhandene Anwendung (ein Pfad mit höchstens 259 Zeichen)."},
        {IDS_ADD_CAPTION, u"Bild-Link hinzufügen"},
        {IDS_ADD_FAILED, u"Die Anwendung konnte nicht hinzugefügt werden."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
