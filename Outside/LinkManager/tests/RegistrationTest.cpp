/*
 * Registers a test server with lkhost, finds it in the class listing and unregisters it again,
 * then checks the exit codes for a missing module and an unknown command.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/FreshRoot.h"

namespace {

class LkhostRegistration : public lk::testing::FreshRoot {
  protected:
    std::string Server() const { return (BinFolder() / "libLkTestServer.so").string(); }
};

TEST_F(LkhostRegistration, RegistersListsAndUnregisters) {
    // Both rounds share one root, so the second relies on the first having left nothing
    // registered.
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{}, std::vector<std::string>{"--user"}}) {
        std::vector<std::string> args = mode;
        args.push_back(Server());
        Run reg = RunProgram("lkhost", [&] {
            auto a = args;
            // The command goes in front of the option and the path, giving for example: register
            // --user, then the library.
            a.insert(a.begin(), "register");
            return a;
        }());
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
        Run classes = RunProgram("lkhost", {"classes"});
        // The class is listed with its module as a Windows path on drive Z:, not as the native
        // path passed in.
        EXPECT_NE(classes.out.find("{5A0C63E1-4D2B-4C8E-9F7A-1B2C3D4E5F60}\tLkTest.Calc.1\tZ:\\"),
                  std::string::npos)
            << classes.out;
        Run unreg = RunProgram("lkhost", [&] {
            auto a = args;
            a.insert(a.begin(), "unregister");
            return a;
        }());
        ASSERT_EQ(unreg.exitCode, 0) << unreg.err;
        EXPECT_EQ(RunProgram("lkhost", {"classes"}).out, "");
    }
}

TEST_F(LkhostRegistration, ReportsModulesThatCannotRegister) {
    Run missing = RunProgram("lkhost", {"register", (root() / "libMissing.so").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("registration failed for"), std::string::npos) << missing.err;
    // An unknown command gives 2, distinct from the 1 of a registration that was tried and failed.
    EXPECT_EQ(RunProgram("lkhost", {"frobnicate"}).exitCode, 2);
}

}  // namespace
