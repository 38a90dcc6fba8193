// The Korean texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"기능",
    .autoCrop = u"원본에 맞춰 자르기",
    .straighten = u"이미지 기울기 보정",
    .autoColor = u"색상 자동 감지",
    .skipBlank = u"빈 페이지 건너뛰기",
    .rotate = u"이미지 회전:",
    .edgeCleanup = u"가장자리 정리",
    .despeckle = u"얼룩 제거",
    .dropout = u"색상 제거:",
    .bitDepth = u"비트 심도 감소:",
    .flip = u"뒷면 뒤집기",
};

const LanguageResources kKorean{LANG_KOREAN_KOREA,
                                {
                                    {103, u"Claridex 설정"},
                                    {2000, u"Claridex 이미지 처리 사용 안 함"},
                                    {2001, u"기본 설정"},
                                    {2002, u"0도"},
                                    {2003, u"90도"},
                                    {2004, u"180도"},
                                    {2005, u"270도"},
                                    {2006, u"자동"},
                                    {2007, u"빨강"},
                                    {2008, u"녹색"},
                                    {2009, u"파랑"},
                                    {2010, u"임계값"},
                                    {2011, u"오차 확산"},
                                    {2012, u"동적 임계값"},
                                    {2013, u"Bayer"},
                                    {2014, u"하프톤"},
                                },
                                {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
