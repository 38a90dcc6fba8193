/*
 * Works out the user's interface language as a LANGID from environment variables. LanguageFromName
 * turns a locale name or a number into an id with the help of a fixed table, and uses 0 for "not
 * known". GetUserDefaultUILanguage tries the application's own variable first, then the POSIX
 * ones, and ends at US English. The environment is read anew on every call, and the other two
 * queries forward to the same function.
 */
#include "Platform/Ui/Language.h"

#include <cstdlib>
#include <string>

#include "Platform/Base/Text.h"

namespace lk::ui {
namespace {

struct LocaleEntry {
    const char* language;
    const char* region;  // "" for the language's default
    LANGID id;
};

// Lookups compare exactly after changing case, so languages are written here in lower case and
// regions in upper case. The entry with an empty region also answers for regions that are not
// listed.
constexpr LocaleEntry kLocales[] = {
    {"en", "", 0x0409},     {"en", "US", 0x0409}, {"en", "GB", 0x0809}, {"en", "AU", 0x0C09},
    {"en", "CA", 0x1009},   {"en", "NZ", 0x1409}, {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09},
    {"de", "", 0x0407},     {"de", "DE", 0x0407}, {"de", "CH", 0x0807}, {"de", "AT", 0x0C07},
    {"de", "LU", 0x1007},   {"de", "LI", 0x1407}, {"fr", "", 0x040C},   {"fr", "FR", 0x040C},
    {"fr", "BE", 0x080C},   {"fr", "CA", 0x0C0C}, {"fr", "CH", 0x100C}, {"fr", "LU", 0x140C},
    {"it", "", 0x0410},     {"it", "IT", 0x0410}, {"it", "CH", 0x0810}, {"es", "", 0x0C0A},
    {"es", "ES", 0x0C0A},   {"es", "MX", 0x080A}, {"es", "AR", 0x2C0A}, {"es", "CO", 0x240A},
    {"es", "CL", 0x340A},   {"es", "US", 0x540A}, {"pt", "", 0x0416},   {"pt", "BR", 0x0416},
    {"pt", "PT", 0x0816},   {"ru", "", 0x0419},   {"tr", "", 0x041F},   {"ko", "", 0x0412},
    {"ja", "", 0x0411},     {"zh", "", 0x0804},   {"zh", "CN", 0x0804}, {"zh", "SG", 0x1004},
    {"zh", "TW", 0x0404},   {"zh", "HK", 0x0C04}, {"zh", "MO", 0x1404}, {"zh", "HANS", 0x0804},
    {"zh", "HANT", 0x0404}, {"nl", "", 0x0413},   {"nl", "BE", 0x0813}, {"pl", "", 0x0415},
    {"sv", "", 0x041D},     {"da", "", 0x0406},   {"fi", "", 0x040B},   {"nb", "", 0x0414},
    {"no", "", 0x0414},     {"cs", "", 0x0405},   {"hu", "", 0x040E},   {"el", "", 0x0408},
    {"he", "", 0x040D},     {"ar", "", 0x0401},
};

// Base 0 lets the prefix choose the notation: "0x0407" and "1031" both give 0x0407. Trailing
// characters, zero and values above 0xFFFF give 0; that includes overflow, where strtoul returns
// its largest value.
LANGID FromNumber(const std::string& text) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 0);
    return end && *end == 0 && value > 0 && value <= 0xFFFF ? static_cast<LANGID>(value) : 0;
}

}  // namespace

LANGID LanguageFromName(std::string_view name) {
    // Drops the encoding and modifier of a POSIX name: "de_DE.UTF-8" becomes "de_DE".
    std::string text(name.substr(0, name.find_first_of(".@")));
    if (text.empty())
        return 0;
    if (text[0] >= '0' && text[0] <= '9')
        return FromNumber(text);
    size_t cut = text.find_first_of("-_");
    std::string language = ToLower(std::string_view(text).substr(0, cut));
    // Everything after the first separator counts as region, so "zh-Hant-TW" gives "HANT-TW" here
    // and "HANT" after the step below, while "de-Latn-CH" ends as "CH".
    std::string region = cut == std::string::npos ? "" : ToUpper(std::string_view(text).substr(cut + 1));
    // "zh-Hant-TW": the script decides for Chinese; other languages ignore a script.
    if (region.size() > 4 && region[4] == '-')
        region = language == "zh" ? region.substr(0, 4) : region.substr(5);
    LANGID fallback = 0;
    for (const auto& entry : kLocales) {
        if (language != entry.language)
            continue;
        if (region == entry.region)
            return entry.id;
        // Remembered while the search goes on, since an exact region may follow: "de-CH" reaches
        // 0x0807, but "de-XX" ends with the default 0x0407.
        if (!*entry.region)
            fallback = entry.id;
    }
    return fallback;
}

}  // namespace lk::ui

LANGID GetUserDefaultUILanguage() {
    if (const char* chosen = std::getenv("LARKSPAN_UI_LANGUAGE"); chosen && *chosen)
        if (LANGID id = lk::ui::LanguageFromName(chosen))
            return id;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        LANGID id = lk::ui::LanguageFromName(value);
        // The first variable that is set and not empty settles the matter, even if its value is
        // unknown: LC_ALL "C" with LANG "de_DE" gives US English.
        return id ? id : LANG_ENGLISH_US;  // "C", "POSIX" and unknown locales
    }
    return LANG_ENGLISH_US;
}

LANGID GetUserDefaultLangID() {
    return GetUserDefaultUILanguage();
}
LANGID GetThreadUILanguage() {
    return GetUserDefaultUILanguage();
}
