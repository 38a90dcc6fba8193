// Test support: a root set up as an installation, with our programs at the places where the
// system looks for them, and the records that the stand-ins keep.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Testing/FreshRoot.h"

namespace lk::testing {

class InstalledRoot : public FreshRoot {
  protected:
    // The native file of a Windows path in this root.
    static std::filesystem::path Native(const std::string& windowsPath);
    // Copies one of our programs to a Windows path, as a file of its own there (a program that
    // finds things beside itself must be installed so).
    static void CopyProgram(const std::string& program, const std::string& windowsPath);
    // Puts one of our stand-ins at a Windows path (a link to the built program).
    static void LinkProgram(const std::string& program, const std::string& windowsPath);
    // Runs the program at a Windows path of this root.
    Run RunInstalled(const std::string& windowsPath, const std::vector<std::string>& args) const {
        return RunProgram(Native(windowsPath).string(), args);
    }
    // The lines of a stand-in's record, sorted, once it holds count of them (started processes
    // write theirs soon, in no fixed order); whatever it held when waiting ran out.
    std::vector<std::string> AwaitRecord(const std::string& standIn, size_t count) const;
};

}  // namespace lk::testing
