// The Brazilian Portuguese texts of the OCR bridge: the settings page, the preset name dialog and
// the preset menu, the page's strings, the texts of the last status and the names of the
// recognition languages (in the order of their table; the comment gives the engine's name, which
// never changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"Idiomas do documento:",
    .presets = u"Predefinições",
    .currentPreset = u"Predefinição atual:",
    .defaults = u"Padrões",
    .orientation = u"Corrigir orientação",
    .skew = u"Corrigir inclinação",
    .discardColors = u"Descartar cores",
    .vertical = u"Detectar texto vertical",
    .matrix = u"Detectar texto matricial e poroso",
    .quality = u"Qualidade do reconhecimento:",
    .fast = u"Rápida",
    .accurate = u"Precisa",
    .savePreset = u"Salvar predefinição",
    .presetName = u"Nome da predefinição:",
    .ok = u"OK",
    .cancel = u"Cancelar",
    .save = u"Salvar",
    .saveAs = u"Salvar como…",
    .remove = u"Excluir",
};

const OcrLanguageNames kNames{
    u"Abcázio",                       // Abkhaz
    u"Adigue",                        // Adyghe
    u"Africâner",                     // Afrikaans
    u"Agul",                          // Agul
    u"Albanês",                       // Albanian
    u"Altai",                         // Altaic
    u"Árabe (Arábia Saudita)",        // Arabic
    u"Armênio (oriental)",            // ArmenianEastern
    u"Armênio (grabar)",              // ArmenianGrabar
    u"Armênio (ocidental)",           // ArmenianWestern
    u"Avar",                          // Awar
    u"Aimará",                        // Aymara
    u"Azeri (cirílico)",              // AzeriCyrillic
    u"Azeri (latino)",                // AzeriLatin
    u"Bashkir",                       // Bashkir
    u"Basco",                         // Basque
    u"Bielorrusso",                   // Belarusian
    u"Bemba",                         // Bemba
    u"Pés-Negros",                    // Blackfoot
    u"Bretão",                        // Breton
    u"Bugotu",                        // Bugotu
    u"Búlgaro",                       // Bulgarian
    u"Buriato",                       // Buryat
    u"Catalão",                       // Catalan
    u"Chamorro",                      // Chamorro
    u"Checheno",                      // Chechen
    u"Chinês simplificado",           // ChinesePRC
    u"Chinês simplificado e inglês",  // ChinesePRC+English
    u"Chinês tradicional",            // ChineseTaiwan
    u"Chinês tradicional e inglês",   // ChineseTaiwan+English
    u"Chukchi",                       // Chukcha
    u"Chuvache",                      // Chuvash
    u"Córsico",                       // Corsican
    u"Tártaro da Crimeia",            // CrimeanTatar
    u"Croata",                        // Croatian
    u"Crow",                          // Crow
    u"Tcheco",                        // Czech
    u"Dinamarquês",                   // Danish
    u"Dargwa",                        // Dargwa
    u"Dungan",                        // Dungan
    u"Holandês (Países Baixos)",      // Dutch
    u"Holandês (Bélgica)",            // DutchBelgian
    u"Inglês",                        // English
    u"Esquimó (cirílico)",            // EskimoCyrillic
    u"Esquimó (latino)",              // EskimoLatin
    u"Esperanto",                     // Esperanto
    u"Estoniano",                     // Estonian
    u"Even",                          // Even
    u"Evenki",                        // Evenki
    u"Feroês",                        // Faeroese
    u"Persa",                         // Farsi
    u"Fijiano",                       // Fijian
    u"Finlandês",                     // Finnish
    u"Francês",                       // French
    u"Frísio",                        // Frisian
    u"Friulano",                      // Friulian
    u"Gaélico escocês",               // GaelicScottish
    u"Gagauz",                        // Gagauz
    u"Galego",                        // Galician
    u"Ganda",                         // Ganda
    u"Alemão",                        // German
    u"Alemão (nova ortografia)",      // GermanNewSpelling
    u"Alemão (Luxemburgo)",           // GermanLuxembourg
    u"Grego",                         // Greek
    u"Guarani",                       // Guarani
    u"Hani",                          // Hani
    u"Hauçá",                         // Hausa
    u"Havaiano",                      // Hawaiian
    u"Hebraico",                      // Hebrew
    u"Húngaro",                       // Hungarian
    u"Islandês",                      // Icelandic
    u"Ido",                           // Ido
    u"Indonésio",                     // Indonesian
    u"Inguche",                       // Ingush
    u"Interlíngua",                   // Interlingua
    u"Irlandês",                      // Irish
    u"Italiano",                      // Italian
    u"Japonês",                       // Japanese
    u"Japonês (moderno)",             // JapaneseModern
    u"Japonês e inglês",              // Japanese+English
    u"Cabardiano",                    // Kabardian
    u"Calmuco",                       // Kalmyk
    u"Karachay-balkar",               // KarachayBalkar
    u"Caracalpaque",                  // Karakalpak
    u"Cassúbio",                      // Kasub
    u"Kawa",                          // Kawa
    u"Cazaque",                       // Kazakh
    u"Khakas",                        // Khakas
    u"Khanty",                        // Khanty
    u"Kikuyu",                        // Kikuyu
    u"Quirguiz",                      // Kirgiz
    u"Congo",                         // Kongo
    u"Coreano",                       // Korean
    u"Coreano e inglês",              // Korean+English
    u"Coreano (hangul)",              // KoreanHangul
    u"Koryak",                        // Koryak
    u"Kpelle",                        // Kpelle
    u"Kumyk",                         // Kumyk
    u"Curdo",                         // Kurdish
    u"Lak",                           // Lak
    u"Sami (lapão)",                  // Lappish
    u"Latim",                         // Latin
    u"Letão",                         // Latvian
    u"Lezguiano",                     // Lezgin
    u"Lituano",                       // Lithuanian
    u"Luba",                          // Luba
    u"Macedônio",                     // Macedonian
    u"Malgaxe",                       // Malagasy
    u"Malaio",                        // Malay
    u"Malinke",                       // Malinke
    u"Maltês",                        // Maltese
    u"Mansi",                         // Mansi
    u"Maori",                         // Maori
    u"Mari",                          // Mari
    u"Maia",                          // Maya
    u"Miao",                          // Miao
    u"Minangkabau",                   // Minankabaw
    u"Russo e inglês",                // Mixed
    u"Mohawk",                        // Mohawk
    u"Mongol",                        // Mongol
    u"Mordoviano",                    // Mordvin
    u"Náuatle",                       // Nahuatl
    u"Nenets",                        // Nenets
    u"Nivkh",                         // Nivkh
    u"Nogai",                         // Nogay
    u"Norueguês",                     // Norwegian
    u"Norueguês (bokmål)",            // NorwegianBokmal
    u"Norueguês (nynorsk)",           // NorwegianNynorsk
    u"Nianja",                        // Nyanja
    u"Occidental",                    // Occidental
    u"Ojíbua",                        // Ojibway
    u"Ossético",                      // Ossetic
    u"Papiamento",                    // Papiamento
    u"Tok pisin",                     // PidginEnglish
    u"Polonês",                       // Polish
    u"Português (Brasil)",            // PortugueseBrazilian
    u"Português (Portugal)",          // PortugueseStandard
    u"Provençal",                     // Provencal
    u"Quíchua (Bolívia)",             // Quechua
    u"Romanche",                      // RhaetoRomanic
    u"Romeno",                        // Romanian
    u"Romeno (Moldávia)",             // RomanianMoldavia
    u"Romani",                        // Romany
    u"Quiniaruanda",                  // Ruanda
    u"Kirundi",                       // Rundi
    u"Russo (ortografia antiga)",     // RussianOldSpelling
    u"Russo",                         // Russian
    u"Russo com acentos",             // RussianWithAccent
    u"Samoano",                       // Samoan
    u"Selkup",                        // Selkup
    u"Sérvio (cirílico)",             // SerbianCyrillic
    u"Sérvio (latino)",               // SerbianLatin
    u"Shona",                         // Shona
    u"Dakota",                        // Sioux
    u"Eslovaco",                      // Slovak
    u"Esloveno",                      // Slovenian
    u"Somali",                        // Somali
    u"Sorábio",                       // Sorbian
    u"Soto",                          // Sotho
    u"Espanhol",                      // Spanish
    u"Sundanês",                      // Sunda
    u"Suaíli",                        // Swahili
    u"Suázi",                         // Swazi
    u"Sueco",                         // Swedish
    u"Tabassarão",                    // Tabassaran
    u"Tagalo",                        // Tagalog
    u"Taitiano",                      // Tahitian
    u"Tadjique",                      // Tajik
    u"Tártaro",                       // Tatar
    u"Tailandês",                     // Thai
    u"Jingpo",                        // Tinpo
    u"Tonganês",                      // Tongan
    u"Tswana",                        // Tswana
    u"Tun",                           // Tun
    u"Turco",                         // Turkish
    u"Turcomeno",                     // Turkmen
    u"Turcomeno (latino)",            // TurkmenLatin
    u"Tuviniano",                     // Tuvin
    u"Udmurte",                       // Udmurt
    u"Uigur (cirílico)",              // UighurCyrillic
    u"Uigur (latino)",                // UighurLatin
    u"Ucraniano",                     // Ukrainian
    u"Uzbeque (cirílico)",            // UzbekCyrillic
    u"Uzbeque (latino)",              // UzbekLatin
    u"Vietnamita",                    // Vietnamese
    u"Cebuano",                       // Visayan
    u"Galês",                         // Welsh
    u"Uolofe",                        // Wolof
    u"Xhosa",                         // Xhosa
    u"Iacuto",                        // Yakut
    u"Iídiche",                       // Yiddish
    u"Zapoteca",                      // Zapotec
    u"Zulu",                          // Zulu
};

const LanguageResources kPortugueseBrazil = OcrLanguage(
    LANG_PORTUGUESE_BRAZIL,
    {
        {101, u"OCR"},
        {1000, u"Propriedades de OCR"},
        {1001, u"Formato de arquivo"},
        {1002, u"Predefinição"},
        {1003, u"Texto simples"},
        {1004, u"Rich Text Format (RTF)"},
        {1005, u"Documento do Word (DOC)"},
        {1006, u"Documento do Word (DOCX)"},
        {1007, u"Delimitado por vírgulas"},
        {1008, u"Planilha do Excel"},
        {1009, u"PDF pesquisável"},
        {1010, u"Tem certeza de que deseja excluir a predefinição “%s”?"},
        {1011, u"Confirmar exclusão"},
        {1012, u"Você alterou as configurações atuais.\nDeseja salvar as alterações?"},
        {1014, u"Global"},
        {1015, u"Nenhum idioma selecionado. Selecione pelo menos um idioma em “Idiomas do documento”."},
        {1016, u"Aviso"},
        {1017, u"O nome do arquivo não pode ficar em branco."},
        {1018, u"A entrada excede o comprimento máximo permitido para o campo."},
        {1019, u"O nome do arquivo não pode conter os seguintes caracteres: %s"},
        {1020, u"Entrada inválida"},
        {1021, u"Deseja substituir a predefinição “%s”?"},
        {1022, u"Substituir predefinição?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"O mecanismo não foi iniciado"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"O mecanismo não consegue carregar o perfil %s"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"Nenhuma página ou arquivo de saída foi indicado"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"Um documento já está em processamento"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"O mecanismo não grava documentos do tipo de saída %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"O mecanismo não consegue criar um documento"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"O documento foi cancelado"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK,
         u"Os idiomas de reconhecimento armazenados contêm uma quebra de linha"},
        {IDS_STATUS_BAD_PRESET_NAME,
         u"O nome de predefinição “%s” não pode ser usado como nome de um arquivo de predefinição"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"Não é possível copiar o perfil %s para a pasta temporária"},
        {IDS_STATUS_NO_PAGE, u"Nenhum arquivo de página foi indicado"},
        {IDS_STATUS_ENGINE_START_FAILED, u"Não é possível iniciar o mecanismo de OCR"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"Nenhum arquivo de entrada ou de saída foi indicado"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"Nenhum arquivo de lista ou de saída foi indicado"},
        {IDS_STATUS_LIST_UNREADABLE, u"Não é possível ler o arquivo de lista %s"},
        {IDS_STATUS_NO_PDF_WRITER, u"O gravador de PDF raster não está registrado"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"Não é possível gravar o PDF de imagem: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"Nenhum arquivo de entrada ou pasta de saída foi indicado"},
        {IDS_STATUS_SPLIT_FAILED, u"Não é possível dividir o documento: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
