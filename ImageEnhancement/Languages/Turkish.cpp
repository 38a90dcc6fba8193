// The Turkish texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Özellikler",
    .autoCrop = u"Asıla göre kırp",
    .straighten = u"Görüntüyü düzelt",
    .autoColor = u"Rengi otomatik algıla",
    .skipBlank = u"Boş sayfaları atla",
    .rotate = u"Döndür:",
    .edgeCleanup = u"Kenarları temizle",
    .despeckle = u"Lekeleri temizle",
    .dropout = u"Renk ayıkla:",
    .bitDepth = u"Bit derinliği azalt:",
    .flip = u"Arka yüzü çevir",
};

const LanguageResources kTurkish{LANG_TURKISH_TURKEY,
                                 {
                                     {103, u"Claridex Ayarları"},
                                     {2000, u"Claridex görüntü işlemeyi kullanma"},
                                     {2001, u"Varsayılan ayarlar"},
                                     {2002, u"0 Derece"},
                                     {2003, u"90 Derece"},
                                     {2004, u"180 Derece"},
                                     {2005, u"270 Derece"},
                                     {2006, u"Otomatik"},
                                     {2007, u"Kırmızı"},
                                     {2008, u"Yeşil"},
                                     {2009, u"Mavi"},
                                     {2010, u"Eşik"},
                                     {2011, u"Hata dağıtma"},
                                     {2012, u"Dinamik eşik"},
                                     {2013, u"Bayer"},
                                     {2014, u"Yarım ton"},
                                 },
                                 {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
