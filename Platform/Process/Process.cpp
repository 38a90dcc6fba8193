/*
 * Starts programs with CreateProcess and answers for their exit code and idle state. Create turns
 * the A and W arguments into a UTF-8 Request; Start finds the program's native file, prepares its
 * arguments, environment and folder, and calls Spawn. The child is then kept as a ChildProcess
 * behind both returned handles, and GetExitCodeProcess and WaitForInputIdle work on that object.
 * The command line travels to the child in environment variables, which CommandLine.cpp reads when
 * the child loads.
 */
#include "Platform/Process/Process.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Detail.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Version.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Spawn.h"
#include "Platform/Process/Sync.h"
#include "Platform/Process/Waitable.h"

namespace fs = std::filesystem;

namespace lk::process {
namespace {

using detail::Fail;

// A started child: waited for through its pidfd, reaped once.
class ChildProcess : public sync::Waitable, private sync::WaitDomain {
  public:
    // The pidfd is -1 when the call fails, for instance on a kernel without pidfd_open; Block then
    // sleeps in short steps instead.
    explicit ChildProcess(pid_t pid) : pid_(pid), pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {}
    ~ChildProcess() override {
        // A child not yet seen to end is still to be waited for; without this it would stay a
        // zombie after its end.
        if (!exited_)
            ReapInBackground(pid_);
        if (pidfd_ >= 0)
            close(pidfd_);
        if (!idleFile_.empty()) {
            std::error_code ignored;
            fs::remove(idleFile_, ignored);
        }
    }

    pid_t pid() const { return pid_; }

    // The file a child of ours makes once it is idle for input (Platform/Base/InputIdle.h).
    void SetIdleFile(fs::path file) { idleFile_ = std::move(file); }
    // 0 once the child is idle or has ended, WAIT_TIMEOUT when the time ran out first.
    DWORD WaitIdle(DWORD milliseconds) {
        // No file is set for an outside program, which counts as idle at once.
        if (idleFile_.empty())
            return 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            std::error_code ignored;
            // The end of the child counts too: one that ends without making the file would keep an
            // INFINITE wait going forever.
            if (fs::exists(idleFile_, ignored) || ExitCode() != STILL_ACTIVE)
                return 0;
            // Tested after the file, so a wait of 0 milliseconds still looks once.
            if (milliseconds != INFINITE && std::chrono::steady_clock::now() >= deadline)
                return WAIT_TIMEOUT;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    sync::WaitDomain& Domain() override { return *this; }
    // Called with mutex_ held, as ExitCode does. The result of waitpid is kept because a child can
    // be reaped only once, and its id may afterwards belong to another process.
    bool Ready() override {
        if (!exited_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                // An exit with 3 gives 3; an end by signal 9 gives 137.
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return exited_;
    }
    // A wait uses nothing up: exited_ does not go back to false, so an ended process stays ready
    // for later waits.
    bool Acquire() override { return false; }

    DWORD ExitCode() {
        std::lock_guard lock(mutex_);
        return Ready() ? code_ : STILL_ACTIVE;
    }

  private:
    void Lock() override { mutex_.lock(); }
    void Unlock() override { mutex_.unlock(); }
    // Entered and left with mutex_ held, but released while waiting so that other threads can ask
    // for the exit code meanwhile.
    void Block(sync::TimePoint until) override {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // A deadline already past gives 0, and a distant one is cut to 50 milliseconds: with 200
        // left, this call waits 50 at most and returns with time remaining.
        int wait = static_cast<int>(std::clamp<long long>(left.count(), 0, 50));
        mutex_.unlock();
        if (pidfd_ >= 0) {
            pollfd p{pidfd_, POLLIN, 0};
            poll(&p, 1, wait);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(wait, 5)));
        }
        mutex_.lock();
    }

    const pid_t pid_;
    const int pidfd_;
    fs::path idleFile_;
    std::mutex mutex_;
    bool exited_ = false;
    DWORD code_ = STILL_ACTIVE;
};

bool IsFile(const fs::path& native) {
    struct stat st;
    return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HasFolder(const std::string& path) {
    // The colon counts as well, so C:tool.exe is not searched for in the other folders.
    return path.find_first_of("\\/:") != std::string::npos;
}

bool HasExtension(const std::string& path) {
    // A dot in a folder's name is no extension: in C:\a.b\tool the last dot stands before the last
    // separator.
    size_t dot = path.rfind('.'), cut = path.find_last_of("\\/");
    return dot != std::string::npos && (cut == std::string::npos || dot > cut);
}

// The native file of a program named by a Windows path, if there is one.
std::optional<fs::path> FindProgram(const std::string& program) {
    std::vector<std::string> places;
    if (HasFolder(program)) {
        places.push_back(program);
    } else {
        // A bare name is looked for next to the running program, then as given, then in the system
        // folder and the Windows folder; the first match wins.
        std::error_code ec;
        std::string self = WindowsPath(fs::read_symlink("/proc/self/exe", ec));
        if (size_t cut = self.rfind('\\'); cut != std::string::npos)
            places.push_back(self.substr(0, cut + 1) + program);
        places.push_back(program);
        places.push_back(KnownFolderPath(CSIDL_SYSTEM) + "\\" + program);
        places.push_back(KnownFolderPath(CSIDL_WINDOWS) + "\\" + program);
    }
    for (const auto& place : places) {
        // Both spellings are tried in one place before the next place. For tool that means tool
        // and then tool.exe; tool.com is tried only as it stands.
        std::vector<std::string> candidates{place};
        if (!HasExtension(place))
            candidates.push_back(place + ".exe");
        for (const auto& candidate : candidates) {
            fs::path native;
            // Only a regular file will do, so a folder of the same name is passed over and the
            // search goes on.
            if (NativePath(candidate, native) == ERROR_SUCCESS && IsFile(native))
                return native;
        }
    }
    return std::nullopt;
}

// Why a program that FindProgram did not find cannot start: no such file, folder or drive.
DWORD MissingProgramError(const std::string& program) {
    fs::path native;
    DWORD error = NativePath(program, native);
    // A path that cannot be mapped keeps its own error; otherwise ENOENT and the native path
    // decide the code.
    return error == ERROR_SUCCESS ? detail::ErrorForPath(ENOENT, native) : error;
}

// The program of a command line without an application name.
std::optional<fs::path> ProgramOf(const std::string& commandLine, DWORD& error) {
    // The split yields at least the program name, even for an empty text, so front() is valid.
    std::string first = SplitCommandLine(std::string_view(commandLine)).front();
    if (auto native = FindProgram(first))
        return native;
    // An unquoted path with blanks: taken whole when it names a file, never piece by piece.
    std::string whole = commandLine;
    while (!whole.empty() && (whole.back() == ' ' || whole.back() == '\t'))
        whole.pop_back();
    // For C:\My Tools\run.exe the first word is C:\My; when no such program exists, the whole line
    // is tried. A line that starts with a quote has already marked where its program ends, and a
    // whole equal to the first word has been tried.
    if (!commandLine.empty() && commandLine[0] != '"' && whole != first)
        if (auto native = FindProgram(whole))
            return native;
    error = MissingProgramError(first);
    return std::nullopt;
}

template <typename Char>
std::vector<std::string> EnvironmentBlock(const Char* block) {
    std::vector<std::string> env;
    // The block is a row of NUL-ended texts closed by an empty one: A=1, NUL, B=2, NUL, NUL gives
    // two entries.
    for (const Char* p = block; *p; p += std::char_traits<Char>::length(p) + 1) {
        if constexpr (sizeof(Char) == 1)
            env.push_back(WideToUtf8(AnsiToWide(p)));
        else
            env.push_back(WideToUtf8(WStringView(p)));
    }
    return env;
}

void SetVariable(std::vector<std::string>& env, const std::string& name, const std::string& value) {
    // The equals sign belongs to the match, so setting PATH leaves PATHEXT alone. Removing every
    // earlier entry keeps the new value the only one.
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    env.push_back(name + "=" + value);
}

// An absolute path on a mapped drive ("X:\..."), as the native file it names when that exists.
std::optional<std::string> ExistingNativeFile(const std::string& argument) {
    // The size is tested first, since three characters are read. The cast is needed because
    // isalpha is undefined for negative char values, which bytes of UTF-8 text can be.
    if (argument.size() < 3 || !std::isalpha(static_cast<unsigned char>(argument[0])) || argument[1] != ':' ||
        argument[2] != '\\')
        return std::nullopt;
    fs::path native;
    struct stat st;
    if (NativePath(argument, native) != ERROR_SUCCESS || stat(native.c_str(), &st) != 0)
        return std::nullopt;
    return native.string();
}

// A program that is not ours (it carries no version record) knows nothing of drive letters: it
// gets its own native file as argv[0] and the native file of every argument that names an
// existing file or folder on a mapped drive. Ours keep the Windows paths they were handed.
void NativeArgumentsForOutsidePrograms(const fs::path& program, std::vector<std::string>& argv) {
    if (ReadVersionRecord(program))
        return;
    if (!argv.empty())
        argv[0] = program.string();
    // Starts at 1, as argv[0] was set above from the file actually found. An argument that names
    // nothing existing, such as an output file still to be made, keeps its Windows form.
    for (size_t i = 1; i < argv.size(); ++i)
        if (std::optional<std::string> native = ExistingNativeFile(argv[i]))
            argv[i] = *native;
}

DWORD StartError(int err) {
    // These two codes are given here because they concern starting a program; the rest use the
    // general mapping.
    switch (err) {
        case ENOEXEC:
            return ERROR_BAD_EXE_FORMAT;
        case EACCES:
            return ERROR_ACCESS_DENIED;
        default:
            return Win32ErrorFromErrno(err);
    }
}

struct Request {
    std::string application;  // UTF-8; empty when none
    std::string commandLine;  // UTF-8
    std::vector<std::string> env;
    // Kept apart from env, because an empty block given by the caller differs from no block at
    // all: only the latter inherits the current environment.
    bool ownEnvironment = false;
    std::string folder;  // Windows path; empty: the caller's
    DWORD flags = 0;
};

// Everything that can be refused is checked before Spawn, so a failure up to there leaves no child
// behind. The caller's info is filled only once the child runs.
BOOL Start(const Request& request, LPPROCESS_INFORMATION info) {
    if (!info || (request.application.empty() && request.commandLine.empty()))
        return Fail(ERROR_INVALID_PARAMETER);
    if (request.flags & CREATE_SUSPENDED)
        return Fail(ERROR_NOT_SUPPORTED);
    DWORD error = ERROR_SUCCESS;
    // An application name alone decides which file runs; the command line is then just what the
    // child is given as its arguments, and its first word may differ from that file.
    std::optional<fs::path> program = request.application.empty() ? ProgramOf(request.commandLine, error)
                                                                  : FindProgram(request.application);
    if (!program)
        return Fail(request.application.empty() ? error : MissingProgramError(request.application));
    SpawnRequest spawn;
    spawn.program = program->string();
    std::string commandLine = request.commandLine.empty() ? request.application : request.commandLine;
    spawn.argv = SplitCommandLine(std::string_view(commandLine), ArgvRules::Runtime);
    NativeArgumentsForOutsidePrograms(*program, spawn.argv);
    spawn.env = request.ownEnvironment ? request.env : CurrentEnvironment();
    // A program of ours says when it is idle for input; an outside one counts as idle at once.
    fs::path idleFile;
    if (ReadVersionRecord(*program)) {
        // Together with the process id the counter gives each child its own file name, and being
        // atomic it does so for threads that start programs at the same time.
        static std::atomic<unsigned> started{0};
        idleFile =
            RootFolder() / "run" / "idle" / (std::to_string(getpid()) + "-" + std::to_string(++started));
        std::error_code ignored;
        fs::create_directories(idleFile.parent_path(), ignored);
        // A file left by an earlier process with the same id would make the new child look idle
        // before it is.
        fs::remove(idleFile, ignored);
        SetVariable(spawn.env, "LARKSPAN_INPUT_IDLE", idleFile.string());
    }
    // The caller's block replaces the whole environment, so the root is added to it unless the
    // block names one; otherwise the child could work on another root than its parent.
    if (const char* root = std::getenv("LARKSPAN_ROOT"))
        if (request.ownEnvironment &&
            std::none_of(spawn.env.begin(), spawn.env.end(),
                         [](const std::string& e) { return e.rfind("LARKSPAN_ROOT=", 0) == 0; }))
            spawn.env.push_back(std::string("LARKSPAN_ROOT=") + root);
    std::error_code ec;
    // Set last and by replacement, so a command line found in the inherited environment or in the
    // caller's block does not reach the child.
    SetVariable(spawn.env, "LARKSPAN_COMMAND_LINE", commandLine);
    // Names the real file with links resolved, which the child compares with its own executable
    // before it accepts the line.
    SetVariable(spawn.env, "LARKSPAN_COMMAND_LINE_PROGRAM", fs::canonical(*program, ec).string());
    if (!request.folder.empty()) {
        fs::path folder;
        struct stat st;
        // Checked here so that a bad folder is reported as ERROR_DIRECTORY and not as a failure to
        // start the program.
        if (NativePath(request.folder, folder) != ERROR_SUCCESS || stat(folder.c_str(), &st) != 0 ||
            !S_ISDIR(st.st_mode))
            return Fail(ERROR_DIRECTORY);
        spawn.folder = folder.string();
    }
    pid_t pid = 0;
    if (int err = process::Spawn(spawn, pid); err != 0)
        return Fail(StartError(err));
    auto child = std::make_shared<ChildProcess>(pid);
    child->SetIdleFile(idleFile);
    // Both handles refer to the one child object, so waiting on either waits for the process.
    info->hProcess = NewHandle(child);
    info->hThread = NewHandle(child);  // the main thread ends with the process
    info->dwProcessId = static_cast<DWORD>(pid);
    info->dwThreadId = static_cast<DWORD>(pid);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

std::string Utf8(LPCSTR text) {
    // Null becomes empty text, so Start treats a null argument and an empty one alike, as not
    // given.
    return text ? WideToUtf8(AnsiToWide(text)) : std::string();
}
std::string Utf8(LPCWSTR text) {
    return text ? WideToUtf8(WStringView(text)) : std::string();
}

template <typename Char>
BOOL Create(const Char* application, const Char* commandLine, DWORD flags, LPVOID environment,
            const Char* folder, LPPROCESS_INFORMATION info) {
    Request request{Utf8(application), Utf8(commandLine), {}, environment != nullptr, Utf8(folder), flags};
    if (environment) {
        // The flag tells the block's character type, independently of whether the A or the W
        // function was called.
        if (flags & CREATE_UNICODE_ENVIRONMENT)
            request.env = EnvironmentBlock(static_cast<const WCHAR*>(environment));
        else
            request.env = EnvironmentBlock(static_cast<const char*>(environment));
    }
    return Start(request, info);
}

}  // namespace
}  // namespace lk::process

// The unnamed parameters (security attributes, handle inheritance and startup information) have no
// influence on the start.
BOOL CreateProcessA(LPCSTR application, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD flags, LPVOID environment, LPCSTR folder, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION info) {
    return lk::process::Create<char>(application, commandLine, flags, environment, folder, info);
}

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                    BOOL, DWORD flags, LPVOID environment, LPCWSTR folder, LPSTARTUPINFOW,
                    LPPROCESS_INFORMATION info) {
    return lk::process::Create<WCHAR>(application, commandLine, flags, environment, folder, info);
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto child = lk::HandleAs<lk::process::ChildProcess>(process);
    if (!child)
        return FALSE;
    if (!exitCode)
        return lk::detail::Fail(ERROR_INVALID_PARAMETER);
    *exitCode = child->ExitCode();
    // A running child yields TRUE with STILL_ACTIVE. That value, 259, cannot be mistaken for a
    // real result, since exit codes here end at 255 and signal ends stay below 259.
    return TRUE;
}

DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds) {
    auto child = lk::HandleAs<lk::process::ChildProcess>(process);
    // WAIT_FAILED is for a handle that is no child process; a running child that is not idle in
    // time gives WAIT_TIMEOUT.
    return child ? child->WaitIdle(milliseconds) : WAIT_FAILED;
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}
