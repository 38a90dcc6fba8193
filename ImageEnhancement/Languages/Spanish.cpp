// The Spanish (modern sort) texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Funciones",
    .autoCrop = u"Recortar al original",
    .straighten = u"Enderezar imagen",
    .autoColor = u"Detectar color",
    .skipBlank = u"Omitir originales en blanco",
    .rotate = u"Girar:",
    .edgeCleanup = u"Limpiar bordes",
    .despeckle = u"Eliminar manchas",
    .dropout = u"Filtro de color:",
    .bitDepth = u"Reducir profundidad:",
    .flip = u"Voltear reverso",
    .dropoutWidth = 66,
};

const LanguageResources kSpanish{LANG_SPANISH_MODERN,
                                 {
                                     {103, u"Configuración de Claridex"},
                                     {2000, u"No usar el procesamiento de imágenes Claridex"},
                                     {2001, u"Configuración predeterminada"},
                                     {2002, u"0 grados"},
                                     {2003, u"90 grados"},
                                     {2004, u"180 grados"},
                                     {2005, u"270 grados"},
                                     {2006, u"Automático"},
                                     {2007, u"Rojo"},
                                     {2008, u"Verde"},
                                     {2009, u"Azul"},
                                     {2010, u"Umbral"},
                                     {2011, u"Difusión de errores"},
                                     {2012, u"Umbral dinámico"},
                                     {2013, u"Bayer"},
                                     {2014, u"Semitono"},
                                 },
                                 {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
