// The files beside the registry: the scanner settings templates in the "Profiles" folder of the
// store's module folder, their per-user copies in the application-data folder, and the default
// copy folder below the user's documents.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lk::config {

// The Windows path of the folder that holds the store's module, without the last "\"; nothing
// when the module's path cannot be had.
std::optional<std::string> ModuleFolder();

// "<module folder>\Profiles\<scanner><extension>"; nothing without a module folder or when the
// scanner's name cannot be a file name.
std::optional<std::string> ProfileTemplate(std::string_view scanner, std::string_view extension);

bool FileExists(const std::string& path);

// The contents of a file named by its Windows path; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// "<documents>\My Scanned Documents", both folders made when missing; nothing without them.
std::optional<std::string> DefaultCopyFolder();

// A copy of the template as "<application data>\Larkspan 4.0\L<guid>K.ini", that folder made
// when missing (the application-data folder always exists). The copy's path, or nothing when
// no GUID or application-data folder could be had or the copy failed.
std::optional<std::string> CopySettingsTemplate(const std::string& templatePath);

// The settings file named by "IniFile" in the key `keyPath`: when it is empty, a new copy of
// the template, whose path is then written there. Nothing when the copy could not be made.
std::optional<std::string> SettingsFile(const std::string& keyPath, const std::string& templatePath);

}  // namespace lk::config
