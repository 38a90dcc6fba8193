// Temporary files: GetTempPath and GetTempFileName, in ANSI and UTF-16 forms. The temporary
// folder is the user's C:\Users\<user>\AppData\Local\Temp\ (created on demand), whatever the
// native TMPDIR says, so that paths the system writes stay Windows paths under drive C:.
#pragma once

#include "Platform/Base/Types.h"

// The folder with its trailing backslash; the length without NUL, or the size needed with it.
DWORD GetTempPathA(DWORD size, LPSTR buffer);
DWORD GetTempPathW(DWORD size, LPWSTR buffer);

// folder + "\" + the first three characters of prefix + the number in upper-case hex + ".tmp",
// into tempFile (MAX_PATH characters). With unique 0 the function picks a number whose file does
// not exist yet and creates the file (empty); otherwise it only forms the name with the low 16
// bits of unique. Returns the number, or 0 and the last error (ERROR_DIRECTORY for a folder that
// does not exist, ERROR_FILE_EXISTS when every number is taken).
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR tempFile);
UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR tempFile);
