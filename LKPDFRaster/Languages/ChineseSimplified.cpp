// The Simplified Chinese error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Pairs the writer's IDS_ identifiers and the splitter's kSplit codes with Simplified Chinese
// texts under one language identifier. Chinese would naturally name the file before the tag, so
// the tag texts move the file into brackets at the end, which keeps the tag as the first %s and
// the file as the second. With counts 4 and 3 and a.tif, the strip count text reads
// StripOffsets(4) != StripBytesCount(3), then the file in brackets. Putting the file first there
// would make %s take an integer as a string pointer. The curly quotes are ordinary characters and
// don't end the literal, as a straight one would.
const LanguageResources kChineseSimplified{
    LANG_CHINESE_SIMPLIFIED,
    {
        {IDS_OUTPUT_OPEN, u"无法打开 %s 进行写入"},
        {IDS_ENCODER_CREATE, u"无法创建 PDF 编码器（PDFRAS_API_LEVEL=%i）"},
        {IDS_NO_DOCUMENT, u"未创建 PDF 文档"},
        {IDS_NO_ENCODER, u"未创建 PDF 编码器"},
        {IDS_LATE_METADATA, u"顺序错误。添加图像后无法再设置“%s”（ImageCounter=%i）。"},
        {IDS_OUTPUT_WRITE, u"无法写入 %s"},
        {IDS_IMAGE_LOAD, u"无法从文件“%s”创建 GDIPlus 图像（Status=%i）。"},
        {IDS_IMAGE_OPEN, u"无法打开“%s”进行读取。错误：%i"},
        {IDS_OUT_OF_MEMORY, u"读取“%s”时内存不足"},
        {IDS_TAG_SIZE, u"无法获取 %s 的大小（文件“%s”）。"},
        {IDS_TAG_READ, u"无法获取 %s（文件“%s”，Status=%i）。"},
        {IDS_NO_STRIP_OFFSETS, u"文件“%s”中没有 StripOffsets。"},
        {IDS_NO_STRIP_BYTE_COUNTS, u"文件“%s”中没有 StripBytesCount。"},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i)（文件“%s”）。"},
        {IDS_STRIP_OUTSIDE, u"条带 %i（“%s”）超出了文件或图像的范围。"},
        {IDS_RESOLUTION, u"文件“%s”的分辨率（%i x %i dpi）无效。"},
        {IDS_CONVERSION, u"转换为 %s 时出错（stat=%i，ExceptionCode=%08X）"},
        {IDS_SPLIT_UNKNOWN, u"未知错误"},
        {kSplitArguments, u"命令行参数无效"},
        {kSplitInputMissing, u"输入文件不存在或不可读"},
        {kSplitAppendOpen, u"无法打开文件进行追加"},
        {kSplitReaderCreate, u"无法创建 pdfras_reader 句柄"},
        {kSplitNotRaster, u"输入文件不是 PDF/raster 文件"},
        {kSplitReaderOpen, u"无法打开 pdfras_reader 句柄"},
        {kSplitReaderClose, u"无法关闭 pdfras_reader 句柄"},
        {kSplitPageCount, u"无法读取 PDF/raster 文件的页数"},
        {kSplitPageNumber, u"当前页超出 PDF/raster 文件的页数"},
        {kSplitPixelFormat, u"无法读取 PDF/raster 文件中页面的像素格式"},
        {kSplitFileClose, u"无法关闭文件"},
        {kSplitBitsPerComponent, u"页面每分量位数无效"},
        {kSplitWidth, u"页面宽度无效"},
        {kSplitHeight, u"页面高度无效"},
        {kSplitStripCount, u"页面条带数无效"},
        {kSplitMaxStripSize, u"页面最大条带大小无效"},
        {kSplitCompression, u"页面压缩方式无效"},
        {kSplitWrite, u"写入文件失败"},
        {kSplitInputOpen, u"无法打开文件进行读取"},
        {kSplitOutputOpen, u"无法打开文件进行写入"},
    }};

}  // namespace
