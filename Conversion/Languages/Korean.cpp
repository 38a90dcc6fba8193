// The Korean texts of the OCR bridge: the settings page, the preset name dialog and the preset
// menu, the page's strings, the texts of the last status and the names of the recognition
// languages (in the order of their table; the comment gives the engine's name, which never
// changes). Placeholders (%s) stay as they are; so do the names OCR, PDF and PDF raster.
#include "Conversion/OcrLanguage.h"
#include "Conversion/StatusTexts.h"

namespace {

const OcrDialogTexts kDialogTexts{
    .languages = u"문서의 언어:",
    .presets = u"사전 설정",
    .currentPreset = u"현재 사전 설정:",
    .defaults = u"기본값",
    .orientation = u"방향 보정",
    .skew = u"기울기 보정",
    .discardColors = u"색 제거",
    .vertical = u"세로 텍스트 감지",
    .matrix = u"매트릭스 인쇄 및 다공성 텍스트 감지",
    .quality = u"인식 품질:",
    .fast = u"빠름",
    .accurate = u"정확",
    .savePreset = u"사전 설정 저장",
    .presetName = u"사전 설정 이름:",
    .ok = u"확인",
    .cancel = u"취소",
    .save = u"저장",
    .saveAs = u"다른 이름으로 저장…",
    .remove = u"삭제",
};

const OcrLanguageNames kNames{
    u"압하스어",                   // Abkhaz
    u"아디게어",                   // Adyghe
    u"아프리칸스어",               // Afrikaans
    u"아굴어",                     // Agul
    u"알바니아어",                 // Albanian
    u"알타이어",                   // Altaic
    u"아랍어(사우디아라비아)",     // Arabic
    u"아르메니아어(동부)",         // ArmenianEastern
    u"아르메니아어(그라바르)",     // ArmenianGrabar
    u"아르메니아어(서부)",         // ArmenianWestern
    u"아바르어",                   // Awar
    u"아이마라어",                 // Aymara
    u"아제르바이잔어(키릴 문자)",  // AzeriCyrillic
    u"아제르바이잔어(라틴 문자)",  // AzeriLatin
    u"바시키르어",                 // Bashkir
    u"바스크어",                   // Basque
    u"벨라루스어",                 // Belarusian
    u"벰바어",                     // Bemba
    u"블랙풋어",                   // Blackfoot
    u"브르타뉴어",                 // Breton
    u"부고투어",                   // Bugotu
    u"불가리아어",                 // Bulgarian
    u"부랴트어",                   // Buryat
    u"카탈로니아어",               // Catalan
    u"차모로어",                   // Chamorro
    u"체첸어",                     // Chechen
    u"중국어 간체",                // ChinesePRC
    u"중국어 간체 및 영어",        // ChinesePRC+English
    u"중국어 번체",                // ChineseTaiwan
    u"중국어 번체 및 영어",        // ChineseTaiwan+English
    u"추크치어",                   // Chukcha
    u"추바시어",                   // Chuvash
    u"코르시카어",                 // Corsican
    u"크림 타타르어",              // CrimeanTatar
    u"크로아티아어",               // Croatian
    u"크로우어",                   // Crow
    u"체코어",                     // Czech
    u"덴마크어",                   // Danish
    u"다르긴어",                   // Dargwa
    u"둥간어",                     // Dungan
    u"네덜란드어(네덜란드)",       // Dutch
    u"네덜란드어(벨기에)",         // DutchBelgian
    u"영어",                       // English
    u"에스키모어(키릴 문자)",      // EskimoCyrillic
    u"에스키모어(라틴 문자)",      // EskimoLatin
    u"에스페란토어",               // Esperanto
    u"에스토니아어",               // Estonian
    u"에벤어",                     // Even
    u"에벤키어",                   // Evenki
    u"페로어",                     // Faeroese
    u"페르시아어",                 // Farsi
    u"피지어",                     // Fijian
    u"핀란드어",                   // Finnish
    u"프랑스어",                   // French
    u"프리지아어",                 // Frisian
    u"프리울리어",                 // Friulian
    u"스코틀랜드 게일어",          // GaelicScottish
    u"가가우스어",                 // Gagauz
    u"갈리시아어",                 // Galician
    u"간다어",                     // Ganda
    u"독일어",                     // German
    u"독일어(새 맞춤법)",          // GermanNewSpelling
    u"독일어(룩셈부르크)",         // GermanLuxembourg
    u"그리스어",                   // Greek
    u"과라니어",                   // Guarani
    u"하니어",                     // Hani
    u"하우사어",                   // Hausa
    u"하와이어",                   // Hawaiian
    u"히브리어",                   // Hebrew
    u"헝가리어",                   // Hungarian
    u"아이슬란드어",               // Icelandic
    u"이도어",                     // Ido
    u"인도네시아어",               // Indonesian
    u"인구시어",                   // Ingush
    u"인터링구아",                 // Interlingua
    u"아일랜드어",                 // Irish
    u"이탈리아어",                 // Italian
    u"일본어",                     // Japanese
    u"일본어(현대)",               // JapaneseModern
    u"일본어 및 영어",             // Japanese+English
    u"카바르드어",                 // Kabardian
    u"칼미크어",                   // Kalmyk
    u"카라차이발카르어",           // KarachayBalkar
    u"카라칼파크어",               // Karakalpak
    u"카슈브어",                   // Kasub
    u"카와어",                     // Kawa
    u"카자흐어",                   // Kazakh
    u"하카스어",                   // Khakas
    u"한티어",                     // Khanty
    u"키쿠유어",                   // Kikuyu
    u"키르기스어",                 // Kirgiz
    u"콩고어",                     // Kongo
    u"한국어",                     // Korean
    u"한국어 및 영어",             // Korean+English
    u"한국어(한글)",               // KoreanHangul
    u"코랴크어",                   // Koryak
    u"크펠레어",                   // Kpelle
    u"쿠미크어",                   // Kumyk
    u"쿠르드어",                   // Kurdish
    u"라크어",                     // Lak
    u"사미어(라프어)",             // Lappish
    u"라틴어",                     // Latin
    u"라트비아어",                 // Latvian
    u"레즈기어",                   // Lezgin
    u"리투아니아어",               // Lithuanian
    u"루바어",                     // Luba
    u"마케도니아어",               // Macedonian
    u"말라가시어",                 // Malagasy
    u"말레이어",                   // Malay
    u"말링케어",                   // Malinke
    u"몰타어",                     // Maltese
    u"만시어",                     // Mansi
    u"마오리어",                   // Maori
    u"마리어",                     // Mari
    u"마야어",                     // Maya
    u"먀오어",                     // Miao
    u"미낭카바우어",               // Minankabaw
    u"러시아어 및 영어",           // Mixed
    u"모호크어",                   // Mohawk
    u"몽골어",                     // Mongol
    u"모르드바어",                 // Mordvin
    u"나우아틀어",                 // Nahuatl
    u"네네츠어",                   // Nenets
    u"니브흐어",                   // Nivkh
    u"노가이어",                   // Nogay
    u"노르웨이어",                 // Norwegian
    u"노르웨이어(보크몰)",         // NorwegianBokmal
    u"노르웨이어(뉘노르스크)",     // NorwegianNynorsk
    u"냔자어",                     // Nyanja
    u"옥시덴탈어",                 // Occidental
    u"오지브웨어",                 // Ojibway
    u"오세트어",                   // Ossetic
    u"파피아멘토어",               // Papiamento
    u"톡피신어",                   // PidginEnglish
    u"폴란드어",                   // Polish
    u"포르투갈어(브라질)",         // PortugueseBrazilian
    u"포르투갈어(포르투갈)",       // PortugueseStandard
    u"프로방스어",                 // Provencal
    u"케추아어(볼리비아)",         // Quechua
    u"레토로만어",                 // RhaetoRomanic
    u"루마니아어",                 // Romanian
    u"루마니아어(몰도바)",         // RomanianMoldavia
    u"로마니어",                   // Romany
    u"르완다어",                   // Ruanda
    u"룬디어",                     // Rundi
    u"러시아어(구 맞춤법)",        // RussianOldSpelling
    u"러시아어",                   // Russian
    u"러시아어(강세 표시)",        // RussianWithAccent
    u"사모아어",                   // Samoan
    u"셀쿠프어",                   // Selkup
    u"세르비아어(키릴 문자)",      // SerbianCyrillic
    u"세르비아어(라틴 문자)",      // SerbianLatin
    u"쇼나어",                     // Shona
    u"다코타어",                   // Sioux
    u"슬로바키아어",               // Slovak
    u"슬로베니아어",               // Slovenian
    u"소말리어",                   // Somali
    u"소르브어",                   // Sorbian
    u"소토어",                     // Sotho
    u"스페인어",                   // Spanish
    u"순다어",                     // Sunda
    u"스와힐리어",                 // Swahili
    u"스와지어",                   // Swazi
    u"스웨덴어",                   // Swedish
    u"타바사란어",                 // Tabassaran
    u"타갈로그어",                 // Tagalog
    u"타히티어",                   // Tahitian
    u"타지크어",                   // Tajik
    u"타타르어",                   // Tatar
    u"태국어",                     // Thai
    u"징포어",                     // Tinpo
    u"통가어",                     // Tongan
    u"츠와나어",                   // Tswana
    u"툰어",                       // Tun
    u"터키어",                     // Turkish
    u"투르크멘어",                 // Turkmen
    u"투르크멘어(라틴 문자)",      // TurkmenLatin
    u"투바어",                     // Tuvin
    u"우드무르트어",               // Udmurt
    u"위구르어(키릴 문자)",        // UighurCyrillic
    u"위구르어(라틴 문자)",        // UighurLatin
    u"우크라이나어",               // Ukrainian
    u"우즈베크어(키릴 문자)",      // UzbekCyrillic
    u"우즈베크어(라틴 문자)",      // UzbekLatin
    u"베트남어",                   // Vietnamese
    u"세부아노어",                 // Visayan
    u"웨일스어",                   // Welsh
    u"월로프어",                   // Wolof
    u"코사어",                     // Xhosa
    u"야쿠트어",                   // Yakut
    u"이디시어",                   // Yiddish
    u"사포텍어",                   // Zapotec
    u"줄루어",                     // Zulu
};

const LanguageResources kKorean =
    OcrLanguage(LANG_KOREAN_KOREA,
                {
                    {101, u"OCR"},
                    {1000, u"OCR 속성"},
                    {1001, u"파일 형식"},
                    {1002, u"사전 설정"},
                    {1003, u"일반 텍스트"},
                    {1004, u"서식 있는 텍스트(RTF)"},
                    {1005, u"Word 문서(DOC)"},
                    {1006, u"Word 문서(DOCX)"},
                    {1007, u"쉼표로 구분"},
                    {1008, u"Excel 스프레드시트"},
                    {1009, u"검색 가능한 PDF"},
                    {1010, u"사전 설정 “%s”을(를) 삭제하시겠습니까?"},
                    {1011, u"삭제 확인"},
                    {1012, u"현재 설정을 변경했습니다.\n변경 내용을 저장하시겠습니까?"},
                    {1014, u"전역"},
                    {1015, u"선택한 언어가 없습니다. “문서의 언어”에서 하나 이상의 언어를 선택해야 합니다."},
                    {1016, u"경고"},
                    {1017, u"파일 이름은 비워 둘 수 없습니다."},
                    {1018, u"입력이 이 필드에 허용되는 최대 길이를 초과합니다."},
                    {1019, u"파일 이름에는 다음 문자를 사용할 수 없습니다. %s"},
                    {1020, u"잘못된 입력"},
                    {1021, u"사전 설정 “%s”을(를) 덮어쓰시겠습니까?"},
                    {1022, u"사전 설정을 덮어쓰시겠습니까?"},
                    // The texts of the last status.
                    {IDS_STATUS_ENGINE_NOT_STARTED, u"엔진이 시작되지 않았습니다"},
                    {IDS_STATUS_PROFILE_NOT_LOADED, u"엔진에서 프로필 %s을(를) 로드할 수 없습니다"},
                    {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"페이지 또는 출력 파일이 지정되지 않았습니다"},
                    {IDS_STATUS_DOCUMENT_RUNNING, u"이미 문서를 처리하고 있습니다"},
                    {IDS_STATUS_TYPE_NOT_WRITTEN, u"엔진은 출력 형식 %s의 문서를 쓰지 않습니다"},
                    {IDS_STATUS_NO_ENGINE_DOCUMENT, u"엔진에서 문서를 만들 수 없습니다"},
                    {IDS_STATUS_DOCUMENT_CANCELLED, u"문서가 취소되었습니다"},
                    {IDS_STATUS_LANGUAGES_LINE_BREAK, u"저장된 인식 언어에 줄 바꿈이 있습니다"},
                    {IDS_STATUS_BAD_PRESET_NAME,
                     u"사전 설정 이름 “%s”은(는) 사전 설정 파일의 이름으로 사용할 수 없습니다"},
                    {IDS_STATUS_PROFILE_NOT_COPIED, u"프로필 %s을(를) 임시 폴더에 복사할 수 없습니다"},
                    {IDS_STATUS_NO_PAGE, u"페이지 파일이 지정되지 않았습니다"},
                    {IDS_STATUS_ENGINE_START_FAILED, u"OCR 엔진을 시작할 수 없습니다"},
                    {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"입력 또는 출력 파일이 지정되지 않았습니다"},
                    {IDS_STATUS_NO_LIST_OR_OUTPUT, u"목록 또는 출력 파일이 지정되지 않았습니다"},
                    {IDS_STATUS_LIST_UNREADABLE, u"목록 파일 %s을(를) 읽을 수 없습니다"},
                    {IDS_STATUS_NO_PDF_WRITER, u"PDF raster 쓰기 모듈이 등록되어 있지 않습니다"},
                    {IDS_STATUS_IMAGE_PDF_FAILED, u"이미지 PDF를 쓸 수 없습니다: %s"},
                    {IDS_STATUS_NO_INPUT_OR_FOLDER, u"입력 파일 또는 출력 폴더가 지정되지 않았습니다"},
                    {IDS_STATUS_SPLIT_FAILED, u"문서를 분할할 수 없습니다: %s"},
                },
                kDialogTexts, kNames);

}  // namespace
