// The Spanish texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"Idiomas del documento:",
    .presets = u"Preajustes",
    .currentPreset = u"Preajuste actual:",
    .defaults = u"Restablecer",
    .orientation = u"Corregir orientación",
    .skew = u"Corregir inclinación",
    .discardColors = u"Descartar colores",
    .vertical = u"Detectar texto vertical",
    .matrix = u"Detectar texto matricial y poroso",
    .quality = u"Calidad de reconocimiento:",
    .fast = u"Rápida",
    .accurate = u"Precisa",
    .savePreset = u"Guardar preajuste",
    .presetName = u"Nombre del preajuste:",
    .ok = u"Aceptar",
    .cancel = u"Cancelar",
    .save = u"Guardar",
    .saveAs = u"Guardar como…",
    .remove = u"Eliminar",
};

const OcrLanguageNames kNames{
    u"Abjasio",                      // Abkhaz
    u"Adigué",                       // Adyghe
    u"Afrikáans",                    // Afrikaans
    u"Agul",                         // Agul
    u"Albanés",                      // Albanian
    u"Altái",                        // Altaic
    u"Árabe (Arabia Saudí)",         // Arabic
    u"Armenio (oriental)",           // ArmenianEastern
    u"Armenio (grabar)",             // ArmenianGrabar
    u"Armenio (occidental)",         // ArmenianWestern
    u"Ávaro",                        // Awar
    u"Aimara",                       // Aymara
    u"Azerí (cirílico)",             // AzeriCyrillic
    u"Azerí (latino)",               // AzeriLatin
    u"Baskir",                       // Bashkir
    u"Euskera",                      // Basque
    u"Bielorruso",                   // Belarusian
    u"Bemba",                        // Bemba
    u"Pies Negros",                  // Blackfoot
    u"Bretón",                       // Breton
    u"Bugotu",                       // Bugotu
    u"Búlgaro",                      // Bulgarian
    u"Buriato",                      // Buryat
    u"Catalán",                      // Catalan
    u"Chamorro",                     // Chamorro
    u"Checheno",                     // Chechen
    u"Chino simplificado",           // ChinesePRC
    u"Chino simplificado e inglés",  // ChinesePRC+English
    u"Chino tradicional",            // ChineseTaiwan
    u"Chino tradicional e inglés",   // ChineseTaiwan+English
    u"Chukchi",                      // Chukcha
    u"Chuvasio",                     // Chuvash
    u"Corso",                        // Corsican
    u"Tártaro de Crimea",            // CrimeanTatar
    u"Croata",                       // Croatian
    u"Crow",                         // Crow
    u"Checo",                        // Czech
    u"Danés",                        // Danish
    u"Dargwa",                       // Dargwa
    u"Dungano",                      // Dungan
    u"Neerlandés (Países Bajos)",    // Dutch
    u"Neerlandés (Bélgica)",         // DutchBelgian
    u"Inglés",                       // English
    u"Esquimal (cirílico)",          // EskimoCyrillic
    u"Esquimal (latino)",            // EskimoLatin
    u"Esperanto",                    // Esperanto
    u"Estonio",                      // Estonian
    u"Even",                         // Even
    u"Evenki",                       // Evenki
    u"Feroés",                       // Faeroese
    u"Persa",                        // Farsi
    u"Fiyiano",                      // Fijian
    u"Finés",                        // Finnish
    u"Francés",                      // French
    u"Frisón",                       // Frisian
    u"Friulano",                     // Friulian
    u"Gaélico escocés",              // GaelicScottish
    u"Gagauzo",                      // Gagauz
    u"Gallego",                      // Galician
    u"Ganda",                        // Ganda
    u"Alemán",                       // German
    u"Alemán (nueva ortografía)",    // GermanNewSpelling
    u"Alemán (Luxemburgo)",          // GermanLuxembourg
    u"Griego",                       // Greek
    u"Guaraní",                      // Guarani
    u"Hani",                         // Hani
    u"Hausa",                        // Hausa
    u"Hawaiano",                     // Hawaiian
    u"Hebreo",                       // Hebrew
    u"Húngaro",                      // Hungarian
    u"Islandés",                     // Icelandic
    u"Ido",                          // Ido
    u"Indonesio",                    // Indonesian
    u"Ingusetio",                    // Ingush
    u"Interlingua",                  // Interlingua
    u"Irlandés",                     // Irish
    u"Italiano",                     // Italian
    u"Japonés",                      // Japanese
    u"Japonés (moderno)",            // JapaneseModern
    u"Japonés e inglés",             // Japanese+English
    u"Cabardiano",                   // Kabardian
    u"Calmuco",                      // Kalmyk
    u"Karachay-balkar",              // KarachayBalkar
    u"Karakalpako",                  // Karakalpak
    u"Casubio",                      // Kasub
    u"Kawa",                         // Kawa
    u"Kazajo",                       // Kazakh
    u"Jakasio",                      // Khakas
    u"Janti",                        // Khanty
    u"Kikuyu",                       // Kikuyu
    u"Kirguís",                      // Kirgiz
    u"Kongo",                        // Kongo
    u"Coreano",                      // Korean
    u"Coreano e inglés",             // Korean+English
    u"Coreano (hangul)",             // KoreanHangul
    u"Koriako",                      // Koryak
    u"Kpelle",                       // Kpelle
    u"Kumiko",                       // Kumyk
    u"Kurdo",                        // Kurdish
    u"Lak",                          // Lak
    u"Sami (lapón)",                 // Lappish
    u"Latín",                        // Latin
    u"Letón",                        // Latvian
    u"Lezguino",                     // Lezgin
    u"Lituano",                      // Lithuanian
    u"Luba",                         // Luba
    u"Macedonio",                    // Macedonian
    u"Malgache",                     // Malagasy
    u"Malayo",                       // Malay
    u"Malinké",                      // Malinke
    u"Maltés",                       // Maltese
    u"Mansi",                        // Mansi
    u"Maorí",                        // Maori
    u"Mari",                         // Mari
    u"Maya",                         // Maya
    u"Miao",                         // Miao
    u"Minangkabau",                  // Minankabaw
    u"Ruso e inglés",                // Mixed
    u"Mohawk",                       // Mohawk
    u"Mongol",                       // Mongol
    u"Mordovo",                      // Mordvin
    u"Náhuatl",                      // Nahuatl
    u"Nenezo",                       // Nenets
    u"Nivejí",                       // Nivkh
    u"Nogayo",                       // Nogay
    u"Noruego",                      // Norwegian
    u"Noruego (bokmål)",             // NorwegianBokmal
    u"Noruego (nynorsk)",            // NorwegianNynorsk
    u"Nyanja",                       // Nyanja
    u"Occidental",                   // Occidental
    u"Ojibwa",                       // Ojibway
    u"Osetio",                       // Ossetic
    u"Papiamento",                   // Papiamento
    u"Tok pisin",                    // PidginEnglish
    u"Polaco",                       // Polish
    u"Portugués (Brasil)",           // PortugueseBrazilian
    u"Portugués (Portugal)",         // PortugueseStandard
    u"Provenzal",                    // Provencal
    u"Quechua (Bolivia)",            // Quechua
    u"Retorrománico",                // RhaetoRomanic
    u"Rumano",                       // Romanian
    u"Rumano (Moldavia)",            // RomanianMoldavia
    u"Romaní",                       // Romany
    u"Kinyarwanda",                  // Ruanda
    u"Kirundi",                      // Rundi
    u"Ruso (ortografía antigua)",    // RussianOldSpelling
    u"Ruso",                         // Russian
    u"Ruso con acentos",             // RussianWithAccent
    u"Samoano",                      // Samoan
    u"Selkup",                       // Selkup
    u"Serbio (cirílico)",            // SerbianCyrillic
    u"Serbio (latino)",              // SerbianLatin
    u"Shona",                        // Shona
    u"Dakota",                       // Sioux
    u"Eslovaco",                     // Slovak
    u"Esloveno",                     // Slovenian
    u"Somalí",                       // Somali
    u"Sorabo",                       // Sorbian
    u"Sesoto",                       // Sotho
    u"Español",                      // Spanish
    u"Sundanés",                     // Sunda
    u"Suajili",                      // Swahili
    u"Suazi",                        // Swazi
    u"Sueco",                        // Swedish
    u"Tabasarano",                   // Tabassaran
    u"Tagalo",                       // Tagalog
    u"Tahitiano",                    // Tahitian
    u"Tayiko",                       // Tajik
    u"Tártaro",                      // Tatar
    u"Tailandés",                    // Thai
    u"Jingpo",                       // Tinpo
    u"Tongano",                      // Tongan
    u"Setsuana",                     // Tswana
    u"Tun",                          // Tun
    u"Turco",                        // Turkish
    u"Turcomano",                    // Turkmen
    u"Turcomano (latino)",           // TurkmenLatin
    u"Tuvano",                       // Tuvin
    u"Udmurto",                      // Udmurt
    u"Uigur (cirílico)",             // UighurCyrillic
    u"Uigur (latino)",               // UighurLatin
    u"Ucraniano",                    // Ukrainian
    u"Uzbeko (cirílico)",            // UzbekCyrillic
    u"Uzbeko (latino)",              // UzbekLatin
    u"Vietnamita",                   // Vietnamese
    u"Cebuano",                      // Visayan
    u"Galés",                        // Welsh
    u"Wólof",                        // Wolof
    u"Xhosa",                        // Xhosa
    u"Yakuto",                       // Yakut
    u"Yidis",                        // Yiddish
    u"Zapoteco",                     // Zapotec
    u"Zulú",                         // Zulu
};

const LanguageResources kSpanish = OcrLanguage(
    LANG_SPANISH_MODERN,
    {
        {101, u"OCR"},
        {1000, u"Propiedades de OCR"},
        {1001, u"Formato de archivo"},
        {1002, u"Preajuste"},
        {1003, u"Texto sin formato"},
        {1004, u"Texto enriquecido (RTF)"},
        {1005, u"Documento de Word (DOC)"},
        {1006, u"Documento de Word (DOCX)"},
        {1007, u"Delimitado por comas"},
        {1008, u"Hoja de cálculo de Excel"},
        {1009, u"PDF con búsqueda"},
        {1010, u"¿Seguro que desea eliminar el preajuste «%s»?"},
        {1011, u"Confirmar eliminación"},
        {1012, u"Ha modificado los ajustes actuales.\n¿Desea guardar los cambios?"},
        {1014, u"Global"},
        {1015, u"No hay ningún idioma seleccionado. Seleccione al menos uno en «Idiomas del documento»."},
        {1016, u"Advertencia"},
        {1017, u"El nombre de archivo no puede estar vacío."},
        {1018, u"La entrada supera la longitud máxima permitida para el campo."},
        {1019, u"El nombre de archivo no puede contener los siguientes caracteres: %s"},
        {1020, u"Entrada no válida"},
        {1021, u"¿Desea sobrescribir el preajuste «%s»?"},
        {1022, u"¿Sobrescribir preajuste?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"El motor no está iniciado"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"El motor no puede cargar el perfil %s"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"No se ha indicado ninguna página ni archivo de salida"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"Ya se está procesando un documento"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"El motor no escribe documentos del tipo de salida %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"El motor no puede crear un documento"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"Se canceló el documento"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK,
         u"Los idiomas de reconocimiento guardados contienen un salto de línea"},
        {IDS_STATUS_BAD_PRESET_NAME,
         u"El nombre de preajuste «%s» no puede usarse como nombre de un archivo de preajuste"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"No se puede copiar el perfil %s en la carpeta temporal"},
        {IDS_STATUS_NO_PAGE, u"No se ha indicado ningún archivo de página"},
        {IDS_STATUS_ENGINE_START_FAILED, u"No se puede iniciar el motor de OCR"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"No se ha indicado ningún archivo de entrada o de salida"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"No se ha indicado ningún archivo de lista o de salida"},
        {IDS_STATUS_LIST_UNREADABLE, u"No se puede leer el archivo de lista %s"},
        {IDS_STATUS_NO_PDF_WRITER, u"El módulo de escritura PDF raster no está registrado"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"No se puede escribir el PDF de imagen: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"No se ha indicado ningún archivo de entrada ni carpeta de salida"},
        {IDS_STATUS_SPLIT_FAILED, u"No se puede dividir el documento: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
