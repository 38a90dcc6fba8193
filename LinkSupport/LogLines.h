// The texts of the link log: the time stamp that names a log file and the three kinds of line
// a log holds. Every field is kept to one line: CR and LF inside a text become blanks, so no
// logged text can start a line of its own (a forged message or closing line).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

struct LinkLogTime {
    int year, month, day, hour, minute, second, millisecond;
};

// The local time of a moment, with the millisecond of the system clock.
LinkLogTime LinkLogTimeOf(std::chrono::system_clock::time_point moment);

// "2026_12_31 23_59_59.999": names a log file and stamps its lines; sorts oldest first.
std::string LinkLogStamp(const LinkLogTime& time);

// The header: link name, second name, detail (commas become blanks), the file's stamp and the
// extra text, comma-separated, ended by LF.
std::string LinkLogHeaderLine(std::string_view linkName, std::string_view secondName, std::string_view detail,
                              std::string_view stamp, std::string_view extra);

// A message: "stamp:text" and LF.
std::string LinkLogMessageLine(std::string_view stamp, std::string_view text);

// The closing line: "True" or "False", the document count, the seconds taken and the text.
std::string LinkLogClosingLine(bool success, int count, int seconds, std::string_view text);
