#include "LK4Actions/StarterLog.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "Platform/Files/FileIo.h"

void WriteStarterLog(const char* format, ...) {
    FILE* log = lk::OpenStream("C:\\Log\\ServiceStarter.log", "a+");
    if (!log)
        return;
    // All date and time fields stay 0 when the local time cannot be had.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) {
        year = local.tm_year + 1900;
        month = local.tm_mon + 1;
        day = local.tm_mday;
        hour = local.tm_hour;
        minute = local.tm_min;
        second = local.tm_sec;
    }
    // The millisecond field has always been written as 0.
    std::fprintf(log, "%d/%02d/%02d %02d:%02d:%02d:%03d ", year, month, day, hour, minute, second, 0);
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
    std::fputs("\r\n", log);
    std::fclose(log);
}
