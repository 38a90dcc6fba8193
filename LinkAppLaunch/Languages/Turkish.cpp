// The Turkish texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"Bu hedefe taranan belgeler aşağıda yapılandırdığınız uygulamayı başlatır.",
    .pathLabel = u"Uygulama yolu:",
    .browse = u"Gözat…",
    .advanced = u"Gelişmiş özellikleri yapılandır",
    .everyImage = u"Her görüntü için uygulamayı başlat",
    .metadata = u"Meta veri oluştur",
    .jobStatus = u"İş durumunu bağımsız değişkenlere ekle",
    .argumentsLabel = u"Komut satırı bağımsız değişkenleri:",
    .fileNames = u"Taranan dosya adlarını ekle",
    .jobFile = u"İş dosyasını bağımsız değişkenlere ekle",
};

const LanguageResources kTurkish{LANG_TURKISH_TURKEY,
                                 {
                                     {IDS_APPLAUNCH_BROWSE_TITLE, u"Taramaları açacak uygulamayı seçin"},
                                     {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 Bağlantı Özellikleri"},
                                 },
                                 AppLaunchDialogs(kDialogTexts)};

}  // namespace
