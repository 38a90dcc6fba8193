// The engine's language names as the Tesseract language packs that recognise them, and the
// check that every pack a document needs is on the machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ocrengine {

// The Tesseract languages of one engine language name ("ChinesePRC+English" gives chi_sim and
// eng); empty for a name no pack recognises.
std::vector<std::string> PacksOf(std::string_view engineName);

// The folder of the installed language packs (TESSDATA_PREFIX, else Debian's).
std::string TessdataFolder();

struct LanguageChoice {
    std::string tesseract;  // "eng+deu": the Init argument; empty when something is missing
    std::string error;      // what is missing and which Debian package brings it
};

// The Tesseract languages of a "Languages" text (engine names joined by ","), each pack once.
LanguageChoice ChooseLanguages(std::string_view languages, const std::string& tessdata);

// The Debian package of a pack: "chi_sim" is tesseract-ocr-chi-sim.
std::string PackageOf(std::string_view pack);

}  // namespace ocrengine
