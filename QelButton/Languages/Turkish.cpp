// The Turkish texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kTurkish{
    LANG_TURKISH_TURKEY,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tbu kullanım iletisini göster\r\nQelButton list\r\n\tbilinen tarayıcı modellerini "
         u"listele\r\nQelButton installed\r\n\tyüklü tarayıcı modellerini listele\r\nQelButton buttons "
         u"<MODEL>\r\n\tbir modelin düğme komutlarını listele\r\nQelButton do <MODEL> command \r\n\tmodel "
         u"için belirtilen düğme olayını tetikle\r\nQelButton do \"<FriendlyName>\" <ButtonName> "
         u"Configure\r\n\tbu düğmenin LK4 yapılandırmasını aç\r\nQelButton release \"<FriendlyName>\" "
         u"<ButtonName> \"<FolderPath>\"\r\n\t<FolderPath> içindeki dosyaları LK4’e ilet"},
        {IDS_USAGE_CAPTION, u"QelButton - Kullanım"},
        {IDS_UNKNOWN_COMMAND, u"Bilinmeyen komut"},
        {IDS_UNKNOWN_MODEL, u"Bilinmeyen tarayıcı modeli"},
        {IDS_PARSE_FAILED, u"Komut satırı bağımsız değişkenleri ayrıştırılamıyor"},
        {IDS_NO_HWSTATUS, u"HWStatus nesnesi oluşturulamıyor"},
        {IDS_NO_TRAY_HANDLER, u"Tray Handler nesnesi oluşturulamıyor"},
        {IDS_NO_BUTTON_EVENT, u"Düğme olayı tetiklenemiyor"},
        {IDS_NO_DRIVER,
         u"Tarayıcı örneği oluşturulamadı.\r\nQelButton’ı kullanmak için Larkspan ve seçilen "
         u"modelin\r\ntarayıcı sürücüsü yüklü olmalıdır."},
        {IDS_BUTTON_EVENTS, u"QelButton - %s için Düğme Olayları"},
        {IDS_EVENTS_FAILED, u"Olaylar alınırken hata oluştu"},
        {IDS_KNOWN_MODELS, u"QelButton - bilinen tarayıcı modelleri"},
        {IDS_NO_INSTALLED, u"Yüklü Tarayıcı Yok"},
        {IDS_INSTALLED, u"Yüklü Tarayıcılar"},
        {IDS_BAD_NAME, u"Tarayıcı adı ve düğme adı “!” veya “##” içeremez."},
    }};

}  // namespace
