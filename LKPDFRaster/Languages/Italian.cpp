// The Italian error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

const LanguageResources kItalian{
    LANG_ITALIAN_ITALY,
    {
        {IDS_OUTPUT_OPEN, u"Impossibile aprire %s in scrittura"},
        {IDS_ENCODER_CREATE, u"Impossibile creare il codificatore PDF (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"Nessun documento PDF creato"},
        {IDS_NO_ENCODER, u"Nessun codificatore PDF creato"},
        {IDS_LATE_METADATA,
         u"Sequenza errata. Impossibile impostare “%s” dopo l’aggiunta di immagini (ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"Impossibile scrivere %s"},
        {IDS_IMAGE_LOAD, u"Impossibile creare un’immagine GDIPlus dal file “%s” (Status=%i)."},
        {IDS_IMAGE_OPEN, u"Impossibile aprire “%s” in lettura. Errore: %i"},
        {IDS_OUT_OF_MEMORY, u"Memoria insufficiente durante la lettura di “%s”"},
        {IDS_TAG_SIZE, u"Impossibile ottenere la dimensione di %s dal file “%s”."},
        {IDS_TAG_READ, u"Impossibile ottenere %s dal file “%s” (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"Il file “%s” non contiene StripOffsets."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"Il file “%s” non contiene StripBytesCount."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) nel file “%s”."},
        {IDS_STRIP_OUTSIDE, u"La striscia %i di “%s” si trova al di fuori del file o dell’immagine."},
        {IDS_RESOLUTION, u"La risoluzione del file “%s” (%i x %i dpi) non è valida."},
        {IDS_CONVERSION, u"Errore durante la conversione in %s (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Errore sconosciuto"},
        {kSplitArguments, u"Argomenti della riga di comando non validi"},
        {kSplitInputMissing, u"Il file di input non esiste o non è leggibile"},
        {kSplitAppendOpen, u"Impossibile aprire il file in modalità di aggiunta"},
        {kSplitReaderCreate, u"Impossibile creare l’handle pdfras_reader"},
        {kSplitNotRaster, u"Il file di input non è un file PDF/raster"},
        {kSplitReaderOpen, u"Impossibile aprire l’handle pdfras_reader"},
        {kSplitReaderClose, u"Impossibile chiudere l’handle pdfras_reader"},
        {kSplitPageCount, u"Impossibile leggere il numero di pagine del file PDF/raster"},
        {kSplitPageNumber, u"La pagina corrente supera il numero di pagine del file PDF/raster"},
        {kSplitPixelFormat, u"Impossibile leggere il formato pixel della pagina del file PDF/raster"},
        {kSplitFileClose, u"Impossibile chiudere il file"},
        {kSplitBitsPerComponent, u"Bit per componente della pagina non validi"},
        {kSplitWidth, u"Larghezza della pagina non valida"},
        {kSplitHeight, u"Altezza della pagina non valida"},
        {kSplitStripCount, u"Numero di strisce della pagina non valido"},
        {kSplitMaxStripSize, u"Dimensione massima della striscia della pagina non valida"},
        {kSplitCompression, u"Compressione della pagina non valida"},
        {kSplitWrite, u"Errore durante la scrittura nel file"},
        {kSplitInputOpen, u"Impossibile aprire il file in lettura"},
        {kSplitOutputOpen, u"Impossibile aprire il file in scrittura"},
    }};

}  // namespace
