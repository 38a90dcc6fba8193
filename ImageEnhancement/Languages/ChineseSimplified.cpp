// The Simplified Chinese texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"功能",
    .autoCrop = u"按原稿自动裁切",
    .straighten = u"校正图像",
    .autoColor = u"自动检测颜色",
    .skipBlank = u"跳过空白原稿",
    .rotate = u"旋转图像:",
    .edgeCleanup = u"边缘清理",
    .despeckle = u"去除斑点",
    .dropout = u"滤除颜色:",
    .bitDepth = u"位深度降低:",
    .flip = u"翻转背面",
};

const LanguageResources kChineseSimplified{LANG_CHINESE_SIMPLIFIED,
                                           {
                                               {103, u"Claridex 设置"},
                                               {2000, u"不使用 Claridex 图像处理"},
                                               {2001, u"默认设置"},
                                               {2002, u"0 度"},
                                               {2003, u"90 度"},
                                               {2004, u"180 度"},
                                               {2005, u"270 度"},
                                               {2006, u"自动"},
                                               {2007, u"红色"},
                                               {2008, u"绿色"},
                                               {2009, u"蓝色"},
                                               {2010, u"阈值"},
                                               {2011, u"误差扩散"},
                                               {2012, u"动态阈值"},
                                               {2013, u"Bayer"},
                                               {2014, u"半色调"},
                                           },
                                           {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
