// What the two kinds of help share: where the help files are, and registry strings. Free of the
// window layer's types, so that the file-side and the window-side code can both include it.
#pragma once

#include <string>

#include "Platform/Registry/Registry.h"

namespace help_files {

// The folder of the component that holds this code.
std::string ComponentFolder();

// <base>\Help\<language code>\<relative>, with the component's folder as base and then its
// parent; empty when neither exists.
std::string Find(const std::string& folder, const std::string& relative);

// A string value (REG_EXPAND_SZ expanded); empty when it cannot be read.
std::string RegistryString(HKEY root, const char* subKey, const char* value);

}  // namespace help_files
