// INI files as the profile readers see them: section names, each section's lines and keys,
// values, numbers, in both character forms and with short buffers; then a value written must
// read back, and the section deleted again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Files/Ini.h"
#include "fuzz/FuzzRoot.h"

namespace {

// Each read loads the file again, as Windows does: a few sections and keys reach every path.
constexpr size_t kVisited = 4;

// The first kVisited strings of a NUL-separated list ending in a second NUL.
std::vector<WString> List(const WCHAR* buffer, DWORD length) {
    std::vector<WString> items;
    for (DWORD i = 0; i < length && buffer[i] && items.size() < kVisited;) {
        WString item(buffer + i);
        i += static_cast<DWORD>(item.size()) + 1;
        items.push_back(std::move(item));
    }
    return items;
}

void ReadAll(const WString& file) {
    std::vector<WCHAR> buffer(512);
    std::vector<WCHAR> tiny(3);
    DWORD n = GetPrivateProfileSectionNamesW(buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
    GetPrivateProfileSectionNamesW(tiny.data(), static_cast<DWORD>(tiny.size()), file.c_str());
    for (const WString& section : List(buffer.data(), n)) {
        std::vector<WCHAR> lines(512);
        GetPrivateProfileSectionW(section.c_str(), lines.data(), static_cast<DWORD>(lines.size()),
                                  file.c_str());
        std::vector<WCHAR> keys(512);
        DWORD k = GetPrivateProfileStringW(section.c_str(), nullptr, u"", keys.data(),
                                           static_cast<DWORD>(keys.size()), file.c_str());
        for (const WString& key : List(keys.data(), k)) {
            std::vector<WCHAR> value(512);
            GetPrivateProfileStringW(section.c_str(), key.c_str(), u"def ", value.data(),
                                     static_cast<DWORD>(value.size()), file.c_str());
            GetPrivateProfileStringW(section.c_str(), key.c_str(), u"", tiny.data(),
                                     static_cast<DWORD>(tiny.size()), file.c_str());
            GetPrivateProfileIntW(section.c_str(), key.c_str(), -1, file.c_str());
        }
    }
    std::vector<char> narrow(512);
    GetPrivateProfileSectionNamesA(narrow.data(), static_cast<DWORD>(narrow.size()),
                                   WideToUtf8(file).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WString file = lk::fuzz::WindowsPath(lk::fuzz::WriteScratch("profile.ini", data, size));
    ReadAll(file);
    WritePrivateProfileStringW(u"Fuzz", u"Key", u"value", file.c_str());
    WCHAR value[8];
    GetPrivateProfileStringW(u"Fuzz", u"Key", u"", value, 8, file.c_str());
    if (WString(value) != u"value")
        abort();  // a write that does not read back
    WritePrivateProfileStringW(u"Fuzz", nullptr, nullptr, file.c_str());
    ReadAll(file);
    return 0;
}
