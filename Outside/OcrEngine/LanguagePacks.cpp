/*
 * Turns the engine's language names into the language argument Tesseract is initialised with.
 * ChooseLanguages splits the list at its commas, looks each name up through PacksOf in a fixed
 * table, and checks that the .traineddata file of each pack is in the tessdata folder. The result
 * is either the joined pack names or an error, never both. The table is constant, and the
 * functions keep no state between calls.
 */
#include "Outside/OcrEngine/LanguagePacks.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace ocrengine {
namespace {

// Engine names with a pack, by the ISO 639-2 code Tesseract names its packs with. The names
// not listed (Abkhaz, Adyghe, Chechen and many others of the Caucasus, Siberia and Africa) have
// no Tesseract pack.
const std::map<std::string_view, std::string_view> kPacks = {
    {"Afrikaans", "afr"},
    {"Albanian", "sqi"},
    {"Arabic", "ara"},
    {"ArmenianEastern", "hye"},
    {"ArmenianGrabar", "hye"},
    {"ArmenianWestern", "hye"},
    {"AzeriCyrillic", "aze_cyrl"},
    {"AzeriLatin", "aze"},
    {"Basque", "eus"},
    {"Belarusian", "bel"},
    {"Breton", "bre"},
    {"Bulgarian", "bul"},
    {"Catalan", "cat"},
    {"ChinesePRC", "chi_sim"},
    {"ChinesePRC+English", "chi_sim+eng"},
    {"ChineseTaiwan", "chi_tra"},
    {"ChineseTaiwan+English", "chi_tra+eng"},
    {"Corsican", "cos"},
    {"Croatian", "hrv"},
    {"Czech", "ces"},
    {"Danish", "dan"},
    {"Dutch", "nld"},
    {"DutchBelgian", "nld"},
    {"English", "eng"},
    {"Esperanto", "epo"},
    {"Estonian", "est"},
    {"Faeroese", "fao"},
    {"Farsi", "fas"},
    {"Finnish", "fin"},
    {"French", "fra"},
    {"Frisian", "fry"},
    {"GaelicScottish", "gla"},
    {"Galician", "glg"},
    {"German", "deu"},
    {"GermanNewSpelling", "deu"},
    {"GermanLuxembourg", "ltz"},
    {"Greek", "ell"},
    {"Hebrew", "heb"},
    {"Hungarian", "hun"},
    {"Icelandic", "isl"},
    {"Indonesian", "ind"},
    {"Irish", "gle"},
    {"Italian", "ita"},
    {"Japanese", "jpn"},
    {"JapaneseModern", "jpn"},
    {"Japanese+English", "jpn+eng"},
    {"Kazakh", "kaz"},
    {"Kirgiz", "kir"},
    {"Korean", "kor"},
    {"Korean+English", "kor+eng"},
    {"KoreanHangul", "kor"},
    {"Kurdish", "kmr"},
    {"Latin", "lat"},
    {"Latvian", "lav"},
    {"Lithuanian", "lit"},
    {"Macedonian", "mkd"},
    {"Malay", "msa"},
    {"Maltese", "mlt"},
    {"Maori", "mri"},
    {"Mixed", "rus+eng"},
    {"Mongol", "mon"},
    {"Norwegian", "nor"},
    {"NorwegianBokmal", "nor"},
    {"NorwegianNynorsk", "nor"},
    {"Occidental", "oci"},
    {"Polish", "pol"},
    {"PortugueseBrazilian", "por"},
    {"PortugueseStandard", "por"},
    {"Provencal", "oci"},
    {"Quechua", "que"},
    {"Romanian", "ron"},
    {"RomanianMoldavia", "ron"},
    {"Russian", "rus"},
    {"RussianOldSpelling", "rus"},
    {"RussianWithAccent", "rus"},
    {"SerbianCyrillic", "srp"},
    {"SerbianLatin", "srp_latn"},
    {"Slovak", "slk"},
    {"Slovenian", "slv"},
    {"Spanish", "spa"},
    {"Sunda", "sun"},
    {"Swahili", "swa"},
    {"Swedish", "swe"},
    {"Tagalog", "tgl"},
    {"Tajik", "tgk"},
    {"Tatar", "tat"},
    {"Thai", "tha"},
    {"Tongan", "ton"},
    {"Turkish", "tur"},
    {"UighurCyrillic", "uig"},
    {"UighurLatin", "uig"},
    {"Ukrainian", "ukr"},
    {"UzbekCyrillic", "uzb_cyrl"},
    {"UzbekLatin", "uzb"},
    {"Vietnamese", "vie"},
    {"Visayan", "ceb"},
    {"Welsh", "cym"},
    {"Yiddish", "yid"},
};

// Empty parts are dropped, so "a,,b" gives a and b, and an empty text gives nothing. Blanks are
// not trimmed: a name after a comma and a space keeps the space and will not be found in the
// table.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The last part has no separator after it. For "chi_sim+eng", 11 characters long, the parts
    // are 0 to 7 and 8 to 11; start then becomes 12, past the size, and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

// The whole name is looked up, case included. A combined name such as "Korean+English" is a table
// entry of its own and is not taken apart; the "+" that gets split is the one in the table's
// value, "kor+eng".
std::vector<std::string> PacksOf(std::string_view engineName) {
    auto found = kPacks.find(engineName);
    return found == kPacks.end() ? std::vector<std::string>{} : Split(found->second, '+');
}

// A variable that is set but empty counts as unset.
std::string TessdataFolder() {
    const char* prefix = std::getenv("TESSDATA_PREFIX");
    return prefix && *prefix ? prefix : "/usr/share/tesseract-ocr/5/tessdata";
}

// Underscores become hyphens because Debian package names cannot contain them: aze_cyrl gives
// tesseract-ocr-aze-cyrl.
std::string PackageOf(std::string_view pack) {
    std::string package = "tesseract-ocr-" + std::string(pack);
    std::replace(package.begin(), package.end(), '_', '-');
    return package;
}

// Stops at the first name or pack that fails, so the error names one problem at a time. The
// tesseract text is put together at the very end, which is why it is empty whenever error is set.
LanguageChoice ChooseLanguages(std::string_view languages, const std::string& tessdata) {
    LanguageChoice choice;
    std::vector<std::string> packs;
    for (const std::string& name : Split(languages, ',')) {
        std::vector<std::string> ofName = PacksOf(name);
        if (ofName.empty()) {
            choice.error = "no Tesseract language pack recognises the language " + name;
            return choice;
        }
        for (const std::string& pack : ofName) {
            // Checked here so that the message can name the language and the package to install,
            // which a failed Tesseract start would not do.
            if (!std::filesystem::exists(tessdata + "/" + pack + ".traineddata")) {
                choice.error = "the language " + name + " needs the package " + PackageOf(pack) + " (" +
                               pack + ".traineddata is not in " + tessdata + ")";
                return choice;
            }
            // Names can share packs. "Mixed,English" yields rus and eng, then eng again, and ends
            // as "rus+eng". A linear search keeps the packs in the order they were asked for,
            // which a set would not.
            if (std::find(packs.begin(), packs.end(), pack) == packs.end())
                packs.push_back(pack);
        }
    }
    // Reached for an empty text or one made of commas alone.
    if (packs.empty()) {
        choice.error = "no recognition language is chosen";
        return choice;
    }
    for (const std::string& pack : packs)
        choice.tesseract += (choice.tesseract.empty() ? "" : "+") + pack;
    return choice;
}

}  // namespace ocrengine
