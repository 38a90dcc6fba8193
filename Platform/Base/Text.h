// Text conversion and comparison: MultiByteToWideChar and WideCharToMultiByte over a per-thread
// ANSI code page (65001, UTF-8, by default; 1252, and through iconv 1250, 1251, 1253, 1254, 932,
// 936, 949 and 950), and the case-insensitive comparisons of lstrcmpi, _stricmp and
// CompareString with NORM_IGNORECASE, over the Unicode case mappings of every script.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_1252 = 1252;
inline constexpr UINT CP_UTF8 = 65001;

// The ANSI code page of the calling thread (GetACP); SetThreadAnsiCodePage returns false for a
// code page the layer does not know, and leaves the current one in place.
UINT GetACP();
bool SetThreadAnsiCodePage(UINT codePage);

// The ANSI code page every thread starts with comes from the process's locale (LC_ALL, LC_CTYPE,
// LANG): the character set the locale names ("ru_RU.CP1251", "zh_TW.Big5"), else the Windows code
// page of its language ("de_DE" 1252, "ru_RU" 1251, "tr_TR" 1254, "ko_KR" 949, "zh_CN" 936,
// "zh_TW" 950). A UTF-8 locale, the C locale and no locale keep UTF-8.
UINT AnsiCodePageOfLocale(std::string_view locale);

// ANSI text in codePage (CP_ACP: the thread's) to UTF-16 and back. Bytes that are not valid in
// the code page become U+FFFD; characters the code page lacks become '?'.
WString AnsiToWide(std::string_view text, UINT codePage = CP_ACP);
std::string WideToAnsi(WStringView text, UINT codePage = CP_ACP);

// UTF-8 and UTF-16 whatever the thread's code page (file names and registry storage).
WString Utf8ToWide(std::string_view text);
std::string WideToUtf8(WStringView text);

// Case-insensitive comparison, <0, 0 or >0, as the registry and the file system compare names.
// The narrow forms read their text in the thread's code page.
int CompareNoCase(WStringView a, WStringView b);
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(WStringView a, WStringView b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The text folded for case-insensitive lookup (a key for maps and database indexes).
WString FoldCase(WStringView text);
std::string FoldCaseUtf8(std::string_view utf8);

// Upper and lower case of a UTF-16 text (CharUpper, CharLower).
WString ToUpper(WStringView text);
WString ToLower(WStringView text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
