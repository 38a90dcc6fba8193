// The Turkish texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesTexts kTexts{
    .pageText = u"Bu gruptaki uygulamalar yalnızca görüntü belgeleriyle çalışır.",
    .deleteApplication = u"Uygulamayı sil",
    .addApplication = u"Uygulama ekle",
    .addCaption = u"Resim Bağlantısı Ekle",
    .addIntro = u"Burada görüntü belgelerini kabul eden özel bir uygulama tanımlayabilirsiniz.",
    .step1 = u"Adım 1: Uygulamanın yolunu seçin",
    .browse = u"Gözat",
    .step2 = u"Adım 2: Uygulamaya ad verin",
    .step3 = u"Adım 3: Uygulama için bir simge seçin",
    .step4 = u"Adım 4: Uygulamanın desteklediği görüntü biçimlerini seçin",
    .cancel = u"İptal",
    .add = u"Ekle",
    .help = u"Yardım",
    .sendTo = u"Gönder",
    .properties = u"Özellikler",
};

const LanguageResources kTurkish{
    LANG_TURKISH_TURKEY,
    {
        {IDS_SELECT_APPLICATION, u"Eklenecek Uygulamayı Seçin"},
        {IDS_OPTIONS_ROOT, u"Renkli belgeler"},
        {IDS_OPTION_SCREEN_DPI, u"Bit eşlemleri ekran çözünürlüğüyle dönüştür"},
        {IDS_OPTION_JPEG, u"Bit eşlemleri JPEG’e dönüştür"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Bağlantı Özellikleri"},
        {IDS_PAGE_TITLE, u"Görüntü Belgeleri"},
        {IDS_NAME_EMPTY, u"Lütfen uygulamaya bir ad verin."},
        {IDS_NAME_INVALID, u"Uygulama adı ters eğik çizgi (\\) içeremez."},
        {IDS_NAME_TOO_LONG, u"Uygulama adı en fazla 63 karakter olabilir."},
        {IDS_NAME_EXISTS, u"Bu adda bir uygulama zaten listede. Lütfen başka bir ad seçin."},
        {IDS_PATH_INVALID, u"Lütfen var olan bir uygulama seçin (en fazla 259 karakterlik bir yol)."},
        {IDS_ADD_CAPTION, u"Resim Bağlantısı Ekle"},
        {IDS_ADD_FAILED, u"Uygulama eklenemedi."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
