// The Turkish texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"Depolama bağlantılarına taranan belgeler burada seçilen klasörlerde saklanır.",
    .location = u"Depolama konumu",
    .browse = u"Gözat",
    .prompt = u"Hedef klasörü sor",
    .openFolder = u"Tarama bitince depolama klasörünü aç",
    .fileLock = u"Dosya kilidi",
    .waiting = u"“CD’ye yaz” bağlantısına aktarılan belgeler yazılmayı bekliyor…",
    .burn = u"CD’ye yaz…",
    .optionsGroup = u"Klasör ve aktarım seçeneklerini belirleyin",
};

const LanguageResources kTurkish{
    LANG_TURKISH_TURKEY,
    {
        {IDS_LAYOUT_ROOT, u"Tüm belgeler kök klasörde"},
        {IDS_LAYOUT_WEEK, u"Belgeler haftaya göre klasörlere yerleştirilir"},
        {IDS_LAYOUT_MONTH, u"Belgeler aya göre klasörlere yerleştirilir"},
        {IDS_PROPERTIES_TITLE, u"Depolama"},
        {IDS_LAYOUT_TYPE, u"Belgeler türe göre klasörlere yerleştirilir"},
        {IDS_OPTIONS_TITLE, u"Depolama Seçenekleri"},
        {IDS_NOT_ENOUGH_SPACE,
         u"Tüm belgeleri CD görüntüsüne eklemek için yeterli alan kalmadı. İşleme devam etmek için Tamam’a "
         u"tıklayın."},
        {IDS_CD_BURN_CAPTION, u"CD Yazma bağlantısı"},
        {IDS_CD_FULL,
         u"Bir CD-ROM’u dolduracak kadar veri var. CD yazma sihirbazını başlatmak için Tamam’a tıklayın."},
        {IDS_LAYOUT_GROUP, u"Depolama düzeni"},
        {IDS_SELECT_LOCATION, u"Belgelerin depolanacağı konumu seçin"},
        {IDS_CD_GROUP, u"CD yazıcı seçenekleri"},
        {IDS_CD_NOTICE, u"5 inç CD (700 MB) yazmaya hazır olduğunda ileti göster"},
        {IDS_CD_LINK_NAME, u"CD-ROM’a yaz  "},
        {IDS_FOLDER_LINK_NAME, u"Depolamaya aktar"},
        {IDS_COULD_NOT_CREATE, u"%1!s! oluşturulamadı"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Bağlantı Özellikleri"},
        {IDS_CREATE_CAPTION, u"Depolama konumu"},
        {IDS_CREATE_QUESTION, u"“%s” depolama konumu yok. Oluşturmak ister misiniz?"},
        {IDS_ERROR_CAPTION, u"Hata"},
        {IDS_INVALID_CHARACTERS, u"Konum şu karakterlerden hiçbirini içeremez: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
