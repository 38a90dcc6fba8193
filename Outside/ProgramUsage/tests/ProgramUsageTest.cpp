// Every program of ours and every stand-in: "--help" and "-h" print the usage on standard output
// and exit 0; a bad option prints the usage on standard error and exits 2; an option is never
// taken as a file or folder name.
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Testing/FreshRoot.h"

namespace {

namespace fs = std::filesystem;

// The programs, each with the words before its options (lkhost: the verb).
const std::vector<std::vector<std::string>> kPrograms = {
    {"lkhost"},
    {"lkhost", "register"},
    {"lkhost", "unregister"},
    {"lkhost", "classes"},
    {"lkhost", "pdf"},
    {"lkhost", "pdf", "build"},
    {"lkhost", "pdf", "split"},
    {"lkhost", "config"},
    {"lkhost", "config", "list"},
    {"lkhost", "page"},
    {"lkhost", "links"},
    {"lkhost", "transfer"},
    {"lkhost", "setup"},
    {"lkhost", "ocr"},
    {"lkreg"},
    {"lkreg", "query"},
    {"lksamplepages"},
    {"lkexplorer"},
    {"Browser.exe"},
    {"LK4queue.exe"},
    {"LinkLogViewer.exe"},
    {"LKMonEx.exe"},
    {"SMTPAgent.exe"},
    {"UploadLinkAgent.exe"},
};

class ProgramUsage : public lk::testing::FreshRoot {
  protected:
    // The first word of an entry is the executable and the rest come before the option, so
    // {"lkhost", "pdf", "split"} with "-h" runs lkhost with pdf split -h. An entry must hold at
    // least the program name, since both program[0] and begin() + 1 rely on it.
    Run Run(const std::vector<std::string>& program, const std::string& option) const {
        std::vector<std::string> args(program.begin() + 1, program.end());
        args.push_back(option);
        return RunProgram(program[0], args);
    }
    // Nothing named like the option, where a program would have made it.
    void ExpectNothingNamed(const std::string& option) const {
        // A program that took the option for a relative path would leave its file or folder in its
        // working folder, so the likely ones are looked at: the root, the test's own current
        // folder and drive_c.
        for (const fs::path& folder : {root(), fs::current_path(), root() / "drive_c"})
            EXPECT_FALSE(fs::exists(folder / option)) << folder / option;
    }
};

// Joins the words with blanks, "lkhost pdf split" for example. It serves failure messages only, as
// one loop covers the whole table and a bare mismatch would not tell which program failed.
std::string Name(const std::vector<std::string>& program) {
    std::string name;
    for (const std::string& word : program)
        name += (name.empty() ? "" : " ") + word;
    return name;
}

TEST_F(ProgramUsage, HelpGoesToStandardOutput) {
    for (const auto& program : kPrograms)
        for (const char* option : {"--help", "-h"}) {
            auto run = Run(program, option);
            EXPECT_EQ(run.exitCode, 0) << Name(program) << " " << option << ": " << run.err;
            // The text must begin with the usage, so a banner or warning printed before it on
            // standard output fails here.
            EXPECT_TRUE(run.out.starts_with("usage: ")) << Name(program) << " " << option << ": " << run.out;
            EXPECT_EQ(run.err, "") << Name(program) << " " << option;
            ExpectNothingNamed(option);
        }
    // The Windows form of the help option is checked on lkreg alone, as the loop above tries just
    // the two dash forms.
    auto reg = RunProgram("lkreg", {"/?"});
    EXPECT_EQ(reg.exitCode, 0);
    EXPECT_TRUE(reg.out.starts_with("usage: lkreg query KEY")) << reg.out;
}

TEST_F(ProgramUsage, ABadOptionIsAUsageError) {
    const std::string option = "--no-such-option";
    for (const auto& program : kPrograms) {
        auto run = Run(program, option);
        EXPECT_EQ(run.exitCode, 2) << Name(program) << ": " << run.err;
        EXPECT_NE(run.err.find("usage: "), std::string::npos) << Name(program) << ": " << run.err;
        // The message has to quote the rejected option; printing the usage alone is not enough.
        EXPECT_NE(run.err.find(option), std::string::npos) << Name(program) << ": " << run.err;
        EXPECT_EQ(run.out, "") << Name(program);
        ExpectNothingNamed(option);
    }
}

TEST_F(ProgramUsage, AVerbsHelpIsItsOwn) {
    auto pdf = RunProgram("lkhost", {"pdf", "--help"});
    // The help of pdf must not mention config, which tells it apart from the full list that lkhost
    // --help prints.
    EXPECT_EQ(pdf.out.find("lkhost config"), std::string::npos) << pdf.out;
    EXPECT_NE(pdf.out.find("lkhost pdf split IN.pdf FOLDER\n"), std::string::npos) << pdf.out;
    EXPECT_EQ(RunProgram("lkhost", {"help", "pdf"}).out, pdf.out);
    auto all = RunProgram("lkhost", {"--help"});
    // A form that ends in a line feed must end its line in the help as well; the transfer form has
    // none, so more text may follow it there.
    for (const char* form :
         {"lkhost pdf split IN.pdf FOLDER\n", "lkhost config [--driver CLSID] list SCANNER\n",
          "lkhost transfer LINK DESTINATION [FILE...]"})
        EXPECT_NE(all.out.find(form), std::string::npos) << form << " in\n" << all.out;
}

}  // namespace
