// The Turkish texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"Bu hedefe taranan belgeler bir SMTP sunucusu üzerinden e-postayla aktarılır.",
                   u"Bu bağlantının genel yapılandırma özellikleri yoktur. Hedef sunucu ayarlarını “Tarama "
                   u"Yapılandırması Özellikleri” penceresinden yapın.",
                   u"Günlüğü görüntüle"},
    .host = u"SMTP sunucusu",
    .port = u"Bağlantı noktası",
    .encryption = u"Şifreleme",
    .integrated = u"Windows tümleşik kimlik doğrulamasını kullan",
    .user = u"Kullanıcı (ETKİ ALANI\\Ad)",
    .password = u"Parola",
    .emailTo = u"Alıcı",
    .emailFrom = u"Gönderen",
    .limit = u"Boyut sınırı (MB)",
    .editMessage = u"Konuyu ve iletiyi düzenle",
    .messageCaption = u"E-posta Konusu ve İletisi",
    .subject = u"Konu",
    .message = u"İleti",
    .ok = u"Tamam",
    .cancel = u"İptal",
    .labelWidth = 100,
};

const LanguageResources kTurkish{
    LANG_TURKISH_TURKEY,
    {
        {IDS_PORT_RANGE, u"Bağlantı noktası 0-65535 arasında bir değer olmalıdır"},
        {IDS_DIGITS_ONLY, u"Özel karakter içeremez.\r\nYalnızca [0-9] kullanın."},
        {IDS_EMAIL_LENGTH, u"E-posta adresi 254 karakterden kısa olmalıdır"},
        {IDS_PROPERTIES_TITLE, u"SMTP Özellikleri"},
        {IDS_ERROR, u"Hata"},
        {IDS_HOST_CHARACTERS,
         u"Ana bilgisayar adı özel karakter içeremez.\r\nYalnızca [a-z][A-Z][0-9] ve [.-] kullanın."},
        {IDS_CONFIGURATION_TITLE, u"SMTP Yapılandırması"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP Hedefi"},
        {IDS_DEFAULT_MESSAGE, u"Larkspan 4 ile taranan görüntüler ektedir."},
        {IDS_NO_ENCRYPTION, u"Yok"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Bağlantı Özellikleri"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
