/*
 * Translates a mail call's numeric result into an outcome and a log text. Success and abort are
 * answered first, with texts fixed in the code; all else is a failure whose text comes from the
 * string table.
 */
#include "LinkEmail/MailResult.h"

#include "LinkEmail/SendMailStrings.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Mapi/Mapi.h"

namespace {

struct ErrorString {
    ULONG result;
    UINT id;
};

constexpr ErrorString kErrorStrings[] = {
    {MAPI_E_INSUFFICIENT_MEMORY, IDS_MAPI_INSUFFICIENT_MEMORY},
    {MAPI_E_TOO_MANY_FILES, IDS_MAPI_TOO_MANY_FILES},
    {MAPI_E_ATTACHMENT_NOT_FOUND, IDS_MAPI_ATTACHMENT_NOT_FOUND},
    {MAPI_E_ATTACHMENT_OPEN_FAILURE, IDS_MAPI_ATTACHMENT_OPEN_FAILURE},
};

}  // namespace

MailResult MailResultOf(ULONG result) {
    if (result == SUCCESS_SUCCESS)
        return {MailOutcome::Success, "The message was successfully transferred to the Email client."};
    if (result == MAPI_USER_ABORT)
        return {MailOutcome::Cancelled, "The user cancelled the transfer to the Email client."};
    // Stands for every code that the table does not list; the loop replaces it on a match, and no
    // code is listed twice.
    UINT id = IDS_MAPI_UNSPECIFIED_ERROR;
    for (const ErrorString& entry : kErrorStrings)
        if (entry.result == result)
            id = entry.id;
    return {MailOutcome::Failure, LoadResourceString(id)};
}

const char* ClosingText(MailOutcome outcome) {
    switch (outcome) {
        case MailOutcome::Success:
            return "The transfer to the Email client has completed successfully.";
        case MailOutcome::Cancelled:
            return "The user cancelled transfer to the Email client.";
        case MailOutcome::Failure:
            // Leaves the switch instead of returning, so a value outside the enumeration gets the
            // failure text too.
            break;
    }
    return "The transfer to the Email client has failed.";
}
