// What a translation of the upload component gives: the texts of its dialogs (103, 108), built
// in the one layout, and its string table as pairs of ids (UploadPages.h) and texts. The
// translations are LinkUpload/Languages/*.cpp.
#pragma once

#include "LinkSupport/LanguageResources.h"
#include "LinkSupport/PropertiesDialog.h"

struct UploadDialogTexts {
    LinkPropertiesTexts properties;  // 103
    // 108: the labels of its rows and the check box; the protocols are names ("FTP", "SFTP",
    // "FTPS") and the same in every language.
    const char16_t* server;
    const char16_t* port;
    const char16_t* user;
    const char16_t* password;
    const char16_t* folder;
    const char16_t* passive;
    // The width of 108's label column in dialog units; the fields take the rest.
    short labelWidth = 70;
};

// Dialogs 103 (the link's properties) and 108 (a destination's server settings).
LanguageResources::Dialogs UploadDialogs(const UploadDialogTexts& texts);
