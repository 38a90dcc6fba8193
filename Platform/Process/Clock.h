// Time for waiting and measuring: Sleep, GetTickCount and GetTickCount64, behind a clock that
// tests can replace (ManualClock), so that code that sleeps and polls runs without waiting.
// A program whose environment names a clock file (LARKSPAN_CLOCK) keeps the time written there:
// it stands still until the test that started the program moves it (WriteClockFile). Waits on
// handles (WaitForSingleObject and its kin) keep real time.
#pragma once

#include <atomic>
#include <filesystem>

#include "Platform/Base/Types.h"

void Sleep(DWORD milliseconds);
// Milliseconds since an arbitrary start, 32-bit (wraps after 49.7 days) and 64-bit.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

namespace lk {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual ULONGLONG Milliseconds() = 0;
    virtual void Sleep(DWORD milliseconds) = 0;
};

// A clock that stands still until it is moved; Sleep moves it by the time slept at once.
class ManualClock : public Clock {
  public:
    explicit ManualClock(ULONGLONG start = 0) : now_(start) {}
    ULONGLONG Milliseconds() override { return now_.load(); }
    void Sleep(DWORD milliseconds) override;
    void Advance(ULONGLONG milliseconds) { now_ += milliseconds; }
    void Set(ULONGLONG milliseconds) { now_ = milliseconds; }
    // Total time slept through this clock.
    ULONGLONG Slept() const { return slept_.load(); }

  private:
    std::atomic<ULONGLONG> now_;
    std::atomic<ULONGLONG> slept_{0};
};

// The environment variable that names a clock file, and the file's content: the time in
// milliseconds as decimal text. The write is whole (a temporary file renamed), so that a
// program reading it never sees half a number.
inline constexpr char kClockFileVariable[] = "LARKSPAN_CLOCK";
bool WriteClockFile(const std::filesystem::path& file, ULONGLONG milliseconds);

// Makes clock the clock of this process (not owned); null restores the process's own clock
// (the clock file's, else the system's).
void SetClock(Clock* clock);
Clock& CurrentClock();

}  // namespace lk
