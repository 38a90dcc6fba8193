// The German texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

// Puts the German wording into one language resource: the dialog labels and the recognition
// language names are filled first, then handed with a table of numbered strings to a single
// OcrLanguage call. That order matters, because objects of one source file are initialised from
// top to bottom and the call reads both. The unnamed namespace keeps the constants local, so
// French.cpp can use the names kDialogTexts and kNames for its own. Labels are bound by member
// name; designated initialisers must follow the declaration order of OcrDialogTexts, and a member
// left out gets its default value without an error.
const OcrDialogTexts kDialogTexts{
    .languages = u"Sprachen im Dokument:",
    .presets = u"Voreinstellungen",
    .currentPreset = u"Aktuelle Voreinstellung:",
    .defaults = u"Standard",
    .orientation = u"Ausrichtung korrigieren",
    .skew = u"Schräglage korrigieren",
    .discardColors = u"Farben verwerfen",
    .vertical = u"Vertikalen Text erkennen",
    .matrix = u"Matrixdruck und porösen Text erkennen",
    .quality = u"Erkennungsqualität:",
    .fast = u"Schnell",
    .accurate = u"Genau",
    .savePreset = u"Voreinstellung speichern",
    .presetName = u"Name der Voreinstellung:",
    .ok = u"OK",
    .cancel = u"Abbrechen",
    .save = u"Speichern",
    .saveAs = u"Speichern unter…",
    .remove = u"Löschen",
};

// The names are bound by position alone; the engine names at the right are comments that the
// compiler never checks. Swapping two lines still compiles but labels both languages wrongly, and
// a line dropped in the middle moves every later name up by one. The rows follow the engine's
// names, not the German alphabet, so Tschetschenisch (Chechen) stands before Chinesisch and must
// not be sorted elsewhere. Pairs take a row of their own: ChinesePRC is the 27th entry and
// ChinesePRC+English the 28th. Mixed is shown as Russisch und Englisch, so a translation cannot
// always be taken from the engine's name.
const OcrLanguageNames kNames{
    u"Abchasisch",                              // Abkhaz
    u"Adygeisch",                               // Adyghe
    u"Afrikaans",                               // Afrikaans
    u"Aghulisch",                               // Agul
    u"Albanisch",                               // Albanian
    u"Altaisch",                                // Altaic
    u"Arabisch (Saudi-Arabien)",                // Arabic
    u"Armenisch (Ost)",                         // ArmenianEastern
    u"Armenisch (Grabar)",                      // ArmenianGrabar
    u"Armenisch (West)",                        // ArmenianWestern
    u"Awarisch",                                // Awar
    u"Aymara",                                  // Aymara
    u"Aserbaidschanisch (Kyrillisch)",          // AzeriCyrillic
    u"Aserbaidschanisch (Lateinisch)",          // AzeriLatin
    u"Baschkirisch",                            // Bashkir
    u"Baskisch",                                // Basque
    u"Weißrussisch",                            // Belarusian
    u"Bemba",                                   // Bemba
    u"Blackfoot",                               // Blackfoot
    u"Bretonisch",                              // Breton
    u"Bugotu",                                  // Bugotu
    u"Bulgarisch",                              // Bulgarian
    u"Burjatisch",                              // Buryat
    u"Katalanisch",                             // Catalan
    u"Chamorro",                                // Chamorro
    u"Tschetschenisch",                         // Chechen
    u"Chinesisch (vereinfacht)",                // ChinesePRC
    u"Chinesisch (vereinfacht) und Englisch",   // ChinesePRC+English
    u"Chinesisch (traditionell)",               // ChineseTaiwan
    u"Chinesisch (traditionell) und Englisch",  // ChineseTaiwan+English
    u"Tschuktschisch",                          // Chukcha
    u"Tschuwaschisch",                          // Chuvash
    u"Korsisch",                                // Corsican
    u"Krimtatarisch",                           // CrimeanTatar
    u"Kroatisch",                               // Croatian
    u"Crow",                                    // Crow
    u"Tschechisch",                             // Czech
    u"Dänisch",                                 // Danish
    u"Darginisch",                              // Dargwa
    u"Dunganisch",                              // Dungan
    u"Niederländisch (Niederlande)",            // Dutch
    u"Niederländisch (Belgien)",                // DutchBelgian
    u"Englisch",                                // English
    u"Eskimo (Kyrillisch)",                     // EskimoCyrillic
    u"Eskimo (Lateinisch)",                     // EskimoLatin
    u"Esperanto",                               // Esperanto
    u"Estnisch",                                // Estonian
    u"Ewenisch",                                // Even
    u"Ewenkisch",                               // Evenki
    u"Färöisch",                                // Faeroese
    u"Persisch",                                // Farsi
    u"Fidschianisch",                           // Fijian
    u"Finnisch",                                // Finnish
    u"Französisch",                             // French
    u"Friesisch",                               // Frisian
    u"Friaulisch",                              // Friulian
    u"Schottisch-Gälisch",                      // GaelicScottish
    u"Gagausisch",                              // Gagauz
    u"Galicisch",                               // Galician
    u"Ganda",                                   // Ganda
    u"Deutsch",                                 // German
    u"Deutsch (neue Rechtschreibung)",          // GermanNewSpelling
    u"Deutsch (Luxemburg)",                     // GermanLuxembourg
    u"Griechisch",                              // Greek
    u"Guaraní",                                 // Guarani
    u"Hani",                                    // Hani
    u"Hausa",                                   // Hausa
    u"Hawaiisch",                               // Hawaiian
    u"Hebräisch",                               // Hebrew
    u"Ungarisch",                               // Hungarian
    u"Isländisch",                              // Icelandic
    u"Ido",                                     // Ido
    u"Indonesisch",                             // Indonesian
    u"Inguschisch",                             // Ingush
    u"Interlingua",                             // Interlingua
    u"Irisch",                                  // Irish
    u"Italienisch",                             // Italian
    u"Japanisch",                               // Japanese
    u"Japanisch (modern)",                      // JapaneseModern
    u"Japanisch und Englisch",                  // Japanese+English
    u"Kabardinisch",                            // Kabardian
    u"Kalmückisch",                             // Kalmyk
    u"Karatschai-Balkarisch",                   // KarachayBalkar
    u"Karakalpakisch",                          // Karakalpak
    u"Kaschubisch",                             // Kasub
    u"Kawa",                                    // Kawa
    u"Kasachisch",                              // Kazakh
    u"Chakassisch",                             // Khakas
    u"Chantisch",                               // Khanty
    u"Kikuyu",                                  // Kikuyu
    u"Kirgisisch",                              // Kirgiz
    u"Kongo",                                   // Kongo
    u"Koreanisch",                              // Korean
    u"Koreanisch und Englisch",                 // Korean+English
    u"Koreanisch (Hangul)",                     // KoreanHangul
    u"Korjakisch",                              // Koryak
    u"Kpelle",                                  // Kpelle
    u"Kumükisch",                               // Kumyk
    u"Kurdisch",                                // Kurdish
    u"Lakisch",                                 // Lak
    u"Samisch (Lappisch)",                      // Lappish
    u"Latein",                                  // Latin
    u"Lettisch",                                // Latvian
    u"Lesgisch",                                // Lezgin
    u"Litauisch",                               // Lithuanian
    u"Luba",                                    // Luba
    u"Mazedonisch",                             // Macedonian
    u"Madagassisch",                            // Malagasy
    u"Malaiisch",                               // Malay
    u"Malinke",                                 // Malinke
    u"Maltesisch",                              // Maltese
    u"Mansisch",                                // Mansi
    u"Maori",                                   // Maori
    u"Mari",                                    // Mari
    u"Maya",                                    // Maya
    u"Miao",                                    // Miao
    u"Minangkabau",                             // Minankabaw
    u"Russisch und Englisch",                   // Mixed
    u"Mohawk",                                  // Mohawk
    u"Mongolisch",                              // Mongol
    u"Mordwinisch",                             // Mordvin
    u"Nahuatl",                                 // Nahuatl
    u"Nenzisch",                                // Nenets
    u"Niwchisch",                               // Nivkh
    u"Nogaisch",                                // Nogay
    u"Norwegisch",                              // Norwegian
    u"Norwegisch (Bokmål)",                     // NorwegianBokmal
    u"Norwegisch (Nynorsk)",                    // NorwegianNynorsk
    u"Nyanja",                                  // Nyanja
    u"Occidental",                              // Occidental
    u"Ojibwe",                                  // Ojibway
    u"Ossetisch",                               // Ossetic
    u"Papiamento",                              // Papiamento
    u"Tok Pisin",                               // PidginEnglish
    u"Polnisch",                                // Polish
    u"Portugiesisch (Brasilien)",               // PortugueseBrazilian
    u"Portugiesisch (Portugal)",                // PortugueseStandard
    u"Provenzalisch",                           // Provencal
    u"Quechua (Bolivien)",                      // Quechua
    u"Rätoromanisch",                           // RhaetoRomanic
    u"Rumänisch",                               // Romanian
    u"Rumänisch (Moldau)",                      // RomanianMoldavia
    u"Romani",                                  // Romany
    u"Kinyarwanda",                             // Ruanda
    u"Kirundi",                                 // Rundi
    u"Russisch (alte Rechtschreibung)",         // RussianOldSpelling
    u"Russisch",                                // Russian
    u"Russisch mit Betonungszeichen",           // RussianWithAccent
    u"Samoanisch",                              // Samoan
    u"Selkupisch",                              // Selkup
    u"Serbisch (Kyrillisch)",                   // SerbianCyrillic
    u"Serbisch (Lateinisch)",                   // SerbianLatin
    u"Shona",                                   // Shona
    u"Dakota",                                  // Sioux
    u"Slowakisch",                              // Slovak
    u"Slowenisch",                              // Slovenian
    u"Somali",                                  // Somali
    u"Sorbisch",                                // Sorbian
    u"Sotho",                                   // Sotho
    u"Spanisch",                                // Spanish
    u"Sundanesisch",                            // Sunda
    u"Swahili",                                 // Swahili
    u"Swazi",                                   // Swazi
    u"Schwedisch",                              // Swedish
    u"Tabassaranisch",                          // Tabassaran
    u"Tagalog",                                 // Tagalog
    u"Tahitianisch",                            // Tahitian
    u"Tadschikisch",                            // Tajik
    u"Tatarisch",                               // Tatar
    u"Thailändisch",                            // Thai
    u"Jingpo",                                  // Tinpo
    u"Tongaisch",                               // Tongan
    u"Tswana",                                  // Tswana
    u"Tun",                                     // Tun
    u"Türkisch",                                // Turkish
    u"Turkmenisch",                             // Turkmen
    u"Turkmenisch (Lateinisch)",                // TurkmenLatin
    u"Tuwinisch",                               // Tuvin
    u"Udmurtisch",                              // Udmurt
    u"Uigurisch (Kyrillisch)",                  // UighurCyrillic
    u"Uigurisch (Lateinisch)",                  // UighurLatin
    u"Ukrainisch",                              // Ukrainian
    u"Usbekisch (Kyrillisch)",                  // UzbekCyrillic
    u"Usbekisch (Lateinisch)",                  // UzbekLatin
    u"Vietnamesisch",                           // Vietnamese
    u"Cebuano",                                 // Visayan
    u"Walisisch",                               // Welsh
    u"Wolof",                                   // Wolof
    u"Xhosa",                                   // Xhosa
    u"Jakutisch",                               // Yakut
    u"Jiddisch",                                // Yiddish
    u"Zapotekisch",                             // Zapotec
    u"Zulu",                                    // Zulu
};

// Each row ties an ID to its text, so here the ID decides and not the position; 1013 has no row. A
// text with %s must keep exactly one, since its value is put in there: 1010 with a preset called
// Test would read „Test“ between the quotes. Those typographic quotes do not end the literal, as a
// plain one would. Text 1015 quotes the label held in kDialogTexts.languages without its colon, so
// the two must be changed together. Its two literals are joined by the compiler, and the space
// after the last Sprache keeps it apart from aus. The \n in 1012 starts the question on a new
// line.
const LanguageResources kGerman = OcrLanguage(
    LANG_GERMAN_GERMANY,
    {
        {101, u"OCR"},
        {1000, u"OCR-Eigenschaften"},
        {1001, u"Dateiformat"},
        {1002, u"Voreinstellung"},
        {1003, u"Nur Text"},
        {1004, u"Rich Text Format (RTF)"},
        {1005, u"Word-Dokument (DOC)"},
        {1006, u"Word-Dokument (DOCX)"},
        {1007, u"Kommagetrennt (CSV)"},
        {1008, u"Excel-Tabelle"},
        {1009, u"Durchsuchbares PDF"},
        {1010, u"Möchten Sie die Voreinstellung „%s“ wirklich löschen?"},
        {1011, u"Löschen bestätigen"},
        {1012, u"Sie haben die aktuellen Einstellungen geändert.\nMöchten Sie die Änderungen speichern?"},
        {1014, u"Global"},
        {1015,
         u"Es ist keine Sprache ausgewählt. Wählen Sie unter „Sprachen im Dokument“ mindestens eine Sprache "
         u"aus."},
        {1016, u"Warnung"},
        {1017, u"Der Dateiname darf nicht leer sein."},
        {1018, u"Die Eingabe überschreitet die für das Feld zulässige Länge."},
        {1019, u"Der Dateiname darf folgende Zeichen nicht enthalten: %s"},
        {1020, u"Ungültige Eingabe"},
        {1021, u"Möchten Sie die Voreinstellung „%s“ überschreiben?"},
        {1022, u"Voreinstellung überschreiben?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"Die Engine ist nicht gestartet"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"Die Engine kann das Profil %s nicht laden"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"Es ist keine Seite oder Ausgabedatei angegeben"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"Es wird bereits ein Dokument verarbeitet"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"Die Engine schreibt keine Dokumente des Ausgabetyps %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"Die Engine kann kein Dokument erstellen"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"Das Dokument wurde abgebrochen"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK,
         u"Die gespeicherten Erkennungssprachen enthalten einen Zeilenumbruch"},
        {IDS_STATUS_BAD_PRESET_NAME,
         u"Der Name der Voreinstellung „%s“ kann nicht als Dateiname einer Voreinstellung dienen"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"Das Profil %s kann nicht in den temporären Ordner kopiert werden"},
        {IDS_STATUS_NO_PAGE, u"Es ist keine Seitendatei angegeben"},
        {IDS_STATUS_ENGINE_START_FAILED, u"Die OCR-Engine kann nicht gestartet werden"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"Es ist keine Eingabe- oder Ausgabedatei angegeben"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"Es ist keine Listen- oder Ausgabedatei angegeben"},
        {IDS_STATUS_LIST_UNREADABLE, u"Die Listendatei %s kann nicht gelesen werden"},
        {IDS_STATUS_NO_PDF_WRITER, u"Das Schreibmodul für PDF raster ist nicht registriert"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"Das Bild-PDF kann nicht geschrieben werden: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"Es ist keine Eingabedatei oder kein Ausgabeordner angegeben"},
        {IDS_STATUS_SPLIT_FAILED, u"Das Dokument kann nicht geteilt werden: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
