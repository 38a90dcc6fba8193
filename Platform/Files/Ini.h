// INI files: GetPrivateProfileString, GetPrivateProfileInt, GetPrivateProfileSection,
// GetPrivateProfileSectionNames and WritePrivateProfileString, in ANSI and UTF-16 forms, read
// and written as Windows does it:
// - sections and keys compare without regard to case; blanks around names and values are
//   dropped, and a value read by key loses one pair of enclosing quotes;
// - a missing file, section or key gives the default (its trailing blanks dropped);
// - a value that does not fit is cut and the result is size - 1; a list (section names, the keys
//   of a section, a section's lines) that does not fit ends in two NULs and the result is
//   size - 2;
// - writing creates the file (not its folder); a null value deletes the key, a null key the
//   section; the rest of the file, comments included, stays as it was;
// - a file without a byte-order mark is ANSI text in the thread's code page, one with a UTF-16LE
//   or UTF-8 mark is read and written in that encoding.
// A file name without a folder is looked for in the Windows folder.
#pragma once

#include "Platform/Base/Types.h"

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR file);
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR file);
// The number at the start of the value (decimal, or hex after "0x"; a leading "-" negates); the
// default when the key is missing or empty, 0 when the value does not start with a number.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR file);
// The section's lines ("key=value"), each ended by a NUL, the list by a second one.
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR file);
DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR file);
DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file);
DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR file);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file);
