// The Spanish (modern sort) texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"Los documentos escaneados al almacenamiento se guardan en las carpetas que elija aquí.",
    .location = u"Ubicación de almacenamiento",
    .browse = u"Examinar",
    .prompt = u"Preguntar por la carpeta de destino",
    .openFolder = u"Abrir la carpeta de almacenamiento al terminar el escaneo",
    .fileLock = u"Bloqueo de archivos",
    .waiting = u"Documentos del vínculo «Grabar en CD» en espera de grabación…",
    .burn = u"Grabar en CD…",
    .optionsGroup = u"Seleccione la carpeta y las opciones de transferencia",
};

const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_LAYOUT_ROOT, u"Todos los documentos están en la raíz"},
        {IDS_LAYOUT_WEEK, u"Los documentos se guardan en carpetas por semana"},
        {IDS_LAYOUT_MONTH, u"Los documentos se guardan en carpetas por mes"},
        {IDS_PROPERTIES_TITLE, u"Almacenamiento"},
        {IDS_LAYOUT_TYPE, u"Los documentos se guardan en carpetas por tipo"},
        {IDS_OPTIONS_TITLE, u"Opciones de almacenamiento"},
        {IDS_NOT_ENOUGH_SPACE,
         u"No queda espacio suficiente para agregar todos los documentos a la imagen del CD. Haga clic en "
         u"Aceptar para continuar con la operación."},
        {IDS_CD_BURN_CAPTION, u"Vínculo de grabación de CD"},
        {IDS_CD_FULL,
         u"Hay datos suficientes para llenar un CD-ROM. Haga clic en Aceptar para iniciar el asistente de "
         u"grabación de CD."},
        {IDS_LAYOUT_GROUP, u"Estructura de almacenamiento"},
        {IDS_SELECT_LOCATION, u"Seleccione la ubicación para almacenar los documentos"},
        {IDS_CD_GROUP, u"Opciones de la grabadora de CD"},
        {IDS_CD_NOTICE, u"Mostrar un mensaje cuando se pueda grabar un CD de 5\" (700 MB)"},
        {IDS_CD_LINK_NAME, u"Grabar en CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"Transferir a almacenamiento"},
        {IDS_COULD_NOT_CREATE, u"No se pudo crear %1!s!"},
        {IDS_FRAME_CAPTION, u"Propiedades de vínculos de Larkspan 4.6"},
        {IDS_CREATE_CAPTION, u"Ubicación de almacenamiento"},
        {IDS_CREATE_QUESTION, u"La ubicación de almacenamiento «%s» no existe. ¿Desea crearla?"},
        {IDS_ERROR_CAPTION, u"Error"},
        {IDS_INVALID_CHARACTERS,
         u"Una ubicación no puede contener ninguno de los siguientes caracteres: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
