// The Brazilian Portuguese error texts of the PDF raster writer and splitter. The printf inserts stay in
// number and order; the library's names (PDFRAS_API_LEVEL, ImageCounter, GDIPlus, the TIFF tags,
// pdfras_reader) and the format's name PDF/raster stay as they are.
#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "LinkSupport/LanguageResources.h"

namespace {

// Sets out the Brazilian Portuguese texts for the writer's identifiers and the splitter's codes.
// The word for invalid follows the gender and number of the noun it describes: “inválida” with
// “Largura”, “inválido” with “Número”, “inválidos” with “Bits”, so one ending can't be copied
// through the group. A strip is “faixa” in the writer's and the splitter's texts alike, and a new
// text should keep that term. The late metadata text is built from two adjacent literals, and the
// blank ending the first keeps “adicionadas” apart from “(ImageCounter=%i)”. The page and handle
// texts of the splitter take no arguments.
const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_OUTPUT_OPEN, u"Não é possível abrir %s para gravação"},
        {IDS_ENCODER_CREATE, u"Não é possível criar o codificador PDF (PDFRAS_API_LEVEL=%i)"},
        {IDS_NO_DOCUMENT, u"Nenhum documento PDF foi criado"},
        {IDS_NO_ENCODER, u"Nenhum codificador PDF foi criado"},
        {IDS_LATE_METADATA,
         u"Sequência incorreta. Não é possível definir “%s” depois que imagens foram adicionadas "
         u"(ImageCounter=%i)."},
        {IDS_OUTPUT_WRITE, u"Não é possível gravar %s"},
        {IDS_IMAGE_LOAD, u"Não foi possível criar uma imagem GDIPlus a partir do arquivo “%s” (Status=%i)."},
        {IDS_IMAGE_OPEN, u"Não é possível abrir “%s” para leitura. Erro: %i"},
        {IDS_OUT_OF_MEMORY, u"Memória insuficiente ao ler “%s”"},
        {IDS_TAG_SIZE, u"Não foi possível obter o tamanho de %s do arquivo “%s”."},
        {IDS_TAG_READ, u"Não foi possível obter %s do arquivo “%s” (Status=%i)."},
        {IDS_NO_STRIP_OFFSETS, u"O arquivo “%s” não contém StripOffsets."},
        {IDS_NO_STRIP_BYTE_COUNTS, u"O arquivo “%s” não contém StripBytesCount."},
        {IDS_STRIP_COUNTS_DIFFER, u"StripOffsets(%i) != StripBytesCount(%i) no arquivo “%s”."},
        {IDS_STRIP_OUTSIDE, u"A faixa %i de “%s” está fora do arquivo ou da imagem."},
        {IDS_RESOLUTION, u"A resolução do arquivo “%s” (%i x %i dpi) não é válida."},
        {IDS_CONVERSION, u"Erro durante a conversão para %s (stat=%i, ExceptionCode=%08X)"},
        {IDS_SPLIT_UNKNOWN, u"Erro desconhecido"},
        {kSplitArguments, u"Argumentos de linha de comando inválidos"},
        {kSplitInputMissing, u"O arquivo de entrada não existe ou não pode ser lido"},
        {kSplitAppendOpen, u"Não é possível abrir o arquivo para acréscimo"},
        {kSplitReaderCreate, u"Não é possível criar o identificador pdfras_reader"},
        {kSplitNotRaster, u"O arquivo de entrada não é um arquivo PDF/raster"},
        {kSplitReaderOpen, u"Não é possível abrir o identificador pdfras_reader"},
        {kSplitReaderClose, u"Não é possível fechar o identificador pdfras_reader"},
        {kSplitPageCount, u"Não é possível ler o número de páginas do arquivo PDF/raster"},
        {kSplitPageNumber, u"A página atual excede o número de páginas do arquivo PDF/raster"},
        {kSplitPixelFormat, u"Não é possível ler o formato de pixel da página do arquivo PDF/raster"},
        {kSplitFileClose, u"Não é possível fechar o arquivo"},
        {kSplitBitsPerComponent, u"Bits por componente da página inválidos"},
        {kSplitWidth, u"Largura da página inválida"},
        {kSplitHeight, u"Altura da página inválida"},
        {kSplitStripCount, u"Número de faixas da página inválido"},
        {kSplitMaxStripSize, u"Tamanho máximo de faixa da página inválido"},
        {kSplitCompression, u"Compressão da página inválida"},
        {kSplitWrite, u"Falha ao gravar no arquivo"},
        {kSplitInputOpen, u"Não é possível abrir o arquivo para leitura"},
        {kSplitOutputOpen, u"Não é possível abrir o arquivo para gravação"},
    }};

}  // namespace
