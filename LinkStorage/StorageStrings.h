// The component's strings in the user's UI language (English where a language lacks one), as
// ANSI text in the thread's code page.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Types.h"

// The string, or "NULL" when the table does not hold it.
std::string LoadStorageString(UINT id);

// The English string, for the link log: its lines read the same whatever the user's language
// (the message boxes that repeat them speak the user's language).
std::string LoadStorageLogString(UINT id);

// A log text with its one insert "%1!s!" replaced by the argument.
std::string FormatStorageLogString(UINT id, std::string_view argument);
