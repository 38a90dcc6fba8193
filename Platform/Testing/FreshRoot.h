// Test support: every test gets a fresh root (a temporary folder with its own registry and
// drive map), removed afterwards, and can run our programs inside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lk::testing {

class FreshRoot : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& root() const { return root_; }

    // The folder of the built programs and libraries (LK_BIN, set by CTest).
    static std::filesystem::path BinFolder();
    // The source tree (LK_SOURCE, else the tree it was built from), for test data.
    static std::filesystem::path SourceFolder();

    struct Run {
        int exitCode = -1;
        std::string out;
        std::string err;
    };
    // Runs one of our programs from BinFolder() in this root and collects its output.
    Run RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& input = {}) const;
    // Runs one of our programs with a Windows command line (the text after the program), as
    // CreateProcess starts it: argv split by the C runtime's rules, the exact text for
    // GetCommandLine.
    Run RunCommandLine(const std::string& program, const std::string& arguments,
                       const std::string& input = {}) const;

    // Starts a Windows command line as CreateProcess does and waits (at most 5 s) until the
    // program is idle for input; its process id, 0 when it did not start.
    static int StartUntilIdle(std::string commandLine);

  private:
    Run Launch(const std::string& path, const std::vector<std::string>& args,
               const std::vector<std::string>& extraEnv, const std::string& input) const;

    std::filesystem::path root_;
};

}  // namespace lk::testing
