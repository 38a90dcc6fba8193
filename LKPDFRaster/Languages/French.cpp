// The French error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kFrench{
    LANG_FRENCH_FRANCE,
    {
        {IDS_OUTPUT_OPEN, u"Impossible d’ouvrir %s en écriture"},
        {IDS_ENCODER_CREATE, u"Impossible de créer l’encodeur PDF (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"Aucun document PDF n’a été créé"},
        {IDS_NO_ENCODER, u"Aucun encodeur PDF n’a été créé"},
        {IDS_LATE_METADATA,
         u"Ordre incorrect. Impossible de définir «\u00A0%s\u00A0» une fois des images ajoutées "
         u"(ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"Impossible d’écrire %s"},
        {IDS_IMAGE_LOAD,
         u"Impossible de créer une image GDIPlus à partir du fichier «\u00A0%s\u00A0» (Status=%i)."},
        {IDS_IMAGE_OPEN, u"Impossible d’ouvrir «\u00A0%s\u00A0» en lecture. Erreur\u00A0: %i"},
        {IDS_OUT_OF_MEMORY, u"Mémoire insuffisante lors de la lecture de «\u00A0%s\u00A0»"},
        {IDS_TAG_SIZE, u"Impossible d’obtenir la taille de %s dans le fichier «\u00A0%s\u00A0»."},
        {IDS_TAG_READ, u"Impossible d’obtenir %s dans le fichier «\u00A0%s\u00A0» (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"Le fichier «\u00A0%s\u00A0» ne contient pas de StripOffsets."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"Le fichier «\u00A0%s\u00A0» ne contient pas de StripBytesCount."},
        {IDS_STRIP_COUNTS_DIFFER,
         u"StripOffsets(%i) != StripBytesCount(%i) dans le fichier «\u00A0%s\u00A0»."},
        {IDS_STRIP_OUTSIDE, u"La bande %i de «\u00A0%s\u00A0» se trouve hors du fichier ou de l’image."},
        {IDS_RESOLUTION, u"La résolution du fichier «\u00A0%s\u00A0» (%i x %i ppp) n’est pas valide."},
        {IDS_CONVERSION, u"Erreur lors de la conversion en %s (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Erreur inconnue"},
        {kSplitArguments, u"Arguments de ligne de commande non valides"},
        {kSplitInputMissing, u"Le fichier d’entrée n’existe pas ou n’est pas lisible"},
        {kSplitAppendOpen, u"Impossible d’ouvrir le fichier en ajout"},
        {kSplitReaderCreate, u"Impossible de créer le handle pdfras_reader"},
        {kSplitNotRaster, u"Le fichier d’entrée n’est pas un fichier PDF/raster"},
        {kSplitReaderOpen, u"Impossible d’ouvrir le handle pdfras_reader"},
        {kSplitReaderClose, u"Impossible de fermer le handle pdfras_reader"},
        {kSplitPageCount, u"Impossible de lire le nombre de pages du fichier PDF/raster"},
        {kSplitPageNumber, u"La page en cours dépasse le nombre de pages du fichier PDF/raster"},
        {kSplitPixelFormat, u"Impossible de lire le format de pixel de la page du fichier PDF/raster"},
        {kSplitFileClose, u"Impossible de fermer le fichier"},
        {kSplitBitsPerComponent, u"Nombre de bits par composante de la page non valide"},
        {kSplitWidth, u"Largeur de page non valide"},
        {kSplitHeight, u"Hauteur de page non valide"},
        {kSplitStripCount, u"Nombre de bandes de la page non valide"},
        {kSplitMaxStripSize, u"Taille maximale de bande de la page non valide"},
        {kSplitCompression, u"Compression de la page non valide"},
        {kSplitWrite, u"Échec de l’écriture dans le fichier"},
        {kSplitInputOpen, u"Impossible d’ouvrir le fichier en lecture"},
        {kSplitOutputOpen, u"Impossible d’ouvrir le fichier en écriture"},
    }};

}  // namespace
