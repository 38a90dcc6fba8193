// The registry under abuse, to be run by hand (not by the tests): imports and `lkreg add`
// processes killed with SIGKILL at random moments, then writers and deleters at once. After
// each round the database must pass SQLite's integrity check and hold everything that was
// written: an import whole or not at all, every add that reported success, every writer's
// values. Prints what it did and exits 1 at the first loss.
//   registry_stress [BUILD_BIN] [--imports N] [--adds N] [--writers N]
//   (defaults: build/bin, 220 imports, 1260 adds, 8 writers and deleters)
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Registry/Registry.h"
#include "bench/TempRoot.h"

namespace {

// A complete import holds 100 * 20 = 2000 values, the one count besides 0 that KilledImports
// accepts. kWrites is both the rounds of each child process and the values a writer's key must
// hold afterwards.
constexpr int kImportKeys = 100, kImportValues = 20, kWrites = 500;

std::string g_lkreg, g_self;
// The fixed seed gives the same sequence of delays in each run; where a kill lands still depends
// on how the system schedules the processes.
std::mt19937 g_random{20261231};

// std::exit does not unwind the stack, so the TempRoot in main is not destroyed and its folder
// stays on disk with the database as it was at the loss.
[[noreturn]] void Lost(const std::string& what) {
    std::fprintf(stderr, "registry_stress: LOST: %s\n", what.c_str());
    std::exit(1);
}

// Returns while the child is still running, so each pid has to go to Wait later, which also reaps
// it.
pid_t Start(const std::vector<std::string>& args) {
    std::fflush(stdout);  // else the child's freopen writes what is pending here once more
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);  // what lkreg says is not the point
        std::vector<char*> argv;
        // The pointers borrow from args, which stays alive in the child until execv replaces the
        // process.
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers inherited from the parent,
        // and 127 makes Wait report a failure.
        _exit(127);
    }
    return pid;
}

// Gives the exit code, or the negated signal number for a killed process (SIGKILL gives -9), so 0
// means a normal, successful exit and nothing else.
int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// SQLite's own check of the whole database file.
void ExpectIntact() {
    sqlite3* db = nullptr;
    // Starts as a failure text, so an open, prepare or step that fails ends in Lost just as a bad
    // verdict does.
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(lk::RegistryPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // The verdict was copied into the string above because the column text dies with the
        // statement. The statement goes first, since sqlite3_close refuses a connection that still
        // has one.
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    if (verdict != "ok")
        Lost("the database is damaged: " + verdict);
}

// Adds up the values of the key at path and of the keys below it; a walk that visits no key gives
// 0.
size_t ValueCount(const WString& path) {
    size_t count = 0;
    lk::WalkKeyTree(HKEY_CURRENT_USER, path, [&](const WString&, const lk::RegKey& key) {
        std::vector<lk::RegValue> values;
        key.Values(values);
        count += values.size();
        return static_cast<LONG>(ERROR_SUCCESS);
    });
    return count;
}

void KilledImports(const std::filesystem::path& root, int rounds) {
    const std::string file = (root / "import.reg").string();
    {
        // The enclosing block closes the stream, so the file is completely written before the
        // first lkreg reads it.
        std::ofstream out(file, std::ios::binary);
        out << "REGEDIT4\r\n";
        for (int k = 0; k < kImportKeys; ++k) {
            out << "\r\n[HKEY_CURRENT_USER\\Software\\Imported\\Key" << k << "]\r\n";
            for (int v = 0; v < kImportValues; ++v)
                out << "\"Value" << v << "\"=\"" << std::string(40, 'x') << "\"\r\n";
        }
    }
    int whole = 0, none = 0;
    for (int round = 0; round < rounds; ++round) {
        // Clears what the last round imported; otherwise its 2000 values would pass for this
        // round's.
        RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Imported");
        const pid_t pid = Start({g_lkreg, "import", file});
        // Up to 40 ms, so the kill can land before the import begins, in the middle of it or after
        // it has finished.
        usleep(std::uniform_int_distribution<int>(0, 40000)(g_random));
        kill(pid, SIGKILL);
        // The database is examined only once the process is gone. Until this call the pid cannot
        // be reused, so the kill above cannot hit another process.
        Wait(pid);
        ExpectIntact();
        const size_t values = ValueCount(u"Software\\Imported");
        if (values != 0 && values != kImportKeys * kImportValues)
            Lost("a killed import left " + std::to_string(values) + " values, neither all nor none");
        (values ? whole : none) += 1;
    }
    std::printf("%d imports killed: %d whole, %d not begun or undone, database intact\n", rounds, whole,
                none);
}

void KilledAdds(int rounds) {
    constexpr int kAtOnce = 8;
    int done = 0;
    std::vector<int> succeeded;
    for (int first = 0; first < rounds; first += kAtOnce) {
        std::vector<std::pair<int, pid_t>> batch;
        // Adds 7, 57 and 107 all go to Key7, but under Value7, Value57 and Value107, so no add
        // overwrites another's value.
        for (int i = first; i < std::min(rounds, first + kAtOnce); ++i)
            batch.emplace_back(
                i, Start({g_lkreg, "add", "HKCU\\Software\\Added\\Key" + std::to_string(i % 50), "/v",
                          "Value" + std::to_string(i), "/d", std::to_string(i), "/f"}));
        usleep(std::uniform_int_distribution<int>(0, 8000)(g_random));
        for (auto& [i, pid] : batch)
            if (i % 2)
                kill(pid, SIGKILL);
        // An odd add that finished before its signal still returns 0 and must be kept. One that
        // died by the signal returns -9 and is not looked up, whether or not its value arrived.
        for (auto& [i, pid] : batch)
            if (Wait(pid) == 0)
                succeeded.push_back(i);
        ++done;
    }
    ExpectIntact();
    for (int i : succeeded) {
        lk::RegKey key;
        lk::RegValue value;
        if (key.Open(HKEY_CURRENT_USER, Utf8ToWide("Software\\Added\\Key" + std::to_string(i % 50))) !=
                ERROR_SUCCESS ||
            key.ReadValue(Utf8ToWide("Value" + std::to_string(i)), value) != ERROR_SUCCESS)
            Lost("the add of Value" + std::to_string(i) + " reported success and is gone");
    }
    std::printf("%d lkreg add processes, half killed: %zu succeeded and all kept, database intact\n", rounds,
                succeeded.size());
}

// A child of its own: writes kWrites values under Keep\<name> (writer) or makes and deletes
// trees under Scratch\<name> (deleter); exits with the count of failed calls.
int Child(const std::string& role, const std::string& name) {
    int failures = 0;
    for (int i = 0; i < kWrites; ++i) {
        lk::RegKey key;
        if (role == "writer") {
            // The || makes this at most one failure a round, and a failed Create skips the write.
            failures +=
                key.Create(HKEY_CURRENT_USER, Utf8ToWide("Software\\Keep\\" + name)) != ERROR_SUCCESS ||
                key.WriteDword(Utf8ToWide("Value" + std::to_string(i)), static_cast<DWORD>(i)) !=
                    ERROR_SUCCESS;
        } else {
            failures += key.Create(HKEY_CURRENT_USER, Utf8ToWide("Software\\Scratch\\" + name + "\\a\\b")) !=
                            ERROR_SUCCESS ||
                        key.WriteDword(u"x", 1) != ERROR_SUCCESS;
            // Closed first, so the delete does not run while this process holds a handle inside
            // the tree.
            key.Close();
            failures += RegDeleteTreeW(HKEY_CURRENT_USER, Utf8ToWide("Software\\Scratch\\" + name).c_str()) !=
                        ERROR_SUCCESS;
        }
    }
    // An exit status keeps only its low 8 bits, so 256 failures would read as 0 without the cap.
    return std::min(failures, 100);
}

void WritersAndDeleters(int count) {
    std::vector<pid_t> children;
    // Even numbers write and odd ones delete. All are started before the first is waited for, and
    // each has a name of its own, so they share the database but not their keys.
    for (int i = 0; i < count; ++i)
        children.push_back(Start({g_self, "--child", i % 2 ? "deleter" : "writer", "P" + std::to_string(i)}));
    int failed = 0;
    for (pid_t pid : children)
        failed += Wait(pid) != 0;
    if (failed)
        Lost(std::to_string(failed) + " writers or deleters saw failed calls");
    ExpectIntact();
    // Steps by 2 to visit the writers only: P0, P2, P4 and P6 of the default 8.
    for (int i = 0; i < count; i += 2)
        if (ValueCount(Utf8ToWide("Software\\Keep\\P" + std::to_string(i))) != kWrites)
            Lost("writer P" + std::to_string(i) + " lost values");
    std::printf("%d writers and deleters at once: nothing lost, no call failed, database intact\n", count);
}

}  // namespace

int main(int argc, char** argv) {
    g_self = argv[0];
    // Handled before the TempRoot below, so a child process does not make and remove a root of its
    // own.
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return Child(argv[2], argv[3]);
    std::string bin = "build/bin";
    int imports = 220, adds = 1260, writers = 8;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && (arg == "--imports" || arg == "--adds" || arg == "--writers"))
            (arg == "--imports" ? imports : arg == "--adds" ? adds : writers) = std::atoi(argv[++i]);
        else
            bin = arg;
    }
    g_lkreg = bin + "/lkreg";
    TempRoot root("lkstress");
    KilledImports(root.Path(), imports);
    KilledAdds(adds);
    WritersAndDeleters(writers);
    return 0;
}
