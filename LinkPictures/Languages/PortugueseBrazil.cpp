// The Brazilian Portuguese texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

// Provides the Brazilian Portuguese captions from which the record below gets its dialogs and
// menus. The u prefix makes these UTF-16 literals, and the accented letters are written directly,
// so the file's encoding must be the one the compiler reads it with; otherwise the texts are
// garbled although the code may still build. No text depends on the system's ANSI code page.
const PicturesTexts kTexts{
    .pageText = u"Os aplicativos deste grupo trabalham apenas com documentos de imagem.",
    .deleteApplication = u"Excluir",
    .addApplication = u"Adicionar",
    .addCaption = u"Adicionar link de imagem",
    .addIntro = u"Aqui você define um aplicativo próprio que aceita documentos de imagem.",
    .step1 = u"Etapa 1: selecione o caminho do aplicativo",
    .browse = u"Procurar",
    .step2 = u"Etapa 2: dê um nome ao aplicativo",
    .step3 = u"Etapa 3: selecione um ícone para o aplicativo",
    .step4 = u"Etapa 4: selecione os formatos de imagem aceitos pelo aplicativo",
    .cancel = u"Cancelar",
    .add = u"Adicionar",
    .help = u"Ajuda",
    .sendTo = u"Enviar para",
    .properties = u"Propriedades",
};

// The first value marks the record as Brazilian Portuguese, so a file copied for a further
// language needs its own constant there as well as new texts. The string rows are separate from
// kTexts: the add caption occurs in both, as .addCaption and IDS_ADD_CAPTION, and the two agree
// only as long as both are edited.
const LanguageResources kPortugueseBrazil{
    LANG_PORTUGUESE_BRAZIL,
    {
        {IDS_SELECT_APPLICATION, u"Selecione o aplicativo a adicionar"},
        {IDS_OPTIONS_ROOT, u"Documentos coloridos"},
        {IDS_OPTION_SCREEN_DPI, u"Converter bitmaps usando a resolução da tela"},
        {IDS_OPTION_JPEG, u"Converter bitmaps em JPEG"},
        {IDS_FRAME_CAPTION, u"Propriedades de links do Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Documentos de imagem"},
        {IDS_NAME_EMPTY, u"Dê um nome ao aplicativo."},
        {IDS_NAME_INVALID, u"O nome do aplicativo não pode conter barra invertida (\\)."},
        {IDS_NAME_TOO_LONG, u"O nome do aplicativo pode ter no máximo 63 caracteres."},
        {IDS_NAME_EXISTS, u"Já existe um aplicativo com este nome. Escolha outro nome."},
        {IDS_PATH_INVALID, u"Selecione um aplicativo existente (um caminho de no máximo 259 caracteres)."},
        {IDS_ADD_CAPTION, u"Adicionar link de imagem"},
        {IDS_ADD_FAILED, u"Não foi possível adicionar o aplicativo."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
