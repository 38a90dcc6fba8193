// The registrar: runs registration scripts (the REGISTRY resources of a module) in register
// and unregister mode, with replacements such as %MODULE% and %APPID%; and the per-user mode,
// which sends what a script writes under HKEY_CLASSES_ROOT to HKCU\Software\Classes through
// RegOverridePredefKey.
//
// The language:
//     script  := root*
//     root    := HKCR | HKCU | HKLM | HKU | HKEY_CLASSES_ROOT | ... '{' key* '}'
//     key     := [NoRemove | ForceRemove | Delete] name ['=' value] ['{' (key | 'val' name '=' value)* '}']
//     value   := s 'text' | d 'number' | b 'hex bytes'
//     name    := 'quoted text' (a quote inside is written '') | plain-word
// %NAME% in a name or value is the replacement NAME (%% is a percent sign). Register mode
// creates the keys and sets the values; ForceRemove deletes the key's old tree first; Delete
// deletes the key. Unregister mode removes the values the script sets and the keys it names,
// except NoRemove keys, and a key that still has subkeys the script does not name stays;
// ForceRemove keys go with their whole tree.
//
// A script is read whole before anything is written: one with an error writes nothing, and
// ErrorText() names the line ("line 4: '}' expected").
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/Registry.h"

namespace lk::com {

// The resource kind of registrar scripts.
struct RegistryScript {
    static constexpr std::string_view resourceType = "REGISTRY";
    WStringView text;
};

class Registrar {
  public:
    // Names compare without regard to case; a second value for a name replaces the first.
    HRESULT AddReplacement(WStringView name, WStringView value);
    HRESULT ClearReplacements();

    HRESULT Register(WStringView script) { return Run(script, true); }
    HRESULT Unregister(WStringView script) { return Run(script, false); }
    // Script number id of the module's REGISTRY resources (HRESULT_FROM_WIN32 of
    // ERROR_RESOURCE_NAME_NOT_FOUND when it has none).
    HRESULT RegisterResource(HMODULE module, DWORD id) { return RunResource(module, id, true); }
    HRESULT UnregisterResource(HMODULE module, DWORD id) { return RunResource(module, id, false); }

    // Per-user mode: HKEY_CLASSES_ROOT stands for HKCU\Software\Classes while scripts run.
    void SetPerUser(bool perUser) { perUser_ = perUser; }
    bool PerUser() const { return perUser_; }

    // What went wrong in the last failed run, empty after a success.
    const std::string& ErrorText() const { return errorText_; }

  private:
    HRESULT Run(WStringView script, bool registering);
    HRESULT RunResource(HMODULE module, DWORD id, bool registering);

    struct NoCaseLess {
        bool operator()(const WString& a, const WString& b) const { return CompareNoCase(a, b) < 0; }
    };
    std::map<WString, WString, NoCaseLess> replacements_;
    bool perUser_ = false;
    std::string errorText_;
};

// Sends writes through HKEY_CLASSES_ROOT to HKCU\Software\Classes while it lives (when on),
// and puts the classes root back afterwards.
class PerUserClassesScope {
  public:
    explicit PerUserClassesScope(bool on);
    ~PerUserClassesScope();
    PerUserClassesScope(const PerUserClassesScope&) = delete;
    PerUserClassesScope& operator=(const PerUserClassesScope&) = delete;
    // ERROR_SUCCESS, or why HKCU\Software\Classes could not be opened.
    LONG Status() const { return status_; }

  private:
    HKEY classes_ = nullptr;
    HKEY previous_ = nullptr;
    LONG status_ = ERROR_SUCCESS;
};

// The error text of the last registrar run that failed on this thread, for a program that
// calls a module's DllRegisterServer and wants to say why it failed (as GetErrorInfo would).
std::string LastRegistrarError();

}  // namespace lk::com
