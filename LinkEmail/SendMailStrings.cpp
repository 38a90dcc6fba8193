#include "LinkEmail/SendMailStrings.h"

#include "Platform/Ui/Resources.h"

namespace {

// Every text of the program is a line of the link log, and a log reads the same in every
// language: the table is neutral and has no translations. The texts written in the code (the
// results of success and cancel, the library's failures, the closing lines and the message's
// subject) are fixed in the same way.
const lk::ui::StringTable kFixed{
    LANG_NEUTRAL,
    {{IDS_MAPI_UNSPECIFIED_ERROR, u"One or more unspecified errors occurred. No message was sent."},
     {IDS_MAPI_ATTACHMENT_NOT_FOUND, u"The specified attachment was not found. No message was sent."},
     {IDS_MAPI_ATTACHMENT_OPEN_FAILURE,
      u"The specified attachment could not be opened. No message was sent."},
     {IDS_MAPI_TOO_MANY_FILES, u"There were too many file attachments. No message was sent."},
     {IDS_MAPI_INSUFFICIENT_MEMORY, u"There was insufficient memory to proceed. No message was sent."}}};
const lk::ModuleResources kResources{lk::ui::Strings(kFixed)};

}  // namespace
