// Texts of the component's string table, loaded by number.
#pragma once

#include <string>

#include "Platform/Base/Types.h"

// The string of that number in the user's UI language (English as fallback), in the thread's
// ANSI code page, from the resources of the component that holds this code; "NULL" when the
// component has no strings or this one is missing or empty.
std::string LoadResourceString(UINT id);
