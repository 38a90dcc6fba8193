#include "Platform/Ui/ShellIcons.h"

#include <vector>

#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Module.h"

namespace {

// The loaded module whose file is this one, or null.
HMODULE ModuleOfFile(const WString& file) {
    HMODULE module = file.empty() ? nullptr : GetModuleHandleW(file.c_str());
    if (!module)
        return nullptr;
    WCHAR path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(module, path, MAX_PATH * 4);
    return length && EqualsNoCase(WStringView(path, length), WStringView(file)) ? module : nullptr;
}

UINT Extract(const WString& file, int index, HICON* large, HICON* small, UINT count) {
    HMODULE module = ModuleOfFile(file);
    std::vector<DWORD> ids =
        module ? lk::ResourceIds(module, lk::IconResource::resourceType) : std::vector<DWORD>();
    if (index == -1 && !large && !small)
        return static_cast<UINT>(ids.size());
    std::vector<DWORD> wanted;
    if (index < 0)
        wanted.push_back(static_cast<DWORD>(-index));
    else
        for (size_t i = static_cast<size_t>(index); i < ids.size() && wanted.size() < count; ++i)
            wanted.push_back(ids[i]);
    UINT extracted = 0;
    for (DWORD id : wanted) {
        if (!module || extracted >= count)
            break;
        HICON icon = LoadIcon(module, id);
        if (!icon)
            break;
        if (large)
            large[extracted] = icon;
        if (small)
            small[extracted] = large ? CopyIcon(icon) : icon;
        ++extracted;
    }
    return extracted;
}

}  // namespace

UINT ExtractIconExW(LPCWSTR file, int index, HICON* large, HICON* small, UINT count) {
    return file ? Extract(file, index, large, small, count) : 0;
}

UINT ExtractIconExA(LPCSTR file, int index, HICON* large, HICON* small, UINT count) {
    return file ? Extract(AnsiToWide(file), index, large, small, count) : 0;
}

HICON ExtractIconW(HINSTANCE, LPCWSTR file, UINT index) {
    if (!file)
        return nullptr;
    if (index == static_cast<UINT>(-1))
        return reinterpret_cast<HICON>(static_cast<ULONG_PTR>(Extract(file, -1, nullptr, nullptr, 0)));
    HICON icon = nullptr;
    Extract(file, static_cast<int>(index), &icon, nullptr, 1);
    return icon;
}

HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index) {
    return file ? ExtractIconW(instance, AnsiToWide(file).c_str(), index) : nullptr;
}
