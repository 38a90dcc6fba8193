// The French texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"Langues du document\u00A0:",
    .presets = u"Préréglages",
    .currentPreset = u"Préréglage actuel\u00A0:",
    .defaults = u"Par défaut",
    .orientation = u"Corriger l’orientation",
    .skew = u"Corriger l’inclinaison",
    .discardColors = u"Ignorer les couleurs",
    .vertical = u"Détecter le texte vertical",
    .matrix = u"Détecter le texte matriciel et poreux",
    .quality = u"Qualité de la reconnaissance\u00A0:",
    .fast = u"Rapide",
    .accurate = u"Précis",
    .savePreset = u"Enregistrer le préréglage",
    .presetName = u"Nom du préréglage\u00A0:",
    .ok = u"OK",
    .cancel = u"Annuler",
    .save = u"Enregistrer",
    .saveAs = u"Enregistrer sous…",
    .remove = u"Supprimer",
};

const OcrLanguageNames kNames{
    u"Abkhaze",                          // Abkhaz
    u"Adyguéen",                         // Adyghe
    u"Afrikaans",                        // Afrikaans
    u"Agoul",                            // Agul
    u"Albanais",                         // Albanian
    u"Altaï",                            // Altaic
    u"Arabe (Arabie saoudite)",          // Arabic
    u"Arménien (oriental)",              // ArmenianEastern
    u"Arménien (grabar)",                // ArmenianGrabar
    u"Arménien (occidental)",            // ArmenianWestern
    u"Avar",                             // Awar
    u"Aymara",                           // Aymara
    u"Azéri (cyrillique)",               // AzeriCyrillic
    u"Azéri (latin)",                    // AzeriLatin
    u"Bachkir",                          // Bashkir
    u"Basque",                           // Basque
    u"Biélorusse",                       // Belarusian
    u"Bemba",                            // Bemba
    u"Pied-Noir",                        // Blackfoot
    u"Breton",                           // Breton
    u"Bugotu",                           // Bugotu
    u"Bulgare",                          // Bulgarian
    u"Bouriate",                         // Buryat
    u"Catalan",                          // Catalan
    u"Chamorro",                         // Chamorro
    u"Tchétchène",                       // Chechen
    u"Chinois simplifié",                // ChinesePRC
    u"Chinois simplifié et anglais",     // ChinesePRC+English
    u"Chinois traditionnel",             // ChineseTaiwan
    u"Chinois traditionnel et anglais",  // ChineseTaiwan+English
    u"Tchouktche",                       // Chukcha
    u"Tchouvache",                       // Chuvash
    u"Corse",                            // Corsican
    u"Tatar de Crimée",                  // CrimeanTatar
    u"Croate",                           // Croatian
    u"Crow",                             // Crow
    u"Tchèque",                          // Czech
    u"Danois",                           // Danish
    u"Dargwa",                           // Dargwa
    u"Doungane",                         // Dungan
    u"Néerlandais (Pays-Bas)",           // Dutch
    u"Néerlandais (Belgique)",           // DutchBelgian
    u"Anglais",                          // English
    u"Esquimau (cyrillique)",            // EskimoCyrillic
    u"Esquimau (latin)",                 // EskimoLatin
    u"Espéranto",                        // Esperanto
    u"Estonien",                         // Estonian
    u"Évène",                            // Even
    u"Évenki",                           // Evenki
    u"Féroïen",                          // Faeroese
    u"Persan",                           // Farsi
    u"Fidjien",                          // Fijian
    u"Finnois",                          // Finnish
    u"Français",                         // French
    u"Frison",                           // Frisian
    u"Frioulan",                         // Friulian
    u"Gaélique écossais",                // GaelicScottish
    u"Gagaouze",                         // Gagauz
    u"Galicien",                         // Galician
    u"Ganda",                            // Ganda
    u"Allemand",                         // German
    u"Allemand (nouvelle orthographe)",  // GermanNewSpelling
    u"Allemand (Luxembourg)",            // GermanLuxembourg
    u"Grec",                             // Greek
    u"Guarani",                          // Guarani
    u"Hani",                             // Hani
    u"Haoussa",                          // Hausa
    u"Hawaïen",                          // Hawaiian
    u"Hébreu",                           // Hebrew
    u"Hongrois",                         // Hungarian
    u"Islandais",                        // Icelandic
    u"Ido",                              // Ido
    u"Indonésien",                       // Indonesian
    u"Ingouche",                         // Ingush
    u"Interlingua",                      // Interlingua
    u"Irlandais",                        // Irish
    u"Italien",                          // Italian
    u"Japonais",                         // Japanese
    u"Japonais (moderne)",               // JapaneseModern
    u"Japonais et anglais",              // Japanese+English
    u"Kabarde",                          // Kabardian
    u"Kalmouk",                          // Kalmyk
    u"Karatchaï-balkar",                 // KarachayBalkar
    u"Karakalpak",                       // Karakalpak
    u"Kachoube",                         // Kasub
    u"Kawa",                             // Kawa
    u"Kazakh",                           // Kazakh
    u"Khakasse",                         // Khakas
    u"Khanty",                           // Khanty
    u"Kikuyu",                           // Kikuyu
    u"Kirghiz",                          // Kirgiz
    u"Kikongo",                          // Kongo
    u"Coréen",                           // Korean
    u"Coréen et anglais",                // Korean+English
    u"Coréen (hangeul)",                 // KoreanHangul
    u"Koriak",                           // Koryak
    u"Kpellé",                           // Kpelle
    u"Koumyk",                           // Kumyk
    u"Kurde",                            // Kurdish
    u"Lak",                              // Lak
    u"Same (lapon)",                     // Lappish
    u"Latin",                            // Latin
    u"Letton",                           // Latvian
    u"Lezguien",                         // Lezgin
    u"Lituanien",                        // Lithuanian
    u"Luba",                             // Luba
    u"Macédonien",                       // Macedonian
    u"Malgache",                         // Malagasy
    u"Malais",                           // Malay
    u"Malinké",                          // Malinke
    u"Maltais",                          // Maltese
    u"Mansi",                            // Mansi
    u"Maori",                            // Maori
    u"Mari",                             // Mari
    u"Maya",                             // Maya
    u"Miao",                             // Miao
    u"Minangkabau",                      // Minankabaw
    u"Russe et anglais",                 // Mixed
    u"Mohawk",                           // Mohawk
    u"Mongol",                           // Mongol
    u"Mordve",                           // Mordvin
    u"Nahuatl",                          // Nahuatl
    u"Nénètse",                          // Nenets
    u"Nivkhe",                           // Nivkh
    u"Nogaï",                            // Nogay
    u"Norvégien",                        // Norwegian
    u"Norvégien (bokmål)",               // NorwegianBokmal
    u"Norvégien (nynorsk)",              // NorwegianNynorsk
    u"Nyanja",                           // Nyanja
    u"Occidental",                       // Occidental
    u"Ojibwé",                           // Ojibway
    u"Ossète",                           // Ossetic
    u"Papiamento",                       // Papiamento
    u"Tok pisin",                        // PidginEnglish
    u"Polonais",                         // Polish
    u"Portugais (Brésil)",               // PortugueseBrazilian
    u"Portugais (Portugal)",             // PortugueseStandard
    u"Provençal",                        // Provencal
    u"Quechua (Bolivie)",                // Quechua
    u"Romanche",                         // RhaetoRomanic
    u"Roumain",                          // Romanian
    u"Roumain (Moldavie)",               // RomanianMoldavia
    u"Romani",                           // Romany
    u"Kinyarwanda",                      // Ruanda
    u"Kirundi",                          // Rundi
    u"Russe (ancienne orthographe)",     // RussianOldSpelling
    u"Russe",                            // Russian
    u"Russe avec accents",               // RussianWithAccent
    u"Samoan",                           // Samoan
    u"Selkoupe",                         // Selkup
    u"Serbe (cyrillique)",               // SerbianCyrillic
    u"Serbe (latin)",                    // SerbianLatin
    u"Shona",                            // Shona
    u"Dakota",                           // Sioux
    u"Slovaque",                         // Slovak
    u"Slovène",                          // Slovenian
    u"Somali",                           // Somali
    u"Sorabe",                           // Sorbian
    u"Sotho",                            // Sotho
    u"Espagnol",                         // Spanish
    u"Soundanais",                       // Sunda
    u"Swahili",                          // Swahili
    u"Swati",                            // Swazi
    u"Suédois",                          // Swedish
    u"Tabassaran",                       // Tabassaran
    u"Tagalog",                          // Tagalog
    u"Tahitien",                         // Tahitian
    u"Tadjik",                           // Tajik
    u"Tatar",                            // Tatar
    u"Thaï",                             // Thai
    u"Jingpo",                           // Tinpo
    u"Tongien",                          // Tongan
    u"Tswana",                           // Tswana
    u"Tun",                              // Tun
    u"Turc",                             // Turkish
    u"Turkmène",                         // Turkmen
    u"Turkmène (latin)",                 // TurkmenLatin
    u"Touvain",                          // Tuvin
    u"Oudmourte",                        // Udmurt
    u"Ouïghour (cyrillique)",            // UighurCyrillic
    u"Ouïghour (latin)",                 // UighurLatin
    u"Ukrainien",                        // Ukrainian
    u"Ouzbek (cyrillique)",              // UzbekCyrillic
    u"Ouzbek (latin)",                   // UzbekLatin
    u"Vietnamien",                       // Vietnamese
    u"Cebuano",                          // Visayan
    u"Gallois",                          // Welsh
    u"Wolof",                            // Wolof
    u"Xhosa",                            // Xhosa
    u"Iakoute",                          // Yakut
    u"Yiddish",                          // Yiddish
    u"Zapotèque",                        // Zapotec
    u"Zoulou",                           // Zulu
};

const LanguageResources kFrench = OcrLanguage(
    LANG_FRENCH_FRANCE,
    {
        {101, u"OCR"},
        {1000, u"Propriétés OCR"},
        {1001, u"Format de fichier"},
        {1002, u"Préréglage"},
        {1003, u"Texte brut"},
        {1004, u"Texte enrichi (RTF)"},
        {1005, u"Document Word (DOC)"},
        {1006, u"Document Word (DOCX)"},
        {1007, u"Valeurs séparées par des virgules"},
        {1008, u"Feuille de calcul Excel"},
        {1009, u"PDF interrogeable"},
        {1010, u"Voulez-vous vraiment supprimer le préréglage «\u00A0%s\u00A0»\u00A0?"},
        {1011, u"Confirmer la suppression"},
        {1012,
         u"Vous avez modifié les paramètres actuels.\nVoulez-vous enregistrer ces modifications\u00A0?"},
        {1014, u"Global"},
        {1015,
         u"Aucune langue n’est sélectionnée. Sélectionnez au moins une langue sous «\u00A0Langues du "
         u"document\u00A0»."},
        {1016, u"Avertissement"},
        {1017, u"Le nom de fichier ne peut pas être vide."},
        {1018, u"La saisie dépasse la longueur maximale autorisée pour ce champ."},
        {1019, u"Le nom de fichier ne peut pas contenir les caractères suivants\u00A0: %s"},
        {1020, u"Saisie non valide"},
        {1021, u"Voulez-vous remplacer le préréglage «\u00A0%s\u00A0»\u00A0?"},
        {1022, u"Remplacer le préréglage\u00A0?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"Le moteur n’est pas démarré"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"Le moteur ne peut pas charger le profil %s"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"Aucune page ni aucun fichier de sortie n’est indiqué"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"Un document est déjà en cours de traitement"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"Le moteur n’écrit aucun document du type de sortie %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"Le moteur ne peut pas créer de document"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"Le document a été annulé"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK,
         u"Les langues de reconnaissance enregistrées contiennent un saut de ligne"},
        {IDS_STATUS_BAD_PRESET_NAME,
         u"Le nom de préréglage «\u00A0%s\u00A0» ne peut pas servir de nom de fichier de préréglage"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"Le profil %s ne peut pas être copié dans le dossier temporaire"},
        {IDS_STATUS_NO_PAGE, u"Aucun fichier de page n’est indiqué"},
        {IDS_STATUS_ENGINE_START_FAILED, u"Le moteur OCR ne peut pas être démarré"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"Aucun fichier d’entrée ou de sortie n’est indiqué"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"Aucun fichier de liste ou de sortie n’est indiqué"},
        {IDS_STATUS_LIST_UNREADABLE, u"Le fichier de liste %s ne peut pas être lu"},
        {IDS_STATUS_NO_PDF_WRITER, u"Le module d’écriture PDF raster n’est pas enregistré"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"Le PDF image ne peut pas être écrit\u00A0: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"Aucun fichier d’entrée ni aucun dossier de sortie n’est indiqué"},
        {IDS_STATUS_SPLIT_FAILED, u"Le document ne peut pas être fractionné\u00A0: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
