// What a result of MAPISendMail means to LKSendMail: the text it logs and the outcome of the
// hand-off, and the closing line of each outcome.
#pragma once

#include <string>

#include "Platform/Base/Types.h"

enum class MailOutcome { Success, Cancelled, Failure };

struct MailResult {
    MailOutcome outcome;
    std::string text;
};

// Success and user abort have texts of their own; each error has its string of the program's
// table, every unlisted one "One or more unspecified errors occurred...".
MailResult MailResultOf(ULONG result);

// The closing line's text; every outcome but success is a failed transfer.
const char* ClosingText(MailOutcome outcome);
