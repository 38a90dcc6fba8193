/*
 * Converts one rendered file by running soffice as a child process and waiting for it with a
 * deadline. The child writes into a work folder named after the input, and the finished document
 * is then moved to the requested output. The work folder stays behind on success and on failure
 * alike; the caller removes it with RemoveOfficeWork.
 */
#include "Outside/OcrEngine/OfficeConversion.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Platform/Process/Spawn.h"

namespace ocrengine {
namespace {

namespace fs = std::filesystem;

constexpr auto kOfficeTimeout = std::chrono::seconds(60);

struct Filter {
    const char* extension;
    const char* convertTo;  // LibreOffice's --convert-to argument
};

// The extension must match the part of convertTo before the colon, since ConvertWithOffice looks
// for the converted file under it. A format without a conversion gives empty strings.
Filter FilterOf(OfficeFormat format) {
    switch (format) {
        case OfficeFormat::Doc:
            return {"doc", "doc:MS Word 97"};
        case OfficeFormat::Docx:
            return {"docx", "docx:MS Word 2007 XML"};
        case OfficeFormat::Xls:
            return {"xls", "xls:MS Excel 97"};
        default:
            return {"", ""};
    }
}

// The exit code of the child, or -1 when it had to be stopped.
int WaitWithTimeout(pid_t pid) {
    // The steady clock is used so that a change of the system time neither shortens nor stretches
    // the wait.
    const auto deadline = std::chrono::steady_clock::now() + kOfficeTimeout;
    int status = 0;
    // With WNOHANG, waitpid returns 0 as long as the child runs, so the loop looks again every 20
    // milliseconds until it ends or the deadline passes.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise stay as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path WorkFolder(const std::string& base) {
    return base + ".office";
}

}  // namespace

const char* OfficeExtension(OfficeFormat format) {
    return FilterOf(format).extension;
}

bool ConvertWithOffice(const fs::path& input, OfficeFormat format, const fs::path& output,
                       std::string& error) {
    const Filter filter = FilterOf(format);
    // stem() takes off just the last extension, which gives back the base name the caller rendered
    // to. RemoveOfficeWork(base) therefore finds the same folder: x.lkocr1-1.rtf leads to
    // x.lkocr1-1.office.
    const fs::path work = WorkFolder(input.parent_path() / input.stem());
    std::error_code failed;
    fs::create_directories(work / "profile", failed);
    lk::process::SpawnRequest request;
    request.program = "soffice";
    request.searchPath = true;
    request.argv = {"soffice",      "--headless",
                    "--norestore",  "-env:UserInstallation=file://" + (work / "profile").string(),
                    "--convert-to", filter.convertTo,
                    "--outdir",     work.string(),
                    input.string()};
    if (format == OfficeFormat::Xls)  // the CSV is UTF-8, comma-separated, quoted with "
        request.argv.insert(request.argv.end() - 1, "--infilter=CSV:44,34,76");
    request.env = lk::process::CurrentEnvironment();
    pid_t pid = 0;
    if (int code = lk::process::Spawn(request, pid); code != 0) {
        error =
            "LibreOffice (soffice) cannot be started; install libreoffice-writer-nogui and "
            "libreoffice-calc-nogui";
        return false;
    }
    const int exitCode = WaitWithTimeout(pid);
    // LibreOffice names its output after the input with the extension replaced, inside --outdir.
    const fs::path converted = work / (input.stem().string() + "." + filter.extension);
    // An exit code of 0 is not enough; the converted file must be there as well.
    if (exitCode != 0 || !fs::exists(converted)) {
        error = exitCode < 0 ? "LibreOffice took too long to convert " + input.string()
                             : "LibreOffice did not convert " + input.string();
        return false;
    }
    fs::rename(converted, output, failed);
    if (failed)
        error = "cannot move the converted document: " + failed.message();
    return !failed;
}

void RemoveOfficeWork(const std::string& base) {
    std::error_code ignored;
    fs::remove_all(WorkFolder(base), ignored);
}

}  // namespace ocrengine
