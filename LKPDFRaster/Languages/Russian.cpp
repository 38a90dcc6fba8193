// The Russian error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Carries the Russian texts for the writer and the splitter. Inserted names can't be declined, so
// several texts place a noun in the needed case before them, as in “из файла «%s»”, and the name
// itself stays unchanged. The adjective that opens the splitter's page errors agrees with its
// noun: “Недопустимая ширина”, “Недопустимое число”, “Недопустимый максимальный размер”. The
// guillemets stand tight against the name, unlike the French ones. The unit dpi is spelled out as
// “точек на дюйм”. The Cyrillic letters stand directly in the literals, so the compiler has to
// read the source in the encoding it is saved in.
const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_OUTPUT_OPEN, u"Не удается открыть %s для записи"},
        {IDS_ENCODER_CREATE, u"Не удается создать кодировщик PDF (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"Документ PDF не создан"},
        {IDS_NO_ENCODER, u"Кодировщик PDF не создан"},
        {IDS_LATE_METADATA,
         u"Неверная последовательность. Нельзя задать «%s» после добавления изображений (ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"Не удается записать %s"},
        {IDS_IMAGE_LOAD, u"Не удалось создать изображение GDIPlus из файла «%s» (Status=%i)."},
        {IDS_IMAGE_OPEN, u"Не удается открыть «%s» для чтения. Ошибка: %i"},
        {IDS_OUT_OF_MEMORY, u"Недостаточно памяти при чтении «%s»"},
        {IDS_TAG_SIZE, u"Не удалось получить размер %s из файла «%s»."},
        {IDS_TAG_READ, u"Не удалось получить %s из файла «%s» (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"В файле «%s» нет StripOffsets."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"В файле «%s» нет StripBytesCount."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) в файле «%s»."},
        {IDS_STRIP_OUTSIDE, u"Полоса %i файла «%s» выходит за пределы файла или изображения."},
        {IDS_RESOLUTION, u"Недопустимое разрешение файла «%s» (%i x %i точек на дюйм)."},
        {IDS_CONVERSION, u"Ошибка преобразования в %s (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Неизвестная ошибка"},
        {kSplitArguments, u"Недопустимые аргументы командной строки"},
        {kSplitInputMissing, u"Входной файл не существует или недоступен для чтения"},
        {kSplitAppendOpen, u"Не удается открыть файл для добавления"},
        {kSplitReaderCreate, u"Не удается создать дескриптор pdfras_reader"},
        {kSplitNotRaster, u"Входной файл не является файлом PDF/raster"},
        {kSplitReaderOpen, u"Не удается открыть дескриптор pdfras_reader"},
        {kSplitReaderClose, u"Не удается закрыть дескриптор pdfras_reader"},
        {kSplitPageCount, u"Не удается прочитать число страниц в файле PDF/raster"},
        {kSplitPageNumber, u"Номер текущей страницы больше числа страниц в файле PDF/raster"},
        {kSplitPixelFormat, u"Не удается прочитать формат пикселей страницы в файле PDF/raster"},
        {kSplitFileClose, u"Не удается закрыть файл"},
        {kSplitBitsPerComponent, u"Недопустимое число бит на компонент страницы"},
        {kSplitWidth, u"Недопустимая ширина страницы"},
        {kSplitHeight, u"Недопустимая высота страницы"},
        {kSplitStripCount, u"Недопустимое число полос страницы"},
        {kSplitMaxStripSize, u"Недопустимый максимальный размер полосы страницы"},
        {kSplitCompression, u"Недопустимое сжатие страницы"},
        {kSplitWrite, u"Ошибка записи в файл"},
        {kSplitInputOpen, u"Не удается открыть файл для чтения"},
        {kSplitOutputOpen, u"Не удается открыть файл для записи"},
    }};

}  // namespace
