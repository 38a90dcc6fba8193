// Starts the log viewer, a program found relative to the running program's folder.
#pragma once

#include <string_view>

// Starts folder of the running program + "\" + relativePath (callers pass
// "Links\LinkLogViewer.exe") without waiting; true when the process started.
bool LaunchLogViewer(std::string_view relativePath);
