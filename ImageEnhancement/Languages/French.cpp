// The French texts of the enhancement page: its string table and the texts of dialog 102. The
// name Claridex and the dithering method "Bayer" stay; the page's help file and help string
// are fixed and stay in PageTemplate.cpp.
#include "ImageEnhancement/ClaridexLanguage.h"

namespace {

const ClaridexDialogTexts kDialogTexts{
    .features = u"Fonctions",
    .autoCrop = u"Recadrer sur l’original",
    .straighten = u"Redresser l’image",
    .autoColor = u"Détecter la couleur",
    .skipBlank = u"Ignorer les pages blanches",
    .rotate = u"Rotation\u00A0:",
    .edgeCleanup = u"Nettoyer les bords",
    .despeckle = u"Supprimer les taches",
    .dropout = u"Filtre couleur\u00A0:",
    .bitDepth = u"Réduire la profondeur\u00A0:",
    .flip = u"Retourner le verso",
    .rotateWidth = 60,
    .dropoutWidth = 66,
};

const LanguageResources kFrench{LANG_FRENCH_FRANCE,
                                {
                                    {103, u"Paramètres Claridex"},
                                    {2000, u"Ne pas utiliser le traitement d’image Claridex"},
                                    {2001, u"Paramètres par défaut"},
                                    {2002, u"0 degré"},
                                    {2003, u"90 degrés"},
                                    {2004, u"180 degrés"},
                                    {2005, u"270 degrés"},
                                    {2006, u"Automatique"},
                                    {2007, u"Rouge"},
                                    {2008, u"Vert"},
                                    {2009, u"Bleu"},
                                    {2010, u"Seuil"},
                                    {2011, u"Diffusion d’erreur"},
                                    {2012, u"Seuil dynamique"},
                                    {2013, u"Bayer"},
                                    {2014, u"Demi-teinte"},
                                },
                                {{102, ClaridexDialog(kDialogTexts)}}};

}  // namespace
