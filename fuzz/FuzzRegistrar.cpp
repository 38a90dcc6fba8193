// Registration scripts, run to register and then to unregister, with the replacements a module
// gives; rolled back after each input.
#include <cstdint>

#include "Platform/Base/Text.h"
#include "Platform/Com/Registrar.h"
#include "fuzz/FuzzRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WString script = Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    lk::com::Registrar registrar;
    registrar.AddReplacement(u"MODULE", u"C:\\Program Files (x86)\\It's here\\libModule.so");
    registrar.AddReplacement(u"APPID", u"{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}");
    registrar.SetPerUser(size % 2 == 1);
    lk::fuzz::RunRolledBack([&] {
        if (SUCCEEDED(registrar.Register(script)))
            registrar.Unregister(script);
    });
    return 0;
}
