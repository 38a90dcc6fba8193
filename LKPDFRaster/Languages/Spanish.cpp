// The Spanish error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Defines the Spanish texts shown for the writer's and the splitter's errors. Names are enclosed
// in guillemets without inner spaces, and the colon before the error number has no space in front,
// so the French spacing must not be carried over. Resolution is given in ppp, and a strip is
// “banda” throughout. The ending of “válido” follows its noun: “Ancho” takes “válido”,
// “Compresión” takes “válida” and “Bits” takes “válidos”. In IDS_STRIP_OUTSIDE the strip number
// comes before the file name, so strip 2 of a.tif reads “La banda 2 de «a.tif» está fuera del
// archivo o de la imagen.”
const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_OUTPUT_OPEN, u"No se puede abrir %s para escritura"},
        {IDS_ENCODER_CREATE, u"No se puede crear el codificador PDF (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"No se ha creado ningún documento PDF"},
        {IDS_NO_ENCODER, u"No se ha creado ningún codificador PDF"},
        {IDS_LATE_METADATA,
         u"Secuencia incorrecta. No se puede establecer «%s» después de agregar imágenes (ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"No se puede escribir %s"},
        {IDS_IMAGE_LOAD, u"No se pudo crear una imagen GDIPlus a partir del archivo «%s» (Status=%i)."},
        {IDS_IMAGE_OPEN, u"No se puede abrir «%s» para lectura. Error: %i"},
        {IDS_OUT_OF_MEMORY, u"Memoria insuficiente al leer «%s»"},
        {IDS_TAG_SIZE, u"No se pudo obtener el tamaño de %s del archivo «%s»."},
        {IDS_TAG_READ, u"No se pudo obtener %s del archivo «%s» (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"El archivo «%s» no contiene StripOffsets."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"El archivo «%s» no contiene StripBytesCount."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) en el archivo «%s»."},
        {IDS_STRIP_OUTSIDE, u"La banda %i de «%s» está fuera del archivo o de la imagen."},
        {IDS_RESOLUTION, u"La resolución del archivo «%s» (%i x %i ppp) no es válida."},
        {IDS_CONVERSION, u"Error durante la conversión a %s (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Error desconocido"},
        {kSplitArguments, u"Argumentos de línea de comandos no válidos"},
        {kSplitInputMissing, u"El archivo de entrada no existe o no se puede leer"},
        {kSplitAppendOpen, u"No se puede abrir el archivo para anexar"},
        {kSplitReaderCreate, u"No se puede crear el identificador pdfras_reader"},
        {kSplitNotRaster, u"El archivo de entrada no es un archivo PDF/raster"},
        {kSplitReaderOpen, u"No se puede abrir el identificador pdfras_reader"},
        {kSplitReaderClose, u"No se puede cerrar el identificador pdfras_reader"},
        {kSplitPageCount, u"No se puede leer el número de páginas del archivo PDF/raster"},
        {kSplitPageNumber, u"La página actual supera el número de páginas del archivo PDF/raster"},
        {kSplitPixelFormat, u"No se puede leer el formato de píxel de la página del archivo PDF/raster"},
        {kSplitFileClose, u"No se puede cerrar el archivo"},
        {kSplitBitsPerComponent, u"Bits por componente de la página no válidos"},
        {kSplitWidth, u"Ancho de página no válido"},
        {kSplitHeight, u"Alto de página no válido"},
        {kSplitStripCount, u"Número de bandas de la página no válido"},
        {kSplitMaxStripSize, u"Tamaño máximo de banda de la página no válido"},
        {kSplitCompression, u"Compresión de la página no válida"},
        {kSplitWrite, u"Error al escribir en el archivo"},
        {kSplitInputOpen, u"No se puede abrir el archivo para lectura"},
        {kSplitOutputOpen, u"No se puede abrir el archivo para escritura"},
    }};

}  // namespace
