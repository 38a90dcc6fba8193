// The Turkish error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Contains the Turkish wording for the writer's and the splitter's errors. Turkish case endings
// follow the vowels of the word they join, which are unknown for an inserted name, so no ending is
// attached to an insert; a fixed noun after it carries the ending, as in “%s” dosyasından or %s
// biçimine. The comma in IDS_TAG_READ separates the tag from the file name that follows it, since
// the verb comes only at the end. Letters such as ı, ş and ğ don't exist in the Western European
// code page, so saving the source in that encoding would lose them.
const LanguageResources kTurkish{
    LANG_TURKISH_TURKEY,
    {
        {IDS_OUTPUT_OPEN, u"%s yazmak için açılamıyor"},
        {IDS_ENCODER_CREATE, u"PDF kodlayıcısı oluşturulamıyor (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"Oluşturulmuş bir PDF belgesi yok"},
        {IDS_NO_ENCODER, u"Oluşturulmuş bir PDF kodlayıcısı yok"},
        {IDS_LATE_METADATA, u"Yanlış sıra. Görüntüler eklendikten sonra “%s” ayarlanamaz (ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"%s yazılamıyor"},
        {IDS_IMAGE_LOAD, u"“%s” dosyasından GDIPlus görüntüsü oluşturulamadı (Status=%i)."},
        {IDS_IMAGE_OPEN, u"“%s” okumak için açılamıyor. Hata: %i"},
        {IDS_OUT_OF_MEMORY, u"“%s” okunurken bellek yetersiz"},
        {IDS_TAG_SIZE, u"%s boyutu “%s” dosyasından alınamadı."},
        {IDS_TAG_READ, u"%s, “%s” dosyasından alınamadı (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"“%s” dosyasında StripOffsets yok."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"“%s” dosyasında StripBytesCount yok."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) (dosya: “%s”)."},
        {IDS_STRIP_OUTSIDE, u"Şerit %i (“%s”), dosyanın veya görüntünün sınırları dışında."},
        {IDS_RESOLUTION, u"“%s” dosyasının çözünürlüğü (%i x %i dpi) geçerli değil."},
        {IDS_CONVERSION, u"%s biçimine dönüştürme sırasında hata (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Bilinmeyen hata"},
        {kSplitArguments, u"Komut satırı bağımsız değişkenleri geçerli değil"},
        {kSplitInputMissing, u"Giriş dosyası yok veya okunamıyor"},
        {kSplitAppendOpen, u"Dosya eklemek için açılamadı"},
        {kSplitReaderCreate, u"pdfras_reader tanıtıcısı oluşturulamıyor"},
        {kSplitNotRaster, u"Giriş dosyası bir PDF/raster dosyası değil"},
        {kSplitReaderOpen, u"pdfras_reader tanıtıcısı açılamıyor"},
        {kSplitReaderClose, u"pdfras_reader tanıtıcısı kapatılamıyor"},
        {kSplitPageCount, u"PDF/raster dosyasındaki sayfa sayısı okunamıyor"},
        {kSplitPageNumber, u"Geçerli sayfa, PDF/raster dosyasındaki sayfa sayısından büyük"},
        {kSplitPixelFormat, u"PDF/raster dosyasındaki sayfanın piksel biçimi okunamıyor"},
        {kSplitFileClose, u"Dosya kapatılamadı"},
        {kSplitBitsPerComponent, u"Sayfanın bileşen başına bit sayısı geçersiz"},
        {kSplitWidth, u"Sayfa genişliği geçersiz"},
        {kSplitHeight, u"Sayfa yüksekliği geçersiz"},
        {kSplitStripCount, u"Sayfanın şerit sayısı geçersiz"},
        {kSplitMaxStripSize, u"Sayfanın en büyük şerit boyutu geçersiz"},
        {kSplitCompression, u"Sayfa sıkıştırması geçersiz"},
        {kSplitWrite, u"Dosyaya yazılamadı"},
        {kSplitInputOpen, u"Dosya okumak için açılamadı"},
        {kSplitOutputOpen, u"Dosya yazmak için açılamadı"},
    }};

}  // namespace
