#include "Platform/Process/Clock.h"

#include <chrono>
#include <thread>

namespace lk {
namespace {

class SystemClock : public Clock {
  public:
    ULONGLONG Milliseconds() override {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<ULONGLONG>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    void Sleep(DWORD milliseconds) override {
        if (milliseconds == 0)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

SystemClock g_system;
std::atomic<Clock*> g_clock{&g_system};

}  // namespace

void ManualClock::Sleep(DWORD milliseconds) {
    now_ += milliseconds;
    slept_ += milliseconds;
    std::this_thread::yield();
}

void SetClock(Clock* clock) {
    g_clock = clock ? clock : &g_system;
}

Clock& CurrentClock() {
    return *g_clock.load();
}

}  // namespace lk

void Sleep(DWORD milliseconds) {
    lk::CurrentClock().Sleep(milliseconds);
}
DWORD GetTickCount() {
    return static_cast<DWORD>(lk::CurrentClock().Milliseconds());
}
ULONGLONG GetTickCount64() {
    return lk::CurrentClock().Milliseconds();
}
