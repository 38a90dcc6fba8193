// .reg files, as the registry editor imports and exports them: "Windows Registry Editor
// Version 5.00" (UTF-16LE with a byte order mark) and "REGEDIT4" (ANSI, in the code page it was
// written in: 1252 unless told otherwise). An import is one transaction: a file with a bad line
// writes nothing; it reads the file line by line, so that a large value is held once. An export
// writes what it cannot carry (a value's text with a line break, bytes of a type of its own) as
// hex that imports to the same bytes, and fails naming the key or value whose name, or whose
// text in a REGEDIT4 file, the format cannot hold (a line break, a character outside the code
// page).
#pragma once

#include <filesystem>
#include <string>

#include "Platform/Base/Text.h"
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
LONG ImportRegText(std::string_view bytes, RegImportCounts* counts = nullptr, RegFileError* error = nullptr,
                   UINT ansiCodePage = CP_1252);
LONG ImportRegFile(const std::filesystem::path& file, RegImportCounts* counts = nullptr,
                   RegFileError* error = nullptr, UINT ansiCodePage = CP_1252);

// The key's tree as a .reg file's bytes, each key with its values, subkeys in enumeration order.
LONG ExportRegText(const RegPath& key, RegFileVersion version, std::string& bytes,
                   RegFileError* error = nullptr, UINT ansiCodePage = CP_1252);
LONG ExportRegFile(const RegPath& key, const std::filesystem::path& file,
                   RegFileVersion version = RegFileVersion::Version5, RegFileError* error = nullptr,
                   UINT ansiCodePage = CP_1252);

}  // namespace lk
