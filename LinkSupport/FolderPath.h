// Folder and path helpers of the dialogs and transfers: creating a folder with its missing
// parents, asking before a missing folder is created, and making a typed path absolute.
#pragma once

#include <string>
#include <string_view>

// Creates the folder and every missing folder above it; true when the folder exists afterwards
// (a file of that name does not count). Gives up after 261 steps, which bounds the work on a
// pathological path.
bool CreateFolderPath(std::string_view path);

// True when the path names a folder (a file of that name does not count).
bool FolderExists(std::string_view path);

// True when the folder exists, or the user agreed to create it and it was created. question is
// a format text with one "%s" for the path.
bool ConfirmCreateFolder(std::string_view path, std::string_view question, std::string_view caption);

// The path unchanged when it exists, has a drive or is a network path; otherwise placed under
// the root of the current folder's drive ("scans" and "\scans" both become "C:\scans").
std::string QualifyPath(std::string_view path);
