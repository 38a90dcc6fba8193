// The Spanish (modern sort) texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties = {u"Los documentos escaneados a este destino se transfieren a un servidor FTP, SFTP o FTPS.",
                   u"Este vínculo no tiene propiedades de configuración globales. Configure los ajustes del "
                   u"servidor de destino en la ventana «Propiedades de configuración de escaneo».",
                   u"Ver archivo de registro"},
    .server = u"Servidor",
    .port = u"Puerto",
    .user = u"Usuario",
    .password = u"Contraseña",
    .folder = u"Carpeta de destino:",
    .passive = u"Usar modo pasivo",
    .labelWidth = 90,
};

const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_FTP_PORT_RANGE, u"El puerto debe ser un valor entre 0 y 65535"},
        {IDS_FTP_ERROR, u"Error"},
        {IDS_FTP_HOST_CHARACTERS,
         u"El nombre de host no puede contener caracteres especiales.\r\nUse solo [a-z][A-Z][0-9] y [.-]."},
        {IDS_FTP_PROPERTIES_TITLE, u"Propiedades de transferencia FTP"},
        {IDS_FTP_CONFIGURATION_TITLE, u"Configuración de transferencia FTP"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
