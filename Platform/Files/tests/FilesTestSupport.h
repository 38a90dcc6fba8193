// A fresh root for the file tests, with helpers to make files by Windows path and read them back.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Files/Paths.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace lk::testing {

class FilesTest : public FreshRoot {
  protected:
    // The native file of a Windows path.
    static std::filesystem::path Native(const std::string& windowsPath) {
        std::filesystem::path native;
        EXPECT_EQ(NativePath(windowsPath, native), ERROR_SUCCESS) << windowsPath;
        return native;
    }
    static void Write(const std::string& windowsPath, const std::string& bytes) {
        auto native = Native(windowsPath);
        std::filesystem::create_directories(native.parent_path());
        std::ofstream(native, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& windowsPath) { return ReadAll(Native(windowsPath)); }
    static bool Exists(const std::string& windowsPath) {
        return std::filesystem::exists(Native(windowsPath));
    }
};

}  // namespace lk::testing
