// The Brazilian Portuguese texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"Os documentos digitalizados para o armazenamento ficam nas pastas escolhidas aqui.",
    .location = u"Local de armazenamento",
    .browse = u"Procurar",
    .prompt = u"Perguntar pela pasta de destino",
    .openFolder = u"Abrir a pasta de armazenamento ao concluir a digitalização",
    .fileLock = u"Bloqueio de arquivo",
    .waiting = u"Documentos do link “Gravar em CD” aguardando gravação…",
    .burn = u"Gravar em CD…",
    .optionsGroup = u"Selecione a pasta e as opções de transferência",
};

const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_LAYOUT_ROOT, u"Todos os documentos ficam na raiz"},
        {IDS_LAYOUT_WEEK, u"Os documentos são organizados em pastas por semana"},
        {IDS_LAYOUT_MONTH, u"Os documentos são organizados em pastas por mês"},
        {IDS_PROPERTIES_TITLE, u"Armazenamento"},
        {IDS_LAYOUT_TYPE, u"Os documentos são organizados em pastas por tipo"},
        {IDS_OPTIONS_TITLE, u"Opções de armazenamento"},
        {IDS_NOT_ENOUGH_SPACE,
         u"Não há espaço suficiente para adicionar todos os documentos à imagem do CD. Clique em OK para "
         u"continuar a operação."},
        {IDS_CD_BURN_CAPTION, u"Link de gravação de CD"},
        {IDS_CD_FULL,
         u"Há dados suficientes para preencher um CD-ROM. Clique em OK para iniciar o assistente de gravação "
         u"de CD."},
        {IDS_LAYOUT_GROUP, u"Estrutura de armazenamento"},
        {IDS_SELECT_LOCATION, u"Selecione o local para armazenar os documentos"},
        {IDS_CD_GROUP, u"Opções do gravador de CD"},
        {IDS_CD_NOTICE, u"Mostrar mensagem quando um CD de 5\" (700 MB) estiver pronto para gravação"},
        {IDS_CD_LINK_NAME, u"Gravar em CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"Transferir para armazenamento"},
        {IDS_COULD_NOT_CREATE, u"Não foi possível criar %1!s!"},
        {IDS_FRAME_CAPTION, u"Propriedades de links do Larkspan 4.6"},
        {IDS_CREATE_CAPTION, u"Local de armazenamento"},
        {IDS_CREATE_QUESTION, u"O local de armazenamento “%s” não existe. Deseja criá-lo?"},
        {IDS_ERROR_CAPTION, u"Erro"},
        {IDS_INVALID_CHARACTERS, u"Um local não pode conter nenhum dos seguintes caracteres: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
