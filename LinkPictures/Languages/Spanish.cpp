// The Spanish (modern sort) texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesTexts kTexts{
    .pageText = u"Las aplicaciones de este grupo solo trabajan con documentos de imagen.",
    .deleteApplication = u"Eliminar",
    .addApplication = u"Agregar",
    .addCaption = u"Agregar vínculo de imagen",
    .addIntro = u"Aquí puede definir una aplicación propia que acepte documentos de imagen.",
    .step1 = u"Paso 1: seleccione la ruta de la aplicación",
    .browse = u"Examinar",
    .step2 = u"Paso 2: asigne un nombre a la aplicación",
    .step3 = u"Paso 3: seleccione un icono para la aplicación",
    .step4 = u"Paso 4: seleccione los formatos de imagen que admite la aplicación",
    .cancel = u"Cancelar",
    .add = u"Agregar",
    .help = u"Ayuda",
    .sendTo = u"Enviar a",
    .properties = u"Propiedades",
};

const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_SELECT_APPLICATION, u"Seleccione la aplicación que desea agregar"},
        {IDS_OPTIONS_ROOT, u"Documentos en color"},
        {IDS_OPTION_SCREEN_DPI, u"Convertir mapas de bits con la resolución de pantalla"},
        {IDS_OPTION_JPEG, u"Convertir mapas de bits a JPEG"},
        {IDS_FRAME_CAPTION, u"Propiedades de vínculos de Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Documentos de imagen"},
        {IDS_NAME_EMPTY, u"Escriba un nombre para la aplicación."},
        {IDS_NAME_INVALID, u"El nombre de la aplicación no puede contener una barra diagonal inversa (\\)."},
        {IDS_NAME_TOO_LONG, u"El nombre de la aplicación puede tener como máximo 63 caracteres."},
        {IDS_NAME_EXISTS, u"Ya hay una aplicación con este nombre. Elija otro nombre."},
        {IDS_PATH_INVALID, u"Seleccione una aplicación existente (una ruta de 259 caracteres como máximo)."},
        {IDS_ADD_CAPTION, u"Agregar vínculo de imagen"},
        {IDS_ADD_FAILED, u"No se pudo agregar la aplicación."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
