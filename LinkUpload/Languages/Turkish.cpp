// The Turkish texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties = {u"Bu hedefe taranan belgeler bir FTP, SFTP veya FTPS sunucusuna aktarılır.",
                   u"Bu bağlantının genel yapılandırma özellikleri yoktur. Hedef sunucu ayarlarını “Tarama "
                   u"Yapılandırması Özellikleri” penceresinden yapın.",
                   u"Günlüğü görüntüle"},
    .server = u"Sunucu",
    .port = u"Bağlantı noktası",
    .user = u"Kullanıcı",
    .password = u"Parola",
    .folder = u"Hedef klasör:",
    .passive = u"Pasif modu kullan",
    .labelWidth = 84,
};

const LanguageResources kTurkish{
    LANG_TURKISH_TURKEY,
    {
        {IDS_FTP_PORT_RANGE, u"Bağlantı noktası 0-65535 arasında bir değer olmalıdır"},
        {IDS_FTP_ERROR, u"Hata"},
        {IDS_FTP_HOST_CHARACTERS,
         u"Ana bilgisayar adı özel karakter içeremez.\r\nYalnızca [a-z][A-Z][0-9] ve [.-] kullanın."},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP Aktarımı Özellikleri"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP Aktarımı Yapılandırması"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
