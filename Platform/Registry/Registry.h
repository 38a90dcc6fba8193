// The registry: RegOpenKeyEx, RegCreateKeyEx, RegCloseKey, RegQueryValueEx, RegSetValueEx,
// RegGetValue, RegDeleteValue, RegDeleteKey(Ex), RegDeleteTree, RegCopyTree, RegEnumKeyEx,
// RegEnumValue, RegQueryInfoKey, RegOverridePredefKey and RegFlushKey, in their ANSI (A) and
// UTF-16 (W) forms, over one SQLite database per root (registry.db); and our own RegReplaceTree.
//
// Hives: HKEY_LOCAL_MACHINE and HKEY_USERS\<user>; HKEY_CURRENT_USER is the current user's.
// HKEY_CLASSES_ROOT is the view of HKCU\Software\Classes over HKLM\Software\Classes; writes
// through it go to HKLM\Software\Classes unless RegOverridePredefKey sends them elsewhere
// (per-user registration). Names keep their case and compare without it. Values are stored
// with their exact bytes; REG_SZ, REG_EXPAND_SZ and REG_MULTI_SZ are UTF-16LE, and the ANSI
// forms convert in the thread's code page as Windows does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000003));

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

// Access rights (recorded, not enforced: one user owns a root).
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// RegCreateKeyEx options and dispositions.
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_OPTION_VOLATILE = 1;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// RegGetValue flags.
inline constexpr DWORD RRF_RT_REG_NONE = 0x00000001;
inline constexpr DWORD RRF_RT_REG_SZ = 0x00000002;
inline constexpr DWORD RRF_RT_REG_EXPAND_SZ = 0x00000004;
inline constexpr DWORD RRF_RT_REG_BINARY = 0x00000008;
inline constexpr DWORD RRF_RT_REG_DWORD = 0x00000010;
inline constexpr DWORD RRF_RT_REG_MULTI_SZ = 0x00000020;
inline constexpr DWORD RRF_RT_REG_QWORD = 0x00000040;
inline constexpr DWORD RRF_RT_ANY = 0x0000FFFF;
inline constexpr DWORD RRF_NOEXPAND = 0x10000000;

// Every function returns a Win32 error code (ERROR_SUCCESS on success), as the registry API does.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM sam, PHKEY result);
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM sam, PHKEY result);
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM sam,
                     void* security, PHKEY result, LPDWORD disposition);
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM sam,
                     void* security, PHKEY result, LPDWORD disposition);
LONG RegCloseKey(HKEY key);

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD cbData);
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD cbData);
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD cbData);
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD cbData);
LONG RegGetValueA(HKEY key, LPCSTR subKey, LPCSTR value, DWORD flags, LPDWORD type, void* data,
                  LPDWORD cbData);
LONG RegGetValueW(HKEY key, LPCWSTR subKey, LPCWSTR value, DWORD flags, LPDWORD type, void* data,
                  LPDWORD cbData);
LONG RegDeleteValueA(HKEY key, LPCSTR valueName);
LONG RegDeleteValueW(HKEY key, LPCWSTR valueName);

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
LONG RegDeleteKeyExA(HKEY key, LPCSTR subKey, REGSAM sam, DWORD reserved);
LONG RegDeleteKeyExW(HKEY key, LPCWSTR subKey, REGSAM sam, DWORD reserved);
// Deletes the subkey's tree (or, with no subKey, the key's values and subkeys), in one transaction.
LONG RegDeleteTreeA(HKEY key, LPCSTR subKey);
LONG RegDeleteTreeW(HKEY key, LPCWSTR subKey);
// Copies the subkey's tree into dest (merging, as Windows does), in one transaction.
LONG RegCopyTreeA(HKEY source, LPCSTR subKey, HKEY dest);
LONG RegCopyTreeW(HKEY source, LPCWSTR subKey, HKEY dest);
// Our own extension: makes dest's values and subkeys an exact copy of the subkey's tree, in one
// transaction, writing only the differences (nothing when dest already is a copy). What the
// source lacks is deleted from dest; a changed value keeps its place, new values come after the
// old ones. ERROR_INVALID_PARAMETER when one tree holds the other.
LONG RegReplaceTreeA(HKEY source, LPCSTR subKey, HKEY dest);
LONG RegReplaceTreeW(HKEY source, LPCWSTR subKey, HKEY dest);
// Our own extension: gives dest what RegCopyTree gives it (the source's values and subkeys
// merged over what dest holds, which keeps whatever the source lacks), in one transaction,
// writing only what changed in either tree since the last merge of the same two trees (their
// first merge is a whole copy). ERROR_INVALID_PARAMETER when one tree holds the other.
LONG RegMergeTreeA(HKEY source, LPCSTR subKey, HKEY dest);
LONG RegMergeTreeW(HKEY source, LPCWSTR subKey, HKEY dest);

namespace lk {

struct RegTreeValue {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// A key read whole: its values in creation order, its subkeys in enumeration order.
struct RegTreeKey {
    std::string name;
    std::vector<RegTreeValue> values;
    std::vector<RegTreeKey> subkeys;
};

}  // namespace lk

// Our own extension: reads the subkey's whole tree in one query, as RegEnumKeyEx and
// RegEnumValue would give it key by key (names and string data in the thread's code page).
LONG RegReadTreeA(HKEY key, LPCSTR subKey, lk::RegTreeKey& tree);

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD cchName, LPDWORD reserved, LPSTR keyClass,
                   LPDWORD cchClass, void* lastWriteTime);
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD cchName, LPDWORD reserved, LPWSTR keyClass,
                   LPDWORD cchClass, void* lastWriteTime);
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD cchValueName, LPDWORD reserved,
                   LPDWORD type, LPBYTE data, LPDWORD cbData);
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD cchValueName, LPDWORD reserved,
                   LPDWORD type, LPBYTE data, LPDWORD cbData);
LONG RegQueryInfoKeyA(HKEY key, LPSTR keyClass, LPDWORD cchClass, LPDWORD reserved, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, void* lastWriteTime);
LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD cchClass, LPDWORD reserved, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, void* lastWriteTime);

// Maps a predefined key (HKEY_CLASSES_ROOT) to another open key for this process, or back to
// itself with a null newKey.
LONG RegOverridePredefKey(HKEY key, HKEY newKey);
// Makes every change committed so far durable (it survives a crash or power loss).
LONG RegFlushKey(HKEY key);

namespace lk {

// True when the registry takes `name` as one key name: not empty, at most 255 UTF-16
// characters, no "\" (every other character, "*", "/", ":" and ".." included, is a name).
bool IsKeyName(WStringView name);
bool IsKeyName(std::string_view ansiName);

// The account whose hive is HKEY_CURRENT_USER (HKEY_USERS\<name>): the process's user name.
std::string RegistryUserName();

// The current root's registry database file.
std::filesystem::path RegistryPath();

}  // namespace lk
