// Languages: LANGID values as Windows numbers them (MAKELANGID, SUBLANGID; PRIMARYLANGID
// is Platform/Base/Locale.h's),
// GetUserDefaultUILanguage, GetUserDefaultLangID and GetThreadUILanguage.
//
// The user's UI language is LARKSPAN_UI_LANGUAGE when set (a LANGID such as "0x0407" or "1031",
// or a locale name such as "de-DE" or "de_DE.UTF-8"), else the POSIX locale (LC_ALL,
// LC_MESSAGES, LANG); a locale of "C" or "POSIX", or none, is US English.
#pragma once

#include <string_view>

#include "Platform/Base/Locale.h"
#include "Platform/Base/Types.h"

constexpr LANGID MAKELANGID(WORD primary, WORD sub) {
    return static_cast<LANGID>((sub << 10) | primary);
}
constexpr WORD SUBLANGID(LANGID id) {
    return id >> 10;
}

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD LANG_CHINESE = 0x04;
inline constexpr WORD LANG_GERMAN = 0x07;
inline constexpr WORD LANG_ENGLISH = 0x09;
inline constexpr WORD LANG_SPANISH = 0x0A;
inline constexpr WORD LANG_FRENCH = 0x0C;
inline constexpr WORD LANG_ITALIAN = 0x10;
inline constexpr WORD LANG_JAPANESE = 0x11;
inline constexpr WORD LANG_KOREAN = 0x12;
inline constexpr WORD LANG_DUTCH = 0x13;
inline constexpr WORD LANG_POLISH = 0x15;
inline constexpr WORD LANG_PORTUGUESE = 0x16;
inline constexpr WORD LANG_RUSSIAN = 0x19;
inline constexpr WORD LANG_SWEDISH = 0x1D;
inline constexpr WORD LANG_TURKISH = 0x1F;
inline constexpr WORD SUBLANG_NEUTRAL = 0x00;
inline constexpr WORD SUBLANG_DEFAULT = 0x01;

// The eleven languages of the user interface.
inline constexpr LANGID LANG_ENGLISH_US = 0x0409;
inline constexpr LANGID LANG_GERMAN_GERMANY = 0x0407;
inline constexpr LANGID LANG_FRENCH_FRANCE = 0x040C;
inline constexpr LANGID LANG_ITALIAN_ITALY = 0x0410;
inline constexpr LANGID LANG_SPANISH_MODERN = 0x0C0A;
inline constexpr LANGID LANG_PORTUGUESE_BRAZIL = 0x0416;
inline constexpr LANGID LANG_RUSSIAN_RUSSIA = 0x0419;
inline constexpr LANGID LANG_TURKISH_TURKEY = 0x041F;
inline constexpr LANGID LANG_KOREAN_KOREA = 0x0412;
inline constexpr LANGID LANG_CHINESE_SIMPLIFIED = 0x0804;
inline constexpr LANGID LANG_CHINESE_TRADITIONAL = 0x0404;

LANGID GetUserDefaultUILanguage();
LANGID GetUserDefaultLangID();
LANGID GetThreadUILanguage();

namespace lk::ui {
// The LANGID of a locale name ("de-DE", "pt_BR.UTF-8", "zh-Hant", "ja") or of a number
// ("0x0416", "1046"); 0 when the name is not known.
LANGID LanguageFromName(std::string_view name);
}  // namespace lk::ui
