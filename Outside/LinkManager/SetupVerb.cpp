// lkhost setup [--no-recorder] [--recorder-drive X:]: prepares the root for transfers: registers
// every COM server of lkhost's folder, installs the link manager in the root (a copy of lkhost
// in C:\Program Files (x86)\Qelvane\Larkspan 4, beside links to the libraries it loads, with
// Links\LinkLogViewer.exe, Links\SMTPAgent.exe and Links\UploadLinkAgent.exe beside it), puts the
// organiser's LK4queue.exe in its place, and sets the CD recorder stand-in up (present, drive E:
// unless told otherwise). The build folder itself stays as it was: the installed host is the one
// whose folder the links look beside.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Outside/CDRecorder/CDRecorder.h"
#include "Outside/LinkManager/Verbs.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Replacement.h"
#include "Platform/Registry/RegKey.h"

namespace lkhost {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool IsServer(const fs::path& library) {
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return false;
    bool server = dlsym(handle, "DllRegisterServer") != nullptr;
    dlclose(handle);
    return server;
}

// Points link at target, replacing what was there in one rename, so that a failure leaves the
// link that was there; false with a message when it cannot.
bool Install(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_directories(link.parent_path(), error);
    const fs::path temporary = link.parent_path() / ("." + link.filename().string() + ".new");
    fs::remove(temporary, error);
    fs::create_symlink(target, temporary, error);
    if (!error)
        fs::rename(temporary, link, error);
    if (error) {
        fs::remove(temporary, error);
        std::fprintf(stderr, "lkhost: cannot install %s: %s\n", link.c_str(), error.message().c_str());
        return false;
    }
    return true;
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

fs::path NativeOf(const std::string& windowsPath) {
    fs::path native;
    if (lk::NativePath(windowsPath, native) != ERROR_SUCCESS)
        std::fprintf(stderr, "lkhost: no place for %s\n", windowsPath.c_str());
    return native;
}

// The host program copied into the install folder (its own file, so that the program's folder
// is that one) with links to the build's libraries and the log viewer beside it.
bool InstallHost(const fs::path& bin, const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!CopyProgram(bin / "lkhost", folder / "lkhost")) {
        std::fprintf(stderr, "lkhost: cannot install the host in %s\n", folder.c_str());
        return false;
    }
    bool ok = true;
    for (const fs::directory_entry& file : fs::directory_iterator(bin, error))
        if (file.path().extension() == ".so")
            ok = Install(file.path(), folder / file.path().filename()) && ok;
    // The programs the links start from the Links folder beside the host.
    for (const char* program : {"LinkLogViewer.exe", "SMTPAgent.exe", "UploadLinkAgent.exe"})
        ok = Install(bin / program, folder / "Links" / program) && ok;
    return ok;
}

int RunVerb(const char* name, Arguments args) {
    for (const Verb* verb : Verbs())
        if (std::strcmp(verb->name, name) == 0)
            return verb->run(args);
    std::fprintf(stderr, "lkhost: this build has no %s verb\n", name);
    return 1;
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

int Setup(Arguments args) {
    bool recorder = true;
    std::string drive = "E:\\";
    for (size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--no-recorder") {
            recorder = false;
        } else if (args[k] == "--recorder-drive" && k + 1 < args.size() && args[k + 1].size() == 2 &&
                   args[k + 1][1] == ':') {
            drive = args[++k] + "\\";
        } else {
            std::fprintf(stderr, "usage: lkhost setup [--no-recorder] [--recorder-drive X:]\n");
            return 2;
        }
    }
    const fs::path bin = ProgramFolder();
    std::vector<std::string> servers;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(bin, error))
        if (file.path().extension() == ".so" && IsServer(file.path()))
            servers.push_back(file.path().string());
    std::sort(servers.begin(), servers.end());
    int code = servers.empty() ? 0 : RunVerb("register", servers);
    const std::string programs = lk::KnownFolderPath(CSIDL_PROGRAM_FILESX86) + "\\Qelvane";
    const fs::path host = NativeOf(programs + "\\Larkspan 4");
    const fs::path queue = NativeOf(programs + "\\QelvaneFilemind\\LK4queue.exe");
    bool installed =
        !host.empty() && !queue.empty() && InstallHost(bin, host) && Install(bin / "LK4queue.exe", queue);
    if (installed)
        std::printf("host: %s\n", (host / "lkhost").c_str());
    bool recorderSet = SetUpRecorder(recorder, drive);
    return code != 0 ? code : (installed && recorderSet ? 0 : 1);
}

const Verb setupVerb{"setup", "[--no-recorder] [--recorder-drive X:]", Setup};

}  // namespace
}  // namespace lkhost
