#include "Platform/Testing/FreshRoot.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Platform/Base/Root.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"

extern char** environ;

namespace lk::testing {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void FreshRoot::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lkroot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    SetRootFolder(root_);
}

void FreshRoot::TearDown() {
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

FreshRoot::Run FreshRoot::Launch(const std::string& path, const std::vector<std::string>& args,
                                 const std::vector<std::string>& extraEnv, const std::string& input) const {
    const auto out = root_ / ".run-out", err = root_ / ".run-err", in = root_ / ".run-in";
    std::ofstream(in, std::ios::binary) << input;
    std::vector<std::string> copies{path};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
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
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

}  // namespace lk::testing
