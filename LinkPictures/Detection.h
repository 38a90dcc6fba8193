// The detection of installed picture and OCR applications: two fixed tables, one of programs
// found through their shell command keys below HKEY_CLASSES_ROOT, one of programs found through
// their uninstall entries. Each application found that has no destination yet gets an entry
// below the entries key and a record in the table; the first row of a name that is found wins.
#pragma once

#include <optional>
#include <string>

#include "LinkPictures/PictureLinkTable.h"
#include "Platform/Base/SystemVersion.h"

// Runs both tables on the open entries key.
void DetectInstalledApplications(HKEY entries, PictureLinkTable& table);

// The operating-system code of a version: "95", "98", "ME" on the 9x platform, "NT", "2K",
// "XP" on the NT platform, empty on another platform.
std::string OsCodeOf(const OSVERSIONINFOA& version);
// The code of this system; false when the version cannot be read.
bool GetOsCode(std::string& code);

// The program of a command text, as the detection takes it: environment strings expanded; a
// quoted program cut after its closing quote, else the text in lower case cut at the blank
// after ".exe" (or ".dll"). A rundll text gives its library as the program, the rundll
// program (in the Windows folder) and the entry point with its arguments.
struct DetectedProgram {
    std::string executablePath;
    std::string rundllProgram;  // Invokeparam2 of the rundll form
    std::string entryPoint;     // Invokeparam1 of the rundll form
};
DetectedProgram ProgramOfCommand(const std::string& command);

// The install folder that an uninstall text names (installer forms of ISUNINST.EXE, SETUP.EXE
// and UNWISE.EXE), upper-cased as the text is compared; nothing for another form.
std::optional<std::string> FolderOfUninstallText(const std::string& text);
