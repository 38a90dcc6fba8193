// lkhost register / unregister MODULE... [--user], and lkhost classes.
#include <dlfcn.h>

#include <cstdio>
#include <optional>

#include "Outside/LinkManager/Verbs.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassesKey.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Com/Registrar.h"
#include "Platform/Registry/Registry.h"

namespace lkhost {
namespace {

// Calls DllRegisterServer / DllUnregisterServer, or DllInstall with "user".
HRESULT RunModule(const std::string& module, bool install, bool perUser, std::string* why) {
    std::filesystem::path file = lk::com::NativeModulePath(Utf8ToWide(module));
    void* handle = file.empty() ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *why = file.empty() ? "no such module" : dlerror();
        return CO_E_DLLNOTFOUND;
    }
    HRESULT hr = E_FAIL;
    if (perUser) {
        auto entry = reinterpret_cast<HRESULT (*)(BOOL, LPCWSTR)>(dlsym(handle, "DllInstall"));
        hr = entry ? entry(install, u"user") : CO_E_ERRORINDLL;
        *why = entry ? "" : "the module has no DllInstall";
    } else {
        auto entry = reinterpret_cast<HRESULT (*)()>(
            dlsym(handle, install ? "DllRegisterServer" : "DllUnregisterServer"));
        hr = entry ? entry() : CO_E_ERRORINDLL;
        *why = entry ? "" : "the module has no registration entry point";
    }
    if (FAILED(hr) && why->empty())
        *why = lk::com::LastRegistrarError();
    dlclose(handle);
    return hr;
}

int Run(const Verb& verb, Arguments args, bool install) {
    bool perUser = false;
    std::vector<std::string> modules;
    const lk::ProgramOption options[] = {{"user", false, [&](const std::string&) {
                                              perUser = true;
                                              return std::string();
                                          }}};
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, modules))
        return *exit;
    if (modules.empty())
        return verb.usage.Error(std::string("name the modules to ") + (install ? "register" : "unregister"));
    CoInitialize(nullptr);
    int failures = 0;
    for (const std::string& module : modules) {
        std::string why;
        HRESULT hr = RunModule(module, install, perUser, &why);
        if (FAILED(hr)) {
            ++failures;
            Failed(std::string(install ? "registration" : "unregistration") + " failed for " + module +
                       (why.empty() ? "" : " (" + why + ")"),
                   hr);
        }
    }
    CoUninitialize();
    return failures ? 1 : 0;
}

std::string Text(const WString& subKey) {
    return WideToUtf8(lk::com::ReadClassesText(subKey).value_or(u""));
}

// Every registered in-process class: CLSID, ProgID and module, one per line.
int Classes(const Verb& verb, Arguments args) {
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, {}, operands))
        return *exit;
    if (!operands.empty())
        return verb.usage.Error("classes takes no arguments");
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, u"CLSID", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    WCHAR name[256];
    for (DWORD k = 0;; ++k) {
        DWORD length = 256;
        if (RegEnumKeyExW(key, k, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        WString clsid(name, length);
        std::string module = Text(u"CLSID\\" + clsid + u"\\InprocServer32");
        if (module.empty())
            continue;
        std::printf("%s\t%s\t%s\n", WideToUtf8(clsid).c_str(), Text(u"CLSID\\" + clsid + u"\\ProgID").c_str(),
                    module.c_str());
    }
    RegCloseKey(key);
    return 0;
}

const Verb registerVerb{"register", "[--user] MODULE...",
                        [](const Verb& verb, Arguments a) { return Run(verb, a, true); }};
const Verb unregisterVerb{"unregister", "[--user] MODULE...",
                          [](const Verb& verb, Arguments a) { return Run(verb, a, false); }};
const Verb classesVerb{"classes", "", Classes};

}  // namespace
}  // namespace lkhost
