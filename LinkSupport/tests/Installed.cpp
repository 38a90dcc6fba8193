#include "LinkSupport/tests/Installed.h"

#include <chrono>
#include <fstream>
#include <sstream>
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
    fs::create_symlink(BinFolder() / program, target);
}

std::string InstalledRoot::AwaitRecord(const std::string& standIn, const std::string& prefix) const {
    const fs::path file = root() / "run" / "records" / (standIn + ".txt");
    std::string text;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
        if (text.starts_with(prefix) || text.find("\n" + prefix) != std::string::npos)
            return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return text;
}

}  // namespace lk::testing
