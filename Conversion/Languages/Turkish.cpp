// The Turkish texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"Belgedeki diller:",
    .presets = u"Ön ayarlar",
    .currentPreset = u"Geçerli ön ayar:",
    .defaults = u"Varsayılanlar",
    .orientation = u"Yönü düzelt",
    .skew = u"Eğriliği düzelt",
    .discardColors = u"Renkleri at",
    .vertical = u"Dikey metni algıla",
    .matrix = u"Nokta vuruşlu ve gözenekli metni algıla",
    .quality = u"Tanıma kalitesi:",
    .fast = u"Hızlı",
    .accurate = u"Hassas",
    .savePreset = u"Ön Ayarı Kaydet",
    .presetName = u"Ön ayar adı:",
    .ok = u"Tamam",
    .cancel = u"İptal",
    .save = u"Kaydet",
    .saveAs = u"Farklı Kaydet…",
    .remove = u"Sil",
};

const OcrLanguageNames kNames{
    u"Abhazca",                              // Abkhaz
    u"Adigece",                              // Adyghe
    u"Afrikaanca",                           // Afrikaans
    u"Agulca",                               // Agul
    u"Arnavutça",                            // Albanian
    u"Altayca",                              // Altaic
    u"Arapça (Suudi Arabistan)",             // Arabic
    u"Ermenice (Doğu)",                      // ArmenianEastern
    u"Ermenice (Grabar)",                    // ArmenianGrabar
    u"Ermenice (Batı)",                      // ArmenianWestern
    u"Avarca",                               // Awar
    u"Aymara dili",                          // Aymara
    u"Azerice (Kiril)",                      // AzeriCyrillic
    u"Azerice (Latin)",                      // AzeriLatin
    u"Başkurtça",                            // Bashkir
    u"Baskça",                               // Basque
    u"Belarusça",                            // Belarusian
    u"Bemba dili",                           // Bemba
    u"Karaayak dili",                        // Blackfoot
    u"Bretonca",                             // Breton
    u"Bugotu dili",                          // Bugotu
    u"Bulgarca",                             // Bulgarian
    u"Buryatça",                             // Buryat
    u"Katalanca",                            // Catalan
    u"Çamorro dili",                         // Chamorro
    u"Çeçence",                              // Chechen
    u"Basitleştirilmiş Çince",               // ChinesePRC
    u"Basitleştirilmiş Çince ve İngilizce",  // ChinesePRC+English
    u"Geleneksel Çince",                     // ChineseTaiwan
    u"Geleneksel Çince ve İngilizce",        // ChineseTaiwan+English
    u"Çukçi dili",                           // Chukcha
    u"Çuvaşça",                              // Chuvash
    u"Korsikaca",                            // Corsican
    u"Kırım Tatarcası",                      // CrimeanTatar
    u"Hırvatça",                             // Croatian
    u"Crow dili",                            // Crow
    u"Çekçe",                                // Czech
    u"Danca",                                // Danish
    u"Dargince",                             // Dargwa
    u"Dunganca",                             // Dungan
    u"Felemenkçe (Hollanda)",                // Dutch
    u"Felemenkçe (Belçika)",                 // DutchBelgian
    u"İngilizce",                            // English
    u"Eskimo dili (Kiril)",                  // EskimoCyrillic
    u"Eskimo dili (Latin)",                  // EskimoLatin
    u"Esperanto",                            // Esperanto
    u"Estonca",                              // Estonian
    u"Evence",                               // Even
    u"Evenkçe",                              // Evenki
    u"Faroece",                              // Faeroese
    u"Farsça",                               // Farsi
    u"Fiji dili",                            // Fijian
    u"Fince",                                // Finnish
    u"Fransızca",                            // French
    u"Frizce",                               // Frisian
    u"Friuli dili",                          // Friulian
    u"İskoç Galcesi",                        // GaelicScottish
    u"Gagavuzca",                            // Gagauz
    u"Galiçyaca",                            // Galician
    u"Ganda dili",                           // Ganda
    u"Almanca",                              // German
    u"Almanca (Yeni Yazım)",                 // GermanNewSpelling
    u"Almanca (Lüksemburg)",                 // GermanLuxembourg
    u"Yunanca",                              // Greek
    u"Guarani dili",                         // Guarani
    u"Hani dili",                            // Hani
    u"Hausa dili",                           // Hausa
    u"Hawaii dili",                          // Hawaiian
    u"İbranice",                             // Hebrew
    u"Macarca",                              // Hungarian
    u"İzlandaca",                            // Icelandic
    u"Ido",                                  // Ido
    u"Endonezce",                            // Indonesian
    u"İnguşça",                              // Ingush
    u"Interlingua",                          // Interlingua
    u"İrlandaca",                            // Irish
    u"İtalyanca",                            // Italian
    u"Japonca",                              // Japanese
    u"Japonca (Modern)",                     // JapaneseModern
    u"Japonca ve İngilizce",                 // Japanese+English
    u"Kabardeyce",                           // Kabardian
    u"Kalmukça",                             // Kalmyk
    u"Karaçay-Balkarca",                     // KarachayBalkar
    u"Karakalpakça",                         // Karakalpak
    u"Kaşubca",                              // Kasub
    u"Kawa dili",                            // Kawa
    u"Kazakça",                              // Kazakh
    u"Hakasça",                              // Khakas
    u"Hantıca",                              // Khanty
    u"Kikuyu dili",                          // Kikuyu
    u"Kırgızca",                             // Kirgiz
    u"Kongo dili",                           // Kongo
    u"Korece",                               // Korean
    u"Korece ve İngilizce",                  // Korean+English
    u"Korece (Hangıl)",                      // KoreanHangul
    u"Koryakça",                             // Koryak
    u"Kpelle dili",                          // Kpelle
    u"Kumukça",                              // Kumyk
    u"Kürtçe",                               // Kurdish
    u"Lakça",                                // Lak
    u"Sami dili (Laponca)",                  // Lappish
    u"Latince",                              // Latin
    u"Letonca",                              // Latvian
    u"Lezgice",                              // Lezgin
    u"Litvanca",                             // Lithuanian
    u"Luba dili",                            // Luba
    u"Makedonca",                            // Macedonian
    u"Malgaşça",                             // Malagasy
    u"Malayca",                              // Malay
    u"Malinke dili",                         // Malinke
    u"Maltaca",                              // Maltese
    u"Mansice",                              // Mansi
    u"Maori dili",                           // Maori
    u"Marice",                               // Mari
    u"Maya dili",                            // Maya
    u"Miao dili",                            // Miao
    u"Minangkabau dili",                     // Minankabaw
    u"Rusça ve İngilizce",                   // Mixed
    u"Mohavk dili",                          // Mohawk
    u"Moğolca",                              // Mongol
    u"Mordvince",                            // Mordvin
    u"Nahuatl dili",                         // Nahuatl
    u"Nenetsçe",                             // Nenets
    u"Nivhçe",                               // Nivkh
    u"Nogayca",                              // Nogay
    u"Norveççe",                             // Norwegian
    u"Norveççe (Bokmål)",                    // NorwegianBokmal
    u"Norveççe (Nynorsk)",                   // NorwegianNynorsk
    u"Nyanja dili",                          // Nyanja
    u"Occidental",                           // Occidental
    u"Ojibva dili",                          // Ojibway
    u"Osetçe",                               // Ossetic
    u"Papiamento dili",                      // Papiamento
    u"Tok Pisin dili",                       // PidginEnglish
    u"Lehçe",                                // Polish
    u"Portekizce (Brezilya)",                // PortugueseBrazilian
    u"Portekizce (Portekiz)",                // PortugueseStandard
    u"Provensal dili",                       // Provencal
    u"Keçuva dili (Bolivya)",                // Quechua
    u"Romanşça",                             // RhaetoRomanic
    u"Rumence",                              // Romanian
    u"Rumence (Moldova)",                    // RomanianMoldavia
    u"Roman dili",                           // Romany
    u"Ruanda dili",                          // Ruanda
    u"Rundi dili",                           // Rundi
    u"Rusça (Eski Yazım)",                   // RussianOldSpelling
    u"Rusça",                                // Russian
    u"Vurgulu Rusça",                        // RussianWithAccent
    u"Samoa dili",                           // Samoan
    u"Selkupça",                             // Selkup
    u"Sırpça (Kiril)",                       // SerbianCyrillic
    u"Sırpça (Latin)",                       // SerbianLatin
    u"Şona dili",                            // Shona
    u"Dakota dili",                          // Sioux
    u"Slovakça",                             // Slovak
    u"Slovence",                             // Slovenian
    u"Somalice",                             // Somali
    u"Sorbca",                               // Sorbian
    u"Sotho dili",                           // Sotho
    u"İspanyolca",                           // Spanish
    u"Sunda dili",                           // Sunda
    u"Svahili dili",                         // Swahili
    u"Svazi dili",                           // Swazi
    u"İsveççe",                              // Swedish
    u"Tabasaranca",                          // Tabassaran
    u"Tagalogca",                            // Tagalog
    u"Tahiti dili",                          // Tahitian
    u"Tacikçe",                              // Tajik
    u"Tatarca",                              // Tatar
    u"Tayca",                                // Thai
    u"Jingpo dili",                          // Tinpo
    u"Tonga dili",                           // Tongan
    u"Tsvana dili",                          // Tswana
    u"Tun dili",                             // Tun
    u"Türkçe",                               // Turkish
    u"Türkmence",                            // Turkmen
    u"Türkmence (Latin)",                    // TurkmenLatin
    u"Tuvaca",                               // Tuvin
    u"Udmurtça",                             // Udmurt
    u"Uygurca (Kiril)",                      // UighurCyrillic
    u"Uygurca (Latin)",                      // UighurLatin
    u"Ukraynaca",                            // Ukrainian
    u"Özbekçe (Kiril)",                      // UzbekCyrillic
    u"Özbekçe (Latin)",                      // UzbekLatin
    u"Vietnamca",                            // Vietnamese
    u"Sebuano dili",                         // Visayan
    u"Galce",                                // Welsh
    u"Volof dili",                           // Wolof
    u"Xhosa dili",                           // Xhosa
    u"Yakutça",                              // Yakut
    u"Yidiş",                                // Yiddish
    u"Zapotek dili",                         // Zapotec
    u"Zulu dili",                            // Zulu
};

const LanguageResources kTurkish = OcrLanguage(
    LANG_TURKISH_TURKEY,
    {
        {101, u"OCR"},
        {1000, u"OCR Özellikleri"},
        {1001, u"Dosya Biçimi"},
        {1002, u"Ön Ayar"},
        {1003, u"Düz Metin"},
        {1004, u"Zengin Metin Biçimi (RTF)"},
        {1005, u"Word Belgesi (DOC)"},
        {1006, u"Word Belgesi (DOCX)"},
        {1007, u"Virgülle Ayrılmış"},
        {1008, u"Excel Çalışma Sayfası"},
        {1009, u"Aranabilir PDF"},
        {1010, u"“%s” ön ayarını silmek istediğinizden emin misiniz?"},
        {1011, u"Silmeyi Onayla"},
        {1012, u"Geçerli ayarlarda değişiklik yaptınız.\nBu değişiklikleri kaydetmek istiyor musunuz?"},
        {1014, u"Genel"},
        {1015, u"Hiçbir dil seçilmedi. “Belgedeki diller” altında en az bir dil seçilmelidir."},
        {1016, u"Uyarı"},
        {1017, u"Dosya adı boş olamaz."},
        {1018, u"Giriş, alan için izin verilen en fazla uzunluğu aşıyor."},
        {1019, u"Dosya adı şu karakterleri içeremez: %s"},
        {1020, u"Geçersiz Giriş"},
        {1021, u"“%s” ön ayarının üzerine yazmak istiyor musunuz?"},
        {1022, u"Ön Ayarın Üzerine Yazılsın mı?"},
        // The texts of the last status.
        {IDS_STATUS_ENGINE_NOT_STARTED, u"Motor başlatılmadı"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"Motor %s profilini yükleyemiyor"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"Sayfa veya çıkış dosyası belirtilmedi"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"Bir belge zaten işleniyor"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"Motor %s çıkış türünde belge yazmıyor"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"Motor belge oluşturamıyor"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"Belge iptal edildi"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK, u"Kayıtlı tanıma dilleri satır sonu içeriyor"},
        {IDS_STATUS_BAD_PRESET_NAME, u"“%s” ön ayar adı bir ön ayar dosyasının adı olarak kullanılamaz"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"%s profili geçici klasöre kopyalanamıyor"},
        {IDS_STATUS_NO_PAGE, u"Sayfa dosyası belirtilmedi"},
        {IDS_STATUS_ENGINE_START_FAILED, u"OCR motoru başlatılamıyor"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"Giriş veya çıkış dosyası belirtilmedi"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"Liste veya çıkış dosyası belirtilmedi"},
        {IDS_STATUS_LIST_UNREADABLE, u"%s liste dosyası okunamıyor"},
        {IDS_STATUS_NO_PDF_WRITER, u"PDF raster yazma modülü kayıtlı değil"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"Görüntü PDF’si yazılamıyor: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"Giriş dosyası veya çıkış klasörü belirtilmedi"},
        {IDS_STATUS_SPLIT_FAILED, u"Belge bölünemiyor: %s"},
    },
    kDialogTexts, kNames);

}  // namespace
