// The Spanish (modern sort) texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties = {u"Los documentos escaneados a este destino se envían por correo electrónico a través de "
                   u"un servidor SMTP.",
                   u"Este vínculo no tiene propiedades de configuración globales. Configure los ajustes del "
                   u"servidor de destino en la ventana «Propiedades de configuración de escaneo».",
                   u"Ver archivo de registro"},
    .host = u"Servidor SMTP",
    .port = u"Puerto",
    .encryption = u"Cifrado",
    .integrated = u"Usar la autenticación integrada de Windows",
    .user = u"Usuario (DOMINIO\\Nombre)",
    .password = u"Contraseña",
    .emailTo = u"Correo para",
    .emailFrom = u"Correo de",
    .limit = u"Límite de tamaño (MB)",
    .editMessage = u"Editar asunto y mensaje",
    .messageCaption = u"Asunto y mensaje del correo",
    .subject = u"Asunto",
    .message = u"Mensaje",
    .ok = u"Aceptar",
    .cancel = u"Cancelar",
    .labelWidth = 95,
};

const LanguageResources kSpanish{
    LANG_SPANISH_MODERN,
    {
        {IDS_PORT_RANGE, u"El puerto debe ser un valor entre 0 y 65535"},
        {IDS_DIGITS_ONLY, u"No puede contener caracteres especiales.\r\nUse solo [0-9]."},
        {IDS_EMAIL_LENGTH, u"La dirección de correo debe tener menos de 254 caracteres"},
        {IDS_PROPERTIES_TITLE, u"Propiedades de SMTP"},
        {IDS_ERROR, u"Error"},
        {IDS_HOST_CHARACTERS,
         u"El nombre de host no puede contener caracteres especiales.\r\nUse solo [a-z][A-Z][0-9] y [.-]."},
        {IDS_CONFIGURATION_TITLE, u"Configuración de SMTP"},
        {IDS_DEFAULT_SUBJECT, u"Destino SMTP de Larkspan 4"},
        {IDS_DEFAULT_MESSAGE, u"Se adjuntan las imágenes escaneadas por Larkspan 4."},
        {IDS_NO_ENCRYPTION, u"Ninguno"},
        {IDS_FRAME_CAPTION, u"Propiedades de vínculos de Larkspan 4.6"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
