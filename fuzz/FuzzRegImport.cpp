// .reg file import into a registry of its own, rolled back after each input.
#include <cstdint>
#include <string_view>

#include "Platform/Registry/RegFile.h"
#include "fuzz/FuzzRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lk::fuzz::RunRolledBack([&] {
        lk::RegFileError error;
        lk::ImportRegText(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, &error);
    });
    return 0;
}
