/*
 * Holds the fixed table of recognition languages and derives the other forms from it: the rows
 * with loaded display texts, and the English string table. The engine name is the key that is
 * stored and given to the engine, while the string id leads to the text a person sees, so a
 * translation changes the second and leaves the first alone. Beside the table stand the choice of
 * a default language from the user interface language and the splitting of a stored selection. The
 * names returned as defaults must be spelled as in the table.
 */
#include "Conversion/RecognitionLanguages.h"

#include "LinkSupport/ResourceString.h"
#include "Platform/Ui/Language.h"

namespace {

// Engine name, string id (2000 + the position, except Lak 2105, Lappish 2099 and Luba 2100)
// and English display text.
const RecognitionLanguage kRows[] = {
    {"Abkhaz", 2000, u"Abkhaz"},
    {"Adyghe", 2001, u"Adyghe"},
    {"Afrikaans", 2002, u"Afrikaans"},
    {"Agul", 2003, u"Agul"},
    {"Albanian", 2004, u"Albanian"},
    {"Altaic", 2005, u"Altai"},
    {"Arabic", 2006, u"Arabic (Saudi Arabia)"},
    {"ArmenianEastern", 2007, u"Armenian (Eastern)"},
    {"ArmenianGrabar", 2008, u"Armenian (Grabar)"},
    {"ArmenianWestern", 2009, u"Armenian (Western)"},
    {"Awar", 2010, u"Avar"},
    {"Aymara", 2011, u"Aymara"},
    {"AzeriCyrillic", 2012, u"Azeri (Cyrillic)"},
    {"AzeriLatin", 2013, u"Azeri (Latin)"},
    {"Bashkir", 2014, u"Bashkir"},
    {"Basque", 2015, u"Basque"},
    {"Belarusian", 2016, u"Belarusian"},
    {"Bemba", 2017, u"Bemba"},
    {"Blackfoot", 2018, u"Blackfoot"},
    {"Breton", 2019, u"Breton"},
    {"Bugotu", 2020, u"Bugotu"},
    {"Bulgarian", 2021, u"Bulgarian"},
    {"Buryat", 2022, u"Buryat"},
    {"Catalan", 2023, u"Catalan"},
    {"Chamorro", 2024, u"Chamorro"},
    {"Chechen", 2025, u"Chechen"},
    {"ChinesePRC", 2026, u"Chinese Simplified"},
    {"ChinesePRC+English", 2027, u"Chinese Simplified and English"},
    {"ChineseTaiwan", 2028, u"Chinese Traditional"},
    {"ChineseTaiwan+English", 2029, u"Chinese Traditional and English"},
    {"Chukcha", 2030, u"Chukchee"},
    {"Chuvash", 2031, u"Chuvash"},
    {"Corsican", 2032, u"Corsican"},
    {"CrimeanTatar", 2033, u"Crimean Tatar"},
    {"Croatian", 2034, u"Croatian"},
    {"Crow", 2035, u"Crow"},
    {"Czech", 2036, u"Czech"},
    {"Danish", 2037, u"Danish"},
    {"Dargwa", 2038, u"Dargwa"},
    {"Dungan", 2039, u"Dungan"},
    {"Dutch", 2040, u"Dutch (Netherlands)"},
    {"DutchBelgian", 2041, u"Dutch (Belgium)"},
    {"English", 2042, u"English"},
    {"EskimoCyrillic", 2043, u"Eskimo (Cyrillic)"},
    {"EskimoLatin", 2044, u"Eskimo (Latin)"},
    {"Esperanto", 2045, u"Esperanto"},
    {"Estonian", 2046, u"Estonian"},
    {"Even", 2047, u"Even"},
    {"Evenki", 2048, u"Evenki"},
    {"Faeroese", 2049, u"Faeroese"},
    {"Farsi", 2050, u"Farsi"},
    {"Fijian", 2051, u"Fijian"},
    {"Finnish", 2052, u"Finnish"},
    {"French", 2053, u"French"},
    {"Frisian", 2054, u"Frisian"},
    {"Friulian", 2055, u"Friulian"},
    {"GaelicScottish", 2056, u"Scottish Gaelic"},
    {"Gagauz", 2057, u"Gagauz"},
    {"Galician", 2058, u"Galician"},
    {"Ganda", 2059, u"Ganda"},
    {"German", 2060, u"German"},
    {"GermanNewSpelling", 2061, u"German (New Spelling)"},
    {"GermanLuxembourg", 2062, u"German (Luxembourg)"},
    {"Greek", 2063, u"Greek"},
    {"Guarani", 2064, u"Guarani"},
    {"Hani", 2065, u"Hani"},
    {"Hausa", 2066, u"Hausa"},
    {"Hawaiian", 2067, u"Hawaiian"},
    {"Hebrew", 2068, u"Hebrew"},
    {"Hungarian", 2069, u"Hungarian"},
    {"Icelandic", 2070, u"Icelandic"},
    {"Ido", 2071, u"Ido"},
    {"Indonesian", 2072, u"Indonesian"},
    {"Ingush", 2073, u"Ingush"},
    {"Interlingua", 2074, u"Interlingua"},
    {"Irish", 2075, u"Irish"},
    {"Italian", 2076, u"Italian"},
    {"Japanese", 2077, u"Japanese"},
    {"JapaneseModern", 2078, u"Japanese (Modern)"},
    {"Japanese+English", 2079, u"Japanese and English"},
    {"Kabardian", 2080, u"Kabardian"},
    {"Kalmyk", 2081, u"Kalmyk"},
    {"KarachayBalkar", 2082, u"Karachay-Balkar"},
    {"Karakalpak", 2083, u"Karakalpak"},
    {"Kasub", 2084, u"Kasub"},
    {"Kawa", 2085, u"Kawa"},
    {"Kazakh", 2086, u"Kazakh"},
    {"Khakas", 2087, u"Khakas"},
    {"Khanty", 2088, u"Khanty"},
    {"Kikuyu", 2089, u"Kikuyu"},
    {"Kirgiz", 2090, u"Kirgiz"},
    {"Kongo", 2091, u"Kongo"},
    {"Korean", 2092, u"Korean"},
    {"Korean+English", 2093, u"Korean and English"},
    {"KoreanHangul", 2094, u"Korean (Hangul)"},
    {"Koryak", 2095, u"Koryak"},
    {"Kpelle", 2096, u"Kpelle"},
    {"Kumyk", 2097, u"Kumyk"},
    {"Kurdish", 2098, u"Kurdish"},
    {"Lak", 2105, u"Lak"},
    {"Lappish", 2099, u"Sami (Lappish)"},
    {"Latin", 2101, u"Latin"},
    {"Latvian", 2102, u"Latvian"},
    {"Lezgin", 2103, u"Lezgin"},
    {"Lithuanian", 2104, u"Lithuanian"},
    {"Luba", 2100, u"Luba"},
    {"Macedonian", 2106, u"Macedonian"},
    {"Malagasy", 2107, u"Malagasy"},
    {"Malay", 2108, u"Malay"},
    {"Malinke", 2109, u"Malinke"},
    {"Maltese", 2110, u"Maltese"},
    {"Mansi", 2111, u"Mansi"},
    {"Maori", 2112, u"Maori"},
    {"Mari", 2113, u"Mari"},
    {"Maya", 2114, u"Maya"},
    {"Miao", 2115, u"Miao"},
    {"Minankabaw", 2116, u"Minangkabau"},
    {"Mixed", 2117, u"Russian and English"},
    {"Mohawk", 2118, u"Mohawk"},
    {"Mongol", 2119, u"Mongol"},
    {"Mordvin", 2120, u"Mordvin"},
    {"Nahuatl", 2121, u"Nahuatl"},
    {"Nenets", 2122, u"Nenets"},
    {"Nivkh", 2123, u"Nivkh"},
    {"Nogay", 2124, u"Nogay"},
    {"Norwegian", 2125, u"Norwegian"},
    {"NorwegianBokmal", 2126, u"Norwegian (Bokmal)"},
    {"NorwegianNynorsk", 2127, u"Norwegian (Nynorsk)"},
    {"Nyanja", 2128, u"Nyanja"},
    {"Occidental", 2129, u"Occidental"},
    {"Ojibway", 2130, u"Ojibway"},
    {"Ossetic", 2131, u"Ossetian"},
    {"Papiamento", 2132, u"Papiamento"},
    {"PidginEnglish", 2133, u"Tok Pisin"},
    {"Polish", 2134, u"Polish"},
    {"PortugueseBrazilian", 2135, u"Portuguese (Brazil)"},
    {"PortugueseStandard", 2136, u"Portuguese (Portugal)"},
    {"Provencal", 2137, u"Provencal"},
    {"Quechua", 2138, u"Quechua (Bolivia)"},
    {"RhaetoRomanic", 2139, u"Rhaeto-Romanic"},
    {"Romanian", 2140, u"Romanian"},
    {"RomanianMoldavia", 2141, u"Romanian (Moldavia)"},
    {"Romany", 2142, u"Romany"},
    {"Ruanda", 2143, u"Ruanda"},
    {"Rundi", 2144, u"Rundi"},
    {"RussianOldSpelling", 2145, u"Russian (Old Spelling)"},
    {"Russian", 2146, u"Russian"},
    {"RussianWithAccent", 2147, u"Russian with accent"},
    {"Samoan", 2148, u"Samoan"},
    {"Selkup", 2149, u"Selkup"},
    {"SerbianCyrillic", 2150, u"Serbian (Cyrillic)"},
    {"SerbianLatin", 2151, u"Serbian (Latin)"},
    {"Shona", 2152, u"Shona"},
    {"Sioux", 2153, u"Dakota"},
    {"Slovak", 2154, u"Slovak"},
    {"Slovenian", 2155, u"Slovenian"},
    {"Somali", 2156, u"Somali"},
    {"Sorbian", 2157, u"Sorbian"},
    {"Sotho", 2158, u"Sotho"},
    {"Spanish", 2159, u"Spanish"},
    {"Sunda", 2160, u"Sunda"},
    {"Swahili", 2161, u"Swahili"},
    {"Swazi", 2162, u"Swazi"},
    {"Swedish", 2163, u"Swedish"},
    {"Tabassaran", 2164, u"Tabassaran"},
    {"Tagalog", 2165, u"Tagalog"},
    {"Tahitian", 2166, u"Tahitian"},
    {"Tajik", 2167, u"Tajik"},
    {"Tatar", 2168, u"Tatar"},
    {"Thai", 2169, u"Thai"},
    {"Tinpo", 2170, u"Jingpo"},
    {"Tongan", 2171, u"Tongan"},
    {"Tswana", 2172, u"Tswana"},
    {"Tun", 2173, u"Tun"},
    {"Turkish", 2174, u"Turkish"},
    {"Turkmen", 2175, u"Turkmen"},
    {"TurkmenLatin", 2176, u"Turkmen (Latin)"},
    {"Tuvin", 2177, u"Tuvan"},
    {"Udmurt", 2178, u"Udmurt"},
    {"UighurCyrillic", 2179, u"Uighur (Cyrillic)"},
    {"UighurLatin", 2180, u"Uighur (Latin)"},
    {"Ukrainian", 2181, u"Ukrainian"},
    {"UzbekCyrillic", 2182, u"Uzbek (Cyrillic)"},
    {"UzbekLatin", 2183, u"Uzbek (Latin)"},
    {"Vietnamese", 2184, u"Vietnamese"},
    {"Visayan", 2185, u"Cebuano"},
    {"Welsh", 2186, u"Welsh"},
    {"Wolof", 2187, u"Wolof"},
    {"Xhosa", 2188, u"Xhosa"},
    {"Yakut", 2189, u"Yakut"},
    {"Yiddish", 2190, u"Yiddish"},
    {"Zapotec", 2191, u"Zapotec"},
    {"Zulu", 2192, u"Zulu"},
};
// The ids run from 2000 to 2192 without a gap, which makes 193 rows. Translations pair their names
// with the rows by position, so adding, removing or moving a row means changing each translation
// in the same way.
static_assert(std::size(kRows) == 193);

}  // namespace

std::span<const RecognitionLanguage> RecognitionLanguageRows() {
    return kRows;
}

std::vector<LanguageRow> BuildLanguageTable() {
    std::vector<LanguageRow> table;
    table.reserve(std::size(kRows));
    // The text is loaded by the row's own id and not by 2000 plus the index, because the two
    // differ for some rows: index 99 is Lak with id 2105, index 100 is Lappish with id 2099. The
    // table keeps the order of kRows, so an index means the same language in both.
    for (const RecognitionLanguage& row : kRows)
        table.push_back({row.engineName, LoadResourceString(row.stringId)});
    return table;
}

bool LanguageRowAt(const std::vector<LanguageRow>& table, int index, LanguageRow& row) {
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // number. An index equal to the size is refused too: with all 193 rows the last good one is
    // 192.
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return false;
    // The caller's row is written only on success; after a false it still holds what it held
    // before.
    row = table[index];
    return true;
}

std::string DefaultLanguageFor(LANGID uiLanguage) {
    // Only the primary language decides, except for Chinese, where the region picks the script.
    // German for Austria and German for Switzerland therefore both give "German", not one of the
    // table's other German rows.
    switch (PRIMARYLANGID(uiLanguage)) {
        case LANG_CHINESE: {
            const WORD sub = SUBLANGID(uiLanguage);  // Taiwan, Hong Kong and Macao write traditional
            // The sublanguage sits above the low ten bits of the id. 0x0404 (Taiwan) gives 1 and
            // 0x0C04 (Hong Kong) gives 3, so both choose traditional; 0x0804 (mainland China)
            // gives 2 and 0x1004 (Singapore) gives 4, so both choose simplified.
            return sub == 1 || sub == 3 || sub == 5 ? "ChineseTaiwan" : "ChinesePRC";
        }
        case LANG_GERMAN:
            return "German";
        case LANG_SPANISH:
            return "Spanish";
        case LANG_FRENCH:
            return "French";
        case LANG_ITALIAN:
            return "Italian";
        case LANG_KOREAN:
            return "Korean";
        case LANG_PORTUGUESE:
            // Portugal's 0x0816 lands here as well as Brazil's 0x0416, since the region is not
            // looked at.
            return "PortugueseBrazilian";
        case LANG_RUSSIAN:
            return "Russian";
        case LANG_TURKISH:
            return "Turkish";
        default:
            // Languages without a case get English even when the table has a row for them, as
            // Japanese and Polish do.
            return "English";
    }
}

std::string DefaultLanguage() {
    // This follows the display language of the user's Windows session, not the regional format
    // settings.
    return DefaultLanguageFor(GetUserDefaultUILanguage());
}

std::vector<std::string> SplitLanguages(std::string_view stored) {
    std::vector<std::string> names;
    size_t start = 0;
    // Each pass takes the text up to the next comma and goes on just behind it. "English,German"
    // gives "English" with start moved to 8, then no further comma is found and the loop ends.
    // Blanks are not trimmed, so "English, German" yields " German", which matches no engine name.
    for (size_t comma; (comma = stored.find(',', start)) != std::string_view::npos; start = comma + 1)
        names.emplace_back(stored.substr(start, comma - start));
    // What follows the last comma is a name too, even when it is empty. The result therefore has
    // at least one element: an empty text gives one empty name, and "English," gives "English" and
    // an empty name. The start can equal the length but not pass it, so substr does not throw.
    names.emplace_back(stored.substr(start));
    return names;
}

const std::vector<std::pair<UINT, const char16_t*>>& LanguageStrings() {
    // Made once at the first call and kept until the module ends, so the returned reference stays
    // good. Being made on demand, it can also be asked for while other files' static objects are
    // still being built.
    static const std::vector<std::pair<UINT, const char16_t*>> strings = [] {
        std::vector<std::pair<UINT, const char16_t*>> all;
        for (const RecognitionLanguage& row : kRows)
            all.emplace_back(row.stringId, row.englishText);
        return all;
    }();
    return strings;
}
