// lkhost setup [--no-recorder] [--recorder-drive X:] [--picture-apps] [--remove]: prepares the
// root for what the README's programs need, and nothing else:
// - registers the COM servers of an installation (lkhost-servers.txt beside lkhost: the links,
//   the store, the processing components and the stand-ins; never a test server);
// - installs the link manager in C:\Program Files (x86)\Qelvane\Larkspan 4 (a copy of lkhost, so
//   that its folder is that one, beside links to the libraries it loads), with the programs that
//   look for things beside themselves (QelButton.exe, ServiceStarter.exe, LKSendMail.exe,
//   LKMonEx.exe) and the Links folder (LinkLogViewer.exe, SMTPAgent.exe, UploadLinkAgent.exe);
// - puts the organiser's LK4queue.exe in its place, the application stand-in as
//   C:\Program Files\Scan Viewer\ScanViewer.exe, the OCR engine's FREngine.dll in the engine
//   folder and MAPI32.DLL in the system folder, makes
//   the mail client stand-in the default mail client, registers the monitor service for
//   ServiceStarter and sets the CD recorder stand-in up (present, drive E: unless told
//   otherwise);
// - with --picture-apps, installs the picture applications that the picture links detect and
//   registers the image converter (Outside/PictureApps); without, a plain setup has neither.
// --remove undoes all of it. The build folder itself stays as it was: the installed host is the
// one whose folder the links look beside.
#include <dlfcn.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

#include "Outside/CDRecorder/CDRecorder.h"
#include "Outside/LinkManager/Verbs.h"
#include "Outside/PictureApps/PictureApps.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Replacement.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Registry/Registry.h"

namespace lkhost {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// The installation's folders, as Windows paths of the root.
std::string ProductFolder() {
    return lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\Larkspan 4";
}
std::string QueueFolder() {
    return lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\QelvaneFilemind";
}
std::string SystemFolder() {
    return lk::KnownFolderPath(CSIDL_SYSTEM);
}
std::string ViewerFolder() {
    return lk::KnownFolderPath(CSIDL_PROGRAM_FILES) + "\\Scan Viewer";
}
std::string EngineFolder() {
    return lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane\\FR11SDK\\Bin";
}

// A program of the build put in place: a copy when it finds things beside itself (its own
// folder must be the installed one), else a link.
struct Installed {
    const char* program;
    std::string (*folder)();
    const char* subfolder;  // below the folder, or ""
    bool copy;
};

const Installed kInstalled[] = {
    {"lkhost", ProductFolder, "", true},
    {"QelButton.exe", ProductFolder, "", true},
    {"ServiceStarter.exe", ProductFolder, "", true},
    {"LKSendMail.exe", ProductFolder, "", true},
    {"LKMonEx.exe", ProductFolder, "", true},
    {"LinkLogViewer.exe", ProductFolder, "Links", false},
    {"SMTPAgent.exe", ProductFolder, "Links", false},
    {"UploadLinkAgent.exe", ProductFolder, "Links", false},
    {"LK4queue.exe", QueueFolder, "", false},
    {"ScanViewer.exe", ViewerFolder, "", false},
    {"MAPI32.DLL", SystemFolder, "", false},
    {"FREngine.dll", EngineFolder, "", false},
};

constexpr char kMailClients[] = "SOFTWARE\\Clients\\Mail";
constexpr char kMailClient[] = "MailClient";
constexpr char kMonitor[] = "LKMonEx.exe";
// The stand-in that belongs to the picture applications.
constexpr char kConverter[] = "libImageConverter.so";

fs::path NativeOf(const std::string& windowsPath) {
    fs::path native;
    if (lk::NativePath(windowsPath, native) != ERROR_SUCCESS)
        std::fprintf(stderr, "lkhost: no place for %s\n", windowsPath.c_str());
    return native;
}

fs::path Destination(const Installed& file) {
    const std::string folder = file.folder() + (*file.subfolder ? std::string("\\") + file.subfolder : "");
    return NativeOf(folder + "\\" + file.program);
}

// Copies a program into place beside its old copy and renames it over that one once whole, so
// that a copy that fails (a full disk) leaves the old program or none, never a part of one.
bool CopyProgram(const fs::path& from, const fs::path& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    lk::FileReplacement out;
    bool whole = in && out.OpenNative(to, 0777) == ERROR_SUCCESS;
    char block[1 << 16];
    for (size_t n; whole && (n = std::fread(block, 1, sizeof block, in)) > 0;)
        whole = std::fwrite(block, 1, n, out.Stream()) == n;
    whole = whole && !std::ferror(in) && out.Commit() == ERROR_SUCCESS;
    if (in)
        std::fclose(in);
    return whole;
}

// Points link at target, replacing what was there in one rename, so that a failure leaves the
// link that was there.
bool LinkProgram(const fs::path& target, const fs::path& link, std::error_code& error) {
    const fs::path temporary = link.parent_path() / ("." + link.filename().string() + ".new");
    fs::remove(temporary, error);
    fs::create_symlink(target, temporary, error);
    if (!error)
        fs::rename(temporary, link, error);
    if (error)
        fs::remove(temporary, error);
    return !error;
}

// Puts `source` at `target` (a copy or a link, replacing what was there); false with a message
// when it cannot.
bool Place(const fs::path& source, const fs::path& target, bool copy) {
    std::error_code error;
    if (target.empty())
        return false;
    fs::create_directories(target.parent_path(), error);
    if (copy ? !CopyProgram(source, target) : !LinkProgram(source, target, error)) {
        std::fprintf(stderr, "lkhost: cannot install %s in %s%s%s\n", target.filename().c_str(),
                     target.parent_path().c_str(), error ? ": " : "", error ? error.message().c_str() : "");
        return false;
    }
    return true;
}

// The libraries of the build, which the installed programs load from their own folder.
std::vector<fs::path> Libraries(const fs::path& bin) {
    std::vector<fs::path> libraries;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(bin, error)) {
        const std::string extension = ToLower(std::string_view(file.path().extension().string()));
        if ((extension == ".so" || extension == ".dll") && file.path().filename() != "MAPI32.DLL")
            libraries.push_back(file.path());
    }
    return libraries;
}

// The servers to register, from lkhost-servers.txt beside lkhost; nothing when it is missing.
std::optional<std::vector<std::string>> Servers(const fs::path& bin) {
    std::ifstream list(bin / "lkhost-servers.txt");
    if (!list) {
        std::fprintf(stderr, "lkhost: %s is missing: this is no whole build or installation\n",
                     (bin / "lkhost-servers.txt").c_str());
        return std::nullopt;
    }
    std::vector<std::string> servers;
    for (std::string name; std::getline(list, name);)
        if (!name.empty())
            servers.push_back((bin / name).string());
    return servers;
}

int RunVerb(const char* name, Arguments args) {
    for (const Verb* verb : Verbs())
        if (std::strcmp(verb->name, name) == 0)
            return verb->run(*verb, args);
    std::fprintf(stderr, "lkhost: this build has no %s verb\n", name);
    return 1;
}

// Runs the installed monitor with one switch and waits for it.
bool RunMonitor(const char* option) {
    const std::string program = ProductFolder() + "\\" + kMonitor;
    std::string commandLine = lk::QuoteArgument(program) + " " + option;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    DWORD exitCode = 1;
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    if (exitCode != 0) {
        std::fprintf(stderr, "lkhost: %s %s failed\n", kMonitor, option);
        return false;
    }
    return true;
}

bool MonitorRegistered() {
    lk::RegKey key;
    return key.Open(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Services\\Larkspan 4.0 Monitor") ==
           ERROR_SUCCESS;
}

bool SetUpRecorder(bool present, const std::string& drive) {
    lk::RegKey key;
    if (key.Create(HKEY_LOCAL_MACHINE, AnsiToWide(CDRecorderKey)) != ERROR_SUCCESS ||
        key.WriteDword(u"Present", present ? 1 : 0) != ERROR_SUCCESS ||
        key.WriteString(u"Drive", AnsiToWide(drive)) != ERROR_SUCCESS) {
        std::fprintf(stderr, "lkhost: cannot set the CD recorder up\n");
        return false;
    }
    std::printf("CD recorder: %s\n", present ? drive.c_str() : "none");
    return true;
}

// The mail client stand-in as the default client (HKLM\SOFTWARE\Clients\Mail), from the
// product folder.
bool SetUpMail() {
    lk::RegKey clients, client;
    const std::string library = ProductFolder() + "\\MailClient.dll";
    if (clients.Create(HKEY_LOCAL_MACHINE, AnsiToWide(kMailClients)) != ERROR_SUCCESS ||
        clients.WriteString(u"", AnsiToWide(kMailClient)) != ERROR_SUCCESS ||
        client.Create(clients.Handle(), AnsiToWide(kMailClient)) != ERROR_SUCCESS ||
        client.WriteString(u"DLLPath", AnsiToWide(library)) != ERROR_SUCCESS) {
        std::fprintf(stderr, "lkhost: cannot make the mail client the default one\n");
        return false;
    }
    std::printf("mail client: %s\n", library.c_str());
    return true;
}

// Takes the mail client stand-in away, and its place as the default client; other clients stay.
bool RemoveMail() {
    lk::RegKey clients;
    if (clients.Open(HKEY_LOCAL_MACHINE, AnsiToWide(kMailClients), KEY_ALL_ACCESS) != ERROR_SUCCESS)
        return true;
    WString standing;
    if (clients.ReadString(u"", standing) == ERROR_SUCCESS && standing == AnsiToWide(kMailClient) &&
        clients.DeleteValue(u"") != ERROR_SUCCESS)
        return false;
    LONG rc = RegDeleteTreeA(clients.Handle(), kMailClient);
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

int Install(bool recorder, const std::string& drive, bool pictureApps) {
    const fs::path bin = ProgramFolder();
    std::optional<std::vector<std::string>> servers = Servers(bin);
    if (!servers)
        return 1;
    if (!pictureApps)
        std::erase_if(*servers,
                      [](const std::string& server) { return fs::path(server).filename() == kConverter; });
    int code = servers->empty() ? 0 : RunVerb("register", *servers);
    // The host first: without it the rest would serve nothing.
    const fs::path host = Destination(kInstalled[0]);
    if (!Place(bin / kInstalled[0].program, host, true)) {
        std::fprintf(stderr, "lkhost: cannot install the host in %s\n", host.parent_path().c_str());
        return 1;
    }
    bool ok = true;
    for (const Installed& file : std::span(kInstalled).subspan(1))
        ok = Place(bin / file.program, Destination(file), file.copy) && ok;
    const fs::path product = NativeOf(ProductFolder());
    for (const fs::path& library : Libraries(bin))
        ok = !product.empty() && Place(library, product / library.filename(), false) && ok;
    if (ok)
        std::printf("host: %s\n", (product / "lkhost").c_str());
    ok = SetUpMail() && ok;
    ok = (MonitorRegistered() || RunMonitor("/register")) && ok;
    ok = SetUpRecorder(recorder, drive) && ok;
    ok = (!pictureApps || lk::outside::InstallPictureApps(bin)) && ok;
    return code != 0 ? code : ok ? 0 : 1;
}

// Removes what Install put in place; what is not there is no failure.
int Remove() {
    const fs::path bin = ProgramFolder();
    bool ok = !MonitorRegistered() || RunMonitor("/unregister");
    std::optional<std::vector<std::string>> servers = Servers(bin);
    int code = servers && !servers->empty() ? RunVerb("unregister", *servers) : 0;
    std::error_code error;
    const fs::path product = NativeOf(ProductFolder());
    for (const fs::path& library : Libraries(bin))
        fs::remove(product / library.filename(), error);
    for (const Installed& file : kInstalled) {
        const fs::path placed = Destination(file);
        if (fs::remove(placed, error); error) {
            std::fprintf(stderr, "lkhost: cannot remove %s: %s\n", placed.c_str(), error.message().c_str());
            ok = false;
        }
        // The folders setup made go with their last file.
        for (fs::path folder = placed.parent_path(); fs::is_empty(folder, error) && !error;
             folder = folder.parent_path())
            fs::remove(folder, error);
    }
    ok = lk::outside::RemovePictureApps() && ok;
    ok = RemoveMail() && ok;
    if (LONG rc = RegDeleteTreeA(HKEY_LOCAL_MACHINE, CDRecorderKey);
        rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
        ok = false;
    std::printf("removed the installation of %s\n", ProductFolder().c_str());
    return code != 0 ? code : ok ? 0 : 1;
}

int Setup(const Verb& verb, Arguments args) {
    bool recorder = true, remove = false, pictureApps = false;
    std::string drive = "E:\\";
    const lk::ProgramOption options[] = {
        {"no-recorder", false,
         [&](const std::string&) {
             recorder = false;
             return std::string();
         }},
        {"recorder-drive", true,
         [&](const std::string& value) {
             if (value.size() != 2 || value[1] != ':' || !std::isalpha(static_cast<unsigned char>(value[0])))
                 return std::string("wants a drive letter and a colon, such as E:");
             drive = value + "\\";
             return std::string();
         }},
        {"picture-apps", false,
         [&](const std::string&) {
             pictureApps = true;
             return std::string();
         }},
        {"remove", false,
         [&](const std::string&) {
             remove = true;
             return std::string();
         }},
    };
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, operands))
        return *exit;
    if (!operands.empty())
        return verb.usage.Error("setup takes no arguments besides its options");
    return remove ? Remove() : Install(recorder, drive, pictureApps);
}

const Verb setupVerb{"setup", "[--no-recorder] [--recorder-drive X:] [--picture-apps]\n--remove", Setup};

}  // namespace
}  // namespace lkhost
