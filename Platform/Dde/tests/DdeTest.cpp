/*
 * Drives the DDE client calls against two kinds of server: one registered inside the test process,
 * whose callback records what it is told, and a helper process whose mode decides how it answers.
 * The fixture gives each test a client instance with string handles for the service and topic, and
 * stops a helper that is still running at the end. Recorded events are shared between the server's
 * callback threads and the test body, so both sides take the same lock.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Dde/Dde.h"
#include "Platform/Files/Paths.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

using Clock = std::chrono::steady_clock;

// A client has nothing to answer here, but DdeInitialize refuses an instance without a callback.
HDDEDATA ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// What the in-process server was told.
std::mutex g_lock;
// Guarded by g_lock. It outlives a test, so the test that fills it also empties it.
std::vector<std::string> g_events;

HDDEDATA ServerCallback(UINT type, UINT, HCONV, HSZ topic, HSZ, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    std::lock_guard lock(g_lock);
    if (type == XTYP_CONNECT) {
        // Only the presence of the topic handle is recorded, not its text.
        g_events.push_back(std::string("connect ") + (topic ? "topic" : "none"));
        return reinterpret_cast<HDDEDATA>(1);
    }
    if (type == XTYP_EXECUTE) {
        // The call without a buffer asks for the size, which counts the NUL the client sent. Going
        // through c_str() below drops that NUL, which would otherwise make the recorded event
        // differ from the expected text.
        std::string text(DdeGetData(data, nullptr, 0, 0), '\0');
        DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), static_cast<DWORD>(text.size()), 0);
        g_events.push_back("execute " + std::string(text.c_str()));
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    // XTYP_CONNECT_CONFIRM is not recorded, so a conversation with one command leaves exactly
    // three events.
    if (type == XTYP_DISCONNECT)
        g_events.push_back("disconnect");
    return nullptr;
}

class DdeTest : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        ASSERT_EQ(DdeInitializeA(&client_, &ClientCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        service_ = DdeCreateStringHandleA(client_, "LkTestService", CP_WINANSI);
        topic_ = DdeCreateStringHandleA(client_, "System", CP_WINANSI);
    }
    void TearDown() override {
        // This also frees the string handles and ends conversations, so tests need not free what
        // they made on client_.
        DdeUninitialize(client_);
        // The check matters: kill with -1 would signal every process this user may signal. The
        // helper never ends by itself in most modes, hence SIGKILL, and waitpid reaps it.
        if (helper_ > 0) {
            kill(helper_, SIGKILL);
            waitpid(helper_, nullptr, 0);
        }
        FreshRoot::TearDown();
    }

    // Starts the helper server in its mode; it is idle for input once it serves.
    void StartHelper(const std::string& mode) {
        log_ = root() / "executes.txt";
        // The helper turns its log argument back into a native path, so it is passed in Windows
        // form, quoted in case the root holds spaces.
        helper_ = StartUntilIdle(lk::QuotePath(lk::WindowsPath(BinFolder() / "lkdde_helper")) +
                                 " LkTestService " + lk::QuotePath(lk::WindowsPath(log_)) + " " + mode);
        ASSERT_GT(helper_, 0);
    }
    std::string HelperLog() const { return lk::testing::ReadAll(log_); }

    // The text is taken by value because the transaction wants a writable pointer. The size is one
    // more than the text's, so that the NUL travels with it.
    HDDEDATA Execute(HCONV conversation, std::string text, DWORD timeout = 1000) {
        return DdeClientTransaction(reinterpret_cast<LPBYTE>(text.data()),
                                    static_cast<DWORD>(text.size() + 1), conversation, nullptr, 0,
                                    XTYP_EXECUTE, timeout, nullptr);
    }

    DWORD client_ = 0;
    HSZ service_ = nullptr;
    HSZ topic_ = nullptr;
    // -1 while no helper runs; TearDown relies on it.
    pid_t helper_ = -1;
    std::filesystem::path log_;
};

TEST_F(DdeTest, AConnectToAServiceNobodyServesFailsAtOnce) {
    const auto start = Clock::now();
    EXPECT_EQ(DdeConnect(client_, service_, topic_, nullptr), nullptr);
    EXPECT_EQ(DdeGetLastError(client_), DMLERR_NO_CONV_ESTABLISHED);
    // Reading the error cleared it, so the second read finds none.
    EXPECT_EQ(DdeGetLastError(client_), DMLERR_NO_ERROR);
    // Well under DdeConnectTimeout (2000 ms), so a connect that waited out its timeout would fail
    // here.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(DdeTest, ServerInThisProcessGetsConnectExecuteAndDisconnect) {
    DWORD server = 0;
    ASSERT_EQ(DdeInitializeW(&server, &ServerCallback, APPCLASS_STANDARD, 0), DMLERR_NO_ERROR);
    // Lower case and UTF-16 on purpose: the client connects with an ANSI handle spelled
    // LkTestService and must still reach this server.
    HSZ name = DdeCreateStringHandleW(server, u"lktestservice", CP_WINUNICODE);
    ASSERT_NE(DdeNameService(server, name, nullptr, DNS_REGISTER), nullptr);
    // One process serves a name: a second registration is refused.
    DWORD other = 0;
    ASSERT_EQ(DdeInitializeA(&other, &ServerCallback, APPCLASS_STANDARD, 0), DMLERR_NO_ERROR);
    EXPECT_EQ(DdeNameService(other, DdeCreateStringHandleA(other, "LKTESTSERVICE", CP_WINANSI), nullptr,
                             DNS_REGISTER),
              nullptr);
    DdeUninitialize(other);

    char text[8];
    // The result is the full length, 13, although the 8 bytes hold only 7 characters and the NUL.
    EXPECT_EQ(DdeQueryStringA(client_, service_, text, sizeof text, CP_WINANSI), 13u);
    EXPECT_STREQ(text, "LkTestS");
    // The two handles belong to different instances and differ in case, yet compare equal.
    EXPECT_EQ(DdeCmpStringHandles(service_, name), 0);

    HCONV conversation = DdeConnect(client_, service_, topic_, nullptr);
    ASSERT_NE(conversation, nullptr);
    DWORD flags = 0;
    std::string command = "[Open(\"C:\\scans\\page 1.tif\")]";
    HDDEDATA answer =
        DdeClientTransaction(reinterpret_cast<LPBYTE>(command.data()), static_cast<DWORD>(command.size() + 1),
                             conversation, nullptr, 0, XTYP_EXECUTE, 1000, &flags);
    EXPECT_NE(answer, nullptr);
    EXPECT_EQ(flags, DDE_FACK);
    EXPECT_TRUE(DdeFreeDataHandle(answer));
    EXPECT_TRUE(DdeDisconnect(conversation));
    // The first disconnect used the handle up, so a second one must fail.
    EXPECT_FALSE(DdeDisconnect(conversation));
    // Ends the server before the events are read. The lock is taken only afterwards, since a
    // callback still to run needs it to record its event.
    DdeUninitialize(server);
    std::lock_guard lock(g_lock);
    EXPECT_EQ(g_events, (std::vector<std::string>{
                            "connect topic", "execute [Open(\"C:\\scans\\page 1.tif\")]", "disconnect"}));
    g_events.clear();
    // The name went with its server.
    EXPECT_EQ(DdeConnect(client_, service_, topic_, nullptr), nullptr);
}

// Large commands and two clients at once reach the server whole.
TEST_F(DdeTest, BigCommandsAndTwoClientsAtOnce) {
    StartHelper("ack");
    HCONV conversation = DdeConnect(client_, service_, topic_, nullptr);
    ASSERT_NE(conversation, nullptr);
    // With its NUL this makes 65536 bytes, still below DdeMaxExecuteSize.
    const std::string big(65535, 'x');
    EXPECT_NE(Execute(conversation, big), nullptr);
    // Each client has an instance of its own, and returns how many of its 20 commands were taken,
    // or 0 when it could not connect.
    auto client = [&](char mark) {
        DWORD instance = 0;
        DdeInitializeA(&instance, &ClientCallback, APPCMD_CLIENTONLY, 0);
        HCONV own = DdeConnect(instance, DdeCreateStringHandleA(instance, "LkTestService", CP_WINANSI),
                               DdeCreateStringHandleA(instance, "System", CP_WINANSI), nullptr);
        int taken = 0;
        for (int k = 0; own && k < 20; ++k)
            taken += Execute(own, std::string(1, mark) + std::to_string(k)) != nullptr;
        DdeUninitialize(instance);
        return taken;
    };
    // Each count is written by one thread and read after the joins, so neither needs a lock.
    int first = 0, second = 0;
    std::thread a([&] { first = client('a'); });
    std::thread b([&] { second = client('b'); });
    a.join();
    b.join();
    EXPECT_EQ(first, 20);
    EXPECT_EQ(second, 20);
    // The helper closes its log after each line and before it answers, so every acknowledged
    // command is already in the file.
    const std::string log = HelperLog();
    EXPECT_NE(log.find(big + "\n"), std::string::npos);
    // One big command and 20 from each client: 1 + 20 + 20 = 41 lines.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 41);
}

// A server that fails in each way: the client gets an error, never a hang past its timeout.
TEST_F(DdeTest, FaultsGiveErrorsWithinTheTimeouts) {
    // The limits leave slack over the wait each fault causes: "hang" uses up Execute's 1000 ms and
    // may take 2500, "silent" uses up the connect's 2000 ms and may take 3500.
    const struct {
        const char* mode;
        bool connects;
        UINT error;
        std::chrono::milliseconds atMost;
    } cases[] = {
        {"refuse", true, DMLERR_NOTPROCESSED, std::chrono::milliseconds(1000)},
        {"die", true, DMLERR_SERVER_DIED, std::chrono::milliseconds(1000)},
        {"hang", true, DMLERR_EXECACKTIMEOUT, std::chrono::milliseconds(2500)},
        {"silent", false, DMLERR_NO_CONV_ESTABLISHED, std::chrono::milliseconds(DdeConnectTimeout + 1500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        StartHelper(c.mode);
        // Taken once the helper serves, so its start-up does not count.
        const auto start = Clock::now();
        HCONV conversation = DdeConnect(client_, service_, topic_, nullptr);
        EXPECT_EQ(conversation != nullptr, c.connects);
        if (conversation) {
            EXPECT_EQ(Execute(conversation, "[Open(\"a.tif\")]"), nullptr);
        }
        // Left by the connect for "silent" and by the execute for the other modes.
        EXPECT_EQ(DdeGetLastError(client_), c.error);
        EXPECT_LT(Clock::now() - start, c.atMost);
        if (conversation)
            DdeDisconnect(conversation);
        // The next case serves the same name, so this helper must be gone first. Resetting helper_
        // keeps TearDown from signalling a reaped process id.
        kill(helper_, SIGKILL);
        waitpid(helper_, nullptr, 0);
        helper_ = -1;
    }
}

}  // namespace
