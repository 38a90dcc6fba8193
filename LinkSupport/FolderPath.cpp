#include "LinkSupport/FolderPath.h"

#include "LinkSupport/ModuleFolder.h"
#include "Platform/Base/Errors.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/PathText.h"
#include "Platform/Files/Paths.h"

namespace {

// Steps one folder creation may take.
constexpr int kMaxSteps = 260;

// One step of the creation: the folder itself, else its parent first and then the folder.
bool CreateFolderStep(const std::string& path, int& steps) {
    if (steps > kMaxSteps)
        return false;
    ++steps;
    if (path.empty())
        return false;
    if (PathIsDirectoryA(path.c_str()) || CreateDirectoryA(path.c_str(), nullptr))
        return true;
    if (GetLastError() != ERROR_PATH_NOT_FOUND)
        return false;
    const std::string parent = ParentFolder(path);
    if (parent.empty() || parent == "\\")
        return false;
    return CreateFolderStep(parent, steps) && CreateFolderStep(path, steps);
}

// The drive ("C:") of a path, empty when it has none.
std::string DriveOf(const std::string& path) {
    char drive[_MAX_DRIVE] = {};
    _splitpath(path.c_str(), drive, nullptr, nullptr, nullptr);
    return drive;
}

std::string CurrentFolder() {
    const DWORD size = GetCurrentDirectoryA(0, nullptr);
    std::string folder(size, '\0');
    const DWORD length = size ? GetCurrentDirectoryA(size, folder.data()) : 0;
    folder.resize(length < size ? length : 0);
    return folder;
}

}  // namespace

bool CreateFolderPath(std::string_view path) {
    // The step count belongs to this one creation, so creations on other threads do not share it.
    int steps = 0;
    return CreateFolderStep(std::string(path), steps);
}

bool FolderExists(std::string_view path) {
    return PathIsDirectoryA(std::string(path).c_str());
}

std::string QualifyPath(std::string_view typed) {
    const std::string path(typed);
    if (PathFileExistsA(path.c_str()))
        return path;
    if (!DriveOf(path).empty() || path.starts_with("\\\\"))
        return path;
    const std::string drive = DriveOf(CurrentFolder());
    return path.starts_with('\\') ? drive + path : drive + "\\" + path;
}
