#include "Platform/Process/Services.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Handle.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/Sync.h"
#include "Platform/Testing/FreshRoot.h"

namespace {

using lk::testing::FreshRoot;

class ServicesTest : public FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        manager_ = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
        ASSERT_TRUE(manager_);
    }
    void TearDown() override {
        CloseServiceHandle(manager_);
        FreshRoot::TearDown();
    }
    SC_HANDLE Create(const char16_t* name, const std::string& commandLine,
                     DWORD start = SERVICE_DEMAND_START) {
        const WString image = AnsiToWide(commandLine);
        return CreateServiceW(manager_, name, nullptr, SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, start,
                              SERVICE_ERROR_NORMAL, image.c_str(), nullptr, nullptr, nullptr, nullptr,
                              nullptr);
    }
    static std::string Helper(const std::string& arguments) {
        return "\"" + lk::WindowsPath(BinFolder() / "lkprocess_helper") + "\" " + arguments;
    }
    static SERVICE_STATUS_PROCESS Status(SC_HANDLE service) {
        SERVICE_STATUS_PROCESS status{};
        DWORD needed = 0;
        EXPECT_TRUE(QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<LPBYTE>(&status),
                                         sizeof status, &needed));
        return status;
    }
    SC_HANDLE manager_ = nullptr;
};

TEST_F(ServicesTest, ARefusedCallSaysWhy) {
    SC_HANDLE disabled = Create(u"Off", Helper("exit 0"), SERVICE_DISABLED);
    ASSERT_TRUE(disabled);
    SC_HANDLE missing = Create(u"Missing", "C:\\nowhere\\service.exe");
    ASSERT_TRUE(missing);
    const struct {
        const char* what;
        std::function<bool()> call;
        DWORD error;
    } cases[] = {
        {"open a service without a key",
         [&] { return OpenServiceW(manager_, u"Nothing", SERVICE_START) != nullptr; },
         ERROR_SERVICE_DOES_NOT_EXIST},
        {"create a name that is taken", [&] { return Create(u"off", Helper("exit 0")) != nullptr; },
         ERROR_SERVICE_EXISTS},
        {"open a name that reaches into another key",
         [&] { return OpenServiceW(manager_, u"Off\\Sub", SERVICE_START) != nullptr; }, ERROR_INVALID_NAME},
        {"start a disabled service", [&] { return StartServiceW(disabled, 0, nullptr) != FALSE; },
         ERROR_SERVICE_DISABLED},
        {"start a service whose program is missing",
         [&] { return StartServiceW(missing, 0, nullptr) != FALSE; }, ERROR_PATH_NOT_FOUND},
        {"stop a service that does not run",
         [&] { return ControlService(missing, SERVICE_CONTROL_STOP, nullptr) != FALSE; },
         ERROR_SERVICE_NOT_ACTIVE},
        {"open another machine's manager",
         [&] { return OpenSCManagerW(u"elsewhere", nullptr, SC_MANAGER_CONNECT) != nullptr; },
         ERROR_INVALID_NAME},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    EXPECT_EQ(Status(missing).dwCurrentState, SERVICE_STOPPED);
    CloseServiceHandle(missing);
    CloseServiceHandle(disabled);
}

TEST_F(ServicesTest, AServiceRunsWhileItsProcessLives) {
    lk::UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, u"Local\\ready"));
    lk::UniqueHandle quit(CreateEventW(nullptr, TRUE, FALSE, u"Local\\quit"));
    SC_HANDLE service = Create(u"Holder", Helper("hold Local\\held Local\\ready Local\\quit"));
    ASSERT_TRUE(service);
    ASSERT_TRUE(StartServiceW(service, 0, nullptr));
    ASSERT_EQ(WaitForSingleObject(ready.get(), 10000), WAIT_OBJECT_0);
    // The helper never reports, so it stays start-pending.
    const SERVICE_STATUS_PROCESS pending = Status(service);
    EXPECT_EQ(pending.dwCurrentState, SERVICE_START_PENDING);
    EXPECT_NE(pending.dwProcessId, 0u);
    EXPECT_FALSE(StartServiceW(service, 0, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_ALREADY_RUNNING);

    SERVICE_STATUS stopped{};
    ASSERT_TRUE(ControlService(service, SERVICE_CONTROL_STOP, &stopped));
    EXPECT_EQ(stopped.dwCurrentState, SERVICE_STOPPED);
    EXPECT_EQ(Status(service).dwCurrentState, SERVICE_STOPPED);
    CloseServiceHandle(service);
}

}  // namespace
