// What a translation of the SMTP component gives: the texts of its dialogs (103, 108, 115),
// built in the one layout, and its string table as pairs of ids (SMTPPages.h) and texts. The
// translations are LinkSMTP/Languages/*.cpp.
#pragma once

#include "LinkSupport/LanguageResources.h"
#include "LinkSupport/PropertiesDialog.h"

struct SMTPDialogTexts {
    LinkPropertiesTexts properties;  // 103
    // 108: the labels of its rows, the check box and the button.
    const char16_t* host;
    const char16_t* port;
    const char16_t* encryption;
    const char16_t* integrated;
    const char16_t* user;
    const char16_t* password;
    const char16_t* emailTo;
    const char16_t* emailFrom;
    const char16_t* limit;
    const char16_t* editMessage;
    // 115
    const char16_t* messageCaption;
    const char16_t* subject;
    const char16_t* message;
    const char16_t* ok;
    const char16_t* cancel;
    // The width of 108's label column in dialog units; the fields take the rest.
    short labelWidth = 84;
};

// Dialogs 103 (the link's properties), 108 (a destination's configuration) and 115 (the
// subject and message).
LanguageResources::Dialogs SMTPDialogs(const SMTPDialogTexts& texts);
