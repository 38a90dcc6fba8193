// Showing the destination folder after a transfer: an open folder window that shows it is
// brought to the front, else the shell explores it and the link waits briefly for the window.
// A process-wide list keeps two transfers from opening the same folder at the same time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The folder as the shell windows' location URL: "\" becomes "/", a blank "%20", and the
// result is prefixed with "file:" (a network path) or "file:///".
std::string FolderUrl(std::string_view folder);

// Where the window steps write their messages (the link's log under its current log id).
using FolderWindowLog = std::function<void(std::string_view)>;

// Opens or raises the folder's window, unless another transfer of this process is opening the
// same folder already.
void OpenDestinationFolder(const std::string& folder, const FolderWindowLog& log);

// The steps below OpenDestinationFolder.
void OpenFolderWindow(const std::string& folder, const FolderWindowLog& log);
bool WaitForFolderWindow(const std::string& folder, const FolderWindowLog& log);

// Restores a minimised window and brings it to the foreground (the window layer's side).
void BringWindowToFront(long long window);
