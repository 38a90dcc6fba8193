// The Brazilian Portuguese texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tmostrar esta mensagem de uso\r\nQelButton list\r\n\tlistar os modelos de scanner "
         u"conhecidos\r\nQelButton installed\r\n\tlistar os modelos de scanner instalados\r\nQelButton "
         u"buttons <MODEL>\r\n\tlistar os comandos de botão de um modelo\r\nQelButton do <MODEL> command "
         u"\r\n\tdisparar o evento de botão indicado para o modelo\r\nQelButton do \"<FriendlyName>\" "
         u"<ButtonName> Configure\r\n\tabrir a configuração do LK4 para este botão\r\nQelButton release "
         u"\"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n\tfazer o LK4 entregar os arquivos de "
         u"<FolderPath>"},
        {IDS_USAGE_CAPTION, u"QelButton - Uso"},
        {IDS_UNKNOWN_COMMAND, u"Comando desconhecido"},
        {IDS_UNKNOWN_MODEL, u"Modelo de scanner desconhecido"},
        {IDS_PARSE_FAILED, u"Não é possível analisar os argumentos da linha de comando"},
        {IDS_NO_HWSTATUS, u"Não é possível criar o objeto HWStatus"},
        {IDS_NO_TRAY_HANDLER, u"Não é possível criar o objeto Tray Handler"},
        {IDS_NO_BUTTON_EVENT, u"Não é possível disparar o evento de botão"},
        {IDS_NO_DRIVER,
         u"Não foi possível criar a instância do scanner.\r\nPara usar o QelButton, o Larkspan e o driver "
         u"do\r\nmodelo escolhido devem estar instalados."},
        {IDS_BUTTON_EVENTS, u"QelButton - Eventos de botão de %s"},
        {IDS_EVENTS_FAILED, u"Erro ao obter os eventos"},
        {IDS_KNOWN_MODELS, u"QelButton - Modelos de scanner conhecidos"},
        {IDS_NO_INSTALLED, u"Nenhum scanner instalado"},
        {IDS_INSTALLED, u"Scanners instalados"},
        {IDS_BAD_NAME, u"Os nomes do scanner e do botão não podem conter “!” nem “##”."},
    }};

}  // namespace
