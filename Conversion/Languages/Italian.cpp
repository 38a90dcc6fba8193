// The Italian texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"Lingue del documento:",
    .presets = u"Preimpostazioni",
    .currentPreset = u"Preimpostazione corrente:",
    .defaults = u"Predefiniti",
    .orientation = u"Correggi orientamento",
    .skew = u"Correggi inclinazione",
    .discardColors = u"Ignora colori",
    .vertical = u"Rileva testo verticale",
    .matrix = u"Rileva testo a matrice di punti e poroso",
    .quality = u"Qualità del riconoscimento:",
    .fast = u"Veloce",
    .accurate = u"Accurata",
    .savePreset = u"Salva preimpostazione",
    .presetName = u"Nome della preimpostazione:",
    .ok = u"OK",
    .cancel = u"Annulla",
    .save = u"Salva",
    .saveAs = u"Salva con nome…",
    .remove = u"Elimina",
};

const OcrLanguageNames kNames{
    u"Abcaso",                         // Abkhaz
    u"Adighè",                         // Adyghe
    u"Afrikaans",                      // Afrikaans
    u"Aghul",                          // Agul
    u"Albanese",                       // Albanian
    u"Altai",                          // Altaic
    u"Arabo (Arabia Saudita)",         // Arabic
    u"Armeno (orientale)",             // ArmenianEastern
    u"Armeno (grabar)",                // ArmenianGrabar
    u"Armeno (occidentale)",           // ArmenianWestern
    u"Avaro",                          // Awar
    u"Aymara",                         // Aymara
    u"Azero (cirillico)",              // AzeriCyrillic
    u"Azero (latino)",                 // AzeriLatin
    u"Baschiro",                       // Bashkir
    u"Basco",                          // Basque
    u"Bielorusso",                     // Belarusian
    u"Bemba",                          // Bemba
    u"Piedi Neri",                     // Blackfoot
    u"Bretone",                        // Breton
    u"Bugotu",                         // Bugotu
    u"Bulgaro",                        // Bulgarian
    u"Buriato",                        // Buryat
    u"Catalano",                       // Catalan
    u"Chamorro",                       // Chamorro
    u"Ceceno",                         // Chechen
    u"Cinese semplificato",            // ChinesePRC
    u"Cinese semplificato e inglese",  // ChinesePRC+English
    u"Cinese tradizionale",            // ChineseTaiwan
    u"Cinese tradizionale e inglese",  // ChineseTaiwan+English
    u"Ciukcio",                        // Chukcha
    u"Ciuvascio",                      // Chuvash
    u"Corso",                          // Corsican
    u"Tataro di Crimea",               // CrimeanTatar
    u"Croato",                         // Croatian
    u"Crow",                           // Crow
    u"Ceco",                           // Czech
    u"Danese",                         // Danish
    u"Dargua",                         // Dargwa
    u"Dungan",                         // Dungan
    u"Olandese (Paesi Bassi)",         // Dutch
    u"Olandese (Belgio)",              // DutchBelgian
    u"Inglese",                        // English
    u"Eschimese (cirillico)",          // EskimoCyrillic
    u"Eschimese (latino)",             // EskimoLatin
    u"Esperanto",                      // Esperanto
    u"Estone",                         // Estonian
    u"Even",                           // Even
    u"Evenki",                         // Evenki
    u"Faroese",                        // Faeroese
    u"Persiano",                       // Farsi
    u"Figiano",                        // Fijian
    u"Finlandese",                     // Finnish
    u"Francese",                       // French
    u"Frisone",                        // Frisian
    u"Friulano",                       // Friulian
    u"Gaelico scozzese",               // GaelicScottish
    u"Gagauzo",                        // Gagauz
    u"Galiziano",                      // Galician
    u"Ganda",                          // Ganda
    u"Tedesco",                        // German
    u"Tedesco (nuova ortografia)",     // GermanNewSpelling
    u"Tedesco (Lussemburgo)",          // GermanLuxembourg
    u"Greco",                          // Greek
    u"Guaraní",                        // Guarani
    u"Hani",                           // Hani
    u"Hausa",                          // Hausa
    u"Hawaiano",                       // Hawaiian
    u"Ebraico",                        // Hebrew
    u"Ungherese",                      // Hungarian
    u"Islandese",                      // Icelandic
    u"Ido",                            // Ido
    u"Indonesiano",                    // Indonesian
    u"Inguscio",                       // Ingush
    u"Interlingua",                    // Interlingua
    u"Irlandese",                      // Irish
    u"Italiano",                       // Italian
    u"Giapponese",                     // Japanese
    u"Giapponese (moderno)",           // JapaneseModern
    u"Giapponese e inglese",           // Japanese+English
    u"Cabardo",                        // Kabardian
    u"Calmucco",                       // Kalmyk
    u"Karachay-balkar",                // KarachayBalkar
    u"Karakalpak",                     // Karakalpak
    u"Casciubo",                       // Kasub
    u"Kawa",                           // Kawa
    u"Kazako",                         // Kazakh
    u"Khakasso",                       // Khakas
    u"Khanty",                         // Khanty
    u"Kikuyu",                         // Kikuyu
    u"Kirghiso",                       // Kirgiz
    u"Kongo",                          // Kongo
    u"Coreano",                        // Korean
    u"Coreano e inglese",              // Korean+English
    u"Coreano (hangul)",               // KoreanHangul
    u"Koriako",                        // Koryak
    u"Kpelle",                         // Kpelle
    u"Kumyk",                          // Kumyk
    u"Curdo",                          // Kurdish
    u"Lak",                            // Lak
    u"Sami (lappone)",                 // Lappish
    u"Latino",                         // Latin
    u"Lettone",                        // Latvian
    u"Lesgo",                          // Lezgin
    u"Lituano",                        // Lithuanian
    u"Luba",                           // Luba
    u"Macedone",                       // Macedonian
    u"Malgascio",                      // Malagasy
    u"Malese",                         // Malay
    u"Malinke",                        // Malinke
    u"Maltese",                        // Maltese
    u"Mansi",                          // Mansi
    u"Maori",                          // Maori
    u"Mari",                           // Mari
    u"Maya",                           // Maya
    u"Miao",                           // Miao
    u"Minangkabau",                    // Minankabaw
    u"Russo e inglese",                // Mixed
    u"Mohawk",                         // Mohawk
    u"Mongolo",                        // Mongol
    u"Mordvino",                       // Mordvin
    u"Nahuatl",                        // Nahuatl
    u"Nenec",                          // Nenets
    u"Nivkh",                          // Nivkh
    u"Nogai",                          // Nogay
    u"Norvegese",                      // Norwegian
    u"Norvegese (bokmål)",             // NorwegianBokmal
    u"Norvegese (nynorsk)",            // NorwegianNynorsk
    u"Nyanja",                         // Nyanja
    u"Occidental",                     // Occidental
    u"Ojibwe",                         // Ojibway
    u"Osseto",                         // Ossetic
    u"Papiamento",                     // Papiamento
    u"Tok Pisin",                      // PidginEnglish
    u"Polacco",                        // Polish
    u"Portoghese (Brasile)",           // PortugueseBrazilian
    u"Portoghese (Portogallo)",        // PortugueseStandard
    u"Provenzale",                     // Provencal
    u"Quechua (Bolivia)",              // Quechua
    u"Romancio",                       // RhaetoRomanic
    u"Rumeno",                         // Romanian
    u"Rumeno (Moldavia)",              // RomanianMoldavia
    u"Romanì",                         // Romany
    u"Kinyarwanda",                    // Ruanda
    u"Kirundi",                        // Rundi
    u"Russo (vecchia ortografia)",     // RussianOldSpelling
    u"Russo",                          // Russian
    u"Russo con accenti",              // RussianWithAccent
    u"Samoano",                        // Samoan
    u"Selkup",                         // Selkup
    u"Serbo (cirillico)",              // SerbianCyrillic
    u"Serbo (latino)",                 // SerbianLatin
    u"Shona",                          // Shona
    u"Dakota",                         // Sioux
    u"Slovacco",                       // Slovak
    u"Sloveno",                        // Slovenian
    u"Somalo",                         // Somali
    u"Sorabo",                         // Sorbian
    u"Sotho",                          // Sotho
    u"Spagnolo",                       // Spanish
    u"Sundanese",                      // Sunda
    u"Swahili",                        // Swahili
    u"Swati",                          // Swazi
    u"Svedese",                        // Swedish
    u"Tabasarano",                     // Tabassaran
    u"Tagalog",                        // Tagalog
    u"Tahitiano",                      // Tahitian
    u"Tagico",                         // Tajik
    u"Tataro",                         // Tatar
    u"Thailandese",                    // Thai
    u"Jingpo",                         // Tinpo
    u"Tongano",                        // Tongan
    u"Tswana",                         // Tswana
    u"Tun",                            // Tun
    u"Turco",                          // Turkish
    u"Turkmeno",                       // Turkmen
    u"Turkmeno (latino)",              // TurkmenLatin
    u"Tuvano",                         // Tuvin
    u"Udmurto",                        // Udmurt
    u"Uiguro (cirillico)",             // UighurCyrillic
    u"Uiguro (latino)",                // UighurLatin
    u"Ucraino",                        // Ukrainian
    u"Uzbeco (cirillico)",             // UzbekCyrillic
    u"Uzbeco (latino)",                // UzbekLatin
    u"Vietnamita",                     // Vietnamese
    u"Cebuano",                        // Visayan
    u"Gallese",                        // Welsh
    u"Wolof",                          // Wolof
    u"Xhosa",                          // Xhosa
    u"Iacuto",                         // Yakut
    u"Yiddish",                        // Yiddish
    u"Zapoteco",                       // Zapotec
    u"Zulu",                           // Zulu
};

const LanguageResources kItalian = OcrLanguage(
    LANG_ITALIAN_ITALY,
    {
        {101, u"OCR"},
        {1000, u"Proprietà OCR"},
        {1001, u"Formato file"},
        {1002, u"Preimpostazione"},
        {1003, u"Testo semplice"},
        {1004, u"Rich Text Format (RTF)"},
        {1005, u"Documento Word (DOC)"},
        {1006, u"Documento Word (DOCX)"},
        {1007, u"Delimitato da virgole"},
        {1008, u"Foglio di calcolo Excel"},
        {1009, u"PDF ricercabile"},
        {1010, u"Eliminare davvero la preimpostazione “%s”?"},
        {1011, u"Conferma eliminazione"},
        {1012, u"Le impostazioni correnti sono state modificate.\nSalvare le modifiche?"},
        {1014, u"Globale"},
        {1015, u"Nessuna lingua selezionata. Selezionare almeno una lingua in “Lingue del documento”."},
        {1016, u"Avviso"},
        {1017, u"Il nome file non può essere vuoto."},
        {1018, u"L’input supera la lunghezza massima consentita per il campo."},
        {1019, u"Il nome file non può contenere i caratteri seguenti: %s"},
        {1020, u"Input non valido"},
        {1021, u"Sovrascrivere la preimpostazione “%s”?"},
        {1022, u"Sovrascrivere la preimpostazione?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"Il motore non è avviato"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"Il motore non può caricare il profilo %s"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"Nessuna pagina o file di output specificato"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"È già in corso l’elaborazione di un documento"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"Il motore non scrive documenti del tipo di output %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"Il motore non può creare un documento"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"Il documento è stato annullato"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK,
         u"Le lingue di riconoscimento memorizzate contengono un’interruzione di riga"},
        {IDS_STATUS_BAD_PRESET_NAME,
         u"Il nome di preimpostazione “%s” non può essere usato come nome di un file di preimpostazione"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"Impossibile copiare il profilo %s nella cartella temporanea"},
        {IDS_STATUS_NO_PAGE, u"Nessun file di pagina specificato"},
        {IDS_STATUS_ENGINE_START_FAILED, u"Impossibile avviare il motore OCR"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"Nessun file di input o di output specificato"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"Nessun file di elenco o di output specificato"},
        {IDS_STATUS_LIST_UNREADABLE, u"Impossibile leggere il file di elenco %s"},
        {IDS_STATUS_NO_PDF_WRITER, u"Il modulo di scrittura PDF raster non è registrato"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"Impossibile scrivere il PDF di immagini: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"Nessun file di input o cartella di output specificati"},
        {IDS_STATUS_SPLIT_FAILED, u"Impossibile dividere il documento: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
