// The Italian texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Funzioni",
    .autoCrop = u"Ritaglia sull’originale",
    .straighten = u"Raddrizza immagine",
    .autoColor = u"Rileva colore",
    .skipBlank = u"Salta originali vuoti",
    .rotate = u"Ruota:",
    .edgeCleanup = u"Pulizia bordi",
    .despeckle = u"Rimuovi macchie",
    .dropout = u"Filtro colore:",
    .bitDepth = u"Riduzione profondità:",
    .flip = u"Capovolgi retro",
    .dropoutWidth = 66,
};

const LanguageResources kItalian{LANG_ITALIAN_ITALY,
                                 {
                                     {103, u"Impostazioni Claridex"},
                                     {2000, u"Non usare l’elaborazione immagini Claridex"},
                                     {2001, u"Impostazioni predefinite"},
                                     {2002, u"0 gradi"},
                                     {2003, u"90 gradi"},
                                     {2004, u"180 gradi"},
                                     {2005, u"270 gradi"},
                                     {2006, u"Automatica"},
                                     {2007, u"Rosso"},
                                     {2008, u"Verde"},
                                     {2009, u"Blu"},
                                     {2010, u"Soglia"},
                                     {2011, u"Diffusione errore"},
                                     {2012, u"Soglia dinamica"},
                                     {2013, u"Bayer"},
                                     {2014, u"Mezzitoni"},
                                 },
                                 {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
