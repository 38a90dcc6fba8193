// A fresh root for the file tests, with helpers to make files by Windows path and read them back.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Files/Paths.h"
#include "Platform/Testing/FreshRoot.h"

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
    static std::string Read(const std::string& windowsPath) {
        std::ifstream in(Native(windowsPath), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Exists(const std::string& windowsPath) {
        return std::filesystem::exists(Native(windowsPath));
    }
};

}  // namespace lk::testing
