/*
 * Keeps the English texts for the failures of the PDF raster writer and splitter, and finds a text
 * by its number. The table joins the module's string resources while the module's static objects
 * are built, and ErrorText then reads from those resources, not from the table directly. A new
 * number in the header therefore needs its text here, with inserts in the order in which the
 * caller supplies them.
 */
#include "LKPDFRaster/ErrorTexts.h"

#include "LKPDFRaster/SplitterErrors.h"
#include "Platform/Base/Module.h"
#include "Platform/Ui/Resources.h"

namespace {

// The component's own language; the translations are Languages/*.cpp. The names inside the
// texts (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags, pdfras_reader) are the
// library's and stay in every language.
const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_OUTPUT_OPEN, u"Unable to open %s for writing"},
        {IDS_ENCODER_CREATE, u"Unable to create PDF encoder(PDFRAS_API_LEVEL=%i"},
        {IDS_NO_DOCUMENT, u"There is no created PDF document"},
        {IDS_NO_ENCODER, u"There is no created PDF encoder"},
        {IDS_LATE_METADATA,
         u"Wrong sequence. Could not set '%s' after any images have been added(ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"Unable to write %s"},
        {IDS_IMAGE_LOAD, u"Could not create GDIPlus image from '%s' file(Status=%i)."},
        {IDS_IMAGE_OPEN, u"Unable to open '%s' for reading with error: %i"},
        {IDS_OUT_OF_MEMORY, u"Out of memory when reading '%s'"},
        {IDS_TAG_SIZE, u"Could not get the size of %s from '%s' file."},
        {IDS_TAG_READ, u"Could not get %s from '%s' file(Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"There is no StripOffsets in '%s' file."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"There is no StripBytesCount in '%s' file."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) in '%s' file."},
        {IDS_STRIP_OUTSIDE, u"Strip %i of '%s' lies outside the file or the image."},
        {IDS_RESOLUTION, u"The resolution of '%s' file (%i x %i dpi) is not valid."},
        {IDS_CONVERSION, u"Error during convertion to %s stat=%i, ExceptionCode=%08X"},
        {IDS_SPLIT_UNKNOWN, u"unknown error"},
        {kSplitArguments, u"command line argument(s) not valid"},
        {kSplitInputMissing, u"input file does not exist or is not readable"},
        {kSplitAppendOpen, u"failed to open file for appending"},
        {kSplitReaderCreate, u"unable to create pdfras_reader handle"},
        {kSplitNotRaster, u"input file is not a PDF/raster file"},
        {kSplitReaderOpen, u"fail to open pdfras_reader handle"},
        {kSplitReaderClose, u"fail to close pdfras_reader handle"},
        {kSplitPageCount, u"fail to parse page count in PDF/raster file"},
        {kSplitPageNumber, u"current page is greater than the number of pages in PDF/raster file"},
        {kSplitPixelFormat, u"fail to parse page pixel format in PDF/raster file"},
        {kSplitFileClose, u"failed to close file"},
        {kSplitBitsPerComponent, u"page bits per component invalid"},
        {kSplitWidth, u"page width invalid"},
        {kSplitHeight, u"page height invalid"},
        {kSplitStripCount, u"page strip count invalid"},
        {kSplitMaxStripSize, u"page maximum strip size invalid"},
        {kSplitCompression, u"page compression invalid"},
        {kSplitWrite, u"failed writing to file"},
        {kSplitInputOpen, u"failed to open file for reading"},
        {kSplitOutputOpen, u"failed to open file for writing"},
    }};
// Nothing refers to this object again: building it is what makes the table available to
// ModuleString. It stands after kEnglish because static objects of one source file are built in
// the order of their definition.
const lk::ModuleResources kStrings{lk::ui::Strings(kEnglish)};

}  // namespace

// Returns the text with its inserts still open, and the caller formats it. IDS_STRIP_COUNTS_DIFFER
// with 3, 2 and a.tif becomes "StripOffsets(3) != StripBytesCount(2) in 'a.tif' file." The
// splitter's codes serve directly as numbers here, so they need no mapping.
WString ErrorText(UINT id) {
    return lk::ui::ModuleString(lk::this_module::Handle(), id);
}
