/*
 * Renders known text as page images, runs shell tools and measures how much of a text came back.
 * RenderPage and OfficeText build their command lines with Quoted and run them through RunTool;
 * OfficeText then collects the converted file with ReadFile. WordAccuracy compares words alone, so
 * line breaks and spacing do not count. Nothing is kept between calls except the environment
 * variable that OneRecognitionThread sets.
 */
#include "Conversion/tests/OcrTestPages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace ocrtest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A single quote cannot stand inside single quotes, so it is written as close, escaped quote,
// reopen: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

void OneRecognitionThread() {
    setenv("OMP_THREAD_LIMIT", "1", 1);
}

void RenderPage(const fs::path& file, const std::string& text, PageLook look) {
    // The text goes on the command line: Debian's ImageMagick policy reads no @file.
    std::ostringstream command;
    command << "convert -density 300 -size 2400x800 xc:white -font DejaVu-Serif -pointsize 11 -fill black"
            << " -annotate +80+110 " << Quoted(text);
    // Rotating enlarges the canvas; the new corners are filled white, and +repage drops the offset
    // the rotation leaves.
    if (look.skewDegrees != 0)
        command << " -background white -rotate " << look.skewDegrees << " +repage";
    command << " -type Grayscale -depth 8 -units PixelsPerInch -density 300 " << Quoted(file.string());
    int code = 0;
    RunTool(command.str(), &code);
    ASSERT_EQ(code, 0) << command.str();
}

// Expected "a b c" against actual "a x c" gives 2/3. Extra words cost nothing, and an empty
// expected text gives 1.
double WordAccuracy(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = Words(expected), b = Words(actual);
    if (a.empty())
        return 1;
    // The longest common subsequence of the two word lists.
    std::vector<size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    // After each round row[j] is the longest match between the expected words so far and the first
    // j actual words. Column 0 stays 0 in both rows.
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j)
            next[j + 1] = a[i] == b[j] ? row[j] + 1 : std::max(next[j], row[j + 1]);
        std::swap(row, next);
    }
    return static_cast<double>(row[b.size()]) / static_cast<double>(a.size());
}

std::string RunTool(const std::string& command, int* exitCode) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    // A tool that a signal ended gives -1. If popen failed, the caller's value stays as it was.
    if (exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

std::string OfficeText(const fs::path& document, const char* filter) {
    const fs::path folder = document.parent_path() / (document.filename().string() + ".text");
    fs::create_directories(folder);
    const std::string extension = std::string(filter).substr(0, std::string(filter).find(':'));
    // A profile of its own keeps this run clear of another LibreOffice that holds the usual one.
    RunTool("soffice --headless --norestore -env:UserInstallation=file://" + (folder / "profile").string() +
            " --convert-to " + Quoted(filter) + " --outdir " + Quoted(folder.string()) + " " +
            Quoted(document.string()));
    std::string text = ReadFile(folder / (document.stem().string() + "." + extension));
    fs::remove_all(folder);
    // A byte order mark would stick to the first word and make it count as lost.
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace ocrtest
