// The Russian texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

// Builds one constant that carries the whole Russian text set, from three parts keyed in different
// ways: dialog captions by field name, language names by position alone, and message texts by
// numeric id. The captions and names are defined first because the OcrLanguage call at the end
// takes both, and constants in one source file are initialised from top to bottom. The unnamed
// namespace keeps them local, so the Spanish table can use the same names kDialogTexts and kNames.
// C++ wants designated fields in the order of their declaration. The .languages caption is quoted,
// without its colon, in message 1015, so reword both together.
const OcrDialogTexts kDialogTexts{
    .languages = u"Языки документа:",
    .presets = u"Предустановки",
    .currentPreset = u"Текущая предустановка:",
    .defaults = u"По умолчанию",
    .orientation = u"Исправлять ориентацию",
    .skew = u"Исправлять перекос",
    .discardColors = u"Отбрасывать цвета",
    .vertical = u"Распознавать вертикальный текст",
    .matrix = u"Распознавать матричный и пористый текст",
    .quality = u"Качество распознавания:",
    .fast = u"Быстро",
    .accurate = u"Точно",
    .savePreset = u"Сохранение предустановки",
    .presetName = u"Имя предустановки:",
    .ok = u"ОК",
    .cancel = u"Отмена",
    .save = u"Сохранить",
    .saveAs = u"Сохранить как…",
    .remove = u"Удалить",
};

// Position is the only link between a text and its language: the engine names stand in comments,
// which the compiler doesn't check. Dropping the second text, for instance, would put the
// Afrikaans one in the place of Adyghe and move every later name up by one. Don't sort the list,
// either by the Russian words or by the engine names: GermanNewSpelling comes before
// GermanLuxembourg, and RussianOldSpelling before Russian. Combined entries such as
// ChinesePRC+English or Mixed, shown as Russian and English, hold places of their own. A language
// added to or removed from the table needs the same change at the same place in each translation.
const OcrLanguageNames kNames{
    u"Абхазский",                            // Abkhaz
    u"Адыгейский",                           // Adyghe
    u"Африкаанс",                            // Afrikaans
    u"Агульский",                            // Agul
    u"Албанский",                            // Albanian
    u"Алтайский",                            // Altaic
    u"Арабский (Саудовская Аравия)",         // Arabic
    u"Армянский (восточный)",                // ArmenianEastern
    u"Армянский (грабар)",                   // ArmenianGrabar
    u"Армянский (западный)",                 // ArmenianWestern
    u"Аварский",                             // Awar
    u"Аймара",                               // Aymara
    u"Азербайджанский (кириллица)",          // AzeriCyrillic
    u"Азербайджанский (латиница)",           // AzeriLatin
    u"Башкирский",                           // Bashkir
    u"Баскский",                             // Basque
    u"Белорусский",                          // Belarusian
    u"Бемба",                                // Bemba
    u"Блэкфут",                              // Blackfoot
    u"Бретонский",                           // Breton
    u"Буготу",                               // Bugotu
    u"Болгарский",                           // Bulgarian
    u"Бурятский",                            // Buryat
    u"Каталанский",                          // Catalan
    u"Чаморро",                              // Chamorro
    u"Чеченский",                            // Chechen
    u"Китайский упрощенный",                 // ChinesePRC
    u"Китайский упрощенный и английский",    // ChinesePRC+English
    u"Китайский традиционный",               // ChineseTaiwan
    u"Китайский традиционный и английский",  // ChineseTaiwan+English
    u"Чукотский",                            // Chukcha
    u"Чувашский",                            // Chuvash
    u"Корсиканский",                         // Corsican
    u"Крымскотатарский",                     // CrimeanTatar
    u"Хорватский",                           // Croatian
    u"Кроу",                                 // Crow
    u"Чешский",                              // Czech
    u"Датский",                              // Danish
    u"Даргинский",                           // Dargwa
    u"Дунганский",                           // Dungan
    u"Нидерландский (Нидерланды)",           // Dutch
    u"Нидерландский (Бельгия)",              // DutchBelgian
    u"Английский",                           // English
    u"Эскимосский (кириллица)",              // EskimoCyrillic
    u"Эскимосский (латиница)",               // EskimoLatin
    u"Эсперанто",                            // Esperanto
    u"Эстонский",                            // Estonian
    u"Эвенский",                             // Even
    u"Эвенкийский",                          // Evenki
    u"Фарерский",                            // Faeroese
    u"Фарси",                                // Farsi
    u"Фиджийский",                           // Fijian
    u"Финский",                              // Finnish
    u"Французский",                          // French
    u"Фризский",                             // Frisian
    u"Фриульский",                           // Friulian
    u"Шотландский гэльский",                 // GaelicScottish
    u"Гагаузский",                           // Gagauz
    u"Галисийский",                          // Galician
    u"Ганда",                                // Ganda
    u"Немецкий",                             // German
    u"Немецкий (новая орфография)",          // GermanNewSpelling
    u"Немецкий (Люксембург)",                // GermanLuxembourg
    u"Греческий",                            // Greek
    u"Гуарани",                              // Guarani
    u"Хани",                                 // Hani
    u"Хауса",                                // Hausa
    u"Гавайский",                            // Hawaiian
    u"Иврит",                                // Hebrew
    u"Венгерский",                           // Hungarian
    u"Исландский",                           // Icelandic
    u"Идо",                                  // Ido
    u"Индонезийский",                        // Indonesian
    u"Ингушский",                            // Ingush
    u"Интерлингва",                          // Interlingua
    u"Ирландский",                           // Irish
    u"Итальянский",                          // Italian
    u"Японский",                             // Japanese
    u"Японский (современный)",               // JapaneseModern
    u"Японский и английский",                // Japanese+English
    u"Кабардинский",                         // Kabardian
    u"Калмыцкий",                            // Kalmyk
    u"Карачаево-балкарский",                 // KarachayBalkar
    u"Каракалпакский",                       // Karakalpak
    u"Кашубский",                            // Kasub
    u"Кава",                                 // Kawa
    u"Казахский",                            // Kazakh
    u"Хакасский",                            // Khakas
    u"Хантыйский",                           // Khanty
    u"Кикуйю",                               // Kikuyu
    u"Киргизский",                           // Kirgiz
    u"Конго",                                // Kongo
    u"Корейский",                            // Korean
    u"Корейский и английский",               // Korean+English
    u"Корейский (хангыль)",                  // KoreanHangul
    u"Корякский",                            // Koryak
    u"Кпелле",                               // Kpelle
    u"Кумыкский",                            // Kumyk
    u"Курдский",                             // Kurdish
    u"Лакский",                              // Lak
    u"Саамский (лопарский)",                 // Lappish
    u"Латинский",                            // Latin
    u"Латышский",                            // Latvian
    u"Лезгинский",                           // Lezgin
    u"Литовский",                            // Lithuanian
    u"Луба",                                 // Luba
    u"Македонский",                          // Macedonian
    u"Малагасийский",                        // Malagasy
    u"Малайский",                            // Malay
    u"Малинке",                              // Malinke
    u"Мальтийский",                          // Maltese
    u"Мансийский",                           // Mansi
    u"Маори",                                // Maori
    u"Марийский",                            // Mari
    u"Майя",                                 // Maya
    u"Мяо",                                  // Miao
    u"Минангкабау",                          // Minankabaw
    u"Русский и английский",                 // Mixed
    u"Мохок",                                // Mohawk
    u"Монгольский",                          // Mongol
    u"Мордовский",                           // Mordvin
    u"Науатль",                              // Nahuatl
    u"Ненецкий",                             // Nenets
    u"Нивхский",                             // Nivkh
    u"Ногайский",                            // Nogay
    u"Норвежский",                           // Norwegian
    u"Норвежский (букмол)",                  // NorwegianBokmal
    u"Норвежский (нюношк)",                  // NorwegianNynorsk
    u"Ньянджа",                              // Nyanja
    u"Окциденталь",                          // Occidental
    u"Оджибве",                              // Ojibway
    u"Осетинский",                           // Ossetic
    u"Папьяменто",                           // Papiamento
    u"Ток-писин",                            // PidginEnglish
    u"Польский",                             // Polish
    u"Португальский (Бразилия)",             // PortugueseBrazilian
    u"Португальский (Португалия)",           // PortugueseStandard
    u"Провансальский",                       // Provencal
    u"Кечуа (Боливия)",                      // Quechua
    u"Ретороманский",                        // RhaetoRomanic
    u"Румынский",                            // Romanian
    u"Румынский (Молдавия)",                 // RomanianMoldavia
    u"Цыганский",                            // Romany
    u"Руанда",                               // Ruanda
    u"Рунди",                                // Rundi
    u"Русский (старая орфография)",          // RussianOldSpelling
    u"Русский",                              // Russian
    u"Русский с ударениями",                 // RussianWithAccent
    u"Самоанский",                           // Samoan
    u"Селькупский",                          // Selkup
    u"Сербский (кириллица)",                 // SerbianCyrillic
    u"Сербский (латиница)",                  // SerbianLatin
    u"Шона",                                 // Shona
    u"Дакота",                               // Sioux
    u"Словацкий",                            // Slovak
    u"Словенский",                           // Slovenian
    u"Сомали",                               // Somali
    u"Лужицкий",                             // Sorbian
    u"Сото",                                 // Sotho
    u"Испанский",                            // Spanish
    u"Сунданский",                           // Sunda
    u"Суахили",                              // Swahili
    u"Свази",                                // Swazi
    u"Шведский",                             // Swedish
    u"Табасаранский",                        // Tabassaran
    u"Тагальский",                           // Tagalog
    u"Таитянский",                           // Tahitian
    u"Таджикский",                           // Tajik
    u"Татарский",                            // Tatar
    u"Тайский",                              // Thai
    u"Цзинпо",                               // Tinpo
    u"Тонганский",                           // Tongan
    u"Тсвана",                               // Tswana
    u"Тун",                                  // Tun
    u"Турецкий",                             // Turkish
    u"Туркменский",                          // Turkmen
    u"Туркменский (латиница)",               // TurkmenLatin
    u"Тувинский",                            // Tuvin
    u"Удмуртский",                           // Udmurt
    u"Уйгурский (кириллица)",                // UighurCyrillic
    u"Уйгурский (латиница)",                 // UighurLatin
    u"Украинский",                           // Ukrainian
    u"Узбекский (кириллица)",                // UzbekCyrillic
    u"Узбекский (латиница)",                 // UzbekLatin
    u"Вьетнамский",                          // Vietnamese
    u"Себуано",                              // Visayan
    u"Валлийский",                           // Welsh
    u"Волоф",                                // Wolof
    u"Коса",                                 // Xhosa
    u"Якутский",                             // Yakut
    u"Идиш",                                 // Yiddish
    u"Сапотекский",                          // Zapotec
    u"Зулу",                                 // Zulu
};

// Each message carries its own id, so a gap such as the one between 1012 and 1014 shifts nothing,
// unlike in the name list. A text holds at most one %s, and a translation must keep it exactly
// where the id has one: 1010, 1019 and 1021 do, as do the status texts that name a profile, type,
// preset, list file or cause. The quotation marks around %s belong to the text: a preset called A
// gives «A» in 1010, so the inserted name needs none of its own. The \n in 1012 puts the question
// on a second line.
const LanguageResources kRussian = OcrLanguage(
    LANG_RUSSIAN_RUSSIA,
    {
        {101, u"OCR"},
        {1000, u"Свойства OCR"},
        {1001, u"Формат файла"},
        {1002, u"Предустановка"},
        {1003, u"Простой текст"},
        {1004, u"Формат RTF"},
        {1005, u"Документ Word (DOC)"},
        {1006, u"Документ Word (DOCX)"},
        {1007, u"С разделителями-запятыми"},
        {1008, u"Лист Excel"},
        {1009, u"PDF с возможностью поиска"},
        {1010, u"Вы действительно хотите удалить предустановку «%s»?"},
        {1011, u"Подтверждение удаления"},
        {1012, u"Текущие параметры были изменены.\nСохранить изменения?"},
        {1014, u"Общая"},
        {1015, u"Не выбран ни один язык. Выберите хотя бы один язык в списке «Языки документа»."},
        {1016, u"Предупреждение"},
        {1017, u"Имя файла не может быть пустым."},
        {1018, u"Введенное значение превышает максимальную длину, допустимую для этого поля."},
        {1019, u"Имя файла не может содержать следующие символы: %s"},
        {1020, u"Недопустимое значение"},
        {1021, u"Перезаписать предустановку «%s»?"},
        {1022, u"Перезаписать предустановку?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"Модуль распознавания не запущен"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"Модулю распознавания не удается загрузить профиль %s"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"Не указана страница или выходной файл"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"Документ уже обрабатывается"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"Модуль распознавания не создает документы выходного типа %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"Модулю распознавания не удается создать документ"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"Обработка документа отменена"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK, u"Сохраненные языки распознавания содержат разрыв строки"},
        {IDS_STATUS_BAD_PRESET_NAME,
         u"Имя предустановки «%s» нельзя использовать как имя файла предустановки"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"Не удается скопировать профиль %s во временную папку"},
        {IDS_STATUS_NO_PAGE, u"Не указан файл страницы"},
        {IDS_STATUS_ENGINE_START_FAILED, u"Не удается запустить модуль распознавания OCR"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"Не указан входной или выходной файл"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"Не указан файл списка или выходной файл"},
        {IDS_STATUS_LIST_UNREADABLE, u"Не удается прочитать файл списка %s"},
        {IDS_STATUS_NO_PDF_WRITER, u"Модуль записи PDF raster не зарегистрирован"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"Не удается записать PDF-файл из изображений: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"Не указан входной файл или выходная папка"},
        {IDS_STATUS_SPLIT_FAILED, u"Не удается разделить документ: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
