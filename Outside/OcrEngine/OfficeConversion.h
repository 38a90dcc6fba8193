// The binary office formats through a headless LibreOffice: the rendered RTF becomes a Word 97
// or Word 2007 document, the rendered CSV an Excel 97 workbook. LibreOffice runs as its own
// process with a profile of its own beside the file (so that runs at once do not meet) and is
// stopped when it takes longer than a minute.
#pragma once

#include <filesystem>
#include <string>

namespace ocrengine {

enum class OfficeFormat { None, Doc, Docx, Xls };

const char* OfficeExtension(OfficeFormat format);

// Converts input into output (both native paths); false with the reason in error.
bool ConvertWithOffice(const std::filesystem::path& input, OfficeFormat format,
                       const std::filesystem::path& output, std::string& error);

// Removes the work folder a conversion for that rendered-file base may have left.
void RemoveOfficeWork(const std::string& base);

}  // namespace ocrengine
