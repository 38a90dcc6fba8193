// .reg files, as the registry editor imports and exports them: "Windows Registry Editor
// Version 5.00" (UTF-16LE with a byte order mark) and "REGEDIT4" (ANSI, the thread's code
// page). An import is one transaction: a file with a bad line writes nothing.
#pragma once

#include <filesystem>
#include <string>

#include "Platform/Registry/RegPath.h"

namespace lk {

enum class RegFileVersion { Version5, Regedit4 };

// What went wrong, for a person: the Win32 code, the line of the file (0 when none applies)
// and a message that names both.
struct RegFileError {
    LONG code = ERROR_SUCCESS;
    unsigned line = 0;
    std::string message;
};

struct RegImportCounts {
    unsigned keys = 0;       // key sections created or opened
    unsigned values = 0;     // values written
    unsigned deletions = 0;  // [-key] sections and "name"=- lines
};

// Imports the text of a .reg file (its bytes as stored).
LONG ImportRegText(std::string_view bytes, RegImportCounts* counts = nullptr, RegFileError* error = nullptr);
LONG ImportRegFile(const std::filesystem::path& file, RegImportCounts* counts = nullptr,
                   RegFileError* error = nullptr);

// The key's tree as a .reg file's bytes, each key with its values, subkeys in enumeration order.
LONG ExportRegText(const RegPath& key, RegFileVersion version, std::string& bytes,
                   RegFileError* error = nullptr);
LONG ExportRegFile(const RegPath& key, const std::filesystem::path& file,
                   RegFileVersion version = RegFileVersion::Version5, RegFileError* error = nullptr);

}  // namespace lk
