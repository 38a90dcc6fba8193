/*
 * Gives each test its own temporary root folder and runs programs against it. SetUp creates the
 * folder and makes it the root; TearDown waits for leftover programs to end before removing it.
 * Programs are run to their end with input and output in files inside the root, or started and
 * left running once they are idle.
 */
#include "Platform/Testing/FreshRoot.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "Platform/Base/Root.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"

extern char** environ;

namespace lk::testing {
namespace {

// A file that cannot be opened gives an empty string, which callers cannot tell from an empty
// file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The processes whose parent this process is, with whether each has ended (a zombie).
std::vector<std::pair<pid_t, bool>> Children() {
    std::vector<std::pair<pid_t, bool>> children;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string stat = ReadAll(entry.path() / "stat");
        // The program name stands in parentheses and may itself hold spaces or parentheses, so the
        // fields are counted from the last one: in "42 (a) b) Z 7" the state is Z and the parent
        // 7. Entries that are not processes, or whose process has just gone, have no such text and
        // are skipped.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == getpid())
            children.emplace_back(std::stoi(entry.path().filename().string()), state == 'Z');
    }
    return children;
}

// Waits a while for the programs a test started, and the programs they started in turn, to
// end, so that none of them writes into the root once it is removed.
void AwaitChildren() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        bool running = false;
        // Listed afresh on each round, because programs whose parent has ended turn up as new
        // children of this process. Ended ones are collected without blocking and do not count as
        // running.
        for (const auto& [pid, ended] : Children()) {
            if (ended)
                waitpid(pid, nullptr, WNOHANG);
            running |= !ended;
        }
        if (!running)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

void FreshRoot::SetUp() {
    // Programs that the test's programs leave behind become this process's children.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // mkdtemp replaces the X's in the string itself, so afterwards the pattern holds the name of
    // the folder made.
    std::string pattern = (std::filesystem::temp_directory_path() / "lkroot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    SetRootFolder(root_);
}

void FreshRoot::TearDown() {
    AwaitChildren();
    // With an error code, a removal that fails does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path FreshRoot::BinFolder() {
    const char* bin = std::getenv("LK_BIN");
    return bin ? bin : std::filesystem::current_path();
}

std::filesystem::path FreshRoot::SourceFolder() {
    const char* src = std::getenv("LK_SOURCE");
    return src ? src : LK_SOURCE_FOLDER;
}

FreshRoot::Run FreshRoot::RunProgram(const std::string& program, const std::vector<std::string>& args,
                                     const std::string& input) const {
    return Launch((BinFolder() / program).string(), args, {}, input);
}

// Quotes the program's Windows path, joins the raw arguments to it and splits the line by the
// runtime's rules. The first piece is dropped because Launch puts the program's path in front
// itself. The unsplit line goes along in the environment, with the resolved program path beside
// it.
FreshRoot::Run FreshRoot::RunCommandLine(const std::string& program, const std::string& arguments,
                                         const std::string& input) const {
    const auto native = BinFolder() / program;
    const std::string line = "\"" + WindowsPath(native) + "\" " + arguments;
    auto args = SplitCommandLine(std::string_view(line), ArgvRules::Runtime);
    args.erase(args.begin());
    std::error_code ec;
    return Launch(native.string(), args,
                  {"LARKSPAN_COMMAND_LINE=" + line,
                   "LARKSPAN_COMMAND_LINE_PROGRAM=" + std::filesystem::canonical(native, ec).string()},
                  input);
}

// Blocks until the program ends. Plain files stand in for pipes, so a program with much output
// cannot stall on a full pipe. The file names are fixed per root, so each run overwrites the
// output of the one before.
FreshRoot::Run FreshRoot::Launch(const std::string& path, const std::vector<std::string>& args,
                                 const std::vector<std::string>& extraEnv, const std::string& input) const {
    const auto out = root_ / ".run-out", err = root_ / ".run-err", in = root_ / ".run-in";
    std::ofstream(in, std::ios::binary) << input;
    // Owns the strings that argv points into. It must be complete before the pointers are taken,
    // since growing it could move them; the same holds for env below.
    std::vector<std::string> copies{path};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The extra entries come first, so a lookup that takes the first match finds them before
    // inherited ones of the same name.
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run run;
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A program ended by a signal is reported as 128 plus its number, as shells do: SIGKILL,
        // 9, gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

// Returns the process id once the program is idle, or 0 when it does not start or is not idle
// within 5 seconds. The command line is taken by value because CreateProcessA wants a buffer it
// may write to.
int FreshRoot::StartUntilIdle(std::string commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 0;
    const DWORD idle = WaitForInputIdle(process.hProcess, 5000);
    // Closing the handles does not end the program, which runs on after this returns.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return idle == 0 ? static_cast<int>(process.dwProcessId) : 0;
}

}  // namespace lk::testing
