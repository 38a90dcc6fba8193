// Folder searches: FindFirstFile, FindNextFile and FindClose with WIN32_FIND_DATA, in ANSI and
// UTF-16 forms. The last name of the pattern may hold "*" and "?", matched as Windows matches
// them, without regard to case: "*.*" matches every name, also one without a dot; "*." a name
// without an extension; a "?" before a dot or at the end also matches nothing. A search of a
// folder other than a drive's root gives "." and ".." too. Entries come in name order.
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"
#include "Platform/Files/FileOps.h"

namespace lk::detail {
// The one layout of the ANSI and UTF-16 records: what GetFileAttributesEx gives, and the name.
template <typename Char>
struct FindData : WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwReserved0;
    DWORD dwReserved1;
    Char cFileName[MAX_PATH];
    Char cAlternateFileName[14];
};
}  // namespace lk::detail
using WIN32_FIND_DATAA = lk::detail::FindData<CHAR>;
using WIN32_FIND_DATAW = lk::detail::FindData<WCHAR>;
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// The first match, or INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND (no match) or
// ERROR_PATH_NOT_FOUND (no such folder).
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
// The next match; FALSE with ERROR_NO_MORE_FILES after the last.
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);
BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE search);

namespace lk {

// Whether a name matches a pattern by the rules above.
bool MatchesWildcard(WStringView pattern, WStringView name);

}  // namespace lk
