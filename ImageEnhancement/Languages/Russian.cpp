// The Russian texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Функции",
    .autoCrop = u"Обрезать по оригиналу",
    .straighten = u"Выпрямить",
    .autoColor = u"Определять цвет",
    .skipBlank = u"Пропускать пустые",
    .rotate = u"Поворот:",
    .edgeCleanup = u"Очистить края",
    .despeckle = u"Удалить пятна",
    .dropout = u"Убрать цвет:",
    .bitDepth = u"Снижение глубины:",
    .flip = u"Отразить оборот",
    .dropoutWidth = 66,
};

const LanguageResources kRussian{LANG_RUSSIAN_RUSSIA,
                                 {
                                     {103, u"Параметры Claridex"},
                                     {2000, u"Не использовать обработку Claridex"},
                                     {2001, u"Параметры по умолчанию"},
                                     {2002, u"0 градусов"},
                                     {2003, u"90 градусов"},
                                     {2004, u"180 градусов"},
                                     {2005, u"270 градусов"},
                                     {2006, u"Автоматически"},
                                     {2007, u"Красный"},
                                     {2008, u"Зеленый"},
                                     {2009, u"Синий"},
                                     {2010, u"Порог"},
                                     {2011, u"Диффузия ошибки"},
                                     {2012, u"Динамический порог"},
                                     {2013, u"Bayer"},
                                     {2014, u"Полутона"},
                                 },
                                 {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
