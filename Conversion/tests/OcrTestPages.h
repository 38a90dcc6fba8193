// Test support for the OCR bridge: pages rendered from a known text at test time (ImageMagick,
// a DejaVu font, 300 dpi), the share of a text's words that came back, and outside tools run
// on the outputs.
#pragma once

#include <filesystem>
#include <string>

namespace ocrtest {

inline constexpr char kEnglishText[] =
    "The committee approved the annual budget after a long debate.\n"
    "Several members asked for clearer figures on travel and housing.\n"
    "The chairman promised a detailed report before the next meeting.\n"
    "Questions about the new library building remain open for now.\n"
    "Volunteers will collect donations every Saturday in March.";

inline constexpr char kGermanText[] =
    "Größere Bücher über Äpfel und Öl kosten fünf Euro.\n"
    "Die Straße führt über die Brücke zum alten Schloss.\n"
    "Müller grüßt die Schüler während der Pause.";

struct PageLook {
    double skewDegrees = 0;
    const char* format = "png";  // the file's extension: png, tif, jpg
};

// Keeps Tesseract to one thread in this process and the programs it starts: test runs side by
// side would otherwise spin each other's OpenMP threads and take many times as long. Call it
// before the engine is first loaded (libgomp reads it then).
void OneRecognitionThread();

// Renders the text onto a white 300-dpi page at that path (its extension names the format).
void RenderPage(const std::filesystem::path& file, const std::string& text, PageLook look = {});

// The share (0 to 1) of the expected text's words that stand, in order, in the actual text.
double WordAccuracy(const std::string& expected, const std::string& actual);

// Runs a shell command (our own arguments only) and gives its standard output; the exit code
// goes to *exitCode when asked.
std::string RunTool(const std::string& command, int* exitCode = nullptr);

// The text LibreOffice reads from a document (converted to plain text in the document's folder).
std::string OfficeText(const std::filesystem::path& document, const char* filter = "txt:Text (encoded):UTF8");

std::string ReadFile(const std::filesystem::path& file);

}  // namespace ocrtest
