// The Traditional Chinese texts of the OCR bridge: the settings page, the preset name dialog and
// the preset menu, the page's strings, the texts of the last status and the names of the
// recognition languages (in the order of their table; the comment gives the engine's name, which
// never changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"文件中的語言：",
    .presets = u"預設集",
    .currentPreset = u"目前預設集：",
    .defaults = u"預設值",
    .orientation = u"修正方向",
    .skew = u"修正傾斜",
    .discardColors = u"捨棄色彩",
    .vertical = u"偵測直書文字",
    .matrix = u"偵測點陣列印及多孔文字",
    .quality = u"辨識品質：",
    .fast = u"快速",
    .accurate = u"精確",
    .savePreset = u"儲存預設集",
    .presetName = u"預設集名稱：",
    .ok = u"確定",
    .cancel = u"取消",
    .save = u"儲存",
    .saveAs = u"另存新檔…",
    .remove = u"刪除",
};

const OcrLanguageNames kNames{
    u"阿布哈茲語",                // Abkhaz
    u"阿迪格語",                  // Adyghe
    u"南非荷蘭語",                // Afrikaans
    u"阿古爾語",                  // Agul
    u"阿爾巴尼亞語",              // Albanian
    u"阿爾泰語",                  // Altaic
    u"阿拉伯語（沙烏地阿拉伯）",  // Arabic
    u"亞美尼亞語（東部）",        // ArmenianEastern
    u"亞美尼亞語（古典）",        // ArmenianGrabar
    u"亞美尼亞語（西部）",        // ArmenianWestern
    u"阿瓦爾語",                  // Awar
    u"艾馬拉語",                  // Aymara
    u"亞塞拜然語（斯拉夫字母）",  // AzeriCyrillic
    u"亞塞拜然語（拉丁字母）",    // AzeriLatin
    u"巴什基爾語",                // Bashkir
    u"巴斯克語",                  // Basque
    u"白俄羅斯語",                // Belarusian
    u"本巴語",                    // Bemba
    u"黑腳語",                    // Blackfoot
    u"布列塔尼語",                // Breton
    u"布果土語",                  // Bugotu
    u"保加利亞語",                // Bulgarian
    u"布里亞特語",                // Buryat
    u"加泰隆尼亞語",              // Catalan
    u"查莫洛語",                  // Chamorro
    u"車臣語",                    // Chechen
    u"簡體中文",                  // ChinesePRC
    u"簡體中文及英語",            // ChinesePRC+English
    u"繁體中文",                  // ChineseTaiwan
    u"繁體中文及英語",            // ChineseTaiwan+English
    u"楚克奇語",                  // Chukcha
    u"楚瓦什語",                  // Chuvash
    u"科西嘉語",                  // Corsican
    u"克里米亞韃靼語",            // CrimeanTatar
    u"克羅埃西亞語",              // Croatian
    u"克勞語",                    // Crow
    u"捷克語",                    // Czech
    u"丹麥語",                    // Danish
    u"達爾格瓦語",                // Dargwa
    u"東干語",                    // Dungan
    u"荷蘭語（荷蘭）",            // Dutch
    u"荷蘭語（比利時）",          // DutchBelgian
    u"英語",                      // English
    u"愛斯基摩語（斯拉夫字母）",  // EskimoCyrillic
    u"愛斯基摩語（拉丁字母）",    // EskimoLatin
    u"世界語",                    // Esperanto
    u"愛沙尼亞語",                // Estonian
    u"埃文語",                    // Even
    u"埃文基語",                  // Evenki
    u"法羅語",                    // Faeroese
    u"波斯語",                    // Farsi
    u"斐濟語",                    // Fijian
    u"芬蘭語",                    // Finnish
    u"法語",                      // French
    u"弗里西亞語",                // Frisian
    u"弗留利語",                  // Friulian
    u"蘇格蘭蓋爾語",              // GaelicScottish
    u"加告茲語",                  // Gagauz
    u"加利西亞語",                // Galician
    u"干達語",                    // Ganda
    u"德語",                      // German
    u"德語（新拼字）",            // GermanNewSpelling
    u"德語（盧森堡）",            // GermanLuxembourg
    u"希臘語",                    // Greek
    u"瓜拉尼語",                  // Guarani
    u"哈尼語",                    // Hani
    u"豪撒語",                    // Hausa
    u"夏威夷語",                  // Hawaiian
    u"希伯來語",                  // Hebrew
    u"匈牙利語",                  // Hungarian
    u"冰島語",                    // Icelandic
    u"伊多語",                    // Ido
    u"印尼語",                    // Indonesian
    u"印古什語",                  // Ingush
    u"國際語",                    // Interlingua
    u"愛爾蘭語",                  // Irish
    u"義大利語",                  // Italian
    u"日語",                      // Japanese
    u"日語（現代）",              // JapaneseModern
    u"日語及英語",                // Japanese+English
    u"卡巴爾達語",                // Kabardian
    u"卡爾梅克語",                // Kalmyk
    u"卡拉恰伊-巴爾卡爾語",       // KarachayBalkar
    u"卡拉卡爾帕克語",            // Karakalpak
    u"卡舒比語",                  // Kasub
    u"卡瓦語",                    // Kawa
    u"哈薩克語",                  // Kazakh
    u"哈卡斯語",                  // Khakas
    u"漢特語",                    // Khanty
    u"基庫尤語",                  // Kikuyu
    u"吉爾吉斯語",                // Kirgiz
    u"剛果語",                    // Kongo
    u"韓語",                      // Korean
    u"韓語及英語",                // Korean+English
    u"韓語（韓文字母）",          // KoreanHangul
    u"科里亞克語",                // Koryak
    u"克佩列語",                  // Kpelle
    u"庫梅克語",                  // Kumyk
    u"庫德語",                    // Kurdish
    u"拉克語",                    // Lak
    u"薩米語（拉普語）",          // Lappish
    u"拉丁語",                    // Latin
    u"拉脫維亞語",                // Latvian
    u"列茲金語",                  // Lezgin
    u"立陶宛語",                  // Lithuanian
    u"魯巴語",                    // Luba
    u"馬其頓語",                  // Macedonian
    u"馬達加斯加語",              // Malagasy
    u"馬來語",                    // Malay
    u"馬林克語",                  // Malinke
    u"馬爾他語",                  // Maltese
    u"曼西語",                    // Mansi
    u"毛利語",                    // Maori
    u"馬里語",                    // Mari
    u"馬雅語",                    // Maya
    u"苗語",                      // Miao
    u"米南佳保語",                // Minankabaw
    u"俄語及英語",                // Mixed
    u"莫霍克語",                  // Mohawk
    u"蒙古語",                    // Mongol
    u"莫爾多瓦語",                // Mordvin
    u"納瓦特爾語",                // Nahuatl
    u"涅涅茨語",                  // Nenets
    u"尼夫赫語",                  // Nivkh
    u"諾蓋語",                    // Nogay
    u"挪威語",                    // Norwegian
    u"挪威語（巴克摩）",          // NorwegianBokmal
    u"挪威語（耐諾斯克）",        // NorwegianNynorsk
    u"尼揚賈語",                  // Nyanja
    u"西方國際語",                // Occidental
    u"奧吉布瓦語",                // Ojibway
    u"奧塞提亞語",                // Ossetic
    u"帕皮阿門托語",              // Papiamento
    u"托克皮辛語",                // PidginEnglish
    u"波蘭語",                    // Polish
    u"葡萄牙語（巴西）",          // PortugueseBrazilian
    u"葡萄牙語（葡萄牙）",        // PortugueseStandard
    u"普羅旺斯語",                // Provencal
    u"克丘亞語（玻利維亞）",      // Quechua
    u"羅曼什語",                  // RhaetoRomanic
    u"羅馬尼亞語",                // Romanian
    u"羅馬尼亞語（摩爾多瓦）",    // RomanianMoldavia
    u"羅姆語",                    // Romany
    u"盧安達語",                  // Ruanda
    u"隆迪語",                    // Rundi
    u"俄語（舊拼字）",            // RussianOldSpelling
    u"俄語",                      // Russian
    u"俄語（含重音符號）",        // RussianWithAccent
    u"薩摩亞語",                  // Samoan
    u"塞爾庫普語",                // Selkup
    u"塞爾維亞語（斯拉夫字母）",  // SerbianCyrillic
    u"塞爾維亞語（拉丁字母）",    // SerbianLatin
    u"紹納語",                    // Shona
    u"達科他語",                  // Sioux
    u"斯洛伐克語",                // Slovak
    u"斯洛維尼亞語",              // Slovenian
    u"索馬利亞語",                // Somali
    u"索布語",                    // Sorbian
    u"索托語",                    // Sotho
    u"西班牙語",                  // Spanish
    u"巽他語",                    // Sunda
    u"史瓦希里語",                // Swahili
    u"史瓦濟語",                  // Swazi
    u"瑞典語",                    // Swedish
    u"塔巴薩蘭語",                // Tabassaran
    u"塔加拉族語",                // Tagalog
    u"大溪地語",                  // Tahitian
    u"塔吉克語",                  // Tajik
    u"韃靼語",                    // Tatar
    u"泰語",                      // Thai
    u"景頗語",                    // Tinpo
    u"東加語",                    // Tongan
    u"札那語",                    // Tswana
    u"屯語",                      // Tun
    u"土耳其語",                  // Turkish
    u"土庫曼語",                  // Turkmen
    u"土庫曼語（拉丁字母）",      // TurkmenLatin
    u"圖瓦語",                    // Tuvin
    u"烏德穆爾特語",              // Udmurt
    u"維吾爾語（斯拉夫字母）",    // UighurCyrillic
    u"維吾爾語（拉丁字母）",      // UighurLatin
    u"烏克蘭語",                  // Ukrainian
    u"烏茲別克語（斯拉夫字母）",  // UzbekCyrillic
    u"烏茲別克語（拉丁字母）",    // UzbekLatin
    u"越南語",                    // Vietnamese
    u"宿霧語",                    // Visayan
    u"威爾斯語",                  // Welsh
    u"沃洛夫語",                  // Wolof
    u"科薩語",                    // Xhosa
    u"雅庫特語",                  // Yakut
    u"意第緒語",                  // Yiddish
    u"薩波特克語",                // Zapotec
    u"祖魯語",                    // Zulu
};

const LanguageResources kChineseTraditional =
    OcrLanguage(LANG_CHINESE_TRADITIONAL,
                {
                    {101, u"OCR"},
                    {1000, u"OCR 內容"},
                    {1001, u"檔案格式"},
                    {1002, u"預設集"},
                    {1003, u"純文字"},
                    {1004, u"RTF 格式"},
                    {1005, u"Word 文件 (DOC)"},
                    {1006, u"Word 文件 (DOCX)"},
                    {1007, u"逗號分隔"},
                    {1008, u"Excel 試算表"},
                    {1009, u"可搜尋的 PDF"},
                    {1010, u"確定要刪除預設集「%s」嗎？"},
                    {1011, u"確認刪除"},
                    {1012, u"您已變更目前的設定值。\n是否要儲存這些變更？"},
                    {1014, u"全域"},
                    {1015, u"未選取任何語言。請在「文件中的語言」下至少選取一個選項。"},
                    {1016, u"警告"},
                    {1017, u"檔案名稱不可空白。"},
                    {1018, u"輸入的內容超過此欄位允許的長度上限。"},
                    {1019, u"檔案名稱不能包含下列字元：%s"},
                    {1020, u"輸入無效"},
                    {1021, u"是否要覆寫預設集「%s」？"},
                    {1022, u"覆寫預設集？"},
                    // The texts of the last status.
                    {IDS_STATUS_ENGINE_NOT_STARTED, u"引擎未啟動"},
                    {IDS_STATUS_PROFILE_NOT_LOADED, u"引擎無法載入設定檔 %s"},
                    {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"未指定頁面或輸出檔案"},
                    {IDS_STATUS_DOCUMENT_RUNNING, u"已有文件正在處理"},
                    {IDS_STATUS_TYPE_NOT_WRITTEN, u"引擎不會寫入輸出類型為 %s 的文件"},
                    {IDS_STATUS_NO_ENGINE_DOCUMENT, u"引擎無法建立文件"},
                    {IDS_STATUS_DOCUMENT_CANCELLED, u"文件已取消"},
                    {IDS_STATUS_LANGUAGES_LINE_BREAK, u"儲存的辨識語言包含換行字元"},
                    {IDS_STATUS_BAD_PRESET_NAME, u"預設集名稱「%s」不能用作預設集檔案的名稱"},
                    {IDS_STATUS_PROFILE_NOT_COPIED, u"無法將設定檔 %s 複製到暫存資料夾"},
                    {IDS_STATUS_NO_PAGE, u"未指定頁面檔案"},
                    {IDS_STATUS_ENGINE_START_FAILED, u"無法啟動 OCR 引擎"},
                    {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"未指定輸入或輸出檔案"},
                    {IDS_STATUS_NO_LIST_OR_OUTPUT, u"未指定清單或輸出檔案"},
                    {IDS_STATUS_LIST_UNREADABLE, u"無法讀取清單檔案 %s"},
                    {IDS_STATUS_NO_PDF_WRITER, u"PDF raster 寫入模組未註冊"},
                    {IDS_STATUS_IMAGE_PDF_FAILED, u"無法寫入影像 PDF：%s"},
                    {IDS_STATUS_NO_INPUT_OR_FOLDER, u"未指定輸入檔案或輸出資料夾"},
                    {IDS_STATUS_SPLIT_FAILED, u"無法分割文件：%s"},
                },
                kDialogTexts, kNames);

}  // namespace
