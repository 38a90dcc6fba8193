/*
 * Checks events and mutexes between threads first, then named ones between processes. The fixture
 * starts a helper program whose first argument picks its action and whose other arguments name the
 * objects it uses. Test and helper keep in step through named events, and the longer waits on a
 * helper end after ten seconds, so a stuck one fails the test. Handle lifetimes matter throughout,
 * because a named object disappears with its last handle.
 */
#include <signal.h>

#include <thread>

#include "Platform/Files/Paths.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"
#include "Platform/Testing/FreshRoot.h"

namespace lk::testing {
namespace {

TEST(UnnamedSyncTest, AutoAndManualResetEvents) {
    // The second argument chooses manual reset, the third the first state: this event resets
    // itself and starts set, the next stays as it is put and starts unset.
    HANDLE autoReset = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(autoReset && manual);
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);  // taken, so reset
    EXPECT_EQ(WaitForSingleObject(manual, 20), WAIT_TIMEOUT);
    // The infinite wait returns whether the thread sets the event before or after it begins, since
    // a manual event stays set.
    std::thread setter([&] { SetEvent(manual); });
    EXPECT_EQ(WaitForSingleObject(manual, INFINITE), WAIT_OBJECT_0);
    setter.join();
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);  // stays set
    HANDLE both[] = {autoReset, manual};
    // Only the manual event is set, so the result carries its index, 1. Waiting for both then
    // times out until the other is set as well.
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
    SetEvent(autoReset);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ResetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    CloseHandle(autoReset);
    CloseHandle(manual);
    // The handle's value is still in the variable, but once closed it no longer names an object.
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(UnnamedSyncTest, MutexOwnershipIsPerThreadAndCounted) {
    // Created owned, so the count is 1 and the wait below makes it 2. Two releases free it and the
    // third fails.
    HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // again, by its owner
    DWORD other = 0;
    // The join comes before other is read, so the thread's result is there.
    std::thread([&] { other = WaitForSingleObject(mutex, 0); }).join();
    EXPECT_EQ(other, WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
    // A thread that ends while it owns the mutex abandons it.
    std::thread([&] { WaitForSingleObject(mutex, 0); }).join();
    // An abandoned mutex still passes to the waiter, which is why the release after it succeeds.
    EXPECT_EQ(WaitForSingleObject(mutex, 1000), WAIT_ABANDONED);
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);
}

class NamedSyncTest : public FreshRoot {
  protected:
    // Starts the helper program with its arguments.
    UniqueHandle Start(const std::string& arguments) {
        std::string program = WindowsPath(BinFolder() / "lkprocess_helper");
        // The path is quoted so that a space in it does not split it. With no application name
        // given, CreateProcessA takes the program from this line, which it wants as a writable
        // buffer.
        std::string line = "\"" + program + "\" " + arguments;
        PROCESS_INFORMATION info{};
        STARTUPINFOA startup{};
        EXPECT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &info))
            << GetLastError();
        // Only the process handle is passed on, so the thread's is closed here.
        CloseHandle(info.hThread);
        lastProcessId = info.dwProcessId;
        return UniqueHandle(info.hProcess);
    }
    // Belongs to the latest Start; another Start overwrites it.
    DWORD lastProcessId = 0;

    // Waits up to ten seconds, then reads the exit code. The handle stays open and still belongs
    // to the caller.
    static DWORD Finish(const UniqueHandle& process) {
        EXPECT_EQ(WaitForSingleObject(process.get(), 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeProcess(process.get(), &code);
        return code;
    }
};

TEST_F(NamedSyncTest, NamesAreSharedAndTyped) {
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, u"Global\\LK4Active");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // The prefix matches in any case, so this opens the event made above. Its request for an
    // auto-reset event that starts set is ignored.
    HANDLE again = CreateEventA(nullptr, FALSE, TRUE, "GLOBAL\\LK4Active");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(WaitForSingleObject(again, 0), WAIT_TIMEOUT);  // the existing state, not the new one
    HANDLE opened = OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\LK4Active");
    ASSERT_NE(opened, nullptr);
    SetEvent(opened);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);

    EXPECT_EQ(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\lk4active"), nullptr);  // names keep their case
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(OpenEventA(EVENT_MODIFY_STATE, FALSE, "LK4Active"), nullptr);  // another namespace
    // Events and mutexes share one set of names, so a name held by an event cannot become a mutex.
    EXPECT_EQ(CreateMutexA(nullptr, FALSE, "Global\\LK4Active"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(OpenMutexA(SYNCHRONIZE, FALSE, "Global\\_MSIExecute"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // After the prefix, a further backslash is not allowed in a name.
    EXPECT_EQ(CreateEventA(nullptr, FALSE, FALSE, "Global\\a\\b"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    // All three handles refer to one event, so each must be closed before the name is gone.
    for (HANDLE h : {event, again, opened})
        CloseHandle(h);
    EXPECT_EQ(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\LK4Active"),
              nullptr);  // gone with its last handle
}

TEST_F(NamedSyncTest, EventsWorkAcrossProcesses) {
    UniqueHandle go(CreateEventA(nullptr, FALSE, FALSE, "Global\\StartLKMonEx"));
    UniqueHandle done(CreateEventA(nullptr, TRUE, FALSE, "Global\\LKMONEX_IS_ACTIVE"));
    UniqueHandle child = Start("wait-set Global\\StartLKMonEx Global\\LKMONEX_IS_ACTIVE");
    // The helper sets done only after go, so done stays unset and the helper is still running.
    EXPECT_EQ(WaitForSingleObject(done.get(), 100), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child.get(), &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    SetEvent(go.get());
    // An event and a process can be waited for together. Since done is a manual event, it stays
    // set until the helper has ended too.
    HANDLE both[] = {done.get(), child.get()};
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(Finish(child), 0u);
}

TEST_F(NamedSyncTest, AProcessKilledWhileItWaitsStallsNobody) {
    UniqueHandle go(CreateEventA(nullptr, TRUE, FALSE, "Global\\Go"));
    UniqueHandle done(CreateEventA(nullptr, TRUE, FALSE, "Global\\Done"));
    UniqueHandle victim = Start("wait-set Global\\Go Global\\Done");
    EXPECT_EQ(WaitForSingleObject(victim.get(), 100), WAIT_TIMEOUT);  // it waits now
    // The process id serves directly as the pid for kill.
    kill(static_cast<pid_t>(lastProcessId), SIGKILL);
    // Death by a signal is reported as 128 plus its number: 128 + 9 = 137 for SIGKILL.
    EXPECT_EQ(Finish(victim), 128u + SIGKILL);
    UniqueHandle child = Start("wait-set Global\\Go Global\\Done");
    // As a manual event, go also releases a helper that reaches its wait only after this call.
    SetEvent(go.get());
    EXPECT_EQ(WaitForSingleObject(done.get(), 10000), WAIT_OBJECT_0);
    EXPECT_EQ(Finish(child), 0u);
}

TEST_F(NamedSyncTest, AnObjectLivesWhileAProcessHoldsIt) {
    UniqueHandle ready(CreateEventA(nullptr, FALSE, FALSE, "Global\\Ready"));
    UniqueHandle quit(CreateEventA(nullptr, TRUE, FALSE, "Global\\Quit"));
    UniqueHandle child = Start("hold Global\\LK4Active Global\\Ready Global\\Quit");
    // The helper signals Ready once it holds the object; opening it sooner could fail.
    ASSERT_EQ(WaitForSingleObject(ready.get(), 10000), WAIT_OBJECT_0);
    UniqueHandle active(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\LK4Active"));
    EXPECT_TRUE(active);
    // This handle would keep the event alive by itself, and the last open below would then
    // succeed.
    active.reset();
    SetEvent(quit.get());
    EXPECT_EQ(Finish(child), 0u);
    EXPECT_EQ(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\LK4Active"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(NamedSyncTest, AMutexLeftByAnEndedProcessIsAbandoned) {
    UniqueHandle ready(CreateEventA(nullptr, FALSE, FALSE, "Global\\Ready"));
    // Created unowned, and held here so that the mutex outlives the helper that takes it.
    UniqueHandle mutex(CreateMutexA(nullptr, FALSE, "Global\\_MSIExecute"));
    ASSERT_TRUE(mutex);
    UniqueHandle child = Start("abandon Global\\_MSIExecute Global\\Ready");
    ASSERT_EQ(WaitForSingleObject(ready.get(), 10000), WAIT_OBJECT_0);
    // The helper has to end first, since its end without a release is what abandons the mutex.
    EXPECT_EQ(Finish(child), 0u);
    EXPECT_EQ(WaitForSingleObject(mutex.get(), 10000), WAIT_ABANDONED);
    EXPECT_TRUE(ReleaseMutex(mutex.get()));
}

}  // namespace
}  // namespace lk::testing
