/*
 * Turns Tesseract's recognition results into CSV rows and RTF paragraphs. Tesseract calls a
 * renderer's handlers in order: document start, each page, document end. CSV works from word
 * boxes, which it groups into lines and splits at wide gaps, while RTF takes whole paragraphs and
 * escapes their text. A page without recognised text still returns true, so the document goes on.
 */
#include "Outside/OcrEngine/Renderers.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>
#include <string>
#include <vector>

namespace ocrengine {
namespace {

struct Word {
    std::string text;
    int left, right;
};

std::string TextOf(const tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
    // GetUTF8Text hands over a buffer made with new[], hence the array form of unique_ptr; null
    // becomes an empty string.
    std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    return text ? text.get() : "";
}

// Calls lineDone with the words of each text line, in reading order, and the line's height.
template <typename LineDone>
void ForEachLine(tesseract::TessBaseAPI* api, LineDone lineDone) {
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it || it->Empty(tesseract::RIL_WORD))
        return;
    std::vector<Word> words;
    int top = 0, bottom = 0;
    do {
        int left, wordTop, right, wordBottom;
        it->BoundingBox(tesseract::RIL_WORD, &left, &wordTop, &right, &wordBottom);
        // The first word of a line alone sets the height that lineDone gets.
        if (words.empty())
            top = wordTop, bottom = wordBottom;
        words.push_back({TextOf(*it, tesseract::RIL_WORD), left, right});
        if (it->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_WORD)) {
            lineDone(words, bottom - top);
            words.clear();
        }
    } while (it->Next(tesseract::RIL_WORD));
    if (!words.empty())
        lineDone(words, bottom - top);
}

// Quotes a cell only when it holds a comma, a quote or a line break, and doubles inner quotes: 5"
// x 7 becomes "5"" x 7".
std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The UTF-8 text as RTF: ASCII as it is (with \ { } escaped), everything else as \uN? with N
// the signed 16-bit code unit, a surrogate pair above U+FFFF.
std::string RtfText(const std::string& utf8) {
    std::string out;
    for (size_t k = 0; k < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[k]);
        char32_t code = c;
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (length > 1) {
            code = c & (0x3F >> (length - 1));
            for (int n = 1; n < length && k + n < utf8.size(); ++n)
                code = (code << 6) | (static_cast<unsigned char>(utf8[k + n]) & 0x3F);
        }
        k += length;
        if (code == '\\' || code == '{' || code == '}')
            out += '\\', out += static_cast<char>(code);
        else if (code == '\n')
            out += ' ';
        else if (code < 0x80)
            out += static_cast<char>(code);
        else if (code < 0x10000)
            out += "\\u" + std::to_string(static_cast<int16_t>(code)) + "?";
        else {
            code -= 0x10000;
            out += "\\u" + std::to_string(static_cast<int16_t>(0xD800 + (code >> 10))) + "?";
            out += "\\u" + std::to_string(static_cast<int16_t>(0xDC00 + (code & 0x3FF))) + "?";
        }
    }
    return out;
}

}  // namespace

bool CsvRenderer::AddImageHandler(tesseract::TessBaseAPI* api) {
    ForEachLine(api, [this](const std::vector<Word>& words, int height) {
        // Words of one cell stand about a blank apart; table columns stand further apart.
        const int columnGap = 2 * std::max(height, 1);
        std::string row, cell;
        for (size_t k = 0; k < words.size(); ++k) {
            // At a line height of 30 the gap must exceed 60 pixels: a word 50 pixels after the
            // last one joins its cell, a word 70 pixels after it opens a new one.
            if (k > 0 && words[k].left - words[k - 1].right > columnGap) {
                row += CsvCell(cell) + ",";
                cell.clear();
            }
            cell += (cell.empty() ? "" : " ") + words[k].text;
        }
        row += CsvCell(cell) + "\r\n";
        AppendString(row.c_str());
    });
    return true;
}

bool RtfRenderer::BeginDocumentHandler() {
    AppendString(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\uc1\\f0\\fs24\n");
    return true;
}

bool RtfRenderer::AddImageHandler(tesseract::TessBaseAPI* api) {
    // imagenum() is 0 on the first page, so breaks stand only between pages.
    if (imagenum() > 0)
        AppendString("\\page\n");
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it || it->Empty(tesseract::RIL_PARA))
        return true;
    do {
        std::string paragraph = TextOf(*it, tesseract::RIL_PARA);
        while (!paragraph.empty() && (paragraph.back() == '\n' || paragraph.back() == ' '))
            paragraph.pop_back();
        AppendString(("{\\pard " + RtfText(paragraph) + "\\par}\n").c_str());
    } while (it->Next(tesseract::RIL_PARA));
    return true;
}

bool RtfRenderer::EndDocumentHandler() {
    AppendString("}\n");
    return true;
}

}  // namespace ocrengine
