// .reg file import into a registry of its own; whatever an input wrote is removed again, so
// every input meets the same empty hives.
#include <cstdint>
#include <string_view>

#include "Platform/Registry/RegFile.h"
#include "fuzz/FuzzRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lk::fuzz::Root();
    lk::RegFileError error;
    lk::ImportRegText(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, &error);
    lk::fuzz::EmptyHives();
    return 0;
}
