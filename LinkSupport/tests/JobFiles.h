// Test support: the job files that a link's transfer leaves in the temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Files/Paths.h"
#include "Platform/Files/Temp.h"

namespace lk::testing {

// The job files ("lkS*.tmp") in the temporary folder, each as its text; taken away, so that the
// next transfer's file is the only one.
inline std::vector<std::string> TakeJobFiles() {
    namespace fs = std::filesystem;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    fs::path native;
    EXPECT_EQ(lk::NativePath(folder, native), ERROR_SUCCESS);
    std::vector<std::string> texts;
    if (!fs::exists(native))
        return texts;
    for (const auto& entry : fs::directory_iterator(native))
        if (entry.path().filename().string().rfind("lkS", 0) == 0 && entry.path().extension() == ".tmp") {
            std::ifstream in(entry.path(), std::ios::binary);
            texts.push_back(std::string(std::istreambuf_iterator<char>(in), {}));
            in.close();
            fs::remove(entry.path());
        }
    return texts;
}

}  // namespace lk::testing
