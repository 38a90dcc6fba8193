#include "LinkEmail/SendMailStrings.h"

#include "Platform/Ui/Resources.h"

namespace {

const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {{IDS_MAPI_UNSPECIFIED_ERROR, u"One or more unspecified errors occurred. No message was sent."},
     {IDS_MAPI_ATTACHMENT_NOT_FOUND, u"The specified attachment was not found. No message was sent."},
     {IDS_MAPI_ATTACHMENT_OPEN_FAILURE,
      u"The specified attachment could not be opened. No message was sent."},
     {IDS_MAPI_TOO_MANY_FILES, u"There were too many file attachments. No message was sent."},
     {IDS_MAPI_INSUFFICIENT_MEMORY, u"There was insufficient memory to proceed. No message was sent."}}};
const lk::ModuleResources kResources{lk::ui::Strings(kEnglish)};

}  // namespace
