// The Brazilian Portuguese texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties = {u"Os documentos digitalizados para este destino são transferidos para um servidor FTP, "
                   u"SFTP ou FTPS.",
                   u"Este link não tem propriedades de configuração globais. Configure as opções do servidor "
                   u"de destino na janela “Propriedades da configuração de digitalização”.",
                   u"Exibir arquivo de log"},
    .server = u"Servidor",
    .port = u"Porta",
    .user = u"Usuário",
    .password = u"Senha",
    .folder = u"Pasta de destino:",
    .passive = u"Usar modo passivo",
    .labelWidth = 84,
};

const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_FTP_PORT_RANGE, u"A porta deve ser um valor entre 0 e 65535"},
        {IDS_FTP_ERROR, u"Erro"},
        {IDS_FTP_HOST_CHARACTERS,
         u"O nome do host não pode conter caracteres especiais.\r\nUse apenas [a-z][A-Z][0-9] e [.-]."},
        {IDS_FTP_PROPERTIES_TITLE, u"Propriedades da transferência FTP"},
        {IDS_FTP_CONFIGURATION_TITLE, u"Configuração da transferência FTP"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
