/*
 * Serves fixed system and user defaults and keeps a separate current locale for each thread.
 */
#include "Platform/Base/Locale.h"

#include "Platform/Base/Errors.h"

namespace {
constexpr LCID kEnglishUnitedStates = 0x0409;
thread_local LCID threadLocale = kEnglishUnitedStates;
}  // namespace

LCID GetSystemDefaultLCID() {
    return kEnglishUnitedStates;
}
LCID GetUserDefaultLCID() {
    return kEnglishUnitedStates;
}
LCID GetThreadLocale() {
    return threadLocale;
}

BOOL SetThreadLocale(LCID locale) {
    if (locale == LOCALE_SYSTEM_DEFAULT)
        locale = GetSystemDefaultLCID();
    else if (locale == LOCALE_USER_DEFAULT)
        locale = GetUserDefaultLCID();
    // Tested after the placeholders are resolved, so they are never stored. LOCALE_NEUTRAL has
    // zero in its low 16 bits and is refused.
    if (LANGIDFROMLCID(locale) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    threadLocale = locale;
    return TRUE;
}
