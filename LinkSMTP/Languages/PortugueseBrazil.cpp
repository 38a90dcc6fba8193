// The Brazilian Portuguese texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"Os documentos digitalizados para este destino são enviados por e-mail por meio de um "
                   u"servidor SMTP.",
                   u"Este link não tem propriedades de configuração globais. Configure as opções do servidor "
                   u"de destino na janela “Propriedades da configuração de digitalização”.",
                   u"Exibir arquivo de log"},
    .host = u"Servidor SMTP",
    .port = u"Porta",
    .encryption = u"Criptografia",
    .integrated = u"Usar a autenticação integrada do Windows",
    .user = u"Usuário (DOMÍNIO\\Nome)",
    .password = u"Senha",
    .emailTo = u"E-mail para",
    .emailFrom = u"E-mail de",
    .limit = u"Limite de tamanho (MB)",
    .editMessage = u"Editar assunto e mensagem",
    .messageCaption = u"Assunto e mensagem do e-mail",
    .subject = u"Assunto",
    .message = u"Mensagem",
    .ok = u"OK",
    .cancel = u"Cancelar",
    .labelWidth = 90,
};

const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_PORT_RANGE, u"A porta deve ser um valor entre 0 e 65535"},
        {IDS_DIGITS_ONLY, u"Não pode conter caracteres especiais.\r\nUse apenas [0-9]."},
        {IDS_EMAIL_LENGTH, u"O endereço de e-mail deve ter menos de 254 caracteres"},
        {IDS_PROPERTIES_TITLE, u"Propriedades de SMTP"},
        {IDS_ERROR, u"Erro"},
        {IDS_HOST_CHARACTERS,
         u"O nome do host não pode conter caracteres especiais.\r\nUse apenas [a-z][A-Z][0-9] e [.-]."},
        {IDS_CONFIGURATION_TITLE, u"Configuração de SMTP"},
        {IDS_DEFAULT_SUBJECT, u"Destino SMTP do Larkspan 4"},
        {IDS_DEFAULT_MESSAGE, u"Em anexo, as imagens digitalizadas pelo Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"Nenhuma"},
        {IDS_FRAME_CAPTION, u"Propriedades de links do Larkspan 4.6"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
