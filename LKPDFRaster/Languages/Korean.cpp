// The Korean error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Provides the Korean wording of the writer's and the splitter's errors. A Korean particle changes
// its form with the last sound of the word before it, which isn't known for an inserted name, so
// the texts write both forms, as in 을(를), 이(가) and (으)로. Where the word before the particle is
// fixed, as with 파일을, one form is enough. The verb comes last in Korean, but the tag still
// precedes the file in the tag texts, matching the two %s arguments. The strip count text adds the
// file after a comma, because its two integers must be consumed before the string.
const LanguageResources kKorean{
    LANG_KOREAN_KOREA,
    {
        {IDS_OUTPUT_OPEN, u"쓰기용으로 %s을(를) 열 수 없습니다"},
        {IDS_ENCODER_CREATE, u"PDF 인코더를 만들 수 없습니다(PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"만들어진 PDF 문서가 없습니다"},
        {IDS_NO_ENCODER, u"만들어진 PDF 인코더가 없습니다"},
        {IDS_LATE_METADATA,
         u"순서가 잘못되었습니다. 이미지를 추가한 후에는 “%s”을(를) 설정할 수 없습니다(ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"%s에 쓸 수 없습니다"},
        {IDS_IMAGE_LOAD, u"“%s” 파일에서 GDIPlus 이미지를 만들 수 없습니다(Status=%i)."},
        {IDS_IMAGE_OPEN, u"읽기용으로 “%s”을(를) 열 수 없습니다. 오류: %i"},
        {IDS_OUT_OF_MEMORY, u"“%s”을(를) 읽는 중 메모리가 부족합니다"},
        {IDS_TAG_SIZE, u"%s의 크기를 “%s” 파일에서 가져올 수 없습니다."},
        {IDS_TAG_READ, u"%s을(를) “%s” 파일에서 가져올 수 없습니다(Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"“%s” 파일에 StripOffsets가 없습니다."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"“%s” 파일에 StripBytesCount가 없습니다."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i), 파일: “%s”."},
        {IDS_STRIP_OUTSIDE, u"스트립 %i(“%s”)이(가) 파일 또는 이미지 범위를 벗어납니다."},
        {IDS_RESOLUTION, u"“%s” 파일의 해상도(%i x %i dpi)가 잘못되었습니다."},
        {IDS_CONVERSION, u"%s(으)로 변환하는 중 오류가 발생했습니다(stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"알 수 없는 오류"},
        {kSplitArguments, u"명령줄 인수가 잘못되었습니다"},
        {kSplitInputMissing, u"입력 파일이 없거나 읽을 수 없습니다"},
        {kSplitAppendOpen, u"추가용으로 파일을 열 수 없습니다"},
        {kSplitReaderCreate, u"pdfras_reader 핸들을 만들 수 없습니다"},
        {kSplitNotRaster, u"입력 파일이 PDF/raster 파일이 아닙니다"},
        {kSplitReaderOpen, u"pdfras_reader 핸들을 열 수 없습니다"},
        {kSplitReaderClose, u"pdfras_reader 핸들을 닫을 수 없습니다"},
        {kSplitPageCount, u"PDF/raster 파일의 페이지 수를 읽을 수 없습니다"},
        {kSplitPageNumber, u"현재 페이지가 PDF/raster 파일의 페이지 수보다 큽니다"},
        {kSplitPixelFormat, u"PDF/raster 파일에서 페이지 픽셀 형식을 읽을 수 없습니다"},
        {kSplitFileClose, u"파일을 닫을 수 없습니다"},
        {kSplitBitsPerComponent, u"페이지의 구성 요소당 비트 수가 잘못되었습니다"},
        {kSplitWidth, u"페이지 너비가 잘못되었습니다"},
        {kSplitHeight, u"페이지 높이가 잘못되었습니다"},
        {kSplitStripCount, u"페이지 스트립 수가 잘못되었습니다"},
        {kSplitMaxStripSize, u"페이지 최대 스트립 크기가 잘못되었습니다"},
        {kSplitCompression, u"페이지 압축이 잘못되었습니다"},
        {kSplitWrite, u"파일에 쓰지 못했습니다"},
        {kSplitInputOpen, u"읽기용으로 파일을 열 수 없습니다"},
        {kSplitOutputOpen, u"쓰기용으로 파일을 열 수 없습니다"},
    }};

}  // namespace
