// The Brazilian Portuguese texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Recursos",
    .autoCrop = u"Cortar no original",
    .straighten = u"Endireitar imagem",
    .autoColor = u"Detectar cor",
    .skipBlank = u"Ignorar originais em branco",
    .rotate = u"Girar:",
    .edgeCleanup = u"Limpar bordas",
    .despeckle = u"Remover manchas",
    .dropout = u"Filtro de cor:",
    .bitDepth = u"Reduzir profundidade:",
    .flip = u"Inverter verso",
    .dropoutWidth = 66,
};

const LanguageResources kPortugueseBrazil{LANG_PORTUGUESE_BRAZIL,
                                          {
                                              {103, u"Configurações do Claridex"},
                                              {2000, u"Não usar o processamento de imagens Claridex"},
                                              {2001, u"Configurações padrão"},
                                              {2002, u"0 grau"},
                                              {2003, u"90 graus"},
                                              {2004, u"180 graus"},
                                              {2005, u"270 graus"},
                                              {2006, u"Automático"},
                                              {2007, u"Vermelho"},
                                              {2008, u"Verde"},
                                              {2009, u"Azul"},
                                              {2010, u"Limiar"},
                                              {2011, u"Difusão de erro"},
                                              {2012, u"Limiar dinâmico"},
                                              {2013, u"Bayer"},
                                              {2014, u"Meio-tom"},
                                          },
                                          {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
