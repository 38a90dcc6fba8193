/*
 * Answers Sleep and the tick counts from one replaceable clock. Each call goes through
 * CurrentClock, which takes the clock given to SetClock or else the process's own one, chosen on
 * first use: the clock file's when the environment names a file, otherwise the system's.
 */
#include "Platform/Process/Clock.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

namespace lk {
namespace {

class SystemClock : public Clock {
  public:
    ULONGLONG Milliseconds() override {
        // The steady clock does not jump when the wall clock is set.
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

// The time of a clock file: it moves only when the file is written.
class FileClock : public Clock {
  public:
    explicit FileClock(std::filesystem::path file) : file_(std::move(file)) {}
    // The file is read anew on each call; a missing file or one without a number gives 0.
    ULONGLONG Milliseconds() override {
        std::ifstream in(file_);
        ULONGLONG now = 0;
        in >> now;
        return now;
    }
    void Sleep(DWORD milliseconds) override {
        // With 1000 in the file, Sleep(500) returns once the file holds 1500 or more.
        const ULONGLONG until = Milliseconds() + milliseconds;
        do
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (Milliseconds() < until);
    }

  private:
    std::filesystem::path file_;
};

// The clock of this process when none is set: the clock file's when the environment names one.
Clock& OwnClock() {
    static SystemClock system;
    // The environment is read once; changing the variable later has no effect.
    static Clock* own = []() -> Clock* {
        const char* file = std::getenv(kClockFileVariable);
        if (!file || !*file)
            return &system;
        static FileClock clock(file);
        return &clock;
    }();
    return *own;
}

std::atomic<Clock*> g_clock{nullptr};

}  // namespace

bool WriteClockFile(const std::filesystem::path& file, ULONGLONG milliseconds) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        // The inner block closes the stream, so the text is written out before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        if (!(out << milliseconds << '\n'))
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

void ManualClock::Sleep(DWORD milliseconds) {
    now_ += milliseconds;
    slept_ += milliseconds;
    // Gives other threads a turn, as a loop that polls with this Sleep would otherwise spin.
    std::this_thread::yield();
}

void SetClock(Clock* clock) {
    g_clock = clock;
}

Clock& CurrentClock() {
    Clock* clock = g_clock.load();
    return clock ? *clock : OwnClock();
}

}  // namespace lk

void Sleep(DWORD milliseconds) {
    lk::CurrentClock().Sleep(milliseconds);
}
DWORD GetTickCount() {
    // Keeps the low 32 bits: 4294967301 milliseconds give 5.
    return static_cast<DWORD>(lk::CurrentClock().Milliseconds());
}
ULONGLONG GetTickCount64() {
    return lk::CurrentClock().Milliseconds();
}
