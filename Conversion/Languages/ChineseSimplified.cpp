// The Simplified Chinese texts of the OCR bridge: the settings page, the preset name dialog and
// the preset menu, the page's strings, the texts of the last status and the names of the
// recognition languages (in the order of their table; the comment gives the engine's name, which
// never changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"文档中的语言：",
    .presets = u"预设",
    .currentPreset = u"当前预设：",
    .defaults = u"默认值",
    .orientation = u"校正方向",
    .skew = u"校正倾斜",
    .discardColors = u"丢弃颜色",
    .vertical = u"检测竖排文本",
    .matrix = u"检测点阵打印和多孔文本",
    .quality = u"识别质量：",
    .fast = u"快速",
    .accurate = u"精确",
    .savePreset = u"保存预设",
    .presetName = u"预设名称：",
    .ok = u"确定",
    .cancel = u"取消",
    .save = u"保存",
    .saveAs = u"另存为…",
    .remove = u"删除",
};

const OcrLanguageNames kNames{
    u"阿布哈兹语",              // Abkhaz
    u"阿迪格语",                // Adyghe
    u"南非荷兰语",              // Afrikaans
    u"阿古尔语",                // Agul
    u"阿尔巴尼亚语",            // Albanian
    u"阿尔泰语",                // Altaic
    u"阿拉伯语（沙特阿拉伯）",  // Arabic
    u"亚美尼亚语（东部）",      // ArmenianEastern
    u"亚美尼亚语（古典）",      // ArmenianGrabar
    u"亚美尼亚语（西部）",      // ArmenianWestern
    u"阿瓦尔语",                // Awar
    u"艾马拉语",                // Aymara
    u"阿塞拜疆语（西里尔文）",  // AzeriCyrillic
    u"阿塞拜疆语（拉丁文）",    // AzeriLatin
    u"巴什基尔语",              // Bashkir
    u"巴斯克语",                // Basque
    u"白俄罗斯语",              // Belarusian
    u"本巴语",                  // Bemba
    u"黑脚语",                  // Blackfoot
    u"布列塔尼语",              // Breton
    u"布果土语",                // Bugotu
    u"保加利亚语",              // Bulgarian
    u"布里亚特语",              // Buryat
    u"加泰罗尼亚语",            // Catalan
    u"查莫罗语",                // Chamorro
    u"车臣语",                  // Chechen
    u"简体中文",                // ChinesePRC
    u"简体中文和英语",          // ChinesePRC+English
    u"繁体中文",                // ChineseTaiwan
    u"繁体中文和英语",          // ChineseTaiwan+English
    u"楚科奇语",                // Chukcha
    u"楚瓦什语",                // Chuvash
    u"科西嘉语",                // Corsican
    u"克里米亚鞑靼语",          // CrimeanTatar
    u"克罗地亚语",              // Croatian
    u"克劳语",                  // Crow
    u"捷克语",                  // Czech
    u"丹麦语",                  // Danish
    u"达尔格瓦语",              // Dargwa
    u"东干语",                  // Dungan
    u"荷兰语（荷兰）",          // Dutch
    u"荷兰语（比利时）",        // DutchBelgian
    u"英语",                    // English
    u"爱斯基摩语（西里尔文）",  // EskimoCyrillic
    u"爱斯基摩语（拉丁文）",    // EskimoLatin
    u"世界语",                  // Esperanto
    u"爱沙尼亚语",              // Estonian
    u"埃文语",                  // Even
    u"埃文基语",                // Evenki
    u"法罗语",                  // Faeroese
    u"波斯语",                  // Farsi
    u"斐济语",                  // Fijian
    u"芬兰语",                  // Finnish
    u"法语",                    // French
    u"弗里西语",                // Frisian
    u"弗留利语",                // Friulian
    u"苏格兰盖尔语",            // GaelicScottish
    u"加告兹语",                // Gagauz
    u"加利西亚语",              // Galician
    u"干达语",                  // Ganda
    u"德语",                    // German
    u"德语（新拼写）",          // GermanNewSpelling
    u"德语（卢森堡）",          // GermanLuxembourg
    u"希腊语",                  // Greek
    u"瓜拉尼语",                // Guarani
    u"哈尼语",                  // Hani
    u"豪萨语",                  // Hausa
    u"夏威夷语",                // Hawaiian
    u"希伯来语",                // Hebrew
    u"匈牙利语",                // Hungarian
    u"冰岛语",                  // Icelandic
    u"伊多语",                  // Ido
    u"印度尼西亚语",            // Indonesian
    u"印古什语",                // Ingush
    u"国际语",                  // Interlingua
    u"爱尔兰语",                // Irish
    u"意大利语",                // Italian
    u"日语",                    // Japanese
    u"日语（现代）",            // JapaneseModern
    u"日语和英语",              // Japanese+English
    u"卡巴尔达语",              // Kabardian
    u"卡尔梅克语",              // Kalmyk
    u"卡拉恰伊-巴尔卡尔语",     // KarachayBalkar
    u"卡拉卡尔帕克语",          // Karakalpak
    u"卡舒比语",                // Kasub
    u"卡瓦语",                  // Kawa
    u"哈萨克语",                // Kazakh
    u"哈卡斯语",                // Khakas
    u"汉特语",                  // Khanty
    u"基库尤语",                // Kikuyu
    u"吉尔吉斯语",              // Kirgiz
    u"刚果语",                  // Kongo
    u"韩语",                    // Korean
    u"韩语和英语",              // Korean+English
    u"韩语（韩文）",            // KoreanHangul
    u"科里亚克语",              // Koryak
    u"克佩勒语",                // Kpelle
    u"库梅克语",                // Kumyk
    u"库尔德语",                // Kurdish
    u"拉克语",                  // Lak
    u"萨米语（拉普语）",        // Lappish
    u"拉丁语",                  // Latin
    u"拉脱维亚语",              // Latvian
    u"列兹金语",                // Lezgin
    u"立陶宛语",                // Lithuanian
    u"卢巴语",                  // Luba
    u"马其顿语",                // Macedonian
    u"马达加斯加语",            // Malagasy
    u"马来语",                  // Malay
    u"马林克语",                // Malinke
    u"马耳他语",                // Maltese
    u"曼西语",                  // Mansi
    u"毛利语",                  // Maori
    u"马里语",                  // Mari
    u"玛雅语",                  // Maya
    u"苗语",                    // Miao
    u"米南卡保语",              // Minankabaw
    u"俄语和英语",              // Mixed
    u"莫霍克语",                // Mohawk
    u"蒙古语",                  // Mongol
    u"莫尔多瓦语",              // Mordvin
    u"纳瓦特尔语",              // Nahuatl
    u"涅涅茨语",                // Nenets
    u"尼夫赫语",                // Nivkh
    u"诺盖语",                  // Nogay
    u"挪威语",                  // Norwegian
    u"挪威语（书面挪威语）",    // NorwegianBokmal
    u"挪威语（新挪威语）",      // NorwegianNynorsk
    u"尼扬贾语",                // Nyanja
    u"西方国际语",              // Occidental
    u"奥吉布瓦语",              // Ojibway
    u"奥塞梯语",                // Ossetic
    u"帕皮阿门托语",            // Papiamento
    u"托克皮辛语",              // PidginEnglish
    u"波兰语",                  // Polish
    u"葡萄牙语（巴西）",        // PortugueseBrazilian
    u"葡萄牙语（葡萄牙）",      // PortugueseStandard
    u"普罗旺斯语",              // Provencal
    u"克丘亚语（玻利维亚）",    // Quechua
    u"罗曼什语",                // RhaetoRomanic
    u"罗马尼亚语",              // Romanian
    u"罗马尼亚语（摩尔多瓦）",  // RomanianMoldavia
    u"罗姆语",                  // Romany
    u"卢旺达语",                // Ruanda
    u"隆迪语",                  // Rundi
    u"俄语（旧拼写）",          // RussianOldSpelling
    u"俄语",                    // Russian
    u"俄语（带重音符号）",      // RussianWithAccent
    u"萨摩亚语",                // Samoan
    u"塞尔库普语",              // Selkup
    u"塞尔维亚语（西里尔文）",  // SerbianCyrillic
    u"塞尔维亚语（拉丁文）",    // SerbianLatin
    u"绍纳语",                  // Shona
    u"达科他语",                // Sioux
    u"斯洛伐克语",              // Slovak
    u"斯洛文尼亚语",            // Slovenian
    u"索马里语",                // Somali
    u"索布语",                  // Sorbian
    u"索托语",                  // Sotho
    u"西班牙语",                // Spanish
    u"巽他语",                  // Sunda
    u"斯瓦希里语",              // Swahili
    u"斯威士语",                // Swazi
    u"瑞典语",                  // Swedish
    u"塔巴萨兰语",              // Tabassaran
    u"他加禄语",                // Tagalog
    u"塔希提语",                // Tahitian
    u"塔吉克语",                // Tajik
    u"鞑靼语",                  // Tatar
    u"泰语",                    // Thai
    u"景颇语",                  // Tinpo
    u"汤加语",                  // Tongan
    u"茨瓦纳语",                // Tswana
    u"屯语",                    // Tun
    u"土耳其语",                // Turkish
    u"土库曼语",                // Turkmen
    u"土库曼语（拉丁文）",      // TurkmenLatin
    u"图瓦语",                  // Tuvin
    u"乌德穆尔特语",            // Udmurt
    u"维吾尔语（西里尔文）",    // UighurCyrillic
    u"维吾尔语（拉丁文）",      // UighurLatin
    u"乌克兰语",                // Ukrainian
    u"乌兹别克语（西里尔文）",  // UzbekCyrillic
    u"乌兹别克语（拉丁文）",    // UzbekLatin
    u"越南语",                  // Vietnamese
    u"宿务语",                  // Visayan
    u"威尔士语",                // Welsh
    u"沃洛夫语",                // Wolof
    u"科萨语",                  // Xhosa
    u"雅库特语",                // Yakut
    u"意第绪语",                // Yiddish
    u"萨波特克语",              // Zapotec
    u"祖鲁语",                  // Zulu
};

const LanguageResources kChineseSimplified =
    OcrLanguage(LANG_CHINESE_SIMPLIFIED,
                {
                    {101, u"OCR"},
                    {1000, u"OCR 属性"},
                    {1001, u"文件格式"},
                    {1002, u"预设"},
                    {1003, u"纯文本"},
                    {1004, u"RTF 格式"},
                    {1005, u"Word 文档 (DOC)"},
                    {1006, u"Word 文档 (DOCX)"},
                    {1007, u"逗号分隔"},
                    {1008, u"Excel 电子表格"},
                    {1009, u"可搜索 PDF"},
                    {1010, u"确实要删除预设“%s”吗？"},
                    {1011, u"确认删除"},
                    {1012, u"您已更改当前设置。\n是否保存这些更改？"},
                    {1014, u"全局"},
                    {1015, u"未选择任何语言。必须在“文档中的语言”下至少选择一项。"},
                    {1016, u"警告"},
                    {1017, u"文件名不能为空。"},
                    {1018, u"输入的内容超过了该字段允许的最大长度。"},
                    {1019, u"文件名不能包含下列字符：%s"},
                    {1020, u"输入无效"},
                    {1021, u"是否覆盖预设“%s”？"},
                    {1022, u"覆盖预设？"},
                    // The texts of the last status.
                    {IDS_STATUS_ENGINE_NOT_STARTED, u"引擎未启动"},
                    {IDS_STATUS_PROFILE_NOT_LOADED, u"引擎无法加载配置文件 %s"},
                    {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"未指定页面或输出文件"},
                    {IDS_STATUS_DOCUMENT_RUNNING, u"已有文档正在处理"},
                    {IDS_STATUS_TYPE_NOT_WRITTEN, u"引擎不写入输出类型为 %s 的文档"},
                    {IDS_STATUS_NO_ENGINE_DOCUMENT, u"引擎无法创建文档"},
                    {IDS_STATUS_DOCUMENT_CANCELLED, u"文档已取消"},
                    {IDS_STATUS_LANGUAGES_LINE_BREAK, u"存储的识别语言包含换行符"},
                    {IDS_STATUS_BAD_PRESET_NAME, u"预设名称“%s”不能用作预设文件的名称"},
                    {IDS_STATUS_PROFILE_NOT_COPIED, u"无法将配置文件 %s 复制到临时文件夹"},
                    {IDS_STATUS_NO_PAGE, u"未指定页面文件"},
                    {IDS_STATUS_ENGINE_START_FAILED, u"无法启动 OCR 引擎"},
                    {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"未指定输入或输出文件"},
                    {IDS_STATUS_NO_LIST_OR_OUTPUT, u"未指定列表或输出文件"},
                    {IDS_STATUS_LIST_UNREADABLE, u"无法读取列表文件 %s"},
                    {IDS_STATUS_NO_PDF_WRITER, u"PDF raster 写入模块未注册"},
                    {IDS_STATUS_IMAGE_PDF_FAILED, u"无法写入图像 PDF：%s"},
                    {IDS_STATUS_NO_INPUT_OR_FOLDER, u"未指定输入文件或输出文件夹"},
                    {IDS_STATUS_SPLIT_FAILED, u"无法拆分文档：%s"},
                },
                kDialogTexts, kNames);

}  // namespace
