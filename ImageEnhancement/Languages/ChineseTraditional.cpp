// The Traditional Chinese texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"功能",
    .autoCrop = u"依原稿自動裁切",
    .straighten = u"校正影像",
    .autoColor = u"自動偵測色彩",
    .skipBlank = u"略過空白原稿",
    .rotate = u"旋轉影像:",
    .edgeCleanup = u"邊緣清理",
    .despeckle = u"去除斑點",
    .dropout = u"濾除色彩:",
    .bitDepth = u"位元深度降低:",
    .flip = u"翻轉背面",
};

const LanguageResources kChineseTraditional{LANG_CHINESE_TRADITIONAL,
                                            {
                                                {103, u"Claridex 設定值"},
                                                {2000, u"不使用 Claridex 影像處理"},
                                                {2001, u"預設設定值"},
                                                {2002, u"0 度"},
                                                {2003, u"90 度"},
                                                {2004, u"180 度"},
                                                {2005, u"270 度"},
                                                {2006, u"自動"},
                                                {2007, u"紅色"},
                                                {2008, u"綠色"},
                                                {2009, u"藍色"},
                                                {2010, u"臨界值"},
                                                {2011, u"誤差擴散"},
                                                {2012, u"動態臨界值"},
                                                {2013, u"Bayer"},
                                                {2014, u"半色調"},
                                            },
                                            {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
