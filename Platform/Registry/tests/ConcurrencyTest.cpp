#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "Platform/Base/Text.h"
#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

using RegistryConcurrency = FreshRoot;

constexpr int kWrites = 1000;

// Writes kWrites values of its own and overwrites a shared one each time; the count of failed
// calls (any error at all, "database is locked" included).
int WriteLoop(const std::string& writer) {
    int failures = 0;
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, u"Software\\Shared") != ERROR_SUCCESS)
        return kWrites;
    for (int i = 0; i < kWrites; ++i) {
        const WString name = Utf8ToWide(writer + "-" + std::to_string(i));
        failures += key.WriteDword(name, static_cast<DWORD>(i)) != ERROR_SUCCESS;
        failures += key.WriteString(u"Last", name) != ERROR_SUCCESS;
        RegKey sub;
        failures +=
            sub.Create(key.Handle(), Utf8ToWide(writer + "\\" + std::to_string(i % 10))) != ERROR_SUCCESS;
    }
    return failures;
}

void ExpectAllWritten(const std::vector<std::string>& writers) {
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"Software\\Shared"), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(key).size(), writers.size() * kWrites + 1);
    for (const std::string& w : writers) {
        DWORD v = 0;
        EXPECT_EQ(key.ReadDword(Utf8ToWide(w + "-" + std::to_string(kWrites - 1)), v), ERROR_SUCCESS);
        EXPECT_EQ(v, static_cast<DWORD>(kWrites - 1));
    }
    EXPECT_EQ(SubkeyNames(key).size(), writers.size());
}

TEST_F(RegistryConcurrency, TwoProcessesWritingAtOnceLoseNothing) {
    const std::vector<std::string> writers = {"a", "b"};
    std::vector<pid_t> children;
    for (const std::string& w : writers) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            _exit(std::min(WriteLoop(w), 100));
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed registry calls in a writer";
    }
    ExpectAllWritten(writers);
}

TEST_F(RegistryConcurrency, ThreadsShareTheConnection) {
    const std::vector<std::string> writers = {"t1", "t2", "t3"};
    std::vector<int> failures(writers.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < writers.size(); ++i)
        threads.emplace_back([&, i] { failures[i] = WriteLoop(writers[i]); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures, std::vector<int>(writers.size(), 0));
    ExpectAllWritten(writers);
}

}  // namespace
}  // namespace lk::testing
