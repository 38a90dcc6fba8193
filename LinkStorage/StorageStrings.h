// The component's strings in the user's UI language (English where a language lacks one), as
// ANSI text in the thread's code page.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Types.h"

// The string, or "NULL" when the table does not hold it.
std::string LoadStorageString(UINT id);

// A message-resource text with its one insert "%1!s!" replaced by the argument.
std::string FormatStorageString(UINT id, std::string_view argument);
