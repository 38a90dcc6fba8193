#include "LinkSupport/FolderPath.h"
#include "Platform/Ui/MessageBox.h"

bool ConfirmCreateFolder(std::string_view path, std::string_view question, std::string_view caption) {
    const std::string folder(path);
    if (FolderExists(folder))
        return true;
    // The path goes in at the "%s" as plain text: the question is never used as a format.
    std::string text(question);
    if (const auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, folder);
    if (MessageBoxA(nullptr, text.c_str(), std::string(caption).c_str(), MB_YESNO) != IDYES)
        return false;
    return CreateFolderPath(folder) && FolderExists(folder);
}
