#include "LinkSupport/LogLines.h"

#include <cstdio>
#include <ctime>

namespace {

// A field as it may stand in a line: no line breaks, and optionally no commas.
std::string OneLine(std::string_view text, bool noCommas = false) {
    std::string field(text);
    for (char& c : field) {
        if (c == '\r' || c == '\n' || (noCommas && c == ','))
            c = ' ';
    }
    return field;
}

}  // namespace

LinkLogTime LinkLogTimeOf(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto second = floor<seconds>(moment);
    const std::time_t whole = system_clock::to_time_t(second);
    std::tm local{};
    localtime_r(&whole, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(duration_cast<milliseconds>(moment - second).count())};
}

std::string LinkLogStamp(const LinkLogTime& t) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%4d_%02d_%02d %02d_%02d_%02d.%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    return stamp;
}

std::string LinkLogHeaderLine(std::string_view linkName, std::string_view secondName, std::string_view detail,
                              std::string_view stamp, std::string_view extra) {
    return OneLine(linkName) + ',' + OneLine(secondName) + ',' + OneLine(detail, true) + ',' +
           OneLine(stamp) + ',' + OneLine(extra) + '\n';
}

std::string LinkLogMessageLine(std::string_view stamp, std::string_view text) {
    return OneLine(stamp) + ':' + OneLine(text) + '\n';
}

std::string LinkLogClosingLine(bool success, int count, int seconds, std::string_view text) {
    return std::string(success ? "True" : "False") + ',' + std::to_string(count) + ',' +
           std::to_string(seconds) + ',' + OneLine(text) + '\n';
}
