// The service starter's log, C:\Log\ServiceStarter.log: one time-stamped line per call, kept
// only when the folder exists (it is never created).
#pragma once

// Appends the formatted text as one line; nothing happens when the file cannot be opened.
void WriteStarterLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
