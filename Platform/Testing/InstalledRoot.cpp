/*
 * Turns Windows paths into native ones inside the test's root, puts built programs there and reads
 * back the records that started programs write. Installing and running both resolve paths through
 * Native, so the same Windows path leads to the same file.
 */
#include "Platform/Testing/InstalledRoot.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;

namespace lk::testing {

fs::path InstalledRoot::Native(const std::string& windowsPath) {
    fs::path native;
    EXPECT_EQ(NativePath(windowsPath, native), ERROR_SUCCESS) << windowsPath;
    return native;
}

void InstalledRoot::CopyProgram(const std::string& program, const std::string& windowsPath) {
    const fs::path target = Native(windowsPath);
    fs::create_directories(target.parent_path());
    fs::copy_file(BinFolder() / program, target, fs::copy_options::overwrite_existing);
}

void InstalledRoot::LinkProgram(const std::string& program, const std::string& windowsPath) {
    const fs::path target = Native(windowsPath);
    fs::create_directories(target.parent_path());
    // Unlike the copy above, this throws when something already stands at the target.
    fs::create_symlink(BinFolder() / program, target);
}

std::vector<std::string> InstalledRoot::AwaitRecord(const std::string& standIn, size_t count) const {
    const fs::path file = root() / "run" / "records" / (standIn + ".txt");
    std::vector<std::string> lines;
    // 200 readings with 50 ms between them give up after roughly 10 seconds.
    for (int attempt = 0; attempt < 200 && lines.size() < count; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Each attempt reads the whole file again, so earlier lines must not count twice.
        lines.clear();
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace lk::testing
