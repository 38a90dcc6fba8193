// The Traditional Chinese error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Gives the writer's and the splitter's errors their Traditional Chinese wording, keyed by the
// same identifiers as the Simplified table. The two tables can't be made from each other by
// converting characters, because the vocabulary differs: 文件 means a document here, as in the text
// for IDS_NO_DOCUMENT, but a file in the Simplified texts, and a file here is 檔案. Inserted names
// stand in corner brackets 「」 instead of curly quotes. The tag texts put the file in brackets
// after the tag, so the first %s still takes the tag name and the second the file name.
const LanguageResources kChineseTraditional{
    LANG_CHINESE_TRADITIONAL,
    {
        {IDS_OUTPUT_OPEN, u"無法開啟 %s 以供寫入"},
        {IDS_ENCODER_CREATE, u"無法建立 PDF 編碼器（PDFRAS_API_LEVEL=%i）"},
        {IDS_NO_DOCUMENT, u"尚未建立 PDF 文件"},
        {IDS_NO_ENCODER, u"尚未建立 PDF 編碼器"},
        {IDS_LATE_METADATA, u"順序錯誤。新增影像後便無法設定「%s」（ImageCounter=%i）。"},
        {IDS_OUTPUT_WRITE, u"無法寫入 %s"},
        {IDS_IMAGE_LOAD, u"無法從檔案「%s」建立 GDIPlus 影像（Status=%i）。"},
        {IDS_IMAGE_OPEN, u"無法開啟「%s」以供讀取。錯誤：%i"},
        {IDS_OUT_OF_MEMORY, u"讀取「%s」時記憶體不足"},
        {IDS_TAG_SIZE, u"無法取得 %s 的大小（檔案「%s」）。"},
        {IDS_TAG_READ, u"無法取得 %s（檔案「%s」，Status=%i）。"},
        {IDS_NO_STRIP_OFFSETS, u"檔案「%s」中沒有 StripOffsets。"},
        {IDS_NO_STRIP_BYTE_COUNTS, u"檔案「%s」中沒有 StripBytesCount。"},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i)（檔案「%s」）。"},
        {IDS_STRIP_OUTSIDE, u"條帶 %i（「%s」）超出檔案或影像的範圍。"},
        {IDS_RESOLUTION, u"檔案「%s」的解析度（%i x %i dpi）無效。"},
        {IDS_CONVERSION, u"轉換為 %s 時發生錯誤（stat=%i，ExceptionCode=%08X）"},
        {IDS_SPLIT_UNKNOWN, u"未知的錯誤"},
        {kSplitArguments, u"命令列引數無效"},
        {kSplitInputMissing, u"輸入檔案不存在或無法讀取"},
        {kSplitAppendOpen, u"無法開啟檔案以供附加"},
        {kSplitReaderCreate, u"無法建立 pdfras_reader 控制代碼"},
        {kSplitNotRaster, u"輸入檔案不是 PDF/raster 檔案"},
        {kSplitReaderOpen, u"無法開啟 pdfras_reader 控制代碼"},
        {kSplitReaderClose, u"無法關閉 pdfras_reader 控制代碼"},
        {kSplitPageCount, u"無法讀取 PDF/raster 檔案的頁數"},
        {kSplitPageNumber, u"目前頁面超出 PDF/raster 檔案的頁數"},
        {kSplitPixelFormat, u"無法讀取 PDF/raster 檔案中頁面的像素格式"},
        {kSplitFileClose, u"無法關閉檔案"},
        {kSplitBitsPerComponent, u"頁面的每個色彩元件位元數無效"},
        {kSplitWidth, u"頁面寬度無效"},
        {kSplitHeight, u"頁面高度無效"},
        {kSplitStripCount, u"頁面條帶數目無效"},
        {kSplitMaxStripSize, u"頁面最大條帶大小無效"},
        {kSplitCompression, u"頁面壓縮方式無效"},
        {kSplitWrite, u"寫入檔案失敗"},
        {kSplitInputOpen, u"無法開啟檔案以供讀取"},
        {kSplitOutputOpen, u"無法開啟檔案以供寫入"},
    }};

}  // namespace
