#include "LinkSupport/ModuleFolder.h"

#include "Platform/Base/Errors.h"
#include "Platform/Files/Module.h"

std::string ModuleFolder(HMODULE module) {
    // Grows the buffer until the whole name fits.
    std::string file(260, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(module, file.data(), static_cast<DWORD>(file.size()));
        if (length == 0)
            return {};
        if (length < file.size()) {
            file.resize(length);
            return ParentFolder(file);
        }
        file.resize(file.size() * 2);
    }
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
