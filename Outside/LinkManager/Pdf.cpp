// lkhost pdf build OUT.pdf IMAGE... and lkhost pdf split IN.pdf FOLDER: the PDF raster server
// driven through ILKQelPDFRaster, as a host drives it. The server must be registered first
// (lkhost register [--user] libLKPDFRaster.so).
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LKPDFRaster/ILKQelPDFRaster.h"
#include "Outside/LinkManager/Verbs.h"
#include "Outside/LinkManager/WindowsArgument.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Paths.h"

namespace lkhost {
namespace {

// Builds a PDF from page images, or splits one into pages, by calling a COM raster server in this
// process. Pdf picks the form from the first argument and brackets it with CoInitialize and
// CoUninitialize; Build and Split parse their arguments and check the files before they create the
// server. Paths pass through PathArgument both for the server and for those checks, so both look
// at the same file. Strings handed over or received as BSTR are owned by Bstr. Progress and errors
// go to standard error, the names of split pages to standard output.
struct BstrFree {
    void operator()(OLECHAR* text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<OLECHAR, BstrFree>;

// The caller owns the string. Calls here pass MakeBstr(...).get() straight as an argument: the
// temporary lives to the end of the full expression, so the BSTR is valid during the call and
// freed right after it.
Bstr MakeBstr(const std::string& utf8) {
    return Bstr(SysAllocString(Utf8ToWide(utf8).c_str()));
}

// A null BSTR counts as an empty string. The length comes from SysStringLen rather than from a
// terminator, so embedded zero characters are kept.
std::string Utf8(BSTR text) {
    return text ? WideToUtf8(WStringView(text, SysStringLen(text))) : "";
}

Bstr PathArgument(const std::string& path) {
    return MakeBstr(WindowsArgument(path));
}

// The server's object, or null with a message.
ComPtr<ILKQelPDFRaster> CreateServer() {
    ComPtr<ILKQelPDFRaster> server;
    HRESULT hr = CoCreateInstance(CLSID_LKQelPDFRaster, nullptr, CLSCTX_INPROC_SERVER, IID_ILKQelPDFRaster,
                                  server.AsOut());
    if (FAILED(hr))
        Failed(
            "cannot create the PDF raster server (lkhost setup, or lkhost register --user "
            "libLKPDFRaster.so, registers it)",
            hr);
    return server;
}

void ReportLastError(ILKQelPDFRaster* server, const std::string& what) {
    LONG code = 0;
    BSTR text = nullptr;
    server->GetLastError(&code, &text);
    // Takes ownership of the text the server allocated, so it is freed once the message is
    // printed; if the call sets nothing, the null is harmless and the message shows error 0 with
    // no text.
    Bstr owned(text);
    std::fprintf(stderr, "lkhost: %s: error %d: %s\n", what.c_str(), static_cast<int>(code),
                 Utf8(text).c_str());
}

// The metadata options and the setter each one calls.
using Setter = HRESULT (ILKQelPDFRaster::*)(BSTR);
// The keys carry the leading dashes, which Build skips to get the option name: "--title" + 2 is
// "title".
const std::map<std::string, Setter> kMetadata = {
    {"--creator", &ILKQelPDFRaster::SetCreator},   {"--author", &ILKQelPDFRaster::SetAuthor},
    {"--title", &ILKQelPDFRaster::SetTitle},       {"--subject", &ILKQelPDFRaster::SetSubject},
    {"--keywords", &ILKQelPDFRaster::SetKeywords}, {"--producer", &ILKQelPDFRaster::SetProducer},
};

// A switch option's value: "on" or "off".
auto Switch(VARIANT_BOOL& on) {
    // The callback holds a reference to the variable, so that variable must outlive option
    // parsing. An empty result means the value was taken; other text is the complaint.
    return [&on](const std::string& value) {
        if (value != "on" && value != "off")
            return std::string("wants on or off");
        on = value == "on" ? VARIANT_TRUE : VARIANT_FALSE;
        return std::string();
    };
}

// The native file of a path as the server takes it, for the checks lkhost makes first.
std::filesystem::path NativeFile(const std::string& path) {
    std::filesystem::path native;
    return lk::NativePath(Utf8(PathArgument(path).get()), native) == ERROR_SUCCESS
               ? native
               : std::filesystem::path(path);
}

// "page N of M" (M 0: not known) on the terminal, rewritten in place; nothing when standard
// error is no terminal.
class Progress {
  public:
    explicit Progress(size_t total) : total_(total), shown_(isatty(STDERR_FILENO)) {}
    ~Progress() { Done(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // The carriage return without a newline lets the next call overwrite the line; open_ remembers
    // that the line still needs ending.
    void Page(size_t page) {
        if (!shown_)
            return;
        open_ = true;
        if (total_)
            std::fprintf(stderr, "\rpage %zu of %zu", page, total_);
        else
            std::fprintf(stderr, "\rpage %zu", page);
    }
    // Ends the progress line (before a message, and at the end).
    void Done() {
        // Clearing open_ while testing it makes repeated calls harmless: the destructor prints no
        // second newline after an explicit Done.
        if (std::exchange(open_, false))
            std::fprintf(stderr, "\n");
    }

  private:
    size_t total_;
    bool shown_;
    bool open_ = false;
};

// The split's progress: the server splits in one call, so the pages are counted as they appear
// in the output folder.
class SplitProgress {
  public:
    explicit SplitProgress(std::filesystem::path folder) : folder_(std::move(folder)), before_(Count()) {
        // The thread starts in the constructor body, when all the members it reads, done_
        // included, are initialised.
        if (isatty(STDERR_FILENO))
            watcher_ = std::thread([this] { Watch(); });
    }
    ~SplitProgress() {
        // Must be set before the join, since Watch loops until it sees the flag; the join then
        // takes about one sleep of 50 ms at most. Destroying a thread that is still joinable would
        // end the program.
        done_ = true;
        if (watcher_.joinable())
            watcher_.join();
    }
    SplitProgress(const SplitProgress&) = delete;
    SplitProgress& operator=(const SplitProgress&) = delete;

  private:
    size_t Count() const {
        std::error_code error;
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
            files += entry.is_regular_file(error) ? 1 : 0;
        return files;
    }
    void Watch() {
        Progress progress(0);
        // The sleep sits in the loop's step, so the first count is made at once and done_ is
        // tested after each sleep.
        for (size_t shown = 0; !done_; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
            size_t now = Count();
            // Files already in the folder are left out: with 3 before and 5 now, page 2 is shown.
            // Testing now > before_ first keeps the unsigned subtraction from wrapping.
            if (now > before_ && now - before_ != shown)
                progress.Page(shown = now - before_);
        }
    }

    // Must stay declared above before_: members are initialised in declaration order, and before_
    // gets its value from Count(), which reads this path.
    std::filesystem::path folder_;
    size_t before_;
    std::atomic<bool> done_ = false;
    std::thread watcher_;
};

int Build(const Verb& verb, Arguments args) {
    std::vector<std::string> files;
    std::vector<std::pair<Setter, std::string>> metadata;
    long quality = 75;
    VARIANT_BOOL bitonal = VARIANT_TRUE, jpeg = VARIANT_TRUE;
    std::vector<lk::ProgramOption> options = {
        {"jpeg-quality", true, [&](const std::string& v) { return lk::TakeNumber(v, 0, 100, quality); }},
        {"bitonal", true, Switch(bitonal)},
        {"jpeg", true, Switch(jpeg)},
    };
    // The server does not exist yet during parsing, so each setter is queued with its value and
    // called later. The setter is copied into the callback because the loop's binding is gone when
    // ParseOptions runs it.
    for (const auto& [name, setter] : kMetadata)
        options.push_back({name.c_str() + 2, true, [&, setter = setter](const std::string& value) {
                               metadata.emplace_back(setter, value);
                               return std::string();
                           }});
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, files))
        return *exit;
    // files[0] is the output and the pages start at files[1], so an index in this list is also the
    // page number in messages.
    if (files.size() < 2)
        return verb.usage.Error("name the PDF file to build and its page images");
    std::error_code error;
    // A bare file name has an empty parent path and skips the folder check.
    if (const std::filesystem::path folder = NativeFile(files[0]).parent_path();
        !folder.empty() && !std::filesystem::is_directory(folder, error)) {
        const size_t cut = files[0].find_last_of("\\/");
        std::fprintf(stderr, "lkhost: folder %s does not exist\n", files[0].substr(0, cut).c_str());
        return 1;
    }
    // Checked before the server is asked to create the document, so a mistyped image name ends the
    // run without starting an output file.
    for (size_t i = 1; i < files.size(); ++i) {
        if (!std::filesystem::is_regular_file(NativeFile(files[i]), error)) {
            std::fprintf(stderr, "lkhost: page %zu, %s: not found\n", i, files[i].c_str());
            return 1;
        }
    }
    ComPtr<ILKQelPDFRaster> server = CreateServer();
    if (!server)
        return 1;
    if (FAILED(server->CreateDocumentFile(PathArgument(files[0]).get()))) {
        ReportLastError(server.Get(), files[0]);
        return 1;
    }
    // Applied in command-line order, so when an option is repeated its last value is set last.
    for (const auto& [setter, value] : metadata)
        (server.Get()->*setter)(MakeBstr(value).get());
    server->SetJPEGImageQuality(static_cast<LONG>(quality));
    server->SetBitonalCompression(bitonal);
    server->SetJPEGCompression(jpeg);
    int failures = 0;
    Progress progress(files.size() - 1);
    // A page that fails is reported and counted, but the loop goes on: if page 3 of 5 fails, pages
    // 4 and 5 are still added, the document is still closed, and the exit code is 1.
    for (size_t i = 1; i < files.size(); ++i) {
        progress.Page(i);
        if (FAILED(server->AddImageFile(PathArgument(files[i]).get(), VARIANT_TRUE))) {
            progress.Done();
            ReportLastError(server.Get(), "page " + std::to_string(i) + ", " + files[i]);
            ++failures;
        }
    }
    progress.Done();
    if (FAILED(server->CloseDocumentFile())) {
        ReportLastError(server.Get(), files[0]);
        ++failures;
    }
    return failures ? 1 : 0;
}

int Split(const Verb& verb, Arguments args) {
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, {}, operands))
        return *exit;
    if (operands.size() != 2)
        return verb.usage.Error("name the PDF file to split and the folder for its pages");
    std::error_code error;
    if (!std::filesystem::is_regular_file(NativeFile(operands[0]), error)) {
        std::fprintf(stderr, "lkhost: %s: not found\n", operands[0].c_str());
        return 1;
    }
    const std::filesystem::path folder = NativeFile(operands[1]);
    // Tests the error rather than the return value, because create_directories also returns false
    // when the folder already exists.
    if (std::filesystem::create_directories(folder, error); error) {
        std::fprintf(stderr, "lkhost: cannot make the folder %s: %s\n", operands[1].c_str(),
                     error.message().c_str());
        return 1;
    }
    ComPtr<ILKQelPDFRaster> server = CreateServer();
    if (!server)
        return 1;
    LONG pages = 0, code = 0;
    BSTR names = nullptr, text = nullptr;
    {
        // The inner block ends the progress as soon as the call returns: the destructor joins the
        // watcher, whose own Progress has by then finished its line, so later output starts on a
        // fresh one. The folder must exist by now, as the constructor counts its files.
        SplitProgress progress(folder);
        server->Split(PathArgument(operands[0]).get(), PathArgument(operands[1]).get(), &pages, &names, &code,
                      &text);
    }
    // Owned before the code is tested, so both strings are freed on the error return too.
    Bstr ownedNames(names), ownedText(text);
    if (code != 0) {
        std::fprintf(stderr, "lkhost: %s: error %d: %s\n", operands[0].c_str(), static_cast<int>(code),
                     Utf8(text).c_str());
        return 1;
    }
    // One file name a line.
    std::string list = Utf8(names);
    // A name is printed when its closing semicolon is found: "1.pdf;2.pdf;" gives end 5, then
    // start 6 and end 11, then start 12, where the search fails and the loop stops.
    for (size_t start = 0, end; (end = list.find(';', start)) != std::string::npos; start = end + 1)
        std::printf("%s\n", list.substr(start, end - start).c_str());
    return 0;
}

int Pdf(const Verb& verb, Arguments args) {
    if (args.empty())
        return verb.usage.Error("name build or split");
    if (args[0] == "--help" || args[0] == "-h")
        return verb.usage.Help();
    if (args[0] != "build" && args[0] != "split")
        return verb.usage.Error("no such form of pdf: " + args[0]);
    // The argument checks above return before this point, so they need no matching CoUninitialize.
    CoInitialize(nullptr);
    Arguments rest = args.subspan(1);
    // The server pointers are locals of Build and Split, so they are released before
    // CoUninitialize runs.
    int result = args[0] == "build" ? Build(verb, rest) : Split(verb, rest);
    CoUninitialize();
    return result;
}

const Verb pdfVerb{
    "pdf",
    "build OUT.pdf IMAGE... [--title T] [--author A] [--subject S] [--keywords K] [--creator C]\n"
    "          [--producer P] [--jpeg-quality 0-100] [--bitonal on|off] [--jpeg on|off]\n"
    "split IN.pdf FOLDER",
    Pdf};

}  // namespace
}  // namespace lkhost
