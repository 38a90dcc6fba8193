// The folder of a module's file: its Windows path up to the last backslash.
#pragma once

#include <string>

#include "Platform/Base/Handle.h"

// The folder of the module's file (null: the program's), or an empty text when the file name
// cannot be had or holds no backslash.
std::string ModuleFolder(HMODULE module);

// The path up to (not including) its last backslash; empty when it has none.
std::string ParentFolder(const std::string& path);
