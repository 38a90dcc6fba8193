/*
 * Shows the two message boxes from a table with one row per language. The user's UI language id is
 * reduced to its primary language, that gives a three-letter code, and the code picks the row. The
 * language is looked up anew for each box, and neither box has an owner window.
 */
#include "LK4Actions/StarterMessages.h"

#include "Platform/Ui/Language.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// One language's row: the code it is found by, then text and caption of both boxes. A null code
// matches everything, so such a row has to stay last or it would hide those after it.
struct Texts {
    const char16_t* code;
    const char16_t* noScanner;
    const char16_t* noScannerCaption;
    const char16_t* notStarted;
    const char16_t* notStartedCaption;
};

// In the order the codes are compared; the last row speaks to every other language.
constexpr Texts kTexts[] = {
    {u"FRA", u"Aucun scanneur n’est connecté. Connectez un scanneur et réessayez.", u"Ouvrir le Larkspan",
     u"Le Larkspan n’est pas ouvert.\nVoulez-vous démarrer Larkspan?", u"Configurer le Larkspan"},
    {u"CHS", u"未连接扫描仪。 请连接扫描仪，然后重试。", u"启动 Larkspan",
     u"未启动 Larkspan。\n您要启动 Larkspan?", u"配置 Larkspan"},
    {u"CHT", u"沒有掃描器連接。 連接至掃描器並再試一次。", u"開始 Larkspan",
     u"Larkspan 並未開始。 \n您要啟動 Larkspan?", u"設定 Larkspan"},
    {u"DEU",
     u"Kein Scanner verbunden. Stellen Sie eine Verbindung mit einem Scanner her und versuchen Sie es "
     u"erneut.",
     u"Larkspan starten", u"Larkspan wurde nicht gestartet.\nMöchten Sie das Larkspan starten?",
     u"Larkspan konfigurieren"},
    {u"ITA", u"Nessuno scanner collegato. Collegare  uno scanner e riprovare.", u"Avvia Larkspan",
     u"Larkspan non è avviato.\nAvviare il Larkspan?", u"Configura Larkspan"},
    {u"PTB", u"Nenhum scanner conectado. Conecte um scanner e tente novamente.", u"Iniciar Larkspan",
     u"O Larkspan não foi iniciado.\nDeseja iniciar o Larkspan?", u"Configurar Larkspan"},
    {u"RUS", u"Нет подключенных сканеров. Подключите сканер и повторите попытку.", u"Запуск Larkspan",
     u"Приложение Larkspan не запущено.\nХотите запустить Larkspan?", u"Настройка Larkspan"},
    {u"ESP", u"No hay escáneres conectados. Conecte un escáner y vuelva a intentarlo.", u"Iniciar Larkspan",
     u"No se ha iniciado Larkspan.\n¿Desea iniciar Larkspan?", u"Configurar Larkspan"},
    {u"KOR", u"연결된 스캐너가 없습니다. 스캐너를 연결하고 다시 시도하십시오.", u"Larkspan 시작",
     u"Larkspan 가 시작되지 않았습니다.\nLarkspan 를 시작하시겠습니까?", u"Larkspan 구성"},
    {u"TRK", u"Bağlı tarayıcı yok. Bir tarayıcı bağlayın ve tekrar deneyin.", u"Larkspan'ü Başlat",
     u"Larkspan başlatılmadı.\nLarkspan başlatmak istiyor musunuz?", u"Larkspan'ü Yapılandır"},
    {nullptr, u"No scanner connected. Connect scanner and try again.", u"Start Larkspan",
     u"Larkspan is not started.\nDo you want to start Larkspan?", u"Configure Larkspan"},
};

// The abbreviated language name of a language with its default sub-language, as the locale
// data gives it, for the languages the boxes speak; every other language reads English.
const char16_t* AbbreviatedLanguageName(WORD primaryLanguage) {
    struct Name {
        WORD language;
        const char16_t* code;
    };
    // Keyed by primary language alone, so the region does not count: Portuguese of Brazil (0x0416)
    // and of Portugal (0x0816) both give PTB. Chinese gets one code here, and GetMessageLanguage
    // tells the scripts apart.
    static constexpr Name kNames[] = {
        {LANG_FRENCH, u"FRA"},     {LANG_CHINESE, u"CHT"}, {LANG_GERMAN, u"DEU"},  {LANG_ITALIAN, u"ITA"},
        {LANG_PORTUGUESE, u"PTB"}, {LANG_RUSSIAN, u"RUS"}, {LANG_SPANISH, u"ESP"}, {LANG_KOREAN, u"KOR"},
        {LANG_TURKISH, u"TRK"},    {LANG_ENGLISH, u"ENU"},
    };
    for (const Name& name : kNames)
        if (name.language == primaryLanguage)
            return name.code;
    return nullptr;
}

// The row belongs to the constant table, so the reference stays valid after the local code string
// is gone.
const Texts& TextsOfUser() {
    const std::u16string code = GetMessageLanguage();
    // The null test must come first, since a string may not be compared with a null pointer.
    for (const Texts& texts : kTexts)
        if (!texts.code || code == texts.code)
            return texts;
    return kTexts[std::size(kTexts) - 1];
}

}  // namespace

// Traced: 0x0C07 (German, Austria) has primary language 0x07 and gives DEU. 0x0804 has 0x04, gives
// CHT at first and then becomes CHS, while 0x0404 stays CHT. A language without a code becomes
// ENU, for which the table has no row, so the search goes on to the last one.
std::u16string GetMessageLanguage() {
    const LANGID ui = GetUserDefaultUILanguage();
    const char16_t* name = AbbreviatedLanguageName(PRIMARYLANGID(ui));
    std::u16string code = name ? name : u"ENU";
    // Chinese with its default sub-language is the traditional script.
    if (code == u"CHT" && (ui == 0x0804 || ui == 0x1004))
        code = u"CHS";
    return code;
}

void ShowNoScannerMessage() {
    const Texts& texts = TextsOfUser();
    MessageBoxW(nullptr, texts.noScanner, texts.noScannerCaption, MB_OK);
}

bool AskToStartMonitor() {
    const Texts& texts = TextsOfUser();
    // A box that cannot be shown returns 0, which counts as No.
    return MessageBoxW(nullptr, texts.notStarted, texts.notStartedCaption, MB_YESNO) == IDYES;
}
