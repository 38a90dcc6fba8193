// The German error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Holds the German wording for the writer's and the splitter's errors in one table. Quoted names
// open with „ and close with “; both are typographic characters, so neither ends the literal,
// while a straight quote in their place would. Many texts put a noun such as “Datei” before the
// inserted name, so article and case fall on that noun and fit whatever name arrives. The late
// metadata text is split over two literals that are joined as they stand, so the blank after
// “wurden” is what separates it from the bracket. In the conversion text %08X pads with zeros:
// 0x1F appears as 0000001F.
const LanguageResources kGerman{
    LANG_GERMAN_GERMANY,
    {
        {IDS_OUTPUT_OPEN, u"Die Datei %s kann nicht zum Schreiben geöffnet werden"},
        {IDS_ENCODER_CREATE, u"Der PDF-Encoder kann nicht erstellt werden (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"Es wurde kein PDF-Dokument erstellt"},
        {IDS_NO_ENCODER, u"Es wurde kein PDF-Encoder erstellt"},
        {IDS_LATE_METADATA,
         u"Falsche Reihenfolge. „%s“ kann nicht mehr festgelegt werden, nachdem Bilder hinzugefügt wurden "
         u"(ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"Die Datei %s kann nicht geschrieben werden"},
        {IDS_IMAGE_LOAD, u"Aus der Datei „%s“ kann kein GDIPlus-Bild erstellt werden (Status=%i)."},
        {IDS_IMAGE_OPEN, u"Die Datei „%s“ kann nicht zum Lesen geöffnet werden. Fehler: %i"},
        {IDS_OUT_OF_MEMORY, u"Nicht genügend Arbeitsspeicher beim Lesen von „%s“"},
        {IDS_TAG_SIZE, u"Die Größe von %s kann nicht aus der Datei „%s“ gelesen werden."},
        {IDS_TAG_READ, u"%s kann nicht aus der Datei „%s“ gelesen werden (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"Die Datei „%s“ enthält kein StripOffsets-Tag."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"Die Datei „%s“ enthält kein StripBytesCount-Tag."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) in der Datei „%s“."},
        {IDS_STRIP_OUTSIDE, u"Streifen %i von „%s“ liegt außerhalb der Datei oder des Bildes."},
        {IDS_RESOLUTION, u"Die Auflösung der Datei „%s“ (%i x %i dpi) ist ungültig."},
        {IDS_CONVERSION, u"Fehler bei der Konvertierung nach %s (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Unbekannter Fehler"},
        {kSplitArguments, u"Ungültige Befehlszeilenargumente"},
        {kSplitInputMissing, u"Die Eingabedatei ist nicht vorhanden oder nicht lesbar"},
        {kSplitAppendOpen, u"Die Datei kann nicht zum Anfügen geöffnet werden"},
        {kSplitReaderCreate, u"Das pdfras_reader-Handle kann nicht erstellt werden"},
        {kSplitNotRaster, u"Die Eingabedatei ist keine PDF/raster-Datei"},
        {kSplitReaderOpen, u"Das pdfras_reader-Handle kann nicht geöffnet werden"},
        {kSplitReaderClose, u"Das pdfras_reader-Handle kann nicht geschlossen werden"},
        {kSplitPageCount, u"Die Seitenanzahl der PDF/raster-Datei kann nicht gelesen werden"},
        {kSplitPageNumber, u"Die aktuelle Seite ist größer als die Seitenanzahl der PDF/raster-Datei"},
        {kSplitPixelFormat, u"Das Pixelformat der Seite in der PDF/raster-Datei kann nicht gelesen werden"},
        {kSplitFileClose, u"Die Datei kann nicht geschlossen werden"},
        {kSplitBitsPerComponent, u"Ungültige Bits pro Komponente der Seite"},
        {kSplitWidth, u"Ungültige Seitenbreite"},
        {kSplitHeight, u"Ungültige Seitenhöhe"},
        {kSplitStripCount, u"Ungültige Streifenanzahl der Seite"},
        {kSplitMaxStripSize, u"Ungültige maximale Streifengröße der Seite"},
        {kSplitCompression, u"Ungültige Komprimierung der Seite"},
        {kSplitWrite, u"Fehler beim Schreiben in die Datei"},
        {kSplitInputOpen, u"Die Datei kann nicht zum Lesen geöffnet werden"},
        {kSplitOutputOpen, u"Die Datei kann nicht zum Schreiben geöffnet werden"},
    }};

}  // namespace
