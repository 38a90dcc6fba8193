// The German texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Funktionen",
    .autoCrop = u"Auf Original zuschneiden",
    .straighten = u"Bild gerade ausrichten",
    .autoColor = u"Farbe automatisch erkennen",
    .skipBlank = u"Leere Vorlagen überspringen",
    .rotate = u"Bild drehen:",
    .edgeCleanup = u"Ränder bereinigen",
    .despeckle = u"Flecken entfernen",
    .dropout = u"Farbfilter:",
    .bitDepth = u"Farbtiefe reduzieren:",
    .flip = u"Rückseite spiegeln",
    .rotateWidth = 60,
    .dropoutWidth = 70,
};

const LanguageResources kGerman{LANG_GERMAN_GERMANY,
                                {
                                    {103, u"Claridex-Einstellungen"},
                                    {2000, u"Keine Claridex-Bildverarbeitung verwenden"},
                                    {2001, u"Standardeinstellungen"},
                                    {2002, u"0 Grad"},
                                    {2003, u"90 Grad"},
                                    {2004, u"180 Grad"},
                                    {2005, u"270 Grad"},
                                    {2006, u"Automatisch"},
                                    {2007, u"Rot"},
                                    {2008, u"Grün"},
                                    {2009, u"Blau"},
                                    {2010, u"Schwellenwert"},
                                    {2011, u"Fehlerdiffusion"},
                                    {2012, u"Dynamischer Schwellenwert"},
                                    {2013, u"Bayer"},
                                    {2014, u"Halbton"},
                                },
                                {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
