// Thread locales: GetThreadLocale, SetThreadLocale, GetSystemDefaultLCID, GetUserDefaultLCID.
// Each thread starts with the user's default locale; LOCALE_SYSTEM_DEFAULT and
// LOCALE_USER_DEFAULT stand for the defaults and resolve to them when set.
#pragma once

#include "Platform/Base/Types.h"

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_NEUTRAL = 0x0000;

constexpr LANGID LANGIDFROMLCID(LCID lcid) {
    return static_cast<LANGID>(lcid & 0xFFFF);
}
constexpr WORD PRIMARYLANGID(LANGID lang) {
    return static_cast<WORD>(lang & 0x3FF);
}

// English (United States), 0x0409, on this platform for both defaults.
LCID GetSystemDefaultLCID();
LCID GetUserDefaultLCID();

LCID GetThreadLocale();
// Returns FALSE (ERROR_INVALID_PARAMETER) for a locale with no language part.
BOOL SetThreadLocale(LCID locale);
